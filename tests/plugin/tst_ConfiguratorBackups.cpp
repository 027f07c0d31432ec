// SD-card sets and restores of backups: the copy-command texts byte for byte, the folder layout of one and of three
// units, a set's program compiled and its document read back; restores onto the simulated installation, with a
// matching and with a differing module composition.
#include "ConfiguratorTestRig.h"

#include "PicoCCompiler.h"
#include "base/Clock.h"
#include "base/FileManager.h"
#include "base/TvEvents.h"
#include "managers/DataPointContainerController.h"
#include "model/eventgroups/AutomationRule.h"
#include "model/eventgroups/Vent.h"
#include "plugin/SavedConfigurationFile.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>

using namespace ConfiguratorTestRig;

namespace {

using E = TvEvents::UiEvents;

// The two copy-command texts as the units read them, with their irregular blanks and no line end.
const QByteArray restoreCommand = "{ \"CP_INT\" : \"main.c\", \"CP_INT\" : \"meta.txt\", \"CP_INT\" : "
                                  "\"syscfg.jsn\",\"CP_INT\" : \"tmr_ev.jsn\",\"CP_INT\" : \"pdua.jsn\" }";
const QByteArray backupCommand = "{ \"CP_SD\" : \"main.c\", \"CP_SD\" : \"meta.txt\", \"CP_SD\" : "
                                 "\"syscfg.jsn\",\"CP_SD\" : \"tmr_ev.jsn\", \"CP_SD\" : \"pdua.jsn\" }";
const QStringList setFiles { "cmtask.jsn", "main.c", "meta.txt", "pdua.jsn", "syscfg.jsn", "tmr_ev.jsn" };

QString urlOf(const QString& path)
{
    return QUrl::fromLocalFile(path).toString();
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entriesOf(const QString& path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

// The distinct "ev" numbers of a timer file, ascending.
QList<int> timerEvents(const QByteArray& timerFile)
{
    QList<int> numbers;
    for (const QJsonValue& entry : QJsonDocument::fromJson(timerFile).array()) {
        const int number = entry.toObject().value("ev").toInt();
        if (!numbers.contains(number)) {
            numbers << number;
        }
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

QList<int> upTo(int count)
{
    QList<int> numbers;
    for (int number = 0; number < count; ++number) {
        numbers << number;
    }
    return numbers;
}

// A vent group of the unit's control module with as many timed rules, made as the views make it.
void addTimedVentGroup(char canId, int rules)
{
    const auto group = EventGroupManager::instance()->createEventGroup(EventGroupModel::VENT)->getModel();
    const auto cm = ModuleManager::instance()->getModule(canId, 0);
    group->addSensor(
        cm->getSensorsFromType(EventGroupModel::VENT, SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_STOP).value(0));
    for (int i = 0; i < rules; ++i) {
        AutomationRule rule;
        rule.setCommand(1 + i % 3);
        static_cast<Vent*>(group.data())->addRule(rule);
    }
}

// Bus detectors of a unit's control module: smoke detectors at addresses 1 and 3, break-glass units at 2 and 5.
// The unit's parameter file carries them as "bus_rm" 1 + 4 = 5 and "bus_hse" 2 + 16 = 18.
void addBusDetectors(char canId)
{
    const QList<QPair<DataPointContainerModel::Type, uint>> detectors { { DataPointContainerModel::SMOKEDETECTOR, 1 },
        { DataPointContainerModel::BUS_BGU, 2 }, { DataPointContainerModel::SMOKEDETECTOR, 3 },
        { DataPointContainerModel::BUS_BGU, 5 } };
    for (const auto& detector : detectors) {
        const auto container = DataPointManager::instance()->addContainer(
            canId, 0, DataPointContainerModel::BUS_DETECTOR, QStringLiteral("Detector %1").arg(detector.second));
        container->getModel()->setMode(detector.first);
        container->getModel()->clearAddresses();
        container->getModel()->addAddress(detector.second);
    }
}

} // namespace

class tst_ConfiguratorBackups : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Rig> rig;

    // A fresh plug-in in its offline variant with the given virtual units.
    Configurator* virtualUnits(const QList<QVariantList>& units)
    {
        Configurator* plugin = freshVirtualPlugin(rig);
        for (const QVariantList& types : units) {
            plugin->createVirtualControlUnit(types, true);
        }
        return plugin;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The documents carry the time they were made; a fixed clock makes two of them comparable.
        Clock::setSource([]() { return QDateTime(QDate(2026, 3, 1), QTime(10, 30)); });
    }
    void cleanupTestCase() { Clock::setSource({}); }
    void cleanup() { rig.reset(); }

    void backupScript();
    void restoreSetLayout_data();
    void restoreSetLayout();
    void unwritableFolderIsReported();
    void failedFileWriteIsReported_data();
    void failedFileWriteIsReported();
    void restore_data();
    void restore();
    void restoreOfLoneUnit_data();
    void restoreOfLoneUnit();
    void fileUnitForTheUnitRestored_data();
    void fileUnitForTheUnitRestored();
    void restoreSetTimerNumbers_data();
    void restoreSetTimerNumbers();
    void busDetectorMasksOnEveryWrite_data();
    void busDetectorMasksOnEveryWrite();
    void busDetectorMasksWhereverTheControlModuleStands_data();
    void busDetectorMasksWhereverTheControlModuleStands();
};

void tst_ConfiguratorBackups::backupScript()
{
    Configurator* plugin = virtualUnits({ { Type::MM, Type::PM, Type::CM, Type::DM } });
    QTemporaryDir dir;
    QSignalSpy messages(plugin, &Configurator::newStatusMessage);
    plugin->uiEventHappened(E::USER_PRESSED_CREATE_BACKUP_ON_SD_CARD, QVariantList { urlOf(dir.path()) });
    QCOMPARE(entriesOf(dir.path()), QStringList { "cmtask.jsn" });
    QCOMPARE(bytesOf(dir.filePath("cmtask.jsn")), backupCommand);
    QCOMPARE(messages.first().at(0).toString(), QStringLiteral("#creatingScript"));
    QCOMPARE(messages.last().at(0).toString(), QStringLiteral("->") + urlOf(dir.filePath("cmtask.jsn")));

    // A mode the units do not know writes nothing.
    QTemporaryDir other;
    QVERIFY(!plugin->writeSdCardFileSet(urlOf(other.path()), 2, {}, 0));
    QVERIFY(entriesOf(other.path()).isEmpty());
}

void tst_ConfiguratorBackups::restoreSetLayout_data()
{
    QTest::addColumn<QList<QVariantList>>("units");
    QTest::addColumn<QStringList>("folders");

    QTest::newRow("one unit: the chosen folder")
        << QList<QVariantList> { { Type::MM, Type::PM, Type::CM, Type::DM, Type::DM } } << QStringList { "" };
    QTest::newRow("three units: subfolders 1 to 3")
        << QList<QVariantList> { { Type::MM, Type::PM, Type::CM, Type::DM, Type::DM },
               { Type::MM, Type::PM, Type::CM, Type::WM, Type::DM }, { Type::MM, Type::PM, Type::CM, Type::IDM } }
        << QStringList { "1", "2", "3" };
}

void tst_ConfiguratorBackups::restoreSetLayout()
{
    QFETCH(QList<QVariantList>, units);
    QFETCH(QStringList, folders);

    Configurator* plugin = virtualUnits(units);
    QTemporaryDir dir;
    QSignalSpy messages(plugin, &Configurator::newStatusMessage);
    plugin->uiEventHappened(E::USER_PRESSED_CREATE_BACKUP_FOR_SD_CARD, QVariantList { urlOf(dir.path()) });

    QCOMPARE(entriesOf(dir.path()), folders.size() == 1 ? setFiles : folders);
    PicoCCompiler compiler;
    QList<QVariantMap> documents;
    QStringList arrows;
    for (const QString& folder : folders) {
        const QString path = folder.isEmpty() ? dir.path() : dir.filePath(folder);
        QCOMPARE(entriesOf(path), setFiles);
        QCOMPARE(bytesOf(path + "/cmtask.jsn"), restoreCommand);
        arrows << QStringLiteral("->") + urlOf(path + "/cmtask.jsn");
        // The program is one the unit's interpreter can run.
        const QByteArray program = bytesOf(path + "/main.c");
        QVERIFY(!program.isEmpty());
        QVERIFY2(compiler.checkSyntax(program), qPrintable(compiler.errorText()));
        // The parameter file names the unit and the unit count.
        const QJsonObject parameters = QJsonDocument::fromJson(bytesOf(path + "/syscfg.jsn")).object();
        QCOMPARE(parameters.value("canadr").toInt(), folder.toInt());
        QCOMPARE(parameters.value("canmcnt").toInt(), folder.isEmpty() ? 0 : 3);
        QVERIFY(QJsonDocument::fromJson(bytesOf(path + "/pdua.jsn")).isObject()
            || QJsonDocument::fromJson(bytesOf(path + "/pdua.jsn")).isArray());
        const QVariantMap document = Configuration::parseDocument(bytesOf(path + "/meta.txt"));
        QVERIFY(Configuration::isConfigurationMap(document));
        documents << document;
    }
    QStringList posted;
    for (const QList<QVariant>& message : messages) {
        if (message.at(0).toString().startsWith("->")) {
            posted << message.at(0).toString();
        }
    }
    posted.sort();
    QCOMPARE(posted, arrows);

    // Each document reads back as the unit's configuration.
    QMap<int, QVariantMap> expectedDocuments;
    for (const auto& configuration : plugin->getCurrentConfigurations(31)) {
        expectedDocuments.insert(
            configuration->getCanId(), Configuration::parseDocument(configuration->documentText()));
    }
    QCOMPARE(documents.size(), expectedDocuments.size());
    for (const QVariantMap& document : documents) {
        QCOMPARE(document, expectedDocuments.value(document.value("cId").toInt()));
    }
}

void tst_ConfiguratorBackups::unwritableFolderIsReported()
{
    Configurator* plugin
        = virtualUnits({ { Type::MM, Type::PM, Type::CM, Type::DM }, { Type::MM, Type::PM, Type::CM, Type::DM } });
    QTemporaryDir dir;
    // A file where the folder should be: the units' subfolders cannot be made.
    QFile blocker(dir.filePath("card"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSignalSpy messages(plugin, &Configurator::newStatusMessage);
    plugin->uiEventHappened(E::USER_PRESSED_CREATE_BACKUP_FOR_SD_CARD, QVariantList { urlOf(dir.filePath("card")) });
    QStringList texts;
    for (const QList<QVariant>& message : messages) {
        texts << message.at(0).toString();
    }
    QVERIFY2(texts.filter("#SdCardSetNotWritten").size() == 2, qPrintable(texts.join('\n')));
    QVERIFY2(texts.filter("->").isEmpty(), qPrintable(texts.join('\n')));
}

void tst_ConfiguratorBackups::failedFileWriteIsReported_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("blocked");
    QTest::newRow("backup script") << 0 << "cmtask.jsn";
    QTest::newRow("restore set, its document") << 1 << "meta.txt";
    QTest::newRow("restore set, its script") << 1 << "cmtask.jsn";
}

// One file of a set that cannot be written makes the whole set a failure: the set is reported as not written, never
// with the script's path as if it were complete, and the caller hears that it failed.
void tst_ConfiguratorBackups::failedFileWriteIsReported()
{
    QFETCH(int, mode);
    QFETCH(QString, blocked);
    Configurator* plugin = virtualUnits({ { Type::MM, Type::PM, Type::CM, Type::DM } });
    QTemporaryDir dir;
    // A folder where the file should be: that one write fails, the others do not.
    QVERIFY(QDir(dir.path()).mkdir(blocked));
    QHash<int, QByteArray> files;
    for (int kind = 0; kind <= 4; ++kind) {
        files.insert(kind, QByteArrayLiteral("{}"));
    }
    QSignalSpy messages(plugin, &Configurator::newStatusMessage);
    QVERIFY(!plugin->writeSdCardFileSet(urlOf(dir.path()), mode, files, 0));
    QStringList texts;
    for (const QList<QVariant>& message : messages) {
        texts << message.at(0).toString();
    }
    QVERIFY2(texts.filter("#SdCardFileNotWritten").size() == 1, qPrintable(texts.join('\n')));
    QVERIFY2(texts.filter(blocked).size() >= 1, qPrintable(texts.join('\n')));
    QCOMPARE(texts.last(), QStringLiteral("#SdCardSetNotWritten ") + QDir::toNativeSeparators(dir.path()));
    QVERIFY2(texts.filter("->").isEmpty(), qPrintable(texts.join('\n')));
}

void tst_ConfiguratorBackups::restore_data()
{
    QTest::addColumn<int>("restoredCanId"); // 99: all units
    QTest::addColumn<bool>("compositionDiffers");
    QTest::addColumn<bool>("firstFormatted"); // unit 1 holds no files: its parameters cannot be read

    QTest::newRow("all units") << 99 << false << false;
    QTest::newRow("unit 1 only") << 1 << false << false;
    QTest::newRow("all units, unit 2 differs") << 99 << true << false;
    QTest::newRow("all units, unit 1 formatted") << 99 << false << true;
}

void tst_ConfiguratorBackups::restore()
{
    QFETCH(int, restoredCanId);
    QFETCH(bool, compositionDiffers);
    QFETCH(bool, firstFormatted);

    rig = std::make_unique<Rig>();
    rig->simulateInstallation();
    QVERIFY(rig->findUnit());
    QVERIFY(rig->load());
    Configurator* plugin = rig->configurator.get();
    QTemporaryDir dir;
    const QString backup = dir.filePath("backup.Q7");
    plugin->saveConfigurationToFile(urlOf(backup), false, true);
    const QVariantMap file = FileManager::readSavedMap(urlOf(backup));
    QCOMPARE(SavedConfigurationFile::canIdsCount(file), 2);

    // The units now hold something else: an emptied program, and for the differing case another module.
    for (int canId : { 1, 2 }) {
        rig->unit.setFile(canId, "main.c", "/* replaced */");
        rig->unit.setFile(canId, "meta.txt", "{}");
    }
    if (compositionDiffers) {
        // Unit 2 reports the modules of unit 1 (a sensor module and a second drive module more than the file's).
        rig->unit.setFile(
            2, "sc.jsn", ModuleManager::buildCmParamsJson(ModuleManager::instance()->getModules(1), 2, 2, 2));
    }
    if (firstFormatted) {
        SimUnit first = rig->unit.unit(1);
        first.files.clear();
        rig->unit.setUnit(first);
    }
    const QMap<QString, QByteArray> firstBefore = rig->unit.unit(1).files;
    const QMap<QString, QByteArray> secondBefore = rig->unit.unit(2).files;

    QSignalSpy buttons(plugin, &Configurator::injectRestoreButtons);
    QSignalSpy finished(plugin, &Configurator::finishedRestoreBackup);
    QSignalSpy errors(plugin, &Configurator::evaluateErrors);
    QSignalSpy messages(plugin, &Configurator::newStatusMessage);
    QSignalSpy notRead(plugin, &Configurator::cmParamsNotAvailable);
    QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
    plugin->uiEventHappened(E::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG, QVariantList { urlOf(backup) });
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons.first().at(0).toInt(), 2);
    QCOMPARE(buttons.first().at(1).toList(), (QVariantList { 1, 2 }));
    rig->unit.clearRecords();
    if (restoredCanId == 99) {
        plugin->uiEventHappened(E::USER_PRESSED_RESTORE_BACKUP_ALL, QString());
    } else {
        plugin->uiEventHappened(E::USER_PRESSED_RESTORE_BACKUP, restoredCanId);
    }
    QVERIFY(finished.wait(chainTimeoutMs) || !finished.isEmpty());

    QStringList texts;
    for (const QList<QVariant>& message : messages) {
        texts << message.at(0).toString();
    }
    // A restore that did not happen ends with what kept it from happening, never as finished.
    if (firstFormatted) {
        QCOMPARE(notRead.size(), 1);
        QCOMPARE(int(notRead.first().at(0).value<char>()), 1);
        QVERIFY2(!texts.contains("#EndRestoreBackup"), qPrintable(texts.join('\n')));
        QVERIFY2(texts.contains("#The backup was not restored: the CM parameters of CAN-ID 1 could not be read."),
            qPrintable(texts.join('\n')));
        QVERIFY(!statuses(status).contains(MetaModule::LOADED));
        QCOMPARE(rig->unit.unit(1).files, firstBefore);
        QCOMPARE(rig->unit.unit(2).files, secondBefore);
        return;
    }
    QCOMPARE(notRead.size(), 0);
    if (compositionDiffers) {
        QCOMPARE(errors.size(), 1);
        QVERIFY(texts.contains("#RestoreBackupCompositionDiffers"));
        QVERIFY2(!texts.contains("#EndRestoreBackup"), qPrintable(texts.join('\n')));
        // It ends failed, never as loaded or saved.
        QVERIFY(statuses(status).contains(MetaModule::SAVING_FAILED));
        QVERIFY(!statuses(status).contains(MetaModule::LOADED));
        QVERIFY(!statuses(status).contains(MetaModule::SAVED));
        // Nothing was written to any unit.
        QCOMPARE(rig->unit.file(1, "main.c"), QByteArray("/* replaced */"));
        QCOMPARE(rig->unit.file(1, "meta.txt"), QByteArray("{}"));
        QCOMPARE(rig->unit.unit(2).files, secondBefore);
        return;
    }
    QCOMPARE(errors.size(), 0);
    QVERIFY(texts.contains("#EndRestoreBackup"));
    // The restored units hold the backup's document and a program again; the others are untouched.
    const QList<int> restored = restoredCanId == 99 ? QList<int> { 1, 2 } : QList<int> { restoredCanId };
    for (int canId : { 1, 2 }) {
        if (!restored.contains(canId)) {
            QCOMPARE(rig->unit.unit(canId).files, secondBefore);
            continue;
        }
        QVariantMap written = Configuration::parseDocument(rig->unit.file(canId, "meta.txt"));
        QVariantMap saved = SavedConfigurationFile::unitMap(file, canId);
        QVERIFY(Configuration::isConfigurationMap(written));
        QCOMPARE(written.value("moduleModels"), saved.value("moduleModels"));
        QCOMPARE(written.value("canId"), saved.value("canId"));
        QVERIFY(rig->unit.file(canId, "main.c") != QByteArray("/* replaced */"));
        QVERIFY(rig->unit.hasFile(canId, "tmr_ev.jsn"));
        QVERIFY(rig->unit.hasFile(canId, "sc.jsn"));
    }
}

void tst_ConfiguratorBackups::restoreOfLoneUnit_data()
{
    QTest::addColumn<int>("lastAddress");
    QTest::addColumn<int>("restoredCanId"); // 99: all units

    QTest::newRow("last address 0, all units") << 0 << 99;
    QTest::newRow("last address 2, all units") << 2 << 99;
    QTest::newRow("last address 2, unit 0") << 2 << 0;
    QTest::newRow("last address 30, unit 0") << 30 << 0;
}

// The connected unit alone at CAN id 0 with the last address the start page's CAN-address box gave it: its backup is
// read for a restore with one button for unit 0, and restored onto it with that last address.
void tst_ConfiguratorBackups::restoreOfLoneUnit()
{
    QFETCH(int, lastAddress);
    QFETCH(int, restoredCanId);

    rig = std::make_unique<Rig>();
    rig->simulateUnits({ { 0, { Type::MM, Type::PM, Type::CM, Type::SM, Type::DM } } });
    QVERIFY(rig->findUnit());
    QVERIFY(rig->load());
    Configurator* plugin = rig->configurator.get();
    ModuleManager::instance()->setCanIdsCount(static_cast<char>(lastAddress));
    QTemporaryDir dir;
    const QString backup = dir.filePath("backup.Q7");
    plugin->saveConfigurationToFile(urlOf(backup), false, true);
    const QVariantMap file = FileManager::readSavedMap(urlOf(backup));
    QCOMPARE(SavedConfigurationFile::canIdsCount(file), lastAddress);
    QCOMPARE(SavedConfigurationFile::unitIds(file), QList<int> { 0 });
    rig->unit.setFile(0, "main.c", "/* replaced */");
    rig->unit.setFile(0, "meta.txt", "{}");

    QSignalSpy buttons(plugin, &Configurator::injectRestoreButtons);
    QSignalSpy finished(plugin, &Configurator::finishedRestoreBackup);
    QSignalSpy errors(plugin, &Configurator::evaluateErrors);
    QSignalSpy messages(plugin, &Configurator::newStatusMessage);
    plugin->uiEventHappened(E::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG, QVariantList { urlOf(backup) });
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons.first().at(0).toInt(), lastAddress);
    QCOMPARE(buttons.first().at(1).toList(), QVariantList { 0 });
    QVERIFY2(!texts(messages).contains("#ConfigurationFileUnreadable"), qPrintable(texts(messages).join('\n')));
    if (restoredCanId == 99) {
        plugin->uiEventHappened(E::USER_PRESSED_RESTORE_BACKUP_ALL, QString());
    } else {
        plugin->uiEventHappened(E::USER_PRESSED_RESTORE_BACKUP, restoredCanId);
    }
    QVERIFY(finished.wait(chainTimeoutMs) || !finished.isEmpty());
    QCOMPARE(errors.size(), 0);
    QVERIFY2(texts(messages).contains("#EndRestoreBackup"), qPrintable(texts(messages).join('\n')));
    const QVariantMap written = Configuration::parseDocument(rig->unit.file(0, "meta.txt"));
    QVERIFY(Configuration::isConfigurationMap(written));
    QCOMPARE(written.value("moduleModels"), SavedConfigurationFile::unitMap(file, 0).value("moduleModels"));
    QVERIFY(rig->unit.file(0, "main.c") != QByteArray("/* replaced */"));
    const QJsonObject parameters = QJsonDocument::fromJson(rig->unit.file(0, "sc.jsn")).object();
    QCOMPARE(parameters.value("canadr").toInt(), 0);
    QCOMPARE(parameters.value("canmcnt").toInt(), lastAddress);
}

void tst_ConfiguratorBackups::fileUnitForTheUnitRestored_data()
{
    // The file: one lone unit (config0) with the modules of unit 1 of the installation, or the installation's own file
    // of units 1 and 2.
    QTest::addColumn<bool>("oneUnitFile");
    QTest::addColumn<int>("restoredCanId");
    QTest::addColumn<bool>("taken");
    QTest::newRow("one-unit file onto unit 1 of two") << true << 1 << true;
    QTest::newRow("one-unit file onto unit 2 of two") << true << 2 << true;
    QTest::newRow("two-unit file onto unit 3") << false << 3 << false;
}

// The module types the views are shown for a unit and the restore of that unit go by one rule: a file of one unit
// is taken for whichever unit it is put onto, a file of several gives each unit its own. A restore the rule refuses
// writes nothing and ends failed with its reason, never as loaded or saved.
void tst_ConfiguratorBackups::fileUnitForTheUnitRestored()
{
    QFETCH(bool, oneUnitFile);
    QFETCH(int, restoredCanId);
    QFETCH(bool, taken);

    const QList<int> firstTypes { int(Type::MM), int(Type::PM), int(Type::CM), int(Type::SM), int(Type::DM),
        int(Type::DM) };
    QTemporaryDir dir;
    const QString backup = dir.filePath("backup.Q7");
    if (oneUnitFile) {
        rig = std::make_unique<Rig>();
        rig->simulateUnits({ { 0, { Type::MM, Type::PM, Type::CM, Type::SM, Type::DM, Type::DM } } });
        QVERIFY(rig->findUnit());
        QVERIFY(rig->load());
        rig->configurator->saveConfigurationToFile(urlOf(backup), false, true);
        rig.reset();
    }
    rig = std::make_unique<Rig>();
    rig->simulateInstallation();
    QVERIFY(rig->findUnit());
    QVERIFY(rig->load());
    Configurator* plugin = rig->configurator.get();
    if (!oneUnitFile) {
        plugin->saveConfigurationToFile(urlOf(backup), false, true);
    }
    const QVariantMap file = FileManager::readSavedMap(urlOf(backup));
    const QList<int> fileUnits = oneUnitFile ? QList<int> { 0 } : QList<int> { 1, 2 };
    QCOMPARE(SavedConfigurationFile::unitIds(file), fileUnits);
    // The unit the link is at (unit 1) holds something else now; the restore writes to it whichever unit is named.
    rig->unit.setFile(1, "main.c", "/* replaced */");
    rig->unit.setFile(1, "meta.txt", "{}");
    const QMap<QString, QByteArray> firstBefore = rig->unit.unit(1).files;
    const QMap<QString, QByteArray> secondBefore = rig->unit.unit(2).files;

    QSignalSpy types(plugin, &Configurator::receiveModulesFromFile);
    QSignalSpy boxes(plugin, &Configurator::messageSend);
    QSignalSpy finished(plugin, &Configurator::finishedRestoreBackup);
    QSignalSpy messages(plugin, &Configurator::newStatusMessage);
    QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
    plugin->uiEventHappened(E::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG, QVariantList { urlOf(backup) });
    plugin->uiEventHappened(E::GET_MODULES_FROM_FILE, restoredCanId);
    const QString notInFile
        = QCoreApplication::translate("Configurator", "#RestoreBackupUnitNotInFile %1").arg(restoredCanId);
    if (taken) {
        QCOMPARE(types.size(), 1);
        QList<int> shown;
        for (const QVariant& type : types.first().at(0).toList()) {
            shown << type.toInt();
        }
        QCOMPARE(shown, firstTypes);
    } else {
        // No types to compare, but the reason.
        QCOMPARE(types.size(), 0);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().at(0).toString(), notInFile);
    }
    boxes.clear();
    rig->unit.clearRecords();
    plugin->uiEventHappened(E::USER_PRESSED_RESTORE_BACKUP, restoredCanId);
    QVERIFY(finished.wait(chainTimeoutMs) || !finished.isEmpty());
    if (!taken) {
        QVERIFY2(texts(messages).contains(notInFile), qPrintable(texts(messages).join('\n')));
        QVERIFY(!texts(messages).contains("#RestoreBackupCompositionDiffers"));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().at(0).toString(), notInFile);
        QCOMPARE(statuses(status).last(), MetaModule::SAVING_FAILED);
        QVERIFY(!statuses(status).contains(MetaModule::LOADED));
        QVERIFY(!statuses(status).contains(MetaModule::SAVED));
        QTest::qWait(2 * LinkTimings::current().monitorIntervalMs + 200);
        QCOMPARE(rig->unit.unit(1).files, firstBefore);
        QCOMPARE(rig->unit.unit(2).files, secondBefore);
        QVERIFY(!plugin->getDevice()->isRestoringSingleUnit());
        return;
    }
    QVERIFY2(texts(messages).contains("#EndRestoreBackup"), qPrintable(texts(messages).join('\n')));
    QCOMPARE(boxes.size(), 0);
    QVERIFY(!statuses(status).contains(MetaModule::SAVING_FAILED));
    // The connected unit holds the file's unit.
    const QVariantMap written = Configuration::parseDocument(rig->unit.file(1, "meta.txt"));
    QVERIFY(Configuration::isConfigurationMap(written));
    QCOMPARE(written.value("moduleModels"), SavedConfigurationFile::unitMap(file, 0).value("moduleModels"));
    QVERIFY(rig->unit.file(1, "main.c") != QByteArray("/* replaced */"));
    QCOMPARE(rig->unit.unit(2).files, secondBefore);
}

