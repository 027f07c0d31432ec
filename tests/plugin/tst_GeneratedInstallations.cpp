// Installations made up from seeds and built as a user builds them, each taken out of the program and back in every
// way there is: saved to the simulated units and read back over TCP and over USB HID, saved to a "*.Q7" file and
// loaded, written as a backup and restored onto all units and onto the connected unit alone. What comes back must be
// what went out, group for group, member for member. The report drawn of it must print every group with the module of
// each member, under the name of the member's unit. A failing seed prints the fewest edits that still fail.
//
// The seeds run here are fixed; PELTO_GENERATED_SEEDS (a count, or "first-last") and PELTO_GENERATED_UNITS (the most
// units an installation has) run more, as scripts/generated-installations does.
#include "ConfiguratorTestRig.h"
#include "GeneratedInstallation.h"
#include "PdfText.h"

#include "base/TvEvents.h"
#include "model/eventgroups/EventGroupModel.h"
#include "report/MetaDataModel.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace ConfiguratorTestRig;
using GeneratedInstallation::Edit;
using GeneratedInstallation::Installation;

namespace {

using E = TvEvents::UiEvents;

QString urlOf(const QString& path)
{
    return QUrl::fromLocalFile(path).toString();
}

QList<quint32> seeds()
{
    const QString asked = qEnvironmentVariable("PELTO_GENERATED_SEEDS");
    QList<quint32> result;
    if (asked.contains('-')) {
        for (quint32 seed = asked.section('-', 0, 0).toUInt(); seed <= asked.section('-', 1, 1).toUInt(); ++seed) {
            result << seed;
        }
    } else if (!asked.isEmpty()) {
        for (quint32 seed = 1; seed <= asked.toUInt(); ++seed) {
            result << seed;
        }
    } else {
        result = { 1, 2, 3, 4 };
    }
    return result;
}

int maxUnits()
{
    const int asked = qEnvironmentVariableIntValue("PELTO_GENERATED_UNITS");
    return asked > 0 ? std::min(asked, 30) : 3;
}

// How long a chain over the installation being tried may take.
int installationWaitMs = chainTimeoutMs;

// Waits for a status, failing at once on any of the failed ones.
bool waitForStatus(const QSignalSpy& status, MetaModule::Status wanted, int from = 0)
{
    const auto seen = [&status, from](MetaModule::Status s) { return statuses(status).mid(from).contains(s); };
    const bool ended = QTest::qWaitFor(
        [&] { return seen(wanted) || seen(MetaModule::SAVING_FAILED) || seen(MetaModule::SAVING_TO_FILE_FAIL); },
        installationWaitMs);
    return ended && seen(wanted);
}

// One edit as the generator writes it, for the installations kept by hand.
Edit edit(Edit::Kind kind, int group, int value, int canId = 0, int moduleId = 0, int row = 0)
{
    Edit made;
    made.kind = kind;
    made.group = group;
    made.value = value;
    made.canId = canId;
    made.moduleId = moduleId;
    made.row = row;
    return made;
}

// Installations of a named shape, each cut down from a seed that the report got wrong, so that the shape is tried
// whatever the seeds run.
QMap<QString, Installation> fixedInstallations()
{
    using T = StandardModuleModel::ModuleType;
    QMap<QString, Installation> shapes;
    Installation twoModules;
    twoModules.units
        = { { 1, { T::MM, T::PM, T::CM, T::RM6, T::SM, T::IDM } }, { 2, { T::MM, T::PM, T::CM, T::WM, T::RM6 } } };
    // The cells give the break-glass reset fault of the control module and the open fault of SM2: both modules are
    // listed, each with its own line.
    twoModules.edits = { edit(Edit::NewGroup, 0, EventGroupModel::NOTIFICATION), edit(Edit::Sensor, 0, 0, 1, 0, 1),
        edit(Edit::Sensor, 0, 0, 1, 2, 4) };
    shapes.insert(QStringLiteral("report, break-glass faults of two modules of one unit in one group"), twoModules);
    Installation othersActuator;
    othersActuator.units = { { 1, { T::MM, T::CM, T::WM, T::DM, T::WM } }, { 2, { T::MM, T::CM, T::DM, T::RM6 } } };
    // Unit 2 holds nothing but a relay output of the group, with or without unit 1's break-glass unit: its list is
    // labelled with its name all the same.
    othersActuator.edits = { edit(Edit::NewGroup, 0, EventGroupModel::SHEV), edit(Edit::Actuator, 0, 0, 2, 2, 3) };
    shapes.insert(QStringLiteral("report, a relay output of unit 2 alone in a group"), othersActuator);
    othersActuator.edits.insert(1, edit(Edit::Sensor, 0, 0, 1, 0, 0));
    shapes.insert(QStringLiteral("report, a relay output of unit 2 in a group of unit 1"), othersActuator);
    return shapes;
}

// A lone unit at CAN address 2 with CCC modules first, in the middle and last, and the control module's relay
// output in a group of each kind that has one, whatever the seeds draw: it goes every way.
Installation loneUnitAtAddress()
{
    using T = StandardModuleModel::ModuleType;
    Installation lone;
    lone.units = { { 0, { T::MM, T::PM, T::CCC, T::CM, T::RM6, T::CCC, T::DM, T::CCC } } };
    lone.loneAddress = 2;
    int group = 0;
    for (int kind :
        { EventGroupModel::SHEV, EventGroupModel::VENT, EventGroupModel::WEATHER, EventGroupModel::NOTIFICATION }) {
        lone.edits << edit(Edit::NewGroup, group, kind) << edit(Edit::Relay, group, 0, 0, 1)
                   << edit(Edit::Relay, group, 0, 0, 2) << edit(Edit::Actuator, group, 0, 0, 4, 0);
        ++group;
    }
    return lone;
}

// Two groups equal in every value the user set, in one unit's document: each is a group of its own on every way.
QMap<QString, Installation> equalGroupInstallations()
{
    using T = StandardModuleModel::ModuleType;
    QMap<QString, Installation> shapes;
    Installation installation;
    installation.units = { { 1, { T::MM, T::PM, T::CM, T::SM, T::RM6 } }, { 2, { T::MM, T::CM, T::DM } } };
    for (int kind : { int(EventGroupModel::NOTIFICATION), int(EventGroupModel::KNX) }) {
        const QString name = EventGroupModel::typeKey(kind);
        // Added and left as they come: no name, no members.
        installation.edits = { edit(Edit::NewGroup, 0, kind), edit(Edit::NewGroup, 1, kind) };
        shapes.insert(QStringLiteral("two %1 groups as they come").arg(name), installation);
        // Both named alike, with the same input and relay output.
        for (int group : { 0, 1 }) {
            Edit named = edit(Edit::Name, group, 0);
            named.text = QStringLiteral("Hall");
            installation.edits << named << edit(Edit::Sensor, group, 0, 1, 0, 0)
                               << edit(Edit::Actuator, group, 0, 1, 2, 0);
        }
        shapes.insert(QStringLiteral("two %1 groups named Hall on one input and output").arg(name), installation);
    }
    return shapes;
}

} // namespace

