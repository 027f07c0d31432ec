#include "DeviceConfigurationFixture.h"

class tst_DeviceConfiguration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void compositionCheck_data();
    void compositionCheck();

    void threeUnitRead_data();
    void threeUnitRead();
    void compositionCasesInARead_data();
    void compositionCasesInARead();
    void readStartsClean();
    void unitsWithoutDocument();
    void missingFilesLeftUnanswered_data();
    void missingFilesLeftUnanswered();
    void slowDocumentIsStillRead_data();
    void slowDocumentIsStillRead();
    void documentAnsweredAfterTheWaitIsRefused_data();
    void documentAnsweredAfterTheWaitIsRefused();
    void refusedParameterPackages_data();
    void refusedParameterPackages();
    void shortenedReads();
    void linkLostMidRead();

    void write_data();
    void write();
    void timerFileStartsEmptyForEveryUnit();
    void linkLostMidWrite_data();
    void linkLostMidWrite();
    void overlappingReadAndWrite();
    void requestFlags();
};

void tst_DeviceConfiguration::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    qRegisterMetaType<SimLink::Kind>();
}

void tst_DeviceConfiguration::compositionCheck_data()
{
    QTest::addColumn<QVector<int>>("models");
    QTest::addColumn<QVector<int>>("types");
    QTest::addColumn<QString>("findings");
    QTest::addColumn<QStringList>("after"); // type:module id

    QTest::newRow("a module appended") << QVector<int> { 66, 3, 1 } << QVector<int> { 66, 3, 1, 7 } << "0:7:3 3:66:66"
                                       << QStringList { "66:66", "3:65", "1:0", "7:1" };
    QTest::newRow("a module replaced") << QVector<int> { 66, 3, 1, 2 } << QVector<int> { 66, 3, 1, 5 } << "2:5:3"
                                       << QStringList { "66:66", "3:65", "1:0", "5:1" };
    QTest::newRow("a module replaced in the middle")
        << QVector<int> { 66, 3, 1, 2, 4 } << QVector<int> { 66, 3, 1, 6, 4 } << "2:6:3"
        << QStringList { "66:66", "3:65", "1:0", "6:1", "4:2" };
    QTest::newRow("a module gone") << QVector<int> { 66, 3, 1, 2 } << QVector<int> { 66, 3, 1 } << "1:2:3 3:66:66"
                                   << QStringList { "66:66", "3:65", "1:0" };
    QTest::newRow("three KNX modules") << QVector<int> { 66, 3, 7, 7, 7 } << QVector<int> { 66, 3, 7, 7, 7 }
                                       << "7:66:66" << QStringList { "66:66", "3:65", "7:0", "7:1", "7:2" };
    QTest::newRow("equal") << QVector<int> { 66, 3, 1 } << QVector<int> { 66, 3, 1 } << ""
                           << QStringList { "66:66", "3:65", "1:0" };
    QTest::newRow("no reported types") << QVector<int> { 66, 3, 1 } << QVector<int> {} << ""
                                       << QStringList { "66:66", "3:65", "1:0" };
    // Modules are compared under their own ids: a unit without a power module numbers its modules from 0 all the
    // same, and a power module listed last is still the power module.
    QTest::newRow("no power module, equal")
        << QVector<int> { 66, 22, 1 } << QVector<int> { 66, 22, 1 } << "" << QStringList { "66:66", "22:0", "1:1" };
    QTest::newRow("no power module, a module appended") << QVector<int> { 66, 22 } << QVector<int> { 66, 22, 1 }
                                                        << "0:1:2 3:66:66" << QStringList { "66:66", "22:0", "1:1" };
    QTest::newRow("no power module, a module replaced") << QVector<int> { 66, 22, 1,
        2 } << QVector<int> { 66, 22, 1, 5 } << "2:5:3" << QStringList { "66:66", "22:0", "1:1", "5:2" };
    QTest::newRow("no power module, a module gone")
        << QVector<int> { 66, 22, 1 } << QVector<int> { 66, 22 } << "1:1:2 3:66:66" << QStringList { "66:66", "22:0" };
    QTest::newRow("a power module the unit does not report") << QVector<int> { 66, 3, 22,
        1 } << QVector<int> { 66, 22, 1 } << "1:3:1 3:66:66" << QStringList { "66:66", "22:0", "1:1" };
    QTest::newRow("a power module the model lacks")
        << QVector<int> { 66, 22, 1 } << QVector<int> { 66, 3, 22, 1 } << "0:3:1 3:66:66"
        << QStringList { "66:66", "3:65", "22:0", "1:1" };
    QTest::newRow("power module listed last") << QVector<int> { 66, 22, 1, 3 } << QVector<int> { 66, 3, 22, 1 } << ""
                                              << QStringList { "66:66", "22:0", "1:1", "3:65" };
    QVector<int> tooMany(Device::maxModulesPerUnit + 1, 1);
    QTest::newRow("more types than a unit can have")
        << QVector<int> { 66, 3, 1 } << tooMany << "" << QStringList { "66:66", "3:65", "1:0" };
}

void tst_DeviceConfiguration::compositionCheck()
{
    QFETCH(QVector<int>, models);
    QFETCH(QVector<int>, types);
    QFETCH(QString, findings);
    QFETCH(QStringList, after);

    ModuleManager registry;
    registry.createModules(2, 3, models);
    Device device(nullptr, nullptr);
    const Device::Findings result = device.checkModuleCompositionFrom(2, 3, registry.getModules(2), types);
    QStringList flat;
    for (auto kind = result.begin(); kind != result.end(); ++kind) {
        for (auto key = kind->begin(); key != kind->end(); ++key) {
            for (char position : key.value()) {
                flat << QStringLiteral("%1:%2:%3").arg(kind.key()).arg(key.key()).arg(int(position));
            }
        }
    }
    flat.sort();
    QCOMPARE(flat.join(' '), findings);
    QCOMPARE(modulesOf(registry.getModules(2)), after);
    ModuleManager::setInstance(nullptr);
}

