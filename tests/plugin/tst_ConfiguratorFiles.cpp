// Saved configuration files of the plug-in controller: virtual units saved, read back by an independent reader,
// loaded into a fresh plug-in and saved again; damaged and foreign files leave the model as it was.
#include "ConfiguratorTestRig.h"

#include "base/FileManager.h"
#include "base/TvEvents.h"
#include "plugin/SavedConfigurationFile.h"

#include <QDataStream>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace ConfiguratorTestRig;

namespace {

QString urlOf(const QString& path)
{
    return QUrl::fromLocalFile(path).toString();
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray mapBytes(const QVariantMap& map)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << map;
    return bytes;
}

QStringList describeAll()
{
    QStringList result;
    for (char canId : ModuleManager::instance()->getAllModules().keys()) {
        result << QString::number(int(canId)) + QStringLiteral(":")
                + describeUnit(ModuleManager::instance(), EventGroupManager::instance(), canId).join(QLatin1Char(','));
    }
    result.sort();
    return result;
}

} // namespace

class tst_ConfiguratorFiles : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Rig> rig;
    QTemporaryDir dir;

    // A fresh plug-in in its offline variant with empty registries.
    Configurator* freshPlugin() { return freshVirtualPlugin(rig); }

    // Three units: a control unit with two drive modules, one with a sensor module, one with a weather module;
    // each with its default groups.
    void buildThreeUnits(Configurator* plugin)
    {
        plugin->createVirtualControlUnit({ Type::MM, Type::PM, Type::CM, Type::DM, Type::DM }, true);
        plugin->createVirtualControlUnit({ Type::MM, Type::PM, Type::CM, Type::SM, Type::DM }, true);
        plugin->createVirtualControlUnit({ Type::MM, Type::PM, Type::CM, Type::WM, Type::DM }, true);
        ModuleManager::instance()->getModule(1, 66)->setConfigItem(
            StandardModuleModel::NAME, QStringLiteral("Stair North"), false);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(dir.isValid());
    }

    void cleanup() { rig.reset(); }

    void savedFileRoundTrip()
    {
        Configurator* plugin = freshPlugin();
        buildThreeUnits(plugin);
        QCOMPARE(int(plugin->getCanIdsCount()), 3);
        const QStringList model = describeAll();
        QCOMPARE(model.size(), 3);

        const QString first = dir.filePath(QStringLiteral("first.Q7"));
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        plugin->saveConfigurationToFile(urlOf(first), false, true);
        QCOMPARE(status.last().at(1).value<MetaModule::Status>(), MetaModule::SAVING_TO_FILE_SUCCESS);

        // The file read as a plain serialised map, entry by entry, in descending key order.
        QFile file(first);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDataStream in(&file);
        quint32 entries = 0;
        in >> entries;
        QCOMPARE(entries, quint32(6));
        QStringList keys;
        QHash<QString, QVariant> values;
        for (quint32 i = 0; i < entries; ++i) {
            QString key;
            QVariant value;
            in >> key >> value;
            keys << key;
            values.insert(key, value);
        }
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
        QCOMPARE(keys,
            QStringList({ "windowsversion", "userName", "indicatorCanIdsCount", "config3", "config2", "config1" }));
        QCOMPARE(values.value("windowsversion"), QVariant(QStringLiteral("1.6.1")));
        QCOMPARE(values.value("userName").userType(), int(QMetaType::QString));
        QCOMPARE(values.value("indicatorCanIdsCount"), QVariant(3));
        for (int canId : { 1, 2, 3 }) {
            const QVariant unit = values.value(QStringLiteral("config%1").arg(canId));
            QCOMPARE(unit.userType(), int(QMetaType::QVariantMap));
            QVERIFY(Configuration::isConfigurationMap(unit.toMap()));
            QCOMPARE(unit.toMap().value(QStringLiteral("moduleModels")).toList().size(), 5);
        }

        // Loaded into a fresh plug-in, the same units come back and are announced as virtual units. Reading a
        // document lets the groups follow the modules' settings, so the first load may add the fault inputs of
        // supervised smoke detector lines; from then on a file reads back to itself.
        const QString second = dir.filePath(QStringLiteral("second.Q7"));
        const QString third = dir.filePath(QStringLiteral("third.Q7"));
        QStringList loadedModel;
        for (const auto& [from, to] : { qMakePair(first, second), qMakePair(second, third) }) {
            plugin = freshPlugin();
            QSignalSpy announced(plugin, &Configurator::initializeControlUnit);
            QSignalSpy maxReached(plugin, &Configurator::controlUnitMaxReached);
            QSignalSpy loadStatus(plugin, &Configurator::updateControlUnitStatus);
            plugin->loadConfigurationFromFile(urlOf(from), true);
            QVERIFY(waitForLoaded(loadStatus));
            QStringList modules = describeAll();
            QCOMPARE(modules.size(), 3);
            for (int unit = 0; unit < 3; ++unit) {
                QCOMPARE(modules.at(unit).section(QStringLiteral(",group"), 0, 0),
                    model.at(unit).section(QStringLiteral(",group"), 0, 0));
            }
            if (!loadedModel.isEmpty()) {
                QCOMPARE(modules, loadedModel);
            }
            loadedModel = modules;
            QVERIFY(maxReached.size() >= 1);
            QCOMPARE(maxReached.first().at(0).toBool(), false);
            QList<int> announcedIds;
            for (const QList<QVariant>& unit : announced) {
                announcedIds << unit.at(0).toInt();
                QCOMPARE(unit.at(1).toInt(), 3);
                QCOMPARE(unit.at(3).toBool(), true);
            }
            QCOMPARE(announcedIds.mid(0, 3), QList<int>({ 1, 2, 3 }));
            plugin->saveConfigurationToFile(urlOf(to), false, true);
        }
        QVERIFY(!bytesOf(second).isEmpty());
        QCOMPARE(bytesOf(third), bytesOf(second));
    }

    // Every unit count and CAN-id layout the views make: a file the program saves loads back into it with the same
    // units, count and modules, and its restore buttons and module-type queries find every unit. The unit list makes
    // unit 0 alone or units 1 .. N; the start page's CAN-address box leaves the connected unit alone at its local
    // address with any last address above it; a read in which units did not answer leaves gaps.
    void everySavedLayoutLoadsBack_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("moveTo"); // -1, or the local address the lone unit 0 gets
        QTest::addColumn<int>("drop"); // -1, or the unit that is gone without the others moving up
        QTest::addColumn<int>("lastAddress"); // -1: as the program sets it
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("canIds");
        QTest::newRow("one unit") << 1 << -1 << -1 << -1 << 0 << QList<int> { 0 };
        QTest::newRow("one unit, last address 1") << 1 << -1 << -1 << 1 << 1 << QList<int> { 0 };
        QTest::newRow("one unit, last address 2") << 1 << -1 << -1 << 2 << 2 << QList<int> { 0 };
        QTest::newRow("one unit, last address 30") << 1 << -1 << -1 << 30 << 30 << QList<int> { 0 };
        QTest::newRow("one unit at 3, last address 5") << 1 << 3 << -1 << 5 << 5 << QList<int> { 3 };
        QTest::newRow("one unit at 29, last address 30") << 1 << 29 << -1 << 30 << 30 << QList<int> { 29 };
        QTest::newRow("two units") << 2 << -1 << -1 << -1 << 2 << QList<int> { 1, 2 };
        QTest::newRow("unit 2 of 2 alone") << 2 << -1 << 1 << -1 << 2 << QList<int> { 2 };
        QTest::newRow("three units") << 3 << -1 << -1 << -1 << 3 << QList<int> { 1, 2, 3 };
        QTest::newRow("three units, unit 2 gone") << 3 << -1 << 2 << -1 << 3 << QList<int> { 1, 3 };
        QList<int> thirty;
        for (int id = 1; id <= 30; ++id) {
            thirty << id;
        }
        QTest::newRow("thirty units") << 30 << -1 << -1 << -1 << 30 << thirty;
    }

    void everySavedLayoutLoadsBack()
    {
        QFETCH(int, units);
        QFETCH(int, moveTo);
        QFETCH(int, drop);
        QFETCH(int, lastAddress);
        QFETCH(int, count);
        QFETCH(QList<int>, canIds);
        Configurator* plugin = freshPlugin();
        const QVector<QVariantList> kinds { { Type::MM, Type::PM, Type::CM, Type::DM },
            { Type::MM, Type::PM, Type::CM, Type::SM }, { Type::MM, Type::PM, Type::CM, Type::WM, Type::DM } };
        for (int i = 0; i < units; ++i) {
            plugin->createVirtualControlUnit(kinds.at(i % kinds.size()), units <= 3);
        }
        ModuleManager* modules = ModuleManager::instance();
        if (moveTo >= 0) {
            QVERIFY(modules->changeCanId(0, static_cast<char>(moveTo), 0, false));
        }
        if (drop >= 0) {
            modules->removeControlUnit(static_cast<char>(drop), 0, false);
        }
        if (lastAddress >= 0) {
            modules->setCanIdsCount(static_cast<char>(lastAddress));
        }
        QCOMPARE(int(plugin->getCanIdsCount()), count);
        QList<int> modelIds;
        for (char canId : modules->getAllModules().keys()) {
            modelIds << int(canId);
        }
        std::sort(modelIds.begin(), modelIds.end());
        QCOMPARE(modelIds, canIds);
        QHash<int, QList<int>> types;
        for (int canId : canIds) {
            for (const auto& model : modules->getModules(static_cast<char>(canId))) {
                types[canId] << int(model->getType());
            }
            QVERIFY(!types.value(canId).isEmpty());
        }
        const QString path = dir.filePath(QStringLiteral("layout.Q7"));
        QSignalSpy saveStatus(plugin, &Configurator::updateControlUnitStatus);
        plugin->saveConfigurationToFile(urlOf(path), false, true);
        QCOMPARE(saveStatus.last().at(1).value<MetaModule::Status>(), MetaModule::SAVING_TO_FILE_SUCCESS);
        QCOMPARE(FileManager::readSavedMap(urlOf(path)).value("indicatorCanIdsCount"), QVariant(count));

        plugin = freshPlugin();
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        QSignalSpy announced(plugin, &Configurator::initializeControlUnit);
        QSignalSpy filled(plugin, &Configurator::fillControlUnit);
        plugin->loadConfigurationFromFile(urlOf(path), true);
        QVERIFY(waitForLoaded(status));
        QVERIFY(!texts(messages).contains(QStringLiteral("#ConfigurationFileUnreadable")));
        QCOMPARE(int(plugin->getCanIdsCount()), count);
        QList<int> announcedIds;
        for (const QList<QVariant>& unit : announced) {
            announcedIds << unit.at(0).toInt();
            QCOMPARE(unit.at(1).toInt(), count);
        }
        // In an installation of several, every address up to the last one gets a box, the units the file does not
        // hold as missing; a lone unit 0 gets its own box only.
        QList<int> expectedBoxes = canIds;
        for (int id = 1; count >= 2 && id <= count; ++id) {
            if (!expectedBoxes.contains(id)) {
                expectedBoxes << id;
            }
        }
        std::sort(expectedBoxes.begin(), expectedBoxes.end());
        QCOMPARE(announcedIds.mid(0, expectedBoxes.size()), expectedBoxes);
        // Each loaded unit is filled in the views as a unit that is there, every other box as missing.
        QSet<int> shown;
        QSet<int> missing;
        for (const QList<QVariant>& unit : filled) {
            (unit.at(5).toBool() ? missing : shown) << unit.at(0).toInt();
        }
        QCOMPARE(shown, QSet<int>(canIds.cbegin(), canIds.cend()));
        QCOMPARE(missing + shown, QSet<int>(expectedBoxes.cbegin(), expectedBoxes.cend()));
        QCOMPARE(ModuleManager::instance()->getAllModules().size(), canIds.size());
        for (int canId : canIds) {
            QList<int> loaded;
            for (const auto& model : ModuleManager::instance()->getModules(static_cast<char>(canId))) {
                loaded << int(model->getType());
            }
            QCOMPARE(loaded, types.value(canId));
        }

        // Read for a restore: one button per unit of the file, and each unit's module types.
        QSignalSpy buttons(plugin, &Configurator::injectRestoreButtons);
        QSignalSpy moduleTypes(plugin, &Configurator::receiveModulesFromFile);
        plugin->uiEventHappened(TvEvents::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG, QVariantList { urlOf(path) });
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.first().at(0).toInt(), count);
        QList<int> buttonIds;
        for (const QVariant& canId : buttons.first().at(1).toList()) {
            buttonIds << canId.toInt();
        }
        QCOMPARE(buttonIds, canIds);
        for (int canId : canIds) {
            plugin->uiEventHappened(TvEvents::GET_MODULES_FROM_FILE, canId);
            QList<int> fromFile;
            for (const QVariant& type : moduleTypes.last().at(0).toList()) {
                fromFile << type.toInt();
            }
            QCOMPARE(fromFile, types.value(canId));
        }
    }

    void refusedFileLeavesModel_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QVariantMap sound;
        sound["userName"] = QString();
        sound["windowsversion"] = QStringLiteral("1.6.1");
        sound["indicatorCanIdsCount"] = 0;
        sound["config0"] = QVariantMap({ { "canId", 0 }, { "moduleModels", QVariantList() } });
        const QByteArray full = mapBytes(sound);

        QTest::newRow("truncated") << full.left(full.size() / 2);
        QTest::newRow("foreign map") << mapBytes({ { "window", 3 }, { "title", QStringLiteral("x") } });
        QTest::newRow("text file") << QByteArray("hello, this is no configuration\n");
        QTest::newRow("trailing bytes") << full + QByteArray(64, 'x');
        QVariantMap tooMany = sound;
        tooMany["indicatorCanIdsCount"] = 31;
        QTest::newRow("31 units") << mapBytes(tooMany);
        // Each of the 31 announced units present: only the count itself is wrong.
        for (int id = 1; id <= 31; ++id) {
            tooMany[QStringLiteral("config%1").arg(id)] = sound["config0"];
        }
        QTest::newRow("31 units, all present") << mapBytes(tooMany);
        QVariantMap negative = sound;
        negative["indicatorCanIdsCount"] = -1;
        QTest::newRow("negative count") << mapBytes(negative);
        QVariantMap countAsText = sound;
        countAsText["indicatorCanIdsCount"] = QStringLiteral("0");
        QTest::newRow("count as text") << mapBytes(countAsText);
        QVariantMap noUnit = sound;
        noUnit["indicatorCanIdsCount"] = 2;
        noUnit.remove("config0");
        QTest::newRow("no unit") << mapBytes(noUnit);
        QVariantMap aboveLast = sound;
        aboveLast["indicatorCanIdsCount"] = 2;
        aboveLast["config3"] = sound["config0"];
        QTest::newRow("unit above the last address") << mapBytes(aboveLast);
        QVariantMap unitNoMap = sound;
        unitNoMap["config0"] = QStringLiteral("config");
        QTest::newRow("unit no map") << mapBytes(unitNoMap);
        QVariantMap unitForeign = sound;
        unitForeign["config0"] = QVariantMap({ { "colour", 1 } });
        QTest::newRow("unit no configuration") << mapBytes(unitForeign);
    }

    void refusedFileLeavesModel()
    {
        QFETCH(QByteArray, bytes);
        Configurator* plugin = freshPlugin();
        buildThreeUnits(plugin);
        const QStringList model = describeAll();
        const QString path = dir.filePath(QStringLiteral("refused.Q7"));
        writeBytes(path, bytes);

        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        QSignalSpy announced(plugin, &Configurator::initializeControlUnit);
        plugin->loadConfigurationFromFile(urlOf(path), true);
        QVERIFY(waitForLoaded(status));
        QCOMPARE(status.last().at(0).toInt(), 31);
        QCOMPARE(describeAll(), model);
        QVERIFY(announced.isEmpty());
        bool errorShown = false;
        for (const QList<QVariant>& m : messages) {
            // A unit's problem follows, naming the unit and the entry.
            errorShown = errorShown || m.at(0).toString().startsWith(QStringLiteral("#ConfigurationFileUnreadable"));
        }
        QVERIFY(errorShown);
    }

    void missingFileLeavesModel()
    {
        Configurator* plugin = freshPlugin();
        buildThreeUnits(plugin);
        const QStringList model = describeAll();
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        plugin->loadConfigurationFromFile(urlOf(dir.filePath(QStringLiteral("absent.Q7"))), true);
        QVERIFY(waitForLoaded(status));
        QCOMPARE(describeAll(), model);
    }

    // A name typed without the extension is saved with it, so the load dialog's filter shows the file again; a name
    // that has it keeps it as typed.
    void savedFileCarriesTheExtension_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "install1"
                                      << "install1.Q7";
        QTest::newRow("extension") << "install2.Q7"
                                   << "install2.Q7";
        QTest::newRow("small letters") << "install3.q7"
                                       << "install3.q7";
        QTest::newRow("another extension") << "install4.txt"
                                           << "install4.txt.Q7";
    }

    void savedFileCarriesTheExtension()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        Configurator* plugin = freshPlugin();
        plugin->createVirtualControlUnit({ Type::MM, Type::PM, Type::CM }, false);
        plugin->uiEventHappened(
            TvEvents::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE, QVariantList { urlOf(dir.filePath(typed)), false });
        QVERIFY2(QFile::exists(dir.filePath(written)), qPrintable(QDir(dir.path()).entryList().join(' ')));
        QVERIFY(SavedConfigurationFile::check(FileManager::readSavedMap(urlOf(dir.filePath(written)))).isEmpty());
        if (typed != written) {
            QVERIFY(!QFile::exists(dir.filePath(typed)));
        }
    }

    void singleUnitIsConfigZero()
    {
        Configurator* plugin = freshPlugin();
        plugin->createVirtualControlUnit({ Type::MM, Type::PM, Type::CM }, false);
        const QString path = dir.filePath(QStringLiteral("single.Q7"));
        plugin->saveConfigurationToFile(urlOf(path), false, false);
        const QVariantMap map = FileManager::readSavedMap(urlOf(path));
        QCOMPARE(map.value("indicatorCanIdsCount"), QVariant(0));
        QVERIFY(map.contains("config0"));
        QVERIFY(!map.contains("config1"));
    }

    // Without any unit there is nothing the load could take: no file is written, a file already there stays, and the
    // save is reported as failed instead of leaving a file that the program then refuses.
    void modelWithoutUnitsWritesNoFile()
    {
        Configurator* plugin = freshPlugin();
        const QString path = dir.filePath(QStringLiteral("empty.Q7"));
        writeBytes(path, QByteArray("kept"));
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        plugin->saveConfigurationToFile(urlOf(path), false, true);
        QCOMPARE(status.last().at(1).value<MetaModule::Status>(), MetaModule::SAVING_TO_FILE_FAIL);
        QCOMPARE(bytesOf(path), QByteArray("kept"));
    }

    // A save that is refused says why in the user's words, not in the check's, and is never announced as
    // finished; whatever the target held stays.
    void refusedSaveSaysWhy_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no unit") << "none"
                                 << "#SaveToFileNoUnit";
        QTest::newRow("unit above the last address") << "above"
                                                     << "#SaveToFileNumbering";
        QTest::newRow("unwritable target") << "unwritable"
                                           << "#SaveToFileNotWritten";
        QTest::newRow("nothing to reload from") << "reload"
                                                << "#SaveToFileNoDevice";
    }

    void refusedSaveSaysWhy()
    {
        QFETCH(QString, layout);
        QFETCH(QString, reason);
        Configurator* plugin = freshPlugin();
        if (layout != QLatin1String("none")) {
            for (int i = 0; i < 3; ++i) {
                plugin->createVirtualControlUnit({ Type::MM, Type::PM, Type::CM }, false);
            }
        }
        if (layout == QLatin1String("above")) {
            ModuleManager::instance()->setCanIdsCount(2);
        }
        const QString path = layout == QLatin1String("unwritable")
            ? dir.filePath(QStringLiteral("no/such/folder/refused.Q7"))
            : dir.filePath(QStringLiteral("refused.Q7"));
        if (layout != QLatin1String("unwritable")) {
            writeBytes(path, QByteArray("kept"));
        }
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QSignalSpy shown(plugin, &Configurator::messageSend);
        plugin->saveConfigurationToFile(urlOf(path), layout == QLatin1String("reload"), true);
        QCOMPARE(statuses(status).last(), MetaModule::SAVING_TO_FILE_FAIL);
        QVERIFY2(!texts(messages).contains(QStringLiteral("#EndSavingConfigurationToFile")),
            qPrintable(texts(messages).join('|')));
        QCOMPARE(shown.size(), 1);
        const QString told = shown.first().at(0).toString();
        QVERIFY2(told.startsWith(reason), qPrintable(told));
        QVERIFY(texts(messages).contains(told));
        if (layout == QLatin1String("unwritable")) {
            QVERIFY2(told.endsWith(QUrl(urlOf(path)).toLocalFile()), qPrintable(told));
        } else {
            QCOMPARE(bytesOf(path), QByteArray("kept"));
        }
    }

    void unwritableTargetFails()
    {
        Configurator* plugin = freshPlugin();
        plugin->createVirtualControlUnit({ Type::MM, Type::PM, Type::CM }, false);
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        plugin->saveConfigurationToFile(urlOf(dir.filePath(QStringLiteral("no/such/folder/x.Q7"))), false, true);
        QCOMPARE(status.last().at(1).value<MetaModule::Status>(), MetaModule::SAVING_TO_FILE_FAIL);
    }

    // Losing the unit keeps what the views held; the user may keep it under a name of their own, which replaces
    // a file already there, or drop it.
    void automaticSaveIsMovedOrDropped()
    {
        rig = std::make_unique<Rig>();
        rig->configurator = std::make_unique<Configurator>(ProductRegistry::KLV5200_PLUS, false);
        Configurator* plugin = rig->configurator.get();
        plugin->resetManagerInstances();
        plugin->createVirtualControlUnit({ Type::MM, Type::PM, Type::CM, Type::DM }, true);
        const QString automatic = Configurator::temporaryFilePath(QStringLiteral("Report.Q7"));
        QFile::remove(automatic);

        plugin->setInitialLoading(false);
        plugin->onHardwareEventHappened(TvEvents::DEVICE_REMOVED, QVariant());
        QVERIFY(QFile::exists(automatic));
        const QByteArray saved = bytesOf(automatic);
        QVERIFY(!FileManager::readSavedMap(urlOf(automatic)).isEmpty());

        const QString target = dir.filePath(QStringLiteral("kept.Q7"));
        writeBytes(target, "an older file");
        QSignalSpy closed(plugin, &Configurator::closeDialog);
        plugin->setIsSavingForDevicedRemoved(true);
        plugin->saveOrMoveConfigurationFile(urlOf(target), false);
        QCOMPARE(closed.size(), 1);
        QCOMPARE(bytesOf(target), saved);
        QVERIFY(!QFile::exists(automatic));

        // The flag is spent: the next save writes the file itself.
        const QString next = dir.filePath(QStringLiteral("next.Q7"));
        plugin->saveOrMoveConfigurationFile(urlOf(next), false);
        QVERIFY(!FileManager::readSavedMap(urlOf(next)).isEmpty());

        plugin->saveConfigurationToFile(Configurator::automaticSaveUrl(), false, false);
        QVERIFY(QFile::exists(automatic));
        plugin->deleteTemporaryFiles(false);
        QVERIFY(!QFile::exists(automatic));
    }

    void temporaryFilesMoveBesideTheChosenFile()
    {
        rig = std::make_unique<Rig>();
        rig->configurator = std::make_unique<Configurator>(ProductRegistry::KLV5200_PLUS, true);
        const QString pdf = Configurator::temporaryFilePath(QStringLiteral("Report.pdf"));
        const QString q7 = Configurator::temporaryFilePath(QStringLiteral("Report.Q7"));
        writeBytes(pdf, "pdf");
        writeBytes(q7, "q7");
        // The dialog may hand either extension; both files take the chosen name.
        rig->configurator->moveTemporaryFiles(urlOf(dir.filePath(QStringLiteral("site.Q7"))));
        QCOMPARE(bytesOf(dir.filePath(QStringLiteral("site.pdf"))), QByteArray("pdf"));
        QCOMPARE(bytesOf(dir.filePath(QStringLiteral("site.Q7"))), QByteArray("q7"));
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(!QFile::exists(q7));
        writeBytes(pdf, "pdf 2");
        writeBytes(q7, "q7 2");
        rig->configurator->moveTemporaryFiles(urlOf(dir.filePath(QStringLiteral("tower.pdf"))));
        QCOMPARE(bytesOf(dir.filePath(QStringLiteral("tower.pdf"))), QByteArray("pdf 2"));
        QCOMPARE(bytesOf(dir.filePath(QStringLiteral("tower.Q7"))), QByteArray("q7 2"));
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(!QFile::exists(q7));
    }

    // A file that cannot be put where the technician chose (here: a folder that is not there) is reported with the
    // place it was meant for and stays where it was, so the technician can choose again; the other file still moves.
    void temporaryFileThatCannotMoveIsReported()
    {
        rig = std::make_unique<Rig>();
        rig->configurator = std::make_unique<Configurator>(ProductRegistry::KLV5200_PLUS_VKS, true);
        Configurator* plugin = rig->configurator.get();
        const QString pdf = Configurator::temporaryFilePath(QStringLiteral("Report.pdf"));
        const QString q7 = Configurator::temporaryFilePath(QStringLiteral("Report.Q7"));
        writeBytes(pdf, "pdf");
        writeBytes(q7, "q7");
        QSignalSpy popups(plugin, &Configurator::messageSend);
        const QString missing = dir.filePath(QStringLiteral("no/such/folder/site"));
        plugin->uiEventHappened(TvEvents::MOVE_FILES, urlOf(missing + QStringLiteral(".pdf")));
        QCOMPARE(popups.size(), 2);
        QVERIFY(popups.at(0).at(0).toString().startsWith(QStringLiteral("#FileNotMoved")));
        QVERIFY(popups.at(0).at(0).toString().endsWith(missing + QStringLiteral(".pdf")));
        QVERIFY(popups.at(1).at(0).toString().endsWith(missing + QStringLiteral(".Q7")));
        QCOMPARE(bytesOf(pdf), QByteArray("pdf"));
        QCOMPARE(bytesOf(q7), QByteArray("q7"));

        // Only the report is missing: the configuration file moves, the missing report is reported.
        QFile::remove(pdf);
        popups.clear();
        plugin->uiEventHappened(TvEvents::MOVE_FILES, urlOf(dir.filePath(QStringLiteral("only.Q7"))));
        QCOMPARE(popups.size(), 1);
        QVERIFY(popups.at(0).at(0).toString().endsWith(dir.filePath(QStringLiteral("only.pdf"))));
        QCOMPARE(bytesOf(dir.filePath(QStringLiteral("only.Q7"))), QByteArray("q7"));
        QVERIFY(!QFile::exists(q7));
    }
};

QTEST_MAIN(tst_ConfiguratorFiles)
#include "tst_ConfiguratorFiles.moc"
