// Reading the configuration of the simulated installation (units 1 and 2 over TCP) again, as the views' load button
// does, with the link cut at each of the read's requests in turn. A cut run either ends in a failure the user sees and
// the installation read again once the unit is back, or goes on over the link made again; it never reports a
// half-read installation as loaded and leaves no flag of the read behind.
#include "FaultRig.h"

#include "base/TvEvents.h"

using namespace FaultRig;

class tst_ReadFaults : public QObject
{
    Q_OBJECT

public:
    tst_ReadFaults() { timeTableAsAWhole(); }

private slots:
    void initTestCase()
    {
        QVERIFY(startLoadedInstallation(mRig));
        QCOMPARE(mRig->loaded(), mRig->expected);

        // A clean read counts its requests.
        mRig->unit.clearRecords();
        QSignalSpy status(mRig->configurator.get(), &Configurator::updateControlUnitStatus);
        mRig->configurator->uiEventHappened(TvEvents::USER_PRESSED_LOAD_CONFIG_FROM_DEVICE, QVariant());
        QVERIFY(QTest::qWaitFor([&]() { return settled(*mRig->configurator, status); }, chainTimeoutMs));
        QVERIFY(!holds(status, MetaModule::SAVING_FAILED));
        mRequests = flowRequests(mRig->unit.receivedRequests());
        mRequestCount = mRequests.size();
        QVERIFY(mRequestCount > 0);
        QCOMPARE(mRig->loaded(), mRig->expected);
    }

    void cleanupTestCase() { mRig.reset(); }

    void cutAtEachRequest_data() { addRequestRows(mRequestCount, mRequests); }

    void cutAtEachRequest()
    {
        QFETCH(int, request);
        Configurator& configurator = *mRig->configurator;
        mRig->unit.clearRecords();
        mRig->unit.addFault(cutAt(request));

        QSignalSpy status(&configurator, &Configurator::updateControlUnitStatus);
        QSignalSpy messages(&configurator, &Configurator::newStatusMessage);
        QSignalSpy dialogs(&configurator, &Configurator::messageSend);
        configurator.uiEventHappened(TvEvents::USER_PRESSED_LOAD_CONFIG_FROM_DEVICE, QVariant());
        QCOMPARE(statuses(status).value(0), MetaModule::LOADING);
        // Either the read fails and the unit, found again, is read again from the start, or the link came back
        // within the read and the read went on. Nothing is reported as loaded before a failure.
        QVERIFY2(QTest::qWaitFor(
                     [&]() {
                         return indexAfter(status, MetaModule::LOADING, MetaModule::LOADED) > 0
                             && settled(configurator, status);
                     },
                     3 * chainTimeoutMs),
            qPrintable(statusTrail(status)));
        const QList<MetaModule::Status> all = statuses(status);
        QCOMPARE(all.count(MetaModule::LOADED), 1);
        if (all.contains(MetaModule::SAVING_FAILED)) {
            QVERIFY2(all.indexOf(MetaModule::LOADED) > all.indexOf(MetaModule::SAVING_FAILED),
                qPrintable(statusTrail(status)));
            QVERIFY(texts(messages).contains(QCoreApplication::translate("Device", "#ReadingConfigurationFailed")));
            QVERIFY(!dialogs.isEmpty());
        }
        QCOMPARE(leftoverFlags(configurator), QStringList());
        QCOMPARE(mRig->loaded(), mRig->expected);
    }

private:
    std::unique_ptr<Rig> mRig;
    QList<QByteArray> mRequests;
    int mRequestCount = 0;
};

QTEST_GUILESS_MAIN(tst_ReadFaults)
#include "tst_ReadFaults.moc"