void tst_DeviceConfiguration::threeUnitRead_data()
{
    addLinkKindRows();
}

void tst_DeviceConfiguration::threeUnitRead()
{
    QFETCH(SimLink::Kind, kind);
    Rig rig(kind);
    simulateInstallation(rig.link.unit(), 3);
    QVERIFY(rig.open());
    QVERIFY(rig.identify());
    Device& device = *rig.device;

    device.loadConfiguration();
    QVERIFY(device.isBusy());
    QTRY_VERIFY_WITH_TIMEOUT(!device.isBusy(), chainTimeoutMs);

    QCOMPARE(rig.requests(),
        (QList<QByteArray> { bytes({ 0x29, 0, 0 }), bytes({ 0x29, 0, 1 }), bytes({ 0x29, 0, 2 }), bytes({ 0x29, 0, 3 }),
            metaRead(1), infoRead(1, 65), infoRead(1, 0), metaRead(2), infoRead(2, 65), infoRead(2, 0), metaRead(3),
            infoRead(3, 65), infoRead(3, 0) }));
    const QList<int> expectedEvents { TvEvents::CONFIGURATION_PART_LOADED, TvEvents::CONFIGURATION_PART_LOADED,
        TvEvents::CONFIGURATION_PART_LOADED, TvEvents::CONFIGURATION_LOADED };
    QCOMPARE(rig.events, expectedEvents);
    QCOMPARE(rig.eventValues, (QVariantList { 1, 2, 3, 3 }));
    QCOMPARE(rig.models->calls,
        (QStringList { "loadDocument 1", "loadDocument 2", "loadDocument 3", "loadEventGroups 1,2,3" }));
    QCOMPARE(rig.statuses.first(), QStringLiteral("#StopMonitoring"));
    QCOMPARE(rig.statuses.at(1), QStringLiteral("#GetModuleParameter0"));
    QCOMPARE(rig.statuses.last(), QStringLiteral("#FinishLoadingConfiguration"));
    QVERIFY(device.isMonitoring());
    // The package of the connected unit (address 1) is kept under 0 and under 1.
    QCOMPARE(device.getCmParameters(0).value("canadr").toInt(), 1);
    QCOMPARE(device.getCmParameters(1).value("canadr").toInt(), 1);
    QCOMPARE(device.metaData().keys(), (QList<char> { 1, 2, 3 }));

    // The module information landed in the models.
    const auto driveModule = rig.registry.getModule(2, 0);
    QVERIFY(driveModule);
    QCOMPARE(driveModule->getConfigItem(StandardModuleModel::HARDWARE_REVISION).toString(), QStringLiteral("12"));
    QCOMPARE(driveModule->getConfigItem(StandardModuleModel::FIRMWARE_VERSION).toString(), QStringLiteral("2.3.5"));
    QCOMPARE(driveModule->getConfigItem(StandardModuleModel::FIRMWARE_DATE).toDate(), QDate(2023, 11, 30));
}

void tst_DeviceConfiguration::compositionCasesInARead_data()
{
    QTest::addColumn<QList<int>>("reported");
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<QList<int>>("events");
    QTest::addColumn<QList<QByteArray>>("infoRequests");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("a module appended") << QList<int> { 1, 7 } << QList<int> { 66, 3, 1 }
                                       << QList<int> { TvEvents::CONFIGURATION_PART_LOADED,
                                              TvEvents::CONFIGURATION_LOADED }
                                       << QList<QByteArray> { infoRead(0, 65), infoRead(0, 0), infoRead(0, 1) }
                                       << QStringList { "66:66", "3:65", "1:0", "7:1" };
    QTest::newRow("a module replaced") << QList<int> { 1, 5 } << QList<int> { 66, 3, 1, 2 }
                                       << QList<int> { TvEvents::CONFIGURATION_PART_LOADED,
                                              TvEvents::CONTROLUNIT_CONSTRUCTION_DIFFERENT,
                                              TvEvents::CONFIGURATION_LOADED }
                                       << QList<QByteArray> { infoRead(0, 65), infoRead(0, 0), infoRead(0, 1) }
                                       << QStringList { "66:66", "3:65", "1:0", "5:1" };
    QTest::newRow("three KNX modules") << QList<int> { 7, 7, 7 } << QList<int> { 66, 3, 7, 7, 7 }
                                       << QList<int> { TvEvents::CONFIGURATION_PART_LOADED, TvEvents::TRIPLE_IMK,
                                              TvEvents::CONFIGURATION_LOADED }
                                       << QList<QByteArray> { infoRead(0, 65), infoRead(0, 0), infoRead(0, 1),
                                              infoRead(0, 2) }
                                       << QStringList { "66:66", "3:65", "7:0", "7:1", "7:2" };
}