void tst_ConfiguratorBackups::busDetectorMasksOnEveryWrite_data()
{
    QTest::addColumn<int>("event");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("save to unit") << int(E::USER_PRESSED_SAVE) << QVariant();
    QTest::newRow("restore all units") << int(E::USER_PRESSED_RESTORE_BACKUP_ALL) << QVariant(QString());
    QTest::newRow("restore unit 1 alone") << int(E::USER_PRESSED_RESTORE_BACKUP) << QVariant(1);
}

// Whichever way a configuration reaches unit 1, its control module keeps watching its bus detectors: the parameter
// file takes the masks from the unit's own data points, also where the files go to the connected unit as CAN id 0.
void tst_ConfiguratorBackups::busDetectorMasksOnEveryWrite()
{
    QFETCH(int, event);
    QFETCH(QVariant, value);

    rig = std::make_unique<Rig>();
    rig->simulateInstallation();
    QVERIFY(rig->findUnit());
    QVERIFY(rig->load());
    Configurator* plugin = rig->configurator.get();
    addBusDetectors(1);
    QSignalSpy messages(plugin, &Configurator::newStatusMessage);
    QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
    QSignalSpy errors(plugin, &Configurator::evaluateErrors);
    if (event == E::USER_PRESSED_SAVE) {
        plugin->uiEventHappened(event, value);
        // Both units written; the connected unit then restarts and the installation is read again.
        QTRY_VERIFY_WITH_TIMEOUT(
            texts(messages).count("#EndWritingRAWData") == 2 || !errors.isEmpty(), 3 * chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), 3 * chainTimeoutMs);
    } else {
        QTemporaryDir dir;
        const QString backup = dir.filePath("backup.Q7");
        plugin->saveConfigurationToFile(urlOf(backup), false, true);
        QSignalSpy buttons(plugin, &Configurator::injectRestoreButtons);
        QSignalSpy finished(plugin, &Configurator::finishedRestoreBackup);
        plugin->uiEventHappened(E::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG, QVariantList { urlOf(backup) });
        QCOMPARE(buttons.size(), 1);
        plugin->uiEventHappened(event, value);
        QVERIFY(finished.wait(chainTimeoutMs) || !finished.isEmpty());
        QVERIFY2(texts(messages).contains("#EndRestoreBackup"), qPrintable(texts(messages).join('\n')));
    }
    QCOMPARE(errors.size(), 0);
    const QJsonObject parameters = QJsonDocument::fromJson(rig->unit.file(1, "sc.jsn")).object();
    QCOMPARE(parameters.value("canadr").toInt(), 1);
    QCOMPARE(parameters.value("bus_rm").toInt(), 5);
    QCOMPARE(parameters.value("bus_hse").toInt(), 18);
}

