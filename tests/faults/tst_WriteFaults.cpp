// Writing a configuration to the simulated installation (units 1 and 2 over TCP) with the link cut at each of the
// write's requests in turn. A cut before the last file is written must end in a failure the user sees; a cut at one
// of the restarts that follow leaves every file on the units. Every run leaves no flag of the write behind and keeps
// the registries as they were, and the next write puts the right files on both units. A write in which one of the
// unit's answers comes after the read time-out inside an upload still puts every file whole on the units; one in which
// a packet of a unit's document is left unacknowledged or refused late fails, and no unit is restarted.
#include "FaultRig.h"

#include "base/TvEvents.h"

using namespace FaultRig;

namespace {

const QStringList writtenFiles
    = { QStringLiteral("sc.jsn"), QStringLiteral("meta.txt"), QStringLiteral("main.c"), QStringLiteral("tmr_ev.jsn") };

// The connected unit's restart request, the write's last.
bool isOwnRestart(const QByteArray& request)
{
    return request.startsWith(QByteArray("\x23\x00", 2));
}

} // namespace

class tst_WriteFaults : public QObject
{
    Q_OBJECT

public:
    tst_WriteFaults() { timeTableAsAWhole(); }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        qRegisterMetaType<MetaModule::Status>();
        mRig = std::make_unique<Rig>();
        useSteadyTimings();
        mRig->simulateInstallation();
        for (int canId = 1; canId <= 2; ++canId) {
            mUnits.insert(canId, mRig->unit.unit(canId));
        }
        QVERIFY(mRig->findUnit());
        QVERIFY(mRig->load());
        mBefore = mRig->loaded();
        QCOMPARE(mBefore, mRig->expected);

