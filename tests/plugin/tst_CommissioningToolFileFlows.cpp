// The commissioning tool's guided flows with a configuration file, end to end: its real views and the real plug-in
// controller against the simulated single unit over USB HID. The file's configuration of each unit is imported onto
// the unit plugged in and saved, and a file the tool refuses ends the step at once with the reason.
#include "CommissioningFlowRig.h"

#include "plugin/SavedConfigurationFile.h"

#include <QRegularExpression>

using namespace CommissioningFlowRig;
using GeneratedInstallation::Edit;

namespace {

const QStringList unitFiles { QStringLiteral("sc.jsn"), QStringLiteral("meta.txt"), QStringLiteral("main.c"),
    QStringLiteral("tmr_ev.jsn") };

// Each unit built as the simulated single unit is (control module, sensor module, two drive modules, power module),
// so that every unit plugged in is one built as the file says.
const QVector<int> unitTypes { Type::MM, Type::PM, Type::CM, Type::SM, Type::DM, Type::DM };

Edit edit(Edit::Kind kind, int group, int canId = 0, int moduleId = 0, int value = 0)
{
    Edit made;
    made.kind = kind;
    made.group = group;
    made.canId = canId;
    made.moduleId = moduleId;
    made.value = value;
    return made;
}

// Groups that span the units, as a user makes them: a smoke group of unit 1 with the windows of the other units, a
// smoke group of unit 2 with a window of unit 1, and a vent group over the windows of all units, switched on unit 1.
QVector<Edit> spanningGroups(int count)
{
    QVector<Edit> edits { edit(Edit::NewGroup, 0, 0, 0, EventGroupModel::SHEV), edit(Edit::Sensor, 0, 1, 0),
        edit(Edit::NewGroup, 1, 0, 0, EventGroupModel::SHEV), edit(Edit::Sensor, 1, 2, 0),
        edit(Edit::Actuator, 1, 1, 3), edit(Edit::NewGroup, 2, 0, 0, EventGroupModel::VENT),
        edit(Edit::Sensor, 2, 1, 0) };
    for (int unit = 1; unit <= count; ++unit) {
        if (unit != 1) {
            edits << edit(Edit::Actuator, 0, unit, 2) << edit(Edit::Actuator, 0, unit, 3);
        }
        edits << edit(Edit::Actuator, 2, unit, 2) << edit(Edit::Actuator, 2, unit, 3);
    }
    Edit named = edit(Edit::Name, 0);
    named.text = QStringLiteral("Smoke of unit 1");
    edits << named;
    return edits;
}

// The groups of a stored document in an order of their own, each with its members sorted.
QStringList documentGroups(const QByteArray& document)
{
    const auto sortedMembers = [](const QJsonArray& members) {
        QStringList texts;
        for (const QJsonValue& member : members) {
            texts << QString::fromUtf8(QJsonDocument(member.toObject()).toJson(QJsonDocument::Compact));
        }
        texts.sort();
        return texts.join(QLatin1Char(','));
    };
    QStringList groups;
    for (const QJsonValue& value :
        QJsonDocument::fromJson(document).object().value(QStringLiteral("eventGroupModels")).toArray()) {
        QJsonObject group = value.toObject();
        const QString sensors = sortedMembers(group.take(QStringLiteral("sensors")).toArray());
        const QString actuators = sortedMembers(group.take(QStringLiteral("actuators")).toArray());
        groups << QString::fromUtf8(QJsonDocument(group).toJson(QJsonDocument::Compact)) + QStringLiteral(" sensors ")
                + sensors + QStringLiteral(" actuators ") + actuators;
    }
    groups.sort();
    return groups;
}

// What a flow over an installation's file is checked against: the file the program saved of it, the files the full
// configurator writes to each unit from that file, the installation the full configurator loads from it, and the
// simulated units it was made on.
struct SpanningInstallation
{
    QString file;
    QMap<int, QMap<QString, QByteArray>> written;
    QStringList loaded;
    QMap<int, SimUnit> units;
};

// A full configurator's read of these units, installation 1 .. count; what it then holds, or why it holds nothing.
QStringList readByTheFullConfigurator(const QMap<int, SimUnit>& units)
{
    Rig rig;
    for (const SimUnit& unit : units) {
        rig.unit.setUnit(unit);
    }
    rig.unit.setInstallation(1, int(units.size()));
    rig.unit.setRestartAwayMs(100);
    if (!rig.findUnit() || !rig.load(installationTimeoutMs(int(units.size())))) {
        return { QStringLiteral("the units were not read") };
    }
    return GeneratedInstallation::canonical();
}

} // namespace

class tst_CommissioningToolFileFlows : public QObject
{
    Q_OBJECT