void tst_ConfiguratorBackups::busDetectorMasksWhereverTheControlModuleStands_data()
{
    QTest::addColumn<QVector<int>>("types");
    QTest::addColumn<QString>("write");

    const QList<QPair<const char*, QVector<int>>> orders {
        { "control module first", { Type::MM, Type::PM, Type::CM, Type::SM, Type::DM } },
        { "control module after a CCC", { Type::MM, Type::PM, Type::CCC, Type::CM, Type::DM } },
        { "control module after a sensor module", { Type::MM, Type::PM, Type::SM, Type::CM, Type::DM } },
        { "control module last", { Type::MM, Type::PM, Type::SM, Type::DM, Type::CM } },
    };
    for (const char* write : { "save to unit", "SD-card set" }) {
        for (const auto& order : orders) {
            QTest::addRow("%s, %s", write, order.first) << order.second << QString(write);
        }
    }
}

// A lone unit read over TCP whose control module stands anywhere in its module list: a bus break-glass unit at bus
// address 3 and a bus smoke detector at 5 made on the control module's page, in a SHEV group. Saved to the unit or
// written as an SD-card set, the parameter file tells the control module both addresses are in use: "bus_hse" bit 2
// (4) and "bus_rm" bit 4 (16).
void tst_ConfiguratorBackups::busDetectorMasksWhereverTheControlModuleStands()
{
    QFETCH(QVector<int>, types);
    QFETCH(QString, write);

    rig = std::make_unique<Rig>();
    rig->units = 0;
    rig->simulateUnits({ { 0, types } });
    QVERIFY(rig->findUnit());
    QVERIFY(rig->load());
    Configurator* plugin = rig->configurator.get();
    char controlModule = -1;
    char driveModule = -1;
    for (const auto& module : ModuleManager::instance()->getModules(0)) {
        if (module->getType() == Type::CM) {
            controlModule = module->getModuleId();
        } else if (module->getType() == Type::DM) {
            driveModule = module->getModuleId();
        }
    }
    QVERIFY(controlModule >= 0 && driveModule >= 0);
    const auto hall = EventGroupManager::instance()->createEventGroup(EventGroupModel::SHEV)->getModel();
    hall->setName(QStringLiteral("SHEV hall"));
    const QList<QPair<DataPointContainerModel::Type, uint>> detectors { { DataPointContainerModel::BUS_BGU, 3 },
        { DataPointContainerModel::SMOKEDETECTOR, 5 } };
    for (const auto& detector : detectors) {
        // As the control module's page makes it: under the page's module id.
        const auto point = DataPointManager::instance()->addContainer(
            0, controlModule, DataPointContainerModel::BUS_DETECTOR, QStringLiteral("HSE"));
        point->getModel()->setMode(detector.first);
        point->getModel()->clearAddresses();
        point->getModel()->addAddress(detector.second);
        point->getModel()->setIsShev(true);
        SharedSensorActuator input;
        for (const auto& member : ModuleManager::instance()->getModule(0, controlModule)->getSensors()) {
            if (member->eventGroupType() == EventGroupModel::SHEV && member->type() == SensorActuator::BUS_DATA_POINT
                && member->uiId() == QString::number(point->getUiId())) {
                input = member;
            }
        }
        QVERIFY(hall->addSensor(input));
    }
    QVERIFY(hall->addActuator(ModuleManager::instance()
                                  ->getModule(0, driveModule)
                                  ->getActuator(EventGroupModel::SHEV, SensorActuator::DRIVE_LINE)));

    QSignalSpy messages(plugin, &Configurator::newStatusMessage);
    QSignalSpy errors(plugin, &Configurator::evaluateErrors);
    QByteArray written;
    QTemporaryDir dir;
    if (write == "save to unit") {
        plugin->uiEventHappened(E::USER_PRESSED_SAVE, QVariant());
        QTRY_VERIFY_WITH_TIMEOUT(
            texts(messages).contains("#EndWritingRAWData") || !errors.isEmpty(), 3 * chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), 3 * chainTimeoutMs);
        written = rig->unit.file(0, "sc.jsn");
    } else {
        plugin->uiEventHappened(E::USER_PRESSED_CREATE_BACKUP_FOR_SD_CARD, QVariantList { urlOf(dir.path()) });
        written = bytesOf(dir.filePath("syscfg.jsn"));
    }
    QCOMPARE(errors.size(), 0);
    const QJsonObject parameters = QJsonDocument::fromJson(written).object();
    QCOMPARE(parameters.value("canadr").toInt(), 0);
    QCOMPARE(parameters.value("bus_hse").toInt(), 4);
    QCOMPARE(parameters.value("bus_rm").toInt(), 16);
}