        // A clean write counts the requests of the write, up to the own unit's restart, and gives the files both
        // units must hold after any later successful write.
        restoreUnits();
        mRig->unit.clearRecords();
        QVERIFY(writeSucceeds());
        const QList<QByteArray> requests = flowRequests(mRig->unit.receivedRequests());
        for (const QByteArray& request : requests) {
            mRequests << request;
            if (isOwnRestart(request)) {
                break;
            }
        }
        mRequestCount = mRequests.size();
        for (int i = 0; i < mRequestCount; ++i) {
            if (mRequests.at(i).startsWith('\x29')) {
                mLastUpload = i + 1;
            }
        }
        QVERIFY(mLastUpload > 0 && mLastUpload < mRequestCount);
        QVERIFY(!requests.isEmpty());
        QVERIFY(isOwnRestart(requests.value(mRequestCount - 1)));
        for (int canId = 1; canId <= 2; ++canId) {
            for (const QString& name : writtenFiles) {
                QVERIFY2(mRig->unit.hasFile(canId, name), qPrintable(name));
                mWritten[canId].insert(name, mRig->unit.file(canId, name));
            }
        }
        // The program differs from the one the simulated units started with.
        QVERIFY(!mUnits.value(1).files.contains(QStringLiteral("main.c")));
    }

    void cleanupTestCase() { mRig.reset(); }

    void cutAtEachRequest_data() { addRequestRows(mRequestCount, mRequests); }

    void cutAtEachRequest()
    {
        QFETCH(int, request);
        Configurator& configurator = *mRig->configurator;
        restoreUnits();
        mRig->unit.clearRecords();
        mRig->unit.addFault(cutAt(request));

        QSignalSpy status(&configurator, &Configurator::updateControlUnitStatus);
        QSignalSpy messages(&configurator, &Configurator::newStatusMessage);
        QSignalSpy dialogs(&configurator, &Configurator::messageSend);
        configurator.uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariant());
        QCOMPARE(statuses(status).value(0), MetaModule::SAVING);
        // The unit is found again and read again whether the write failed or not.
        QVERIFY2(QTest::qWaitFor(
                     [&]() {
                         return indexAfter(status, MetaModule::SAVING, MetaModule::LOADED) > 0
                             && settled(configurator, status);
                     },
                     3 * chainTimeoutMs),
            qPrintable(statusTrail(status) + QStringLiteral(" after ") + requestTrail(mRig->unit.receivedRequests())));
        const QList<QByteArray> requests = flowRequests(mRig->unit.receivedRequests());
        QCOMPARE(requests.size() >= request - 1, true);

        if (request > mLastUpload) {
            // Cut at a restart, after the last file: every file is on the units. The connected unit drops the link
            // when it restarts anyway; the other units' restart requests are sent without waiting for an answer.
            QVERIFY(!holds(status, MetaModule::SAVING_FAILED));
            QVERIFY(unitsHoldTheWrite());
        } else {
            QVERIFY2(holds(status, MetaModule::SAVING_FAILED), qPrintable(statusTrail(status)));
            QVERIFY(indexAfter(status, MetaModule::SAVING, MetaModule::SAVING_FAILED)
                < indexAfter(status, MetaModule::SAVING, MetaModule::LOADED));
            QVERIFY(!holds(status, MetaModule::SAVED));
            QVERIFY(texts(messages).contains(QCoreApplication::translate("Device", "#WritingConfigurationFailed")));
            QVERIFY(!dialogs.isEmpty());
        }
        QCOMPARE(leftoverFlags(configurator), QStringList());
        QCOMPARE(mRig->loaded(), mBefore);

        nextWriteSucceeds();
        if (QTest::currentTestFailed()) {
            return;
        }
        QCOMPARE(leftoverFlags(configurator), QStringList());
        QCOMPARE(mRig->loaded(), mBefore);
    }

    void lateAnswerInsideUpload_data()
    {
        QTest::addColumn<QByteArray>("upload"); // the first bytes of the upload answered late
        QTest::addColumn<QByteArray>("name"); // the file name it carries (none for the program)
        QTest::addColumn<int>("packet"); // the packet whose answer comes late, counted from 1
        QTest::addColumn<int>("attempts"); // how often the upload's first packet is sent

        // Nothing answered yet: the upload is sent again, from its first packet.
        QTest::newRow("first packet of unit 1's parameter file")
            << QByteArray("\x29\x3F\x01", 3) << QByteArray("sc.jsn") << 1 << 2;
        // The earlier answers count for the upload; the late one is taken for the next packet's.
        QTest::newRow("a middle packet of unit 2's program") << QByteArray("\x29\x21\x02", 3) << QByteArray() << 3 << 1;
    }

    // A write in which one of the unit's answers comes after the read time-out, in the middle of an upload, still
    // ends with every file whole on both units.
    void lateAnswerInsideUpload()
    {
        QFETCH(QByteArray, upload);
        QFETCH(QByteArray, name);
        QFETCH(int, packet);
        QFETCH(int, attempts);
        restoreUnits();
        mRig->unit.clearRecords();
        SimFault late;
        late.kind = SimFault::LatePacketAnswer;
        late.match = upload;
        late.afterPackets = packet;
        late.delayMs = 2 * LinkTimings::current().readTimeoutMs;
        mRig->unit.addFault(late);

        QVERIFY(writeSucceeds());
        QVERIFY(unitsHoldTheWrite());
        QCOMPARE(leftoverFlags(*mRig->configurator), QStringList());
        QCOMPARE(mRig->loaded(), mBefore);
        int firstPackets = 0;
        for (const QByteArray& wire : mRig->unit.receivedPackets()) {
            // Lead byte, command, unit, length, then the name.
            firstPackets += wire.mid(1).startsWith(upload) && wire.mid(8).startsWith(name) ? 1 : 0;
        }
        QCOMPARE(firstPackets, attempts);
    }

    void uploadPacketNotAcknowledged_data()
    {
        QTest::addColumn<QList<int>>("faults"); // SimFault kinds, each with its packet and delay in read time-outs
        QTest::addColumn<QList<int>>("packets"); // -1: the last packet
        QTest::addColumn<QList<double>>("delays");

        QTest::newRow("a middle packet never acknowledged")
            << QList<int> { SimFault::PacketUnanswered } << QList<int> { 2 } << QList<double> { 0 };
        QTest::newRow("a middle packet refused after its wait") << QList<int> { SimFault::PacketRefused,
            SimFault::LatePacketAnswer } << QList<int> { 2, 2 } << QList<double> { 0, 1.5 };
        // The late acknowledgement arrives in the last packet's place; the refusal behind it is still read.
        QTest::newRow("a middle packet acknowledged late, the last refused within its wait")
            << QList<int> { SimFault::LatePacketAnswer, SimFault::PacketRefused, SimFault::LatePacketAnswer }
            << QList<int> { 2, -1, -1 } << QList<double> { 1.3, 0, 0.7 };
    }

    // Unit 1's document is not stored where one of its packets is not acknowledged: the write fails, the user is told,
    // no unit is restarted into files that do not belong together, and unit 1 keeps the document it had.
    void uploadPacketNotAcknowledged()
    {
        QFETCH(QList<int>, faults);
        QFETCH(QList<int>, packets);
        QFETCH(QList<double>, delays);
        Configurator& configurator = *mRig->configurator;
        restoreUnits();
        mRig->unit.clearRecords();
        const int readTimeout = LinkTimings::current().readTimeoutMs;
        for (int i = 0; i < faults.size(); ++i) {
            SimFault fault;
            fault.kind = static_cast<SimFault::Kind>(faults.at(i));
            fault.match = QByteArray("\x29\x3F\x01", 3);
            fault.matchAt = QByteArray("meta.txt", 9);
            fault.matchOffset = 7;
            fault.afterPackets = packets.at(i);
            fault.delayMs = static_cast<int>(delays.at(i) * readTimeout);
            mRig->unit.addFault(fault);
        }
        const int restartsBefore = mRig->unit.unit(1).restarts + mRig->unit.unit(2).restarts;

        QSignalSpy status(&configurator, &Configurator::updateControlUnitStatus);
        QSignalSpy messages(&configurator, &Configurator::newStatusMessage);
        configurator.uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariant());
        // A refused file is named in the message.
        const QString failed = QCoreApplication::translate("Device", "#WritingConfigurationFailed");
        const auto told = [&]() {
            const QStringList shown = texts(messages);
            return std::any_of(
                shown.cbegin(), shown.cend(), [&failed](const QString& text) { return text.startsWith(failed); });
        };
        // The link stays: the write fails without a new search for the unit. The failure's status and its message
        // reach the views one after the other, and a loaded machine may keep them apart: both are awaited.
        QVERIFY2(QTest::qWaitFor(
                     [&]() {
                         return holds(status, MetaModule::SAVING_FAILED) && told() && configurator.getDevice()
                             && !configurator.getDevice()->isBusy();
                     },
                     3 * chainTimeoutMs),
            qPrintable(statusTrail(status) + QLatin1Char(' ') + texts(messages).join('|')));
        QVERIFY(!holds(status, MetaModule::SAVED));
        QCOMPARE(mRig->unit.file(1, "meta.txt"), mUnits.value(1).files.value("meta.txt"));
        QCOMPARE(mRig->unit.unit(1).restarts + mRig->unit.unit(2).restarts, restartsBefore);
        QCOMPARE(leftoverFlags(configurator), QStringList());
        QCOMPARE(mRig->loaded(), mBefore);

        nextWriteSucceeds();
    }