void tst_DeviceConfiguration::compositionCasesInARead()
{
    QFETCH(QList<int>, reported);
    QFETCH(QList<int>, stored);
    QFETCH(QList<int>, events);
    QFETCH(QList<QByteArray>, infoRequests);
    QFETCH(QStringList, after);

    Rig rig(SimLink::Tcp);
    rig.link.unit().setUnit(simUnit(0, cmParams(0, 0, reported), document(0, stored), reported.size()));
    QVERIFY(rig.open());
    QVERIFY(rig.identify());
    rig.device->loadConfiguration();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), chainTimeoutMs);

    QCOMPARE(rig.events, events);
    QCOMPARE(rig.eventValues.last().toInt(), 0);
    QCOMPARE(modulesOf(rig.registry.getModules(0)), after);
    QCOMPARE(rig.requests().mid(2), infoRequests);
    QVERIFY(rig.statuses.contains("#checkModuleCompositionFrom"));
}

void tst_DeviceConfiguration::readStartsClean()
{
    Rig rig(SimLink::Tcp);
    SimControlUnit& sim = rig.link.unit();
    sim.setUnit(simUnit(1, cmParams(1, 2, { 5 }), document(1, { 66, 3, 2 }), 1));
    sim.setUnit(simUnit(2, cmParams(2, 2, { 1 }), document(2, { 66, 3, 1 }), 1));
    sim.setInstallation(1, 2);
    QVERIFY(rig.open());
    QVERIFY(rig.identify());
    rig.device->loadConfiguration();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), chainTimeoutMs);
    QVERIFY(rig.events.contains(TvEvents::CONTROLUNIT_CONSTRUCTION_DIFFERENT));
    QCOMPARE(rig.device->metaData().keys(), (QList<char> { 1, 2 }));

    // The same unit alone, now in agreement with its document: nothing of the first read comes back.
    sim.setUnit(simUnit(1, cmParams(1, 0, { 1 }), document(1, { 66, 3, 1 }), 1));
    sim.setInstallation(1, 0);
    QVERIFY(rig.identify());
    rig.events.clear();
    rig.device->loadConfiguration();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), chainTimeoutMs);
    // A lone unit is read as CAN id 0, though its document names 1: its modules' information is read there.
    QCOMPARE(rig.events, (QList<int> { TvEvents::CONFIGURATION_PART_LOADED, TvEvents::CONFIGURATION_LOADED }));
    QCOMPARE(modulesOf(rig.registry.getModules(0)), (QStringList { "66:66", "3:65", "1:0" }));
    QCOMPARE(rig.device->metaData().keys(), QList<char> { 0 });
    QCOMPARE(rig.device->compositionFindings().keys(), QList<char> { 0 });
    QVERIFY(rig.device->compositionFindings().value(0).isEmpty());
}

void tst_DeviceConfiguration::unitsWithoutDocument()
{
    Rig rig(SimLink::Tcp);
    SimControlUnit& sim = rig.link.unit();
    sim.setUnit(simUnit(1, cmParams(1, 3, { 1 }), document(1, { 66, 3, 1 }), 1));
    sim.setUnit(simUnit(2, cmParams(2, 3, { 1, 2 }, 0, false), QByteArray(), 2)); // parameters, no document
    sim.setUnit(simUnit(3, QByteArray(), QByteArray(), 0)); // neither
    sim.setInstallation(1, 3);
    QVERIFY(rig.open());
    QVERIFY(rig.identify());
    rig.device->loadConfiguration();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), chainTimeoutMs);

    // Built from the parameters: the control unit and the modules of "modconf" ("pminfo" 0, no power module).
    QCOMPARE(modulesOf(rig.registry.getModules(2)), (QStringList { "66:66", "1:0", "2:1" }));
    QCOMPARE(rig.events.count(TvEvents::CONTROLUNIT_MISSING), 1);
    const int missing = rig.events.indexOf(TvEvents::CONTROLUNIT_MISSING);
    QCOMPARE(rig.eventValues.at(missing), QVariant(QVariantList { 3, 3 }));
    QCOMPARE(rig.events.last(), int(TvEvents::CONFIGURATION_LOADED));
    QVERIFY(rig.statuses.contains("#CMParameterNotAvailableForCanId 3"));
    QVERIFY(rig.statuses.contains("#NoMetaDataAvailable"));
    QVERIFY(rig.requests().contains(infoRead(2, 1)));
    QVERIFY(!rig.requests().contains(infoRead(3, 0)));
    QCOMPARE(rig.models->calls.last(), QStringLiteral("loadEventGroups 1,-,-"));
}

void tst_DeviceConfiguration::missingFilesLeftUnanswered_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<bool>("probeAnswered");
    QTest::addColumn<bool>("identified");

    // A unit may leave the read of a file it does not hold unanswered. While it answers the probe the file is not
    // there, over either link; a unit that answers nothing more is lost.
    QTest::newRow("tcp, unit still there") << SimLink::Tcp << true << true;
    QTest::newRow("hid, unit still there") << SimLink::Hid << true << true;
    QTest::newRow("tcp, unit gone") << SimLink::Tcp << false << false;
    QTest::newRow("hid, unit gone") << SimLink::Hid << false << false;
}

