/*
 * Answers HID calls from fixed texts and a replaceable callback. A write only stores its report;
 * the read that follows hands the newest stored report to the callback, which fills the reply.
 * Nothing is queued, so a repeated read asks the callback again with the same request. Reads and
 * writes need at least one outstanding open, and one mutex guards the callback, the record and the
 * open count.
 */
#include "SimScriptedHidApi.h"

SimScriptedHidApi::SimScriptedHidApi(QString product, QString serial)
    : mProduct(std::move(product))
    , mSerial(std::move(serial))
{
}

void SimScriptedHidApi::setScript(Script script)
{
    std::lock_guard lock(mMutex);
    mScript = std::move(script);
}

QList<QByteArray> SimScriptedHidApi::writtenReports() const
{
    std::lock_guard lock(mMutex);
    return mWritten;
}

int SimScriptedHidApi::init()
{
    return 0;
}

int SimScriptedHidApi::exit()
{
    return 0;
}

IHidApi::Handle SimScriptedHidApi::open(quint16 vendorId, quint16 productId)
{
    Q_UNUSED(vendorId)
    Q_UNUSED(productId)
    std::lock_guard lock(mMutex);
    // All opens share one handle value, so the count keeps it usable until the last of them is
    // closed.
    ++mOpenHandles;
    return &mHandle;
}

IHidApi::Handle SimScriptedHidApi::openBySerial(quint16 vendorId, quint16 productId, const QString& serial)
{
    if (serial != mSerial) {
        return nullptr;
    }
    // open() takes the mutex itself; std::mutex is not recursive, so it must not be held here.
    return open(vendorId, productId);
}

void SimScriptedHidApi::close(Handle device)
{
    std::lock_guard lock(mMutex);
    if (device == &mHandle && mOpenHandles > 0) {
        --mOpenHandles;
    }
}

int SimScriptedHidApi::getManufacturerString(Handle device, QString& text)
{
    Q_UNUSED(device)
    text = QStringLiteral("Scripted");
    return 0;
}

int SimScriptedHidApi::getProductString(Handle device, QString& text)
{
    Q_UNUSED(device)
    text = mProduct;
    return 0;
}

int SimScriptedHidApi::getSerialNumberString(Handle device, QString& text)
{
    Q_UNUSED(device)
    text = mSerial;
    return 0;
}

int SimScriptedHidApi::write(Handle device, const QByteArray& report)
{
    std::lock_guard lock(mMutex);
    if (device != &mHandle || mOpenHandles == 0) {
        return -1;
    }
    mWritten.append(report);
    return report.size();
}

int SimScriptedHidApi::readTimeout(Handle device, QByteArray& report, int maxLength, int milliseconds)
{
    Q_UNUSED(milliseconds)
    std::lock_guard lock(mMutex);
    report.clear();
    if (device != &mHandle || mOpenHandles == 0) {
        return -1;
    }
    if (!mScript) {
        return 0;
    }
    // The script runs with the mutex held, so it must not call back into this object. Before the
    // first write it gets an empty request.
    const int result = mScript(mWritten.isEmpty() ? QByteArray() : mWritten.last(), report);
    if (result <= 0) {
        report.clear();
        return result < 0 ? -1 : 0;
    }
    report = report.left(maxLength);
    // The length comes from the cut report, not from the script: a result of 64 with 10 bytes
    // filled in returns 10.
    return report.size();
}

QString SimScriptedHidApi::error(Handle device)
{
    Q_UNUSED(device)
    return QStringLiteral("scripted HID error");
}