private:
    // The units hold the files they started with again, so a write that stops early shows.
    void restoreUnits()
    {
        for (const SimUnit& unit : qAsConst(mUnits)) {
            mRig->unit.setUnit(unit);
        }
    }

    // The next write, without the faults, succeeds and both units hold what a clean write gives.
    void nextWriteSucceeds()
    {
        mRig->unit.clearFaults();
        restoreUnits();
        QVERIFY(writeSucceeds());
        QVERIFY(unitsHoldTheWrite());
    }

    bool unitsHoldTheWrite() const
    {
        for (int canId = 1; canId <= 2; ++canId) {
            for (const QString& name : writtenFiles) {
                if (mRig->unit.file(canId, name) != mWritten.value(canId).value(name)) {
                    qWarning() << "unit" << canId << "holds another" << name;
                    return false;
                }
            }
        }
        return true;
    }

    // Saves as the views do; true once the units were written, restarted and read again without a failure.
    bool writeSucceeds()
    {
        Configurator& configurator = *mRig->configurator;
        QSignalSpy status(&configurator, &Configurator::updateControlUnitStatus);
        configurator.uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariant());
        const bool ended = QTest::qWaitFor(
            [&]() {
                return holds(status, MetaModule::SAVING_FAILED)
                    || (indexAfter(status, MetaModule::SAVING, MetaModule::LOADED) > 0
                        && settled(configurator, status));
            },
            3 * chainTimeoutMs);
        if (!ended || holds(status, MetaModule::SAVING_FAILED)) {
            qWarning() << "write did not succeed:" << statusTrail(status);
            return false;
        }
        return true;
    }

    std::unique_ptr<Rig> mRig;
    QMap<int, SimUnit> mUnits;
    QMap<int, QStringList> mBefore;
    QMap<int, QMap<QString, QByteArray>> mWritten;
    QList<QByteArray> mRequests;
    int mRequestCount = 0;
    int mLastUpload = 0; // the last file upload's request
};

QTEST_GUILESS_MAIN(tst_WriteFaults)
#include "tst_WriteFaults.moc"