    // The installation of that many units with groups spanning them, made with the full configurator on simulated
    // units and saved to a file as the program saves one; then loaded from the file and written to the units by the
    // full configurator, which gives what each unit should hold.
    static void makeSpanningInstallation(int count, const QString& folder, SpanningInstallation& made)
    {
        Rig rig;
        QMap<int, QVector<int>> units;
        for (int unit = 1; unit <= count; ++unit) {
            units.insert(unit, unitTypes);
        }
        rig.units = count;
        rig.simulateUnits(units);
        const int waitMs = installationTimeoutMs(count);
        QVERIFY(rig.findUnit());
        QVERIFY(rig.load(waitMs));
        Configurator* plugin = rig.configurator.get();
        QVERIFY(GeneratedInstallation::apply(*plugin, spanningGroups(count)));
        made.file = QDir(folder).filePath(QStringLiteral("installation.Q7"));
        QSignalSpy saved(plugin, &Configurator::updateControlUnitStatus);
        QVERIFY(plugin->saveConfigurationToFile(QUrl::fromLocalFile(made.file).toString(), false, true));
        QVERIFY(statuses(saved).contains(MetaModule::SAVING_TO_FILE_SUCCESS));
        // The file's groups do span the units: unit 1's document names windows of unit 2.
        const QVariantMap file = FileManager::readSavedMap(QUrl::fromLocalFile(made.file).toString());
        const QByteArray first = QJsonDocument::fromVariant(file.value(QStringLiteral("config1"))).toJson();
        QVERIFY(first.contains("\"cId\": 2"));

        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        plugin->loadConfigurationFromFile(QUrl::fromLocalFile(made.file).toString(), true);
        QVERIFY(waitForLoaded(status, waitMs));
        made.loaded = GeneratedInstallation::canonical();
        status.clear();
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), waitMs);
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        plugin->uiEventHappened(E::USER_PRESSED_SAVE, QVariant());
        // Written, the units restart and are read again: the save ends loaded.
        QTRY_VERIFY2_WITH_TIMEOUT(
            statuses(status).contains(MetaModule::LOADED) || statuses(status).contains(MetaModule::SAVING_FAILED),
            qPrintable(texts(messages).join('\n')), waitMs);
        QVERIFY2(!statuses(status).contains(MetaModule::SAVING_FAILED), qPrintable(texts(messages).join('\n')));
        for (int unit = 1; unit <= count; ++unit) {
            for (const QString& name : unitFiles) {
                made.written[unit].insert(name, rig.unit.file(unit, name));
            }
            made.units.insert(unit, rig.unit.unit(unit));
        }
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void cleanup() { forgetTheFlow(); }

    // Configuring a new unit with a file: the file's configuration (here the unit's own with a name and a group of
    // its own) is imported onto the unit, the unit's settings are saved, and the flow reaches its documentation; the
    // file's configuration should still be on the unit then.
    // The unit's own document with a name and a group of its own, saved as a file of the unit.
    static void writeNamedFileOfTheUnit(FlowRig& t, const QString& savedFile)
    {
        QVariantMap document = Configuration::parseDocument(t.base.unit.file(0, QStringLiteral("meta.txt")));
        QVariantList modules = document.value(QStringLiteral("moduleModels")).toList();
        QVariantMap unitModule = modules.value(0).toMap();
        QCOMPARE(unitModule.value(QStringLiteral("type")).toInt(), int(Type::MM));
        QVariantMap names = unitModule.value(QStringLiteral("comVal")).toMap();
        names.insert(QStringLiteral("0"), QStringLiteral("Plant Room"));
        unitModule.insert(QStringLiteral("comVal"), names);
        modules[0] = unitModule;
        document.insert(QStringLiteral("moduleModels"), modules);
        QVariantList groups = document.value(QStringLiteral("eventGroupModels")).toList();
        QVariantMap group = groups.value(0).toMap();
        group.insert(QStringLiteral("name"), QStringLiteral("Smoke from file"));
        groups[0] = group;
        document.insert(QStringLiteral("eventGroupModels"), groups);
        QVERIFY(writeSavedFile(savedFile, document));
    }

    void configureFromFile()
    {
        FlowRig t(QStringLiteral("single-unit.json"));
        QVERIFY(t.central);
        QTemporaryDir dir;
        const QString savedFile = dir.filePath(QStringLiteral("site.Q7"));
        writeNamedFileOfTheUnit(t, savedFile);
        if (QTest::currentTestFailed()) {
            return;
        }
        const QString file = QUrl::fromLocalFile(savedFile).toString();
        const auto unitHoldsTheFile = [&t] {
            const QByteArray stored = t.base.unit.file(0, QStringLiteral("meta.txt"));
            return stored.contains("Plant Room") && stored.contains("Smoke from file");
        };
        QVERIFY(!unitHoldsTheFile());
        QSignalSpy messages(t.plugin, &Configurator::newStatusMessage);
        const QString busy = QCoreApplication::translate("Configurator", "#DeviceBusy");
        const QString written = QCoreApplication::translate("Device", "#EndWritingRAWData");

        QVERIFY(t.click("configureWithFileButton", "landingPage"));
        t.find("canCountBox", "generalInfoPage")->setProperty("value", 1);
        // The file as the page's file dialog hands it over once the technician picked it.
        t.central->setProperty("fileDialogMode", "loading");
        call(t.central, "fileDialogAccepted", { file });
        QCOMPARE(t.current(), t.page("configurationPage"));
        QQuickItem* configuration = t.page("configurationPage");
        QTRY_VERIFY_WITH_TIMEOUT(
            configuration->property("stepsDone").toBool() || configuration->property("hasFailed").toBool(),
            flowTimeoutMs);
        t.shoot("vks_flow_file_imported");
        QVERIFY2(!configuration->property("hasFailed").toBool(), qPrintable(t.plugin->transcript().join('\n')));
        QCOMPARE(t.find("factoryStep", "configurationPage")->property("finishedText").toString(),
            QCoreApplication::translate("ConfigurationPage", "#Import configuration from file"));
        QVERIFY(!t.plugin->events().contains(E::USER_PRESSED_FACTORY_RESET));
        QVERIFY2(unitHoldsTheFile(), t.base.unit.file(0, QStringLiteral("meta.txt")).constData());
        // The flow asks the unit for nothing it is still busy with.
        QVERIFY2(!texts(messages).contains(busy), qPrintable(texts(messages).join('\n')));
        messages.clear();

        // What the plug-in holds of the unit each time a save of the saving step ends and each time the unit has
        // been read again.
        QStringList heldNames;
        const QMetaObject::Connection watch = connect(
            t.plugin, &Configurator::updateControlUnitStatus, this, [&heldNames, &t](int, MetaModule::Status status) {
                if (status == MetaModule::SAVED || status == MetaModule::LOADED) {
                    heldNames << t.plugin->getControlUnitName(0);
                }
            });
        t.find("passwordField", "configurationPage")->setProperty("text", password);
        t.find("passwordRepeatField", "configurationPage")->setProperty("text", password);
        QVERIFY(t.click("configurationNextButton", "configurationPage"));
        QVERIFY2(t.current() == t.page("savingPage"), qPrintable(t.plugin->transcript().join('\n')));
        QTRY_VERIFY_WITH_TIMEOUT(t.find("documentButton", "savingPage")->isVisible(), flowTimeoutMs);
        disconnect(watch);
        QVERIFY(t.page("savingPage")->property("isFinished").toBool());
        QVERIFY(t.base.unit.file(0, QStringLiteral("wificfg.jsn")).contains(password.toUtf8()));
        // The saving page's save of the CAN addresses keeps the configuration imported from the file, at the
        // single unit's address 0 of 0.
        QVERIFY2(unitHoldsTheFile(), t.base.unit.file(0, QStringLiteral("meta.txt")).constData());
        const QJsonObject parameters = QJsonDocument::fromJson(t.base.unit.file(0, QStringLiteral("sc.jsn"))).object();
        QCOMPARE(parameters.value(QStringLiteral("canadr")).toInt(), 0);
        QCOMPARE(parameters.value(QStringLiteral("canmcnt")).toInt(), 0);
        // The saving step writes the configuration once for the CAN addresses and once with the power module's values,
        // and is refused nothing.
        QVERIFY2(!texts(messages).contains(busy), qPrintable(texts(messages).join('\n')));
        QCOMPARE(texts(messages).count(written), 2);
        // The plug-in holds the file's configuration throughout, never the unit's defaults.
        QVERIFY(heldNames.size() >= 3);
        QVERIFY2(heldNames.count(QStringLiteral("Plant Room")) == heldNames.size(), qPrintable(heldNames.join('|')));
        QCOMPARE(t.plugin->getControlUnitName(0), QStringLiteral("Plant Room"));
        QStringList groupNames;
        for (const auto& shown : EventGroupManager::instance()->getEventGroups()) {
            groupNames << shown->getName();
        }
        QVERIFY2(groupNames.contains(QStringLiteral("Smoke from file")), qPrintable(groupNames.join('|')));

        QVERIFY(t.click("documentButton", "savingPage"));
        QTemporaryDir chosen;
        const QString site = chosen.filePath(QStringLiteral("site"));
        takeResults(t, site);
        QVERIFY2(unitHoldsTheFile(), t.base.unit.file(0, QStringLiteral("meta.txt")).constData());
        // What the technician takes away shows the file's configuration as well: the report and the saved file.
        const QString report = pdfText(site + ".pdf");
        QVERIFY2(report.contains(QStringLiteral("Plant Room")) && report.contains(QStringLiteral("Smoke from file")),
            qPrintable(report));
        const QVariantMap taken = FileManager::readSavedMap(QUrl::fromLocalFile(site + ".Q7").toString());
        const QByteArray takenDocument
            = QJsonDocument::fromVariant(taken.value(QStringLiteral("config0"))).toJson(QJsonDocument::Compact);
        QVERIFY2(takenDocument.contains("Plant Room") && takenDocument.contains("Smoke from file"),
            takenDocument.constData());
        QVERIFY2(!texts(messages).contains(busy), qPrintable(texts(messages).join('\n')));

        // The same unit, still plugged in, configured again without a file: it is written with the defaults, and
        // nothing of the file imported before reaches it or its documentation.
        QVERIFY(t.click("configureStandardButton", "landingPage"));
        t.find("canCountBox", "generalInfoPage")->setProperty("value", 1);
        QVERIFY(t.click("generalNextButton", "generalInfoPage"));
        QTRY_VERIFY_WITH_TIMEOUT(
            configuration->property("stepsDone").toBool() || configuration->property("hasFailed").toBool(),
            flowTimeoutMs);
        QVERIFY2(!configuration->property("hasFailed").toBool(), qPrintable(t.plugin->transcript().join('\n')));
        saveWithThePassword(t, true);
        if (QTest::currentTestFailed()) {
            return;
        }
        QVERIFY2(!unitHoldsTheFile(), t.base.unit.file(0, QStringLiteral("meta.txt")).constData());
        QVERIFY(t.click("documentButton", "savingPage"));
        takeResults(t, site);
        QVERIFY(!pdfText(site + ".pdf").contains(QStringLiteral("Smoke from file")));
        QVERIFY2(t.rig->warnings().isEmpty(), qPrintable(t.rig->warnings().join('\n')));
    }

    // A unit imported from a file whose read then failed is unknown: neither its CAN-address save nor its
    // documentation file takes the file's configuration for it.
    void noHeldImportAfterAFailedRead()
    {
        FlowRig t(QStringLiteral("single-unit.json"));
        QVERIFY(t.central);
        QTemporaryDir dir;
        const QString savedFile = dir.filePath(QStringLiteral("site.Q7"));
        writeNamedFileOfTheUnit(t, savedFile);
        if (QTest::currentTestFailed()) {
            return;
        }
        QVERIFY(t.click("configureWithFileButton", "landingPage"));
        t.find("canCountBox", "generalInfoPage")->setProperty("value", 1);
        t.central->setProperty("fileDialogMode", "loading");
        call(t.central, "fileDialogAccepted", { QUrl::fromLocalFile(savedFile).toString() });
        QQuickItem* configuration = t.page("configurationPage");
        QTRY_VERIFY_WITH_TIMEOUT(
            configuration->property("stepsDone").toBool() || configuration->property("hasFailed").toBool(),
            flowTimeoutMs);
        QVERIFY2(!configuration->property("hasFailed").toBool(), qPrintable(t.plugin->transcript().join('\n')));
        QTRY_VERIFY_WITH_TIMEOUT(!t.plugin->getDevice()->isBusy(), flowTimeoutMs);
        // What a failed read of the unit leaves: no unit.
        t.plugin->resetManagerInstances();
        const QString documented
            = QUrl::fromLocalFile(Configurator::temporaryFilePath(QStringLiteral("Report.Q7"))).toString();
        t.plugin->uiEventHappened(E::USER_PRESSED_VKS_SAVE_KONFIG_TO_FILE, QVariant());
        QVERIFY(!FileManager::readSavedMap(documented).contains(QStringLiteral("config0")));
        QVERIFY(ModuleManager::instance()->getAllModules().isEmpty());
        // The unit the file was imported onto is then written nothing of the file again.
        t.base.unit.setFile(0, QStringLiteral("meta.txt"), "{}");
        QSignalSpy status(t.plugin, &Configurator::updateControlUnitStatus);
        t.plugin->uiEventHappened(E::USER_PRESSED_VKS_SAVE, QVariant(0));
        QTRY_VERIFY_WITH_TIMEOUT(!t.plugin->getDevice()->isBusy(), flowTimeoutMs);
        QVERIFY2(!t.base.unit.file(0, QStringLiteral("meta.txt")).contains("Smoke from file"),
            t.base.unit.file(0, QStringLiteral("meta.txt")).constData());
    }

    void everyUnitFromFile_data()
    {
        QTest::addColumn<int>("count");
        // The unit (1 .. count; 0: none) that is first found built unlike the file: the technician plugs in one built
        // as the file says and searches again.
        QTest::addColumn<int>("searchAgainAt");
        QTest::newRow("two units") << 2 << 0;
        QTest::newRow("three units") << 3 << 0;
        QTest::newRow("two units, unit 2 searched again") << 2 << 2;
    }

    // Configuring an installation from its file: each new unit plugged in after "Next" gets the file's part for its
    // CAN id, as the first one does, with the module comparison, the firmware step and the save; the file's unit count
    // is not asked about again. A unit built unlike the file shows the module page, and "Search again" with the right
    // unit plugged in goes on with the same import.
    void everyUnitFromFile()
    {
        QFETCH(int, count);
        QFETCH(int, searchAgainAt);
        const QString fixturePath = QStringLiteral(PELTO_TEST_DATA_DIR "/sim/single-unit.json");
        QJsonObject fixture;
        QString error;
        QVERIFY2(SimFixtureReader::readFile(fixturePath, &fixture, &error), qPrintable(error));
        FlowRig t(QStringLiteral("single-unit.json"));
        QVERIFY(t.central);
        const auto unitName = [](int unit) { return QStringLiteral("Plant Room %1").arg(unit); };
        const auto groupName = [](int unit) { return QStringLiteral("Smoke of unit %1").arg(unit); };
        const QByteArray unitDocument = t.base.unit.file(0, QStringLiteral("meta.txt"));
        QMap<int, QVariantMap> documents;
        for (int unit = 1; unit <= count; ++unit) {
            documents.insert(unit,
                named(Configuration::parseDocument(GeneratedInstallation::documentAtAddress(unitDocument, unit)),
                    unitName(unit), groupName(unit)));
        }
        QTemporaryDir dir;
        const QString savedFile = dir.filePath(QStringLiteral("installation.Q7"));
        QVERIFY(writeSavedFile(savedFile, documents, count));
        const QString file = QUrl::fromLocalFile(savedFile).toString();
        // The file's part the unit plugged in holds: the unit whose names its document carries, 0 for none.
        const auto heldPart = [&t, &unitName, &groupName, count] {
            const QByteArray stored = t.base.unit.file(0, QStringLiteral("meta.txt"));
            for (int unit = 1; unit <= count; ++unit) {
                if (stored.contains(unitName(unit).toUtf8()) && stored.contains(groupName(unit).toUtf8())) {
                    return unit;
                }
            }
            return 0;
        };
        QVERIFY(heldPart() == 0);
        QSignalSpy removed(t.plugin, &Configurator::deviceRemoved);
        // The saved unit is unplugged and a new one plugged in: a fresh unit, or one with a drive module more than
        // the file's units have.
        const auto plugInNextUnit = [&](bool builtUnlikeTheFile) {
            const int removals = removed.size();
            t.base.hid->setPresent(false);
            if (!QTest::qWaitFor([&] { return removed.size() > removals; }, flowTimeoutMs)) {
                return false;
            }
            QJsonObject next = fixture;
            if (builtUnlikeTheFile) {
                QJsonArray units = next.value(QStringLiteral("units")).toArray();
                QJsonObject unit = units.at(0).toObject();
                QJsonArray modules = unit.value(QStringLiteral("modules")).toArray();
                QJsonObject drive = modules.at(2).toObject();
                drive.insert(QStringLiteral("id"), 4);
                modules.append(drive);
                unit.insert(QStringLiteral("modules"), modules);
                QJsonObject files = unit.value(QStringLiteral("files")).toObject();
                QJsonObject parameters = files.value(QStringLiteral("sc.jsn")).toObject();
                QJsonArray rows = parameters.value(QStringLiteral("modconf")).toArray();
                rows.append(rows.at(2));
                parameters.insert(QStringLiteral("modconf"), rows);
                files.insert(QStringLiteral("sc.jsn"), parameters);
                unit.insert(QStringLiteral("files"), files);
                units[0] = unit;
                next.insert(QStringLiteral("units"), units);
            }
            QString why;
            if (!t.base.unit.loadFixture(next, &why)) {
                qWarning() << why;
                return false;
            }
            t.base.unit.setRestartAwayMs(100);
            t.base.hid->setPresent(true);
            return true;
        };
        auto* option = t.central->property("optionPopup").value<QObject*>();
        QSignalSpy questions(option, SIGNAL(opened()));

        QVERIFY(t.click("configureWithFileButton", "landingPage"));
        t.find("canCountBox", "generalInfoPage")->setProperty("value", count);
        t.central->setProperty("fileDialogMode", "loading");
        call(t.central, "fileDialogAccepted", { file });
        QQuickItem* configuration = t.page("configurationPage");
        for (int unit = 1; unit <= count; ++unit) {
            QCOMPARE(t.current(), configuration);
            if (unit == searchAgainAt) {
                QTRY_VERIFY_WITH_TIMEOUT(
                    t.current() == t.page("modulePage") || configuration->property("hasFailed").toBool(),
                    flowTimeoutMs);
                QVERIFY2(t.current() == t.page("modulePage"), qPrintable(t.plugin->transcript().join('\n')));
                t.shoot(QStringLiteral("vks_file_unit_%1_module_page").arg(unit));
                QVERIFY(!t.plugin->transcript().contains(QStringLiteral("USER_PRESSED_RESTORE_BACKUP [%1]").arg(unit)));
                QVERIFY(plugInNextUnit(false));
                QVERIFY(t.click("searchAgainButton", "modulePage"));
                QCOMPARE(t.current(), configuration);
            }
            QTRY_VERIFY2_WITH_TIMEOUT(
                configuration->property("stepsDone").toBool() || configuration->property("hasFailed").toBool(),
                qPrintable(QStringLiteral("unit %1").arg(unit)), flowTimeoutMs);
            QVERIFY2(!configuration->property("hasFailed").toBool(), qPrintable(t.plugin->transcript().join('\n')));
            QVERIFY(t.text("configurationTopic", "configurationPage")
                        .endsWith(QCoreApplication::translate("ConfigurationPage", "#Control unit %1 of %2")
                                      .arg(unit)
                                      .arg(count)));
            for (const char* step : { "connectionStep", "firmwareStep", "factoryStep", "clockStep" }) {
                QVERIFY2(t.find(step, "configurationPage")->property("isFinished").toBool(), step);
            }
            QCOMPARE(t.find("factoryStep", "configurationPage")->property("finishedText").toString(),
                QCoreApplication::translate("ConfigurationPage", "#Import configuration from file"));
            const QStringList transcript = t.plugin->transcript();
            QVERIFY2(transcript.contains(QStringLiteral("GET_MODULES_FROM_FILE %1").arg(unit)),
                qPrintable(transcript.join('\n')));
            QVERIFY2(transcript.contains(QStringLiteral("USER_PRESSED_RESTORE_BACKUP [%1]").arg(unit)),
                qPrintable(transcript.join('\n')));
            QCOMPARE(t.plugin->events().count(E::USER_PRESSED_RESTORE_BACKUP), unit);
            QCOMPARE(t.plugin->events().count(E::USER_PRESSED_ALL_FIRMWARE_UPDATE), unit);
            QCOMPARE(heldPart(), unit);
            if (unit == 2) {
                t.shoot(QStringLiteral("vks_file_unit_2_of_%1").arg(count));
            }
            saveWithThePassword(t, unit == count);
            if (QTest::currentTestFailed()) {
                return;
            }
            // The save of the unit's settings keeps its part of the file on it.
            QCOMPARE(heldPart(), unit);
            if (unit == count) {
                break;
            }
            QVERIFY(plugInNextUnit(unit + 1 == searchAgainAt));
            QVERIFY(t.click("savingNextButton", "savingPage"));
        }
        QVERIFY(t.click("documentButton", "savingPage"));
        QCOMPARE(t.current(), t.page("documentationPage"));
        QVERIFY(!t.plugin->events().contains(E::USER_PRESSED_FACTORY_RESET));
        // The unit count of the file was as chosen: no question about it, for no unit.
        QCOMPARE(questions.size(), 0);
        QVERIFY2(t.rig->warnings().isEmpty(), qPrintable(t.rig->warnings().join('\n')));
    }

    // Configuring with a file that the check of a stored unit configuration refuses: the file is not imported, the
    // page's running step fails at once instead of waiting for the file's units, the main window shows the check's
    // text, and the way back is open.
    void refusedFileEndsTheStepAtOnce_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("group type 99") << "eventGroupModels" << 0 << "type" << QVariant(99);
        QTest::newRow("a module entry of another unit") << "moduleModels" << 1 << "cId" << QVariant(1);
    }

    void refusedFileEndsTheStepAtOnce()
    {
        QFETCH(QString, list);
        QFETCH(int, index);
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        FlowRig t(QStringLiteral("single-unit.json"), FlowRig::MainWindow);
        QVERIFY(t.central);
        QVariantMap document = Configuration::parseDocument(t.base.unit.file(0, QStringLiteral("meta.txt")));
        QVariantList entries = document.value(list).toList();
        QVERIFY(entries.size() > index);
        QVariantMap entry = entries.at(index).toMap();
        entry.insert(field, value);
        entries[index] = entry;
        document.insert(list, entries);
        QTemporaryDir dir;
        const QString savedFile = dir.filePath(QStringLiteral("site.Q7"));
        QVERIFY(writeSavedFile(savedFile, document));
        const QByteArray unitDocument = t.base.unit.file(0, QStringLiteral("meta.txt"));
        QSignalSpy messages(t.plugin, &Configurator::messageSend);
        QSignalSpy statusTexts(t.plugin, &Configurator::newStatusMessage);

        QVERIFY(t.click("configureWithFileButton", "landingPage"));
        t.find("canCountBox", "generalInfoPage")->setProperty("value", 1);
        t.central->setProperty("fileDialogMode", "loading");
        call(t.central, "fileDialogAccepted", { QUrl::fromLocalFile(savedFile).toString() });
        QCOMPARE(t.current(), t.page("configurationPage"));
        QQuickItem* configuration = t.page("configurationPage");
        // At once: well within the time a step is given, and before the unit could be configured.
        QTRY_VERIFY_WITH_TIMEOUT(configuration->property("hasFailed").toBool(), 5000);
        QCOMPARE(messages.size(), 1);
        const QString why = messages.first().at(0).toString();
        // The check's text, as the status box shows it too.
        QVERIFY(!why.isEmpty());
        QVERIFY2(texts(statusTexts).contains(why), qPrintable(texts(statusTexts).join('\n')));
        QTRY_VERIFY_WITH_TIMEOUT(t.popupOpen("messageDialog"), QmlViewRig::animationWaitMs);
        QCOMPARE(t.rig->find("popUpText", t.popupContent("messageDialog"))->property("text").toString(), why);
        t.shoot("vks_refused_file");
        QVERIFY(t.rig->click(t.rig->find("popUpOkButton", t.popupContent("messageDialog"))));
        QVERIFY(!t.plugin->events().contains(E::USER_PRESSED_RESTORE_BACKUP));
        QVERIFY(!t.plugin->events().contains(E::USER_PRESSED_FACTORY_RESET));
        QVERIFY(t.rig->find("backButton")->isEnabled());
        QVERIFY(t.click("configurationBackButton", "configurationPage"));
        QTRY_VERIFY(t.current() != configuration);
        QCOMPARE(t.base.unit.file(0, QStringLiteral("meta.txt")), unitDocument);
        QVERIFY2(t.rig->warnings().isEmpty(), qPrintable(t.rig->warnings().join('\n')));
    }

    void addressOfAnotherFileUnitRefused_data()
    {
        QTest::addColumn<bool>("fromTheViews");
        QTest::newRow("address step") << true;
        QTest::newRow("save") << false;
    }

    // Unit 1 of a two-unit file given the address of the file's unit 2 after its import: writing it there would drop
    // the file's unit 2 and every member on it from the unit's groups. The address step (from the views) and the save
    // are refused with the reason before anything is written to the unit.
    void addressOfAnotherFileUnitRefused()
    {
        QFETCH(bool, fromTheViews);
        QTemporaryDir dir;
        SpanningInstallation made;
        makeSpanningInstallation(2, dir.path(), made);
        if (QTest::currentTestFailed()) {
            return;
        }
        FlowRig t(QStringLiteral("single-unit.json"));
        QVERIFY(t.central);
        QVERIFY(t.click("configureWithFileButton", "landingPage"));
        t.find("canCountBox", "generalInfoPage")->setProperty("value", 2);
        t.central->setProperty("fileDialogMode", "loading");
        call(t.central, "fileDialogAccepted", { QUrl::fromLocalFile(made.file).toString() });
        QQuickItem* configuration = t.page("configurationPage");
        QTRY_VERIFY_WITH_TIMEOUT(
            configuration->property("stepsDone").toBool() || configuration->property("hasFailed").toBool(),
            flowTimeoutMs);
        QVERIFY2(!configuration->property("hasFailed").toBool(), qPrintable(t.plugin->transcript().join('\n')));
        QTRY_VERIFY_WITH_TIMEOUT(!t.plugin->getDevice()->isBusy(), flowTimeoutMs);
        const QMap<QString, QByteArray> imported = t.base.unit.unit(0).files;
        QSignalSpy messages(t.plugin, &Configurator::newStatusMessage);
        QSignalSpy status(t.plugin, &Configurator::updateControlUnitStatus);
        if (fromTheViews) {
            QQuickItem* canIdBox = t.find("canIdBox", "configurationPage");
            canIdBox->setProperty("value", 2);
            QVERIFY(QMetaObject::invokeMethod(canIdBox, "valueModified", Q_ARG(int, 2)));
            t.find("passwordField", "configurationPage")->setProperty("text", password);
            t.find("passwordRepeatField", "configurationPage")->setProperty("text", password);
            QVERIFY(t.click("configurationNextButton", "configurationPage"));
            QQuickItem* saving = t.page("savingPage");
            QTRY_VERIFY_WITH_TIMEOUT(
                saving->property("hasFailed").toBool() || t.find("nextUnitPrompt", "savingPage")->isVisible(),
                flowTimeoutMs);
            QVERIFY(saving->property("hasFailed").toBool());
        } else {
            t.plugin->setOperationCanId(2, 2);
            t.plugin->uiEventHappened(E::USER_PRESSED_VKS_SAVE, QVariant(2));
            QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::SAVING_FAILED), flowTimeoutMs);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!t.plugin->getDevice()->isBusy(), flowTimeoutMs);
        QVERIFY(!statuses(status).contains(MetaModule::SAVING));
        QVERIFY(t.base.unit.unit(0).files == imported);
        const QString reason = QCoreApplication::translate("Configurator", "#ImportedUnitAddressTaken %1").arg(2);
        QCOMPARE(texts(messages).count(reason), 1);
        QVERIFY2(t.rig->warnings().isEmpty(), qPrintable(t.rig->warnings().join('\n')));
    }

    void installationWithSpanningGroups_data()
    {
        QTest::addColumn<int>("count");
        // Whether the technician goes back from the saving page after the last unit and saves it once more.
        QTest::addColumn<bool>("againAfterBack");
        QTest::newRow("two units") << 2 << false;
        QTest::newRow("three units") << 3 << false;
        QTest::newRow("two units, the last saved again after Back") << 2 << true;
    }

    // Configuring each unit of an installation from a file the program saved of it, whose groups span the units: each
    // unit keeps the file's part for it whole through the address step, the Wi-Fi and power-module settings and the
    // save, its members on the other units included. Each then holds what the full configurator writes to it from the
    // file, and the full configurator reads the units back as the file's installation. The last unit's documentation
    // names it by its address, and its file loads back as that unit there.
    void installationWithSpanningGroups()
    {
        QFETCH(int, count);
        QFETCH(bool, againAfterBack);
        QTemporaryDir dir;
        SpanningInstallation made;
        makeSpanningInstallation(count, dir.path(), made);
        if (QTest::currentTestFailed()) {
            return;
        }
        const QString fixture = QStringLiteral("single-unit.json");
        QMap<int, SimUnit> configured;
        QTemporaryDir chosen;
        const QString site = chosen.filePath(QStringLiteral("site"));
        {
            FlowRig t(fixture);
            QVERIFY(t.central);
            QSignalSpy removed(t.plugin, &Configurator::deviceRemoved);
            QVERIFY(t.click("configureWithFileButton", "landingPage"));
            t.find("canCountBox", "generalInfoPage")->setProperty("value", count);
            t.central->setProperty("fileDialogMode", "loading");
            call(t.central, "fileDialogAccepted", { QUrl::fromLocalFile(made.file).toString() });
            QQuickItem* configuration = t.page("configurationPage");
            for (int unit = 1; unit <= count; ++unit) {
                QCOMPARE(t.current(), configuration);
                QTRY_VERIFY2_WITH_TIMEOUT(
                    configuration->property("stepsDone").toBool() || configuration->property("hasFailed").toBool(),
                    qPrintable(QStringLiteral("unit %1").arg(unit)), flowTimeoutMs);
                QVERIFY2(!configuration->property("hasFailed").toBool(), qPrintable(t.plugin->transcript().join('\n')));
                const int saves = unit == count && againAfterBack ? 2 : 1;
                for (int save = 1; save <= saves; ++save) {
                    if (save == 2) {
                        // The program the unit holds is replaced, so that only the second save can bring it back.
                        t.base.unit.setFile(unit, QStringLiteral("main.c"), "/* replaced */");
                        QVERIFY(t.click("savingBackButton", "savingPage"));
                        QCOMPARE(t.current(), configuration);
                        QTRY_VERIFY_WITH_TIMEOUT(configuration->property("stepsDone").toBool(), flowTimeoutMs);
                    }
                    saveWithThePassword(t, unit == count);
                    if (QTest::currentTestFailed()) {
                        return;
                    }
                    QCOMPARE(t.base.unit.ownCanId(), unit);
                    const QMap<QString, QByteArray>& expected = made.written.value(unit);
                    for (const QString& name : unitFiles) {
                        const QByteArray held = t.base.unit.file(unit, name);
                        if (name == QLatin1String("meta.txt")) {
                            QCOMPARE(documentGroups(held), documentGroups(expected.value(name)));
                        } else {
                            QVERIFY2(held == expected.value(name),
                                qPrintable(
                                    QStringLiteral("unit %1 save %2 %3:\n%4\n-- the full configurator writes:\n%5")
                                        .arg(unit)
                                        .arg(save)
                                        .arg(name, QString::fromUtf8(held), QString::fromUtf8(expected.value(name)))));
                        }
                    }
                }
                // The unit as plugged in, with the files the flow left on it, for the read of the installation.
                SimUnit held = made.units.value(unit);
                held.files = t.base.unit.unit(unit).files;
                configured.insert(unit, held);
                if (unit == count) {
                    break;
                }
                plugInAFreshUnit(t, fixture, removed);
                if (QTest::currentTestFailed()) {
                    return;
                }
                t.base.hid->setPresent(true);
                QVERIFY(t.click("savingNextButton", "savingPage"));
            }
            QVERIFY(t.click("documentButton", "savingPage"));
            QTRY_VERIFY_WITH_TIMEOUT(t.find("takeResultsButton", "documentationPage")->isVisible(), flowTimeoutMs);
            t.central->setProperty("fileDialogMode", "saving");
            call(t.central, "fileDialogAccepted", { QUrl::fromLocalFile(site + ".pdf").toString() });
            QVERIFY2(t.rig->warnings().isEmpty(), qPrintable(t.rig->warnings().join('\n')));
        }
        // The report heads the unit with its address; the file records it there, as the last of count units, within
        // the file's installation: its groups keep their members on the other units.
        const QString report = pdfText(site + ".pdf");
        QStringList headings;
        const QRegularExpression heading(QStringLiteral("#ControlUnit \\((-?\\d+)\\)"));
        for (auto match = heading.globalMatch(report); match.hasNext();) {
            headings << match.next().captured(1);
        }
        headings.removeDuplicates();
        headings.sort();
        // The unit, and the units of its groups' members, the file's part for it says.
        const QVariantMap file = FileManager::readSavedMap(QUrl::fromLocalFile(made.file).toString());
        const QVariantMap filePart = file.value(QStringLiteral("config%1").arg(count)).toMap();
        QStringList memberUnits { QString::number(count) };
        for (const QVariant& group : filePart.value(QStringLiteral("eventGroupModels")).toList()) {
            for (const QString& list : { QStringLiteral("sensors"), QStringLiteral("actuators") }) {
                for (const QVariant& member : group.toMap().value(list).toList()) {
                    memberUnits << QString::number(member.toMap().value(QStringLiteral("cId")).toInt());
                }
            }
        }
        memberUnits.removeDuplicates();
        memberUnits.sort();
        QCOMPARE(headings, memberUnits);
        const QString documented = QUrl::fromLocalFile(site + ".Q7").toString();
        const QVariantMap taken = FileManager::readSavedMap(documented);
        QCOMPARE(taken.value(QStringLiteral("indicatorCanIdsCount")).toInt(), count);
        const QVariantMap unitEntry = taken.value(QStringLiteral("config%1").arg(count)).toMap();
        QCOMPARE(unitEntry.value(QStringLiteral("cId")).toInt(), count);
        QCOMPARE(unitEntry.value(QStringLiteral("cCnt")).toInt(), count);
        QVERIFY(SavedConfigurationFile::check(taken).isEmpty());
        // The file records the unit's groups as the file's part for it has them, members on the other units included.
        const auto groupsOf = [count](const QVariantMap& map) {
            return documentGroups(
                QJsonDocument::fromVariant(map.value(QStringLiteral("config%1").arg(count))).toJson());
        };
        QCOMPARE(groupsOf(taken), groupsOf(file));

        // Read by the full configurator, the units are the file's installation.
        const QStringList read = readByTheFullConfigurator(configured);
        QCOMPARE(read, made.loaded);
        {
            // The documentation's file loads back as that unit at its address.
            std::unique_ptr<Rig> rig;
            Configurator* plugin = freshVirtualPlugin(rig);
            QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
            plugin->loadConfigurationFromFile(documented, true);
            QVERIFY(waitForLoaded(status));
            QVERIFY(ModuleManager::instance()->getAllModules().contains(char(count)));
            QCOMPARE(int(plugin->getCanIdsCount()), count);
            // Loaded back, it holds the unit's groups with every member, those on the other units included.
            QCOMPARE(GeneratedInstallation::canonical(), made.loaded);
        }
    }
};

QTEST_MAIN(tst_CommissioningToolFileFlows)
#include "tst_CommissioningToolFileFlows.moc"
