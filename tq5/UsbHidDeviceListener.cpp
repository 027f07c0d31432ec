#include "tq5/UsbHidDeviceListener.h"

#include "base/HandedOverCall.h"
#include "base/ITvEventsReceiver.h"
#include "base/Sleeper.h"
#include "base/ThreadHandOff.h"
#include "tq5/TQ5HidConnection.h"

UsbHidDeviceListener::UsbHidDeviceListener(
    QObject* receiver, quint16 vendorId, quint16 productId, QString product, QSharedPointer<IHidApi> api)
    : TvHardwareListener(receiver)
    , mVendorId(vendorId)
    , mProductId(productId)
    , mProduct(std::move(product))
    , mApi(std::move(api))
{
    mSearching = true;
    // Starts from the event loop, once the creator has connected to what the search announces: a device
    // found at once would otherwise be announced to nobody.
    ThreadHandOff::post(this, [this]() {
        if (mSearching) {
            startTask();
        }
    });
}

void UsbHidDeviceListener::startTask()
{
    setSearchTask(ThreadHandOff::run([this]() { startSearching(); }));
}

void UsbHidDeviceListener::startSearching()
{
    auto* connection = new TQ5HidConnection(mVendorId, mProductId, mProduct, mApi);
    while (mSearching) {
        if (connection->open()) {
            connection->moveToThread(receiver()->thread());
            setConnection(connection);
            if (auto* events = qobject_cast<ITvEventsReceiver*>(receiver())) {
                connect(connection, &ITQ5Connection::eventHappened, events,
                    qOverload<TvEvents::HardwareEvents, QVariant>(&ITvEventsReceiver::onHardwareEventHappened),
                    Qt::QueuedConnection);
            }
            ThreadHandOff::handOver();
            emit hardwareListenerEventHappened(TvEvents::FOUND_CONNECTION, this);
            return;
        }
        Sleeper::sleep(searchIntervalMs);
    }
    delete connection;
}

void UsbHidDeviceListener::stop()
{
    TvHardwareListener::stop();
}

void UsbHidDeviceListener::restartSearching()
{
    if (isSearching()) {
        mSearching = false;
        waitForSearchEnd();
    }
    mSearching = true;
    // Starts from the event loop, once the creator has connected to what the search announces: a device
    // found at once would otherwise be announced to nobody.
    ThreadHandOff::post(this, [this]() {
        if (mSearching) {
            startTask();
        }
    });
}