void tst_DeviceConfiguration::missingFilesLeftUnanswered()
{
    QFETCH(SimLink::Kind, kind);
    QFETCH(bool, probeAnswered);
    QFETCH(bool, identified);

    Rig rig(kind);
    SimControlUnit& sim = rig.link.unit();
    sim.setUnit(simUnit(1, cmParams(1, 2, { 1 }), document(1, { 66, 3, 1 }), 1));
    sim.setUnit(simUnit(2, cmParams(2, 2, { 1, 2 }), QByteArray(), 2)); // parameters, no document
    sim.setInstallation(1, 2);
    // Neither unit holds a password; unit 2 holds no document.
    sim.setSilentOnMissingFiles(true);
    SimFault silent;
    silent.kind = SimFault::NoAnswer;
    silent.times = -1;
    if (!probeAnswered) {
        // Gone after the bootloader check: nothing but that is answered any more.
        for (const QByteArray& head : { bytes({ 0x07 }), bytes({ 0xF1 }), bytes({ 0x04 }) }) {
            silent.match = head;
            sim.addFault(silent);
        }
    }
    QVERIFY(rig.open());
    QSignalSpy password(rig.device.get(), &Device::passwordReady);
    QSignalSpy infos(rig.device.get(), &Device::moduleInfosReady);
    QSignalSpy failed(rig.device.get(), &Device::operationFailed);

    rig.device->checkForBootloader(0, false);
    QTRY_VERIFY_WITH_TIMEOUT(infos.count() + failed.count() > 0, chainTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), chainTimeoutMs);
    if (!identified) {
        QCOMPARE(infos.count(), 0);
        QCOMPARE(failed.count(), 1);
        QVERIFY2(rig.statuses.contains("#IdentificationFailed"), qPrintable(rig.statuses.join('|')));
        return;
    }
    QCOMPARE(failed.count(), 0);
    // The connected unit's password file, read as CAN id 0, and unit 2's: neither is there.
    QCOMPARE(password.count(), 2);
    QCOMPARE(password.at(0), (QVariantList { QVariant::fromValue(char(0)), QString(), false }));
    QCOMPARE(password.at(1), (QVariantList { QVariant::fromValue(char(2)), QString(), false }));
    QCOMPARE(infos.count(), 1);

    // The whole read goes through; the unit without a document gets its modules from its parameters.
    rig.device->loadConfiguration();
    QTRY_VERIFY_WITH_TIMEOUT(rig.events.contains(TvEvents::CONFIGURATION_LOADED), 2 * chainTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), chainTimeoutMs);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(modulesOf(rig.registry.getModules(2)), (QStringList { "66:66", "3:65", "1:0", "2:1" }));
    QVERIFY(rig.statuses.contains("#NoMetaDataAvailable"));
    QVERIFY(!rig.statuses.contains("#ReadingConfigurationFailed"));
    QVERIFY(!rig.events.contains(TvEvents::DEVICE_REMOVED));

    // Neither unit holds a log: "no entries", not a failure.
    QSignalSpy log(rig.device.get(), &Device::logReady);
    rig.device->getLiveLog(2);
    QTRY_VERIFY_WITH_TIMEOUT(log.count() + failed.count() > 0, chainTimeoutMs);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(log.first().at(0).toString(), QString());

    // A unit busy with its file system may miss one read's time-out, so a file counts as missing only after a
    // second read met the same silence; asking more often would only keep the user waiting.
    const QList<QByteArray> silentReads {
        DeviceProtocol::readFileRequest(DeviceProtocol::namedFileCommand, "passwd.txt", 0),
        DeviceProtocol::readFileRequest(DeviceProtocol::namedFileCommand, "meta.txt", 2),
        DeviceProtocol::readFileRequest(DeviceProtocol::namedFileCommand, "log.bin", 2),
    };
    const QList<QByteArray> received = rig.link.unit().receivedRequests();
    for (const QByteArray& read : silentReads) {
        QVERIFY2(
            received.count(read) == 2, qPrintable(read.toHex() + " asked " + QString::number(received.count(read))));
    }
}

void tst_DeviceConfiguration::slowDocumentIsStillRead_data()
{
    addLinkKindRows();
}

// A unit that is busy may begin its answer to the document read later than one read time-out. It is there and
// answers the probe, but the document it holds is no missing one: read without it, the unit would lose its groups
// and names with the next write.
void tst_DeviceConfiguration::slowDocumentIsStillRead()
{
    QFETCH(SimLink::Kind, kind);
    Rig rig(kind);
    SimControlUnit& sim = rig.link.unit();
    simulateInstallation(sim, 2);
    SimFault late;
    late.kind = SimFault::LateAnswer;
    late.match = metaRead(1);
    late.delayMs = 3 * SimLink::fastTimings().readTimeoutMs;
    sim.addFault(late);
    QVERIFY(rig.open());
    QVERIFY(rig.identify());

    rig.device->loadConfiguration();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), 2 * chainTimeoutMs);
    QCOMPARE(rig.events.last(), int(TvEvents::CONFIGURATION_LOADED));
    QVERIFY(!rig.statuses.contains("#ReadingConfigurationFailed"));
    QVERIFY2(!rig.statuses.contains("#NoMetaDataAvailable"), qPrintable(rig.statuses.join('|')));
    for (int canId : { 1, 2 }) {
        QCOMPARE(
            modulesOf(rig.registry.getModules(static_cast<char>(canId))), (QStringList { "66:66", "3:65", "1:0" }));
    }
    QCOMPARE(rig.models->calls.count(QStringLiteral("loadDocument 1")), 1);
}

void tst_DeviceConfiguration::documentAnsweredAfterTheWaitIsRefused_data()
{
    addLinkKindRows();
}