QTEST_GUILESS_MAIN(tst_ConfiguratorBackups)
#include "tst_ConfiguratorBackups.moc"

void tst_ConfiguratorBackups::restoreSetTimerNumbers_data()
{
    QTest::addColumn<int>("secondUnitRules");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("each unit numbers its own rules") << 3 << QString();
    QTest::newRow("128 rule numbers on unit 2") << 128 << QString();
    QTest::newRow("129 rule numbers on unit 2")
        << 129
        << QStringLiteral(
               "Control unit 2 needs 129 timer numbers for automation rules and 0 for delays; its program can "
               "take at most 128 of each. Remove automation rules or delays of its groups.");
}

void tst_ConfiguratorBackups::restoreSetTimerNumbers()
{
    QFETCH(int, secondUnitRules);
    QFETCH(QString, refusal);

    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/Assets/Translations/en.qm")));
    QCoreApplication::installTranslator(&english);
    Configurator* plugin = virtualUnits({ { Type::MM, Type::PM, Type::CM }, { Type::MM, Type::PM, Type::CM } });
    // Unit 1's timed groups stand first in the installation's list.
    addTimedVentGroup(1, 2);
    addTimedVentGroup(2, secondUnitRules - 1);
    addTimedVentGroup(2, 1);
    QTemporaryDir dir;
    QSignalSpy messages(plugin, &Configurator::newStatusMessage);
    QSignalSpy dialogs(plugin, &Configurator::messageSend);
    QSignalSpy checks(plugin, &Configurator::sendDataToUI);
    plugin->uiEventHappened(E::USER_PRESSED_CREATE_BACKUP_FOR_SD_CARD, QVariantList { urlOf(dir.path()) });

    // The configuration check finds what the set refuses.
    plugin->uiEventHappened(E::USER_PRESSED_START_CHECKING_SERVICE, QVariant());
    plugin->uiEventHappened(E::USER_PRESSED_GET_CONFIGURATION_CHECKS, QVariant());
    QTRY_VERIFY(checks.count() > 0);
    QList<QVariantList> found;
    for (const QList<QVariant>& check : checks) {
        if (check.at(0).toString() == QLatin1String("TimerNumbers")) {
            found << check;
        }
    }
    QCoreApplication::removeTranslator(&english);

    if (!refusal.isEmpty()) {
        QCOMPARE(entriesOf(dir.path()), QStringList());
        QVERIFY(texts(messages).contains(refusal));
        QCOMPARE(texts(dialogs), QStringList { refusal });
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().at(1).toInt(), 2);
        QCOMPARE(found.first().at(4).toInt(), 129);
        QCOMPARE(found.first().at(5).toInt(), 0);
        QCOMPARE(found.first().at(6).toList(), QVariantList { refusal });
        return;
    }
    QCOMPARE(found.size(), 0);
    QCOMPARE(texts(dialogs), QStringList());
    // Each unit's timer file lists its own rules only, numbered from 0.
    QCOMPARE(timerEvents(bytesOf(dir.filePath("1/tmr_ev.jsn"))), upTo(2));
    QCOMPARE(timerEvents(bytesOf(dir.filePath("2/tmr_ev.jsn"))), upTo(secondUnitRules));
}