class tst_GeneratedInstallations : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // Reads the units again as the load button does; what the registries then hold. The press empties the registries
    // before the link takes the read, and a status of the chain before may still be on its way: the read has ended
    // once every unit is registered again and the link is idle.
    static bool readBack(Configurator* plugin, int units)
    {
        if (!QTest::qWaitFor([plugin] { return !plugin->getDevice()->isBusy(); }, 3 * installationWaitMs)) {
            return false;
        }
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        plugin->uiEventHappened(E::USER_PRESSED_LOAD_CONFIG_FROM_DEVICE, QVariant());
        return waitForLoaded(status, installationWaitMs)
            && QTest::qWaitFor(
                [plugin, units] {
                    return ModuleManager::instance() != nullptr
                        && ModuleManager::instance()->getAllModules().size() >= units && !plugin->getDevice()->isBusy();
                },
                3 * installationWaitMs);
    }

    // Saves to the units as the save button does; empty once they were written, else what the program said.
    static QString saveToUnits(Configurator* plugin)
    {
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QSignalSpy boxes(plugin, &Configurator::messageSend);
        plugin->uiEventHappened(E::USER_PRESSED_SAVE, QVariant());
        // Written, the units restart and are read again: the save ends loaded.
        if (waitForStatus(status, MetaModule::LOADED)) {
            return QString();
        }
        return QStringLiteral("the save to the units failed: ") + texts(boxes).join('|') + QStringLiteral(" / ")
            + texts(messages).join('|');
    }

    // The simulated lone unit moved to that CAN address: its parameters and its document name the address, as a
    // unit there holds them.
    static void moveLoneUnit(Rig& rig, int address)
    {
        SimUnit unit = rig.unit.unit(0);
        unit.canId = address;
        QJsonObject parameters = QJsonDocument::fromJson(unit.files.value(QStringLiteral("sc.jsn"))).object();
        parameters.insert(QStringLiteral("canadr"), address);
        unit.files.insert(QStringLiteral("sc.jsn"), QJsonDocument(parameters).toJson(QJsonDocument::Compact));
        unit.files.insert(QStringLiteral("meta.txt"),
            GeneratedInstallation::documentAtAddress(unit.files.value(QStringLiteral("meta.txt")), address));
        rig.unit.setUnit(unit);
        rig.unit.setInstallation(address, 0);
    }

    static bool restore(Rig& rig, const QString& file, int canId)
    {
        Configurator* plugin = rig.configurator.get();
        if (!QTest::qWaitFor([plugin] { return !plugin->getDevice()->isBusy(); }, 3 * installationWaitMs)) {
            return false;
        }
        QSignalSpy finished(plugin, &Configurator::finishedRestoreBackup);
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        plugin->uiEventHappened(E::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG, QVariantList { urlOf(file) });
        if (canId < 0) {
            plugin->uiEventHappened(E::USER_PRESSED_RESTORE_BACKUP_ALL, QString());
        } else {
            plugin->uiEventHappened(E::USER_PRESSED_RESTORE_BACKUP, canId);
        }
        // A restore refused for a composition that differs ends finished as well, with its message. One that fails
        // otherwise (its parameters not read, no link) ends with a failed status alone: the wait ends there too, so a
        // failing row reports at once instead of spending the whole wait.
        const bool ended = QTest::qWaitFor(
            [&] { return !finished.isEmpty() || statuses(status).contains(MetaModule::SAVING_FAILED); },
            3 * installationWaitMs);
        if (!ended || finished.isEmpty() || statuses(status).contains(MetaModule::SAVING_FAILED)
            || texts(messages).contains(QStringLiteral("#RestoreBackupCompositionDiffers"))) {
            return false;
        }
        // The restore ends with the restart of the connected unit, after the restart's usual delay, whether or not
        // the unit is on the link again by then; a read pressed while it is still away is refused for want of a
        // unit. The user waits until the unit is reported found again after the end of the restore.
        const int endedAt = int(texts(messages).lastIndexOf(QStringLiteral("#EndRestoreBackup")));
        return QTest::qWaitFor(
            [&messages, endedAt] { return texts(messages).mid(endedAt).contains(QStringLiteral("#ControlUnitFound")); },
            3 * installationWaitMs);
    }

    // A group added and named, then the unit lost. The automatic save keeps the edit, and the user's file it is
    // moved to loads it back; where that save is refused (its place takes no file), the user reads why, the views
    // keep the configuration as it was, and a file the user then saves loads it back. Empty when all went so; the
    // registries then hold what was loaded, to be compared with before (which takes the edit in).
    static QString lostAfterAnEdit(Rig& rig, bool saveRefused, const QString& file, QStringList& before)
    {
        Configurator* plugin = rig.configurator.get();
        const QString automatic = Configurator::temporaryFilePath(QStringLiteral("Report.Q7"));
        // The folder in the file's place goes whatever the way's end, or every later loss would be refused its save.
        const auto clear = [automatic] {
            QDir(automatic).removeRecursively();
            QFile::remove(automatic);
        };
        clear();
        const std::unique_ptr<void, std::function<void(void*)>> cleared(plugin, [clear](void*) { clear(); });
        if (saveRefused && !QDir().mkpath(automatic)) {
            return QStringLiteral("the automatic save's place was not taken");
        }
        QSignalSpy added(plugin, &Configurator::addNewEventGroup);
        plugin->uiEventHappened(E::USER_PRESSED_ADD_NEW_EVENTGROUP, int(EventGroupModel::SHEV));
        if (added.isEmpty()) {
            return QStringLiteral("the group was not added");
        }
        plugin->uiEventHappened(E::USER_PRESSED_UPDATE_EVENTGROUP_NAME,
            QVariantList { added.first().at(1).toInt(), QStringLiteral("Edited before the loss") });
        plugin->getCurrentConfigurations(31);
        before = GeneratedInstallation::canonical();

        QSignalSpy removed(plugin, &Configurator::deviceRemoved);
        QSignalSpy notified(plugin, &Configurator::notifyUserDeviceRemoved);
        QSignalSpy boxes(plugin, &Configurator::messageSend);
        rig.server.goAway();
        const bool told = QTest::qWaitFor(
            [&] { return !notified.isEmpty() || texts(boxes).join('|').contains(QLatin1String("#DeviceRemoved")); },
            3 * installationWaitMs);
        if (!told) {
            return QStringLiteral("the loss of the unit was not told");
        }
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        if (!saveRefused) {
            if (notified.isEmpty()) {
                return QStringLiteral("the lost unit's configuration was not kept: ") + texts(boxes).join('|');
            }
            // The removed-unit dialog's save moves the automatic save to the user's file.
            plugin->setIsSavingForDevicedRemoved(true);
            plugin->uiEventHappened(E::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE, QVariantList { urlOf(file), false });
        } else {
            if (!texts(boxes).join('|').contains(QLatin1String("#DeviceRemovedNotSaved"))) {
                return QStringLiteral("the refused save did not reach the user: ") + texts(boxes).join('|');
            }
            if (!removed.isEmpty() || !notified.isEmpty()) {
                return QStringLiteral("the views were closed over a configuration that was not saved");
            }
            if (GeneratedInstallation::canonical() != before) {
                return QStringLiteral("the views did not keep the configuration");
            }
            QDir(automatic).removeRecursively();
            plugin->saveConfigurationToFile(urlOf(file), false, true);
        }
        if (!QFileInfo(file).isFile()) {
            return QStringLiteral("the configuration was not saved to the user's file");
        }
        plugin->loadConfigurationFromFile(urlOf(file), true);
        if (!waitForLoaded(status, installationWaitMs)) {
            return QStringLiteral("the user's file was not loaded");
        }
        return QString();
    }

    // Draws the report as its button does and says which groups, members or units it leaves out (empty when none).
    QString reportDifferences(Rig& rig)
    {
        // The report asks every module for its live values, again and again while it gets none: the simulated units
        // answer with some for every module the program holds, the control unit and power supply included.
        const auto held = ModuleManager::instance()->getAllModules();
        for (auto unit = held.cbegin(); unit != held.cend(); ++unit) {
            const int canId = unit.key();
            for (const auto& model : unit.value()) {
                SimModule module = rig.unit.module(canId, model->getModuleId());
                module.moduleId = model->getModuleId();
                module.type = model->getType();
                module.liveData = "{\"state\":0}";
                rig.unit.setModule(canId, module);
            }
        }
        Configurator* plugin = rig.configurator.get();
        const QString path = dir.filePath(QStringLiteral("generated.pdf"));
        QFile::remove(path);
        const QString project = QStringLiteral("Generated");
        plugin->getMetaDataModel()->setProject(project);
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        plugin->uiEventHappened(E::USER_PRESSED_CREATE_PDF_REPORT, QVariantList { urlOf(path), false });
        if (!QTest::qWaitFor(
                [&] {
                    return statuses(status).contains(MetaModule::REPORT_FINISHED)
                        || statuses(status).contains(MetaModule::REPORT_FAILED);
                },
                3 * installationWaitMs)
            || !statuses(status).contains(MetaModule::REPORT_FINISHED)) {
            return QStringLiteral("the report was not drawn");
        }
        const QString text = pdfText(path);
        if (qEnvironmentVariableIsSet("PELTO_GENERATED_SHOW")) {
            qInfo().noquote() << text;
        }
        return GeneratedInstallation::reportDifferences(text, project).join('\n');
    }

    // Builds the installation on the simulated units, takes it out and back in the given way, and says what differs
    // (empty when nothing does).
    QString roundTrip(const Installation& installation, const QString& way)
    {
        QElapsedTimer took;
        took.start();
        installationWaitMs = installationTimeoutMs(installation.units.size());
        Rig rig;
        rig.simulateUnits(installation.units);
        if (installation.loneAddress != 0) {
            moveLoneUnit(rig, installation.loneAddress);
        }
        if (way.endsWith(QLatin1String("the unit back after the restore ended"))) {
            // The connected unit stays away past the restart's delay, as a slow unit or a loaded machine keeps it.
            rig.unit.setRestartAwayMs(4 * LinkTimings::current().cascadeDelayMs);
        }
        if (way == QLatin1String("unit over USB HID")) {
            rig.server.goAway();
            rig.hid->setPresent(true);
        }
        if (!rig.findUnit() || !rig.load(installationWaitMs)) {
            return QStringLiteral("the generated units were not read");
        }
        Configurator* plugin = rig.configurator.get();
        if (!GeneratedInstallation::apply(*plugin, installation.edits)) {
            return QStringLiteral("a group could not be added");
        }
        // Every way out builds the units' documents first, and building them aligns the groups themselves with
        // their modules' settings (a break-glass unit's failure input joins the group of its open input while its
        // surveillance raises the alarm). An edit aligns them only where it counts timer numbers, so the
        // installation is compared as that first step leaves it: what is written is then what must come back.
        plugin->getCurrentConfigurations(31);
        QStringList before = GeneratedInstallation::canonical();
        if (qEnvironmentVariableIsSet("PELTO_GENERATED_SHOW")) {
            qInfo() << "read and edited after" << took.elapsed() << "ms";
            qInfo().noquote() << installation.describe() << '\n' << before.join('\n');
        }
        if (installation.loneAddress != 0) {
            // What was made is written to the lone unit, which then holds it under its own address (as a unit there
            // does), and read back: every member of it comes back at CAN id 0, its relay outputs among them.
            const QString failed = saveToUnits(plugin);
            if (!failed.isEmpty()) {
                return failed;
            }
            const int address = installation.loneAddress;
            rig.unit.setFile(address, QStringLiteral("meta.txt"),
                GeneratedInstallation::documentAtAddress(rig.unit.file(address, QStringLiteral("meta.txt")), address));
            if (!readBack(plugin, int(installation.units.size()))) {
                return QStringLiteral("the lone unit at CAN address %1 was not read back").arg(address);
            }
        }
        const QString file = dir.filePath(QStringLiteral("generated.Q7"));
        QFile::remove(file);

        if (way == QLatin1String("report")) {
            return reportDifferences(rig);
        }
        if (way == QLatin1String("matrix clicks and a unit deleted")) {
            return GeneratedInstallation::clickAndDeleteDifferences(*plugin).join('\n');
        }
        if (way == QLatin1String("output removals at a full document")) {
            return GeneratedInstallation::removalDifferences(*plugin, file).join('\n');
        }
        if (way == QLatin1String("file")) {
            QSignalSpy saved(plugin, &Configurator::updateControlUnitStatus);
            plugin->saveConfigurationToFile(urlOf(file), false, true);
            if (!statuses(saved).contains(MetaModule::SAVING_TO_FILE_SUCCESS)) {
                return QStringLiteral("the file was not saved");
            }
            QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
            plugin->loadConfigurationFromFile(urlOf(file), true);
            if (!waitForLoaded(status, installationWaitMs)) {
                return QStringLiteral("the file was not loaded");
            }
        } else if (way.startsWith(QLatin1String("unit lost after an edit"))) {
            const QString failed = lostAfterAnEdit(rig, way.endsWith(QLatin1String("refused")), file, before);
            if (!failed.isEmpty()) {
                return failed;
            }
        } else if (way.startsWith(QLatin1String("unit over"))) {
            const QString failed = saveToUnits(plugin);
            if (!failed.isEmpty()) {
                return failed;
            }
            if (!readBack(plugin, int(installation.units.size()))) {
                return QStringLiteral("the units were not read back");
            }
        } else {
            // A backup set of what the program holds, then units that hold something else, restored from it.
            plugin->saveConfigurationToFile(urlOf(file), false, true);
            if (!QFile::exists(file)) {
                return QStringLiteral("the backup was not saved");
            }
            // One unit's backup goes onto the unit on the link: the connected unit is restored alone, under the CAN
            // id the program holds it by (0 for a lone unit).
            const bool alone = way.contains(QLatin1String("connected unit"));
            if (way == QLatin1String("backup, a vent group added, the connected unit restored alone")) {
                // The units hold the installation and one vent group more, numbered among the others; the
                // connected unit alone gets the backup back. The other units' documents keep the vent group.
                QSignalSpy added(plugin, &Configurator::addNewEventGroup);
                plugin->uiEventHappened(E::USER_PRESSED_ADD_NEW_EVENTGROUP, int(EventGroupModel::VENT));
                if (added.isEmpty()) {
                    return QStringLiteral("the vent group was not added");
                }
                plugin->uiEventHappened(E::USER_PRESSED_UPDATE_EVENTGROUP_NAME,
                    QVariantList { added.first().at(1).toInt(), QStringLiteral("Added") });
                plugin->getCurrentConfigurations(31);
                if (installation.units.size() > 1) {
                    before = GeneratedInstallation::canonical();
                }
            }
            const QString failed = alone ? saveToUnits(plugin) : QString();
            if (!failed.isEmpty()) {
                return failed;
            }
            const int connected = rig.unit.ownCanId();
            for (int unit : installation.units.keys()) {
                if (!alone || unit == connected) {
                    rig.unit.setFile(unit, QStringLiteral("meta.txt"), "{}");
                    rig.unit.setFile(unit, QStringLiteral("main.c"), "/* replaced */");
                }
            }
            const int restored = !alone                                                             ? -1
                : ModuleManager::instance()->getAllModules().contains(static_cast<char>(connected)) ? connected
                                                                                                    : 0;
            if (!restore(rig, file, restored)) {
                return QStringLiteral("the restore of %1 failed")
                    .arg(restored < 0 ? QStringLiteral("all units") : QString::number(restored));
            }
            if (!readBack(plugin, int(installation.units.size()))) {
                return QStringLiteral("the units were not read back");
            }
        }
        const QStringList after = GeneratedInstallation::canonical();
        if (qEnvironmentVariableIsSet("PELTO_GENERATED_SHOW")) {
            qInfo() << "round trip" << way << "took" << took.elapsed() << "ms";
        }
        if (after == before) {
            return QString();
        }
        QStringList differences;
        for (const QString& line : before) {
            if (!after.contains(line)) {
                differences << QStringLiteral("- ") + line;
            }
        }
        for (const QString& line : after) {
            if (!before.contains(line)) {
                differences << QStringLiteral("+ ") + line;
            }
        }
        if (differences.isEmpty()) {
            differences << QStringLiteral("the same lines, repeated differently");
        }
        return differences.join('\n');
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        qRegisterMetaType<MetaModule::Status>();
        QVERIFY(dir.isValid());
    }

    void comesBackAsItWent_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("fixed");
        const QList<const char*> ways { "file", "unit over TCP", "unit over USB HID", "backup of all units",
            "backup of the connected unit alone", "backup, a vent group added, the connected unit restored alone",
            "report", "matrix clicks and a unit deleted", "output removals at a full document",
            "unit lost after an edit", "unit lost after an edit, the automatic save refused" };
        for (quint32 seed : seeds()) {
            for (const char* way : ways) {
                QTest::newRow(qPrintable(QStringLiteral("seed %1, %2").arg(seed).arg(QLatin1String(way))))
                    << seed << QString::fromLatin1(way) << QString();
            }
        }
        // Shapes that seeds once gave, kept as they were cut down.
        const QMap<QString, Installation> equal = equalGroupInstallations();
        for (auto shape = equal.cbegin(); shape != equal.cend(); ++shape) {
            for (const char* way : { "file", "unit over TCP", "backup of all units",
                     "backup of all units, the unit back after the restore ended" }) {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(shape.key(), QLatin1String(way))))
                    << 0u << QString::fromLatin1(way) << shape.key();
            }
        }
        const QMap<QString, Installation> kept = fixedInstallations();
        for (auto shape = kept.cbegin(); shape != kept.cend(); ++shape) {
            QTest::newRow(qPrintable(shape.key())) << 0u << QStringLiteral("report") << shape.key();
        }
        for (const char* way : ways) {
            QTest::newRow(qPrintable(QStringLiteral("lone unit at CAN address 2, %1").arg(QLatin1String(way))))
                << 0u << QString::fromLatin1(way) << QStringLiteral("lone");
        }
    }

    void comesBackAsItWent()
    {
        QFETCH(quint32, seed);
        QFETCH(QString, way);
        QFETCH(QString, fixed);
        Installation installation = fixed.isEmpty()     ? GeneratedInstallation::generate(seed, maxUnits())
            : fixed == QLatin1String("lone")            ? loneUnitAtAddress()
            : equalGroupInstallations().contains(fixed) ? equalGroupInstallations().value(fixed)
                                                        : fixedInstallations().value(fixed);
        const QString differences = roundTrip(installation, way);
        if (differences.isEmpty()) {
            return;
        }
        // Cutting down takes a round trip per edit; it stops where its time is up and prints what it has then.
        QElapsedTimer cutting;
        cutting.start();
        const int askedMs = qEnvironmentVariableIntValue("PELTO_GENERATED_SHRINK_MS");
        const qint64 budgetMs = askedMs > 0 ? askedMs : 120000;
        installation.edits = GeneratedInstallation::shrink(installation.edits, [&](const QVector<Edit>& edits) {
            if (cutting.elapsed() > budgetMs) {
                return false;
            }
            Installation smaller = installation;
            smaller.edits = edits;
            return !roundTrip(smaller, way).isEmpty();
        });
        QFAIL(qPrintable(QStringLiteral("%1\nsmallest installation that still fails:\n%2\nits differences:\n%3")
                             .arg(differences, installation.describe(), roundTrip(installation, way))));
    }
};

QTEST_MAIN(tst_GeneratedInstallations)
#include "tst_GeneratedInstallations.moc"