// At the production timings, unit 1 begins its answer to the document read 6 s late, after the read has given up
// waiting for it. Answers name no request: the late one must not be taken for the next request's. The link stays
// silent until the unit has been quiet for a read time-out, drops the late answer, and the document counts as
// refused (its groups were not read), not as missing; unit 2 and its modules get their own answers.
void tst_DeviceConfiguration::documentAnsweredAfterTheWaitIsRefused()
{
    QFETCH(SimLink::Kind, kind);
    const LinkTimings production;
    Rig rig(kind, production);
    SimControlUnit& sim = rig.link.unit();
    simulateInstallation(sim, 2);
    SimFault late;
    late.kind = SimFault::LateAnswer;
    late.match = metaRead(1);
    late.delayMs = 6000;
    QVERIFY(late.delayMs > production.fileAnswerWaitMs);
    sim.addFault(late);
    QVERIFY(rig.open());
    QVERIFY(rig.identify());

    rig.device->loadConfiguration();
    // The read waits out the late answer and the silence after it, then goes on at the production pauses: about
    // half a minute on a loaded machine. A read that never ends fails at this bound; a QTRY macro would go on
    // waiting twice as long again after its time-out before it fails.
    const int bound = late.delayMs + production.readTimeoutMs + 3 * chainTimeoutMs;
    QVERIFY2(QTest::qWaitFor([&rig] { return !rig.device->isBusy(); }, bound), qPrintable(rig.statuses.join('|')));
    QVERIFY(!rig.events.isEmpty());
    QCOMPARE(rig.events.last(), int(TvEvents::CONFIGURATION_LOADED));
    QCOMPARE(rig.device->refusedDocuments().keys(), QList<char> { 1 });
    // The reason names the unit, as every refusal's does.
    QCOMPARE(
        rig.device->refusedDocuments().value(1), QStringLiteral("#StoredConfigurationOfUnit 1 #MetaDataAnsweredLate"));
    QVERIFY(!rig.statuses.contains("#ReadingConfigurationFailed"));
    QVERIFY2(!rig.statuses.contains("#NoMetaDataAvailable"), qPrintable(rig.statuses.join('|')));
    // Unit 1 is read from its parameters; unit 2 from its own document, which it was asked for after the silence.
    QCOMPARE(rig.models->calls.count(QStringLiteral("loadDocument 1")), 0);
    QCOMPARE(rig.models->calls.count(QStringLiteral("loadDocument 2")), 1);
    QCOMPARE(modulesOf(rig.registry.getModules(1)), (QStringList { "66:66", "3:65", "1:0" }));
    QCOMPARE(modulesOf(rig.registry.getModules(2)), (QStringList { "66:66", "3:65", "1:0" }));
    const QList<QByteArray> requests = sim.receivedRequests();
    const QList<qint64> times = sim.receivedRequestTimes();
    const int documentRead = requests.indexOf(metaRead(1));
    QVERIFY(documentRead >= 0 && documentRead + 1 < requests.size());
    QCOMPARE(requests.count(metaRead(1)), 1);
    // Nothing, not even a probe, went out while the late answer could still be under way.
    QVERIFY2(times.at(documentRead + 1) - times.at(documentRead) >= late.delayMs + production.readTimeoutMs - 100,
        qPrintable(QString::number(times.at(documentRead + 1) - times.at(documentRead))));
}

void tst_DeviceConfiguration::refusedParameterPackages_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<QByteArray>("parameters");
    // The unit's answer: -1 as it holds the file, else the fault's kind.
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("keptBytes");
    // How many reading errors the device records for the answer it judged; -1: not looked at (a one-byte answer is
    // too short over TCP, while over USB HID it comes in a report padded with zeros, a package of sum 0).
    QTest::addColumn<int>("recorded");

    const QByteArray whole = cmParams(0, 0, { 1 });
    for (const SimLink::Kind kind : { SimLink::Tcp, SimLink::Hid }) {
        const auto row = [kind](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(kind == SimLink::Tcp ? "tcp" : "hid", name)))
                << kind;
        };
        row("unit count beyond any installation") << cmParams(0, 200, { 1 }) << -1 << -1 << 0;
        row("negative unit count") << cmParams(0, -3, { 1 }) << -1 << -1 << 0;
        row("bad sum") << whole << int(SimFault::BadSum) << -1 << 1;
        row("sum right, text not JSON") << QByteArray("canmcnt=3") << -1 << -1 << 0;
        // What arrives is a whole JSON object with its right sum, but the header announced the blanks after it too.
        row("shorter than its header announces")
            << QByteArray(whole + QByteArray(16, ' ')) << int(SimFault::ShortPackage) << int(whole.size()) << 1;
        row("empty parameter file") << QByteArray() << -1 << -1 << 1;
        row("refused") << whole << int(SimFault::Refused) << -1 << -1;
        // Over USB HID a read that gets nothing hands over an empty answer, over TCP it fails.
        row("every answer past the time-out") << whole << int(SimFault::LateAnswer) << -1 << 0;
    }
}

void tst_DeviceConfiguration::refusedParameterPackages()
{
    // The connected unit's own parameters give the installation its size: a read without them fails, on either link,
    // as a read that got no answer does, and never ends as a lone unit.
    QFETCH(SimLink::Kind, kind);
    QFETCH(QByteArray, parameters);
    QFETCH(int, fault);
    QFETCH(int, keptBytes);
    QFETCH(int, recorded);

    Rig rig(kind);
    // An installation of two units, linked to unit 1.
    rig.link.unit().setUnit(simUnit(1, parameters, document(1, { 66, 3, 1 }), 1));
    rig.link.unit().setUnit(simUnit(2, cmParams(2, 2, { 1 }), document(2, { 66, 3, 1 }), 1));
    rig.link.unit().setInstallation(1, 2);
    QVERIFY(rig.open());
    QVERIFY(rig.identify());
    if (fault >= 0) {
        SimFault f;
        f.kind = static_cast<SimFault::Kind>(fault);
        f.keptBytes = keptBytes;
        f.match = bytes({ 0x29, 0x00, 0x00 });
        f.times = -1;
        f.delayMs = 4 * rig.link.timings().hidCmParamReadTimeoutMs + 4 * rig.link.timings().readTimeoutMs;
        rig.link.unit().addFault(f);
    }
    QStringList failures;
    QObject::connect(rig.device.get(), &Device::operationFailed,
        [&failures](Device::Operation, const QString& statusKey) { failures << statusKey; });
    rig.device->loadConfiguration();
    QTRY_VERIFY_WITH_TIMEOUT(!failures.isEmpty(), chainTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), chainTimeoutMs);
    QCOMPARE(failures, QStringList { "#ReadingConfigurationFailed" });
    QCOMPARE(rig.requests(), QList<QByteArray> { bytes({ 0x29, 0, 0 }) });
    QVERIFY(!rig.events.contains(int(TvEvents::CONFIGURATION_LOADED)));
    QVERIFY(rig.device->getCmParameters(0).isEmpty());
    if (recorded >= 0) {
        QCOMPARE(rig.device->errors().size(), recorded);
    }
}

void tst_DeviceConfiguration::shortenedReads()
{
    // A control-module restore reads the parameters of the listed units and stops; a factory reset after the first.
    Rig rig(SimLink::Tcp);
    simulateInstallation(rig.link.unit(), 2);
    QVERIFY(rig.open());
    Device& device = *rig.device;
    QSignalSpy restoreDone(&device, &Device::loadingForRestoreBackupAllFinished);
    device.setRestoreCanIds({ 2 });
    device.setIsLoadingForRestore(true);
    device.getModuleParameter(1);
    QTRY_COMPARE_WITH_TIMEOUT(restoreDone.count(), 1, chainTimeoutMs);
    QVERIFY(!device.isBusy());
    QCOMPARE(rig.requests(), (QList<QByteArray> { bytes({ 0x29, 0, 1 }), bytes({ 0x29, 0, 2 }) }));
    QCOMPARE(device.getCmParameters(2).value("canadr").toInt(), 2);

    QSignalSpy factoryReset(&device, &Device::startFactoryReset);
    rig.link.unit().clearRecords();
    device.setIsFactoryReset(true);
    device.getModuleParameter(0);
    QTRY_COMPARE_WITH_TIMEOUT(factoryReset.count(), 1, chainTimeoutMs);
    QVERIFY(!device.isBusy());
    QCOMPARE(rig.requests(), QList<QByteArray> { bytes({ 0x29, 0, 0 }) });
}

void tst_DeviceConfiguration::linkLostMidRead()
{
    Rig rig(SimLink::Tcp);
    rig.link.unit().setUnit(simUnit(0, cmParams(0, 0, { 1 }), document(0, { 66, 3, 1 }), 1));
    SimFault fault;
    fault.kind = SimFault::DisconnectMidTransfer;
    fault.match = bytes({ 0x29, 0x1F });
    fault.delayMs = 60000;
    rig.link.unit().addFault(fault);
    QVERIFY(rig.open());
    rig.device->loadConfiguration();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), 3 * chainTimeoutMs);
    QCOMPARE(rig.statuses.last(), QStringLiteral("#ReadingConfigurationFailed"));
    QVERIFY(!rig.events.contains(TvEvents::CONFIGURATION_LOADED));
    QVERIFY(rig.device->isMonitoring());
}

void tst_DeviceConfiguration::write_data()
{
    addLinkKindRows();
}

void tst_DeviceConfiguration::write()
{
    QFETCH(SimLink::Kind, kind);
    Rig rig(kind);
    SimControlUnit& sim = rig.link.unit();
    for (int canId : { 1, 2, 3 }) {
        sim.setUnit(simUnit(canId, QByteArray(), QByteArray(), 2));
    }
    sim.setInstallation(2, 3);
    sim.setRestartAwayMs(100);
    QVERIFY(rig.open());
    QVERIFY(rig.identify());
    QCOMPARE(rig.device->ownCanId(), 2);

    FakeDocuments& models = *rig.models;
    for (int canId : { 1, 2, 3 }) {
        FakeUnit unit;
        unit.canId = static_cast<char>(canId);
        // Of these only the drive module forwards parameters to its module.
        unit.modules = { module(66, 66, canId, 3), module(1, 0, canId, 3), module(2, 1, canId, 3) };
        // A start delay of its own per unit, within the item's 0 to 2.5 s.
        unit.modules[1]->setConfigItem(StandardModuleModel::DM_ON_DELAY, 0.5 * canId, false);
        unit.timerEntries = QStringList { QStringLiteral("rule of %1").arg(canId) };
        unit.document = document(canId, { 66, 1, 2 });
        unit.program = QStringLiteral("/* unit %1 */\nvoid main(void) {}\n").arg(canId).toLatin1();
        models.units << unit;
    }
    rig.device->saveConfiguration(models.handles(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(rig.restarted, 3 * chainTimeoutMs);
    QVERIFY(!rig.device->isBusy());

    QList<QByteArray> expected;
    for (int canId : { 2, 1, 3 }) {
        const FakeUnit& unit = models.units.at(canId - 1);
        // DM_ON_DELAY under 1003, then DM_TURN_DELAY under 1002: ascending items, low 16 bits of the device units.
        const QSharedPointer<StandardModuleModel>& drive = unit.modules.at(1);
        const int onDelay = drive->getConfigItemInDeviceUnits(StandardModuleModel::DM_ON_DELAY).toInt() & 0xFFFF;
        const int turnDelay = drive->getConfigItemInDeviceUnits(StandardModuleModel::DM_TURN_DELAY).toInt() & 0xFFFF;
        expected << bytes({ 0x2C, 0x05, canId, 0, 0x03, 0xEB, onDelay >> 8, onDelay & 0xFF })
                 << bytes({ 0x2C, 0x05, canId, 0, 0x03, 0xEA, turnDelay >> 8, turnDelay & 0xFF });
        const QByteArray sc
            = ModuleManager::buildCmParamsJson(unit.modules, static_cast<char>(canId), 3, static_cast<char>(canId));
        const QVariantMap scMap = JsonInterpreter::toVariantMap(sc);
        QCOMPARE(scMap.value("canadr").toInt(), canId);
        QCOMPARE(scMap.value("canmcnt").toInt(), 3);
        const QByteArray timers = QStringLiteral("[\"rule of %1\"]").arg(canId).toLatin1();
        expected << Device::writeFileRequest(31, "sc.jsn", sc, static_cast<char>(canId))
                 << Device::writeFileRequest(31, "meta.txt", unit.document, static_cast<char>(canId))
                 << Device::writeFileRequest(1, "main.c", unit.program, static_cast<char>(canId))
                 << Device::writeFileRequest(31, "tmr_ev.jsn", timers, static_cast<char>(canId));
        QCOMPARE(sim.file(canId, "sc.jsn"), sc);
        QCOMPARE(sim.file(canId, "meta.txt"), unit.document);
        QCOMPARE(sim.file(canId, "main.c"), unit.program);
        QCOMPARE(sim.file(canId, "tmr_ev.jsn"), timers);
    }
    expected << bytes({ 0xF1, 0x23, 1 }) << bytes({ 0xF1, 0x23, 3 }) << bytes({ 0x23, 0x00 });
    QCOMPARE(rig.requests(false), expected);
    for (int canId : { 1, 2, 3 }) {
        QCOMPARE(sim.unit(canId).restarts, 1);
        QCOMPARE(sim.module(canId, 0).parameters.value(1003),
            models.units.at(canId - 1)
                    .modules.at(1)
                    ->getConfigItemInDeviceUnits(StandardModuleModel::DM_ON_DELAY)
                    .toInt()
                & 0xFFFF);
    }

    QStringList unitStatuses { "#StartWritingPDUAddresses %1", "#StartWritingPDUAddresses %1",
        "#StartWritingPDUAddresses %1", "#EndWritingPDUAddresses", "#StartWritingRAWData", "#SaveRawData",
        "#WriteCMParams", "#WriteMetaFile", "#WriteMainCFile", "#WriteTimerFile", "#EndWritingRAWData" };
    QStringList expectedStatuses { "#StopLiveData", "#StopMonitoring" };
    for (int canId : { 2, 1, 3 }) {
        for (const QString& s : unitStatuses) {
            expectedStatuses << (s.contains("%1") ? s.arg(canId) : s);
        }
    }
    // The other units' restarts report themselves when they are sent, after the connected unit's restart began.
    expectedStatuses << "#RestartConnectedDevice"
                     << "#RestartDevice"
                     << "#RestartDevice";
    QCOMPARE(rig.statuses, expectedStatuses);
    QVERIFY(rig.events.isEmpty());
    QVERIFY(!rig.device->isMonitoring());
}

void tst_DeviceConfiguration::timerFileStartsEmptyForEveryUnit()
{
    Rig rig(SimLink::Tcp);
    SimControlUnit& sim = rig.link.unit();
    sim.setUnit(simUnit(1, QByteArray(), QByteArray(), 1));
    sim.setUnit(simUnit(3, QByteArray(), QByteArray(), 1));
    sim.setInstallation(1, 3);
    sim.setRestartAwayMs(100);
    QVERIFY(rig.open());
    QVERIFY(rig.identify());

    FakeDocuments& models = *rig.models;
    FakeUnit first;
    first.canId = 1;
    first.modules = { module(66, 66, 1) };
    first.timerEntries = QStringList { "rule of 1" };
    first.document = document(1, { 66 });
    first.program = "main 1";
    FakeUnit empty; // a unit without modules is skipped, and its rules with it
    empty.canId = 2;
    empty.timerEntries = QStringList { "rule of 2" };
    FakeUnit last = first;
    last.canId = 3;
    last.modules = { module(66, 66, 3) };
    last.timerEntries = QStringList {};
    last.program = "main 3";
    models.units << first << empty << last;
    rig.device->saveConfiguration(models.handles(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(rig.restarted, 3 * chainTimeoutMs);

    QCOMPARE(sim.file(1, "tmr_ev.jsn"), QByteArray("[\"rule of 1\"]"));
    QCOMPARE(sim.file(3, "tmr_ev.jsn"), QByteArray("[]"));
    QVERIFY(models.timers.isEmpty());
}

void tst_DeviceConfiguration::linkLostMidWrite_data()
{
    addLinkKindRows();
}

void tst_DeviceConfiguration::linkLostMidWrite()
{
    QFETCH(SimLink::Kind, kind);
    Rig rig(kind);
    SimControlUnit& sim = rig.link.unit();
    sim.setUnit(simUnit(0, QByteArray(), QByteArray(), 1));
    QVERIFY(rig.open());
    QVERIFY(rig.identify());

    FakeUnit unit;
    unit.modules = { module(66, 66, 0), module(1, 0, 0) };
    unit.document = document(0, { 66, 1 });
    unit.program = QByteArray(500, 'p'); // several packets
    unit.timerEntries = QStringList { "rule" };
    rig.models->units << unit;

    SimFault fault;
    fault.kind = SimFault::DisconnectMidTransfer;
    fault.match = bytes({ 0x29, 0x21 });
    fault.afterPackets = 3;
    fault.delayMs = 60000;
    sim.addFault(fault);
    rig.device->saveConfiguration(rig.models->handles(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), 3 * chainTimeoutMs);

    QCOMPARE(rig.statuses.last(), QStringLiteral("#WritingConfigurationFailed"));
    QVERIFY(!rig.restarted);
    QVERIFY(!sim.hasFile(0, "main.c"));
    QVERIFY(!sim.hasFile(0, "tmr_ev.jsn"));
    QVERIFY(rig.models->timers.isEmpty());
    // The unit is not left unwatched: it is reported lost once, at once where the link gave up itself (USB HID),
    // otherwise by the probe that runs again after the failed write; then nothing watches it any more.
    QTRY_COMPARE_WITH_TIMEOUT(rig.events.count(TvEvents::DEVICE_REMOVED), 1, chainTimeoutMs);
    QTest::qWait(2 * (rig.link.timings().monitorIntervalMs + rig.link.timings().probeReadTimeoutMs));
    QCOMPARE(rig.events.count(TvEvents::DEVICE_REMOVED), 1);
    QVERIFY(!rig.device->isMonitoring());
}

void tst_DeviceConfiguration::overlappingReadAndWrite()
{
    Rig rig(SimLink::Tcp);
    rig.link.unit().setUnit(simUnit(0, cmParams(0, 0, { 1 }), document(0, { 66, 3, 1 }), 1));
    QVERIFY(rig.open());
    FakeUnit unit;
    unit.modules = { module(66, 66, 0) };
    unit.document = "{}";
    unit.program = "p";
    rig.models->units << unit;

    rig.device->loadConfiguration();
    rig.device->saveConfiguration(rig.models->handles(), 0);
    rig.device->loadConfiguration();
    rig.device->getModuleParameter(2);
    QCOMPARE(rig.statuses.count("#DeviceBusy"), 3);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), chainTimeoutMs);
    QCOMPARE(rig.events.count(TvEvents::CONFIGURATION_LOADED), 1);
    QVERIFY(!rig.requests().contains(bytes({ 0x29, 0, 2 })));
    QVERIFY(!rig.link.unit().hasFile(0, "main.c"));
}

void tst_DeviceConfiguration::requestFlags()
{
    Rig rig(SimLink::Tcp);
    SimControlUnit& sim = rig.link.unit();
    sim.setUnit(simUnit(1, cmParams(1, 2, { 1 }), document(1, { 66, 3, 1 }), 1));
    sim.setUnit(simUnit(2, cmParams(2, 2, { 1 }), document(2, { 66, 3, 1 }), 1));
    sim.setInstallation(1, 2);
    sim.setFile(1, "passwd.txt", "ab");
    sim.setRestartAwayMs(100);
    QVERIFY(rig.link.open());
    RecordingConnection connection(rig.link.connection());
    Device device(nullptr, &connection, rig.link.timings());
    device.setModels(rig.models);
    QSignalSpy restarted(&device, &Device::restartSignal);

    device.checkForBootloader(1, false);
    QTRY_VERIFY_WITH_TIMEOUT(!device.isBusy(), chainTimeoutMs);
    device.loadConfiguration();
    QTRY_VERIFY_WITH_TIMEOUT(!device.isBusy(), chainTimeoutMs);
    FakeUnit unit;
    unit.canId = 2;
    unit.modules = { module(66, 66, 2, 2), module(1, 0, 2, 2) };
    unit.document = "{}";
    unit.program = "p";
    rig.models->units << unit;
    device.saveConfiguration(rig.models->handles(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(restarted.count(), 1, 3 * chainTimeoutMs);
    device.deleteFile(31, 2, "log.bin");
    QTRY_VERIFY_WITH_TIMEOUT(connection.records.last().first.startsWith(bytes({ 0x29, 0x5F })), chainTimeoutMs);

    // hasChecksum, hasPayloadLength, isCMParam, readAfterChunkWrite, isRestart, isLivedata; callbacks.
    const QList<QPair<QByteArray, QString>> catalogue = {
        { bytes({ 0x17 }), "000100 r" },
        { bytes({ 0x29, 0x1F }), "010000 r" },
        { bytes({ 0xF1, 0x01 }), "000100 r" },
        { bytes({ 0x04 }), "001100 r" },
        { bytes({ 0x29, 0x00 }), "110000 r" },
        { bytes({ 0x2C, 0x07 }), "000100 r" },
        { bytes({ 0x2C, 0x05 }), "001000 r" },
        { bytes({ 0x29, 0x3F }), "000100 r" },
        { bytes({ 0x29, 0x21 }), "000100 r" },
        { bytes({ 0xF1, 0x23 }), "000000 none" },
        { bytes({ 0x23, 0x00 }), "000010 r" },
        { bytes({ 0x29, 0x5F }), "000000 r" },
    };
    QSet<QByteArray> seen;
    for (const auto& record : connection.records) {
        bool known = false;
        for (const auto& row : catalogue) {
            if (record.first.startsWith(row.first)) {
                QCOMPARE(record.second, row.second);
                seen.insert(row.first);
                known = true;
                break;
            }
        }
        QVERIFY2(known, record.first.toHex().constData());
    }
    QCOMPARE(seen.size(), catalogue.size());
}

QTEST_GUILESS_MAIN(tst_DeviceConfiguration)
#include "tst_DeviceConfiguration.moc"
