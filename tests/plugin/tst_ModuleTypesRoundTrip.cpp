// Every module type the program has a model of, the CCC among them, in the first, middle and last place of a unit's
// modules, on a unit with and without a power module and on a lone unit at CAN address 0 and 2: read over TCP and
// USB HID, saved to the unit and read back, backed up and restored, saved to a "*.Q7" file and loaded. The same
// modules under the same ids, the same settings and the same group members come back each time, a relay output of
// the control module among the members. A type the program has no model of is refused, naming the unit and the
// type, on every way in: the unit's parameters over both links, and a stored configuration loaded, restored and
// imported. Rows of the unit's module list in other shapes (short, of text, of no list) are read whole, every module
// under its own id, or refuse the unit as the views name it; a read, a restore and a backup so refused end once.
#include "ConfiguratorTestRig.h"
#include "GeneratedInstallation.h"
#include "MemberCounts.h"
#include "SavedFileWaysIn.h"
#include "base/Bytes.h"
#include "base/Clock.h"
#include "base/FileManager.h"
#include "link/UsbHidConnection.h"
#include "plugin/SavedConfigurationFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace ConfiguratorTestRig;

namespace {

using E = TvEvents::UiEvents;

// Every further module type a unit can hold (the control unit and the power module have places of their own).
const QVector<int> knownTypes { Type::CM, Type::SM, Type::DM, Type::DMX, Type::WM, Type::RM6, Type::IMK, Type::IDM,
    Type::KXM, Type::ACVM, Type::ACDM, Type::CCC };

// The further modules turned by `shift`: over all shifts every type stands once first, once in the middle and once
// last.
QVector<int> turned(int shift)
{
    QVector<int> result;
    for (int i = 0; i < knownTypes.size(); ++i) {
        result << knownTypes.at((i + shift) % knownTypes.size());
    }
    return result;
}

QVector<int> unitTypes(bool powerModule, const QVector<int>& further)
{
    QVector<int> types { Type::MM };
    if (powerModule) {
        types << Type::PM;
    }
    return types + further;
}

// What the unit holds as "type:id": the control unit, the power module, the further modules from 0 in their order.
QStringList expectedModules(bool powerModule, const QVector<int>& further)
{
    QStringList modules { "66:66" };
    if (powerModule) {
        modules << "3:65";
    }
    for (int id = 0; id < further.size(); ++id) {
        modules << QStringLiteral("%1:%2").arg(further.at(id)).arg(id);
    }
    return modules;
}

QStringList registered(char canId)
{
    QStringList modules;
    for (const auto& model : ModuleManager::instance()->getModules(canId)) {
        modules << QStringLiteral("%1:%2").arg(int(model->getType())).arg(Bytes::signedByte(model->getModuleId()));
    }
    return modules;
}

// The control module's parameter file as the unit keeps it: one row for each of its further modules, of the module's
// type and its five words (0 where it has none), whatever the program would write of them.
QByteArray unitParameters(const QVector<QSharedPointer<StandardModuleModel>>& modules, int canId)
{
    QJsonObject parameters
        = QJsonDocument::fromJson(ModuleManager::buildCmParamsJson(modules, char(canId), 0, char(canId))).object();
    QJsonArray rows;
    for (const auto& module : modules) {
        if (module->getType() == Type::MM || module->getType() == Type::PM) {
            continue;
        }
        QJsonArray row { int(module->getType()) };
        const QVector<int> words = module->encodeParameterWords();
        for (int i = 0; i < 5; ++i) {
            row.append(words.value(i, 0));
        }
        rows.append(row);
    }
    parameters.insert("modconf", rows);
    return QJsonDocument(parameters).toJson(QJsonDocument::Compact);
}

constexpr int ventRuntime = 77;

// The lone unit at canId (0 or its own address) on the simulated unit: its modules, their default groups, a drive
// module's vent runtime set on every drive module, and a SHEV group of a break-glass unit, the control module's relay
// output and a drive line. Its document names the unit's own address, as a lone unit at that address writes it.
void simulateUnit(Rig& rig, int canId, const QVector<int>& types)
{
    BatteryPacks packs(nullptr);
    ModuleManager modules(nullptr);
    EventGroupManager groups(nullptr);
    DataPointManager dataPoints(nullptr);
    const char id = static_cast<char>(canId);
    modules.createModules(id, 0, types);
    QList<QSharedPointer<EventGroupModel>> defaults = Configuration::createDefaultEventGroups(modules.getModules(id));
    groups.addEventGroups(defaults);
    QSharedPointer<StandardModuleModel> controlModule;
    QSharedPointer<StandardModuleModel> driveModule;
    for (const auto& module : modules.getModules(id)) {
        if (module->getType() == Type::CM) {
            controlModule = module;
        }
        if (module->getSpecificValues().contains(StandardModuleModel::DM_VENT_RUNTIME)) {
            module->setConfigItem(StandardModuleModel::DM_VENT_RUNTIME, ventRuntime, true);
            if (!driveModule) {
                driveModule = module;
            }
        }
    }
    auto shev = groups.createEventGroup(EventGroupModel::SHEV)->getModel();
    shev->setName(QStringLiteral("Relay and drive"));
    shev->addSensor(controlModule->getSensor(EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN));
    const SharedSensorActuator relay = controlModule->getActuator(EventGroupModel::SHEV, SensorActuator::RELAY_ONE);
    [&]() { QVERIFY(relay); }();
    shev->addActuator(relay);
    shev->addActuator(driveModule->getActuator(EventGroupModel::SHEV, SensorActuator::DRIVE_LINE));
    SimUnit unit = simulatedUnit(canId, 0, modules, groups, dataPoints);
    unit.files.insert(QStringLiteral("sc.jsn"), unitParameters(modules.getModules(id), canId));
    rig.unit.setUnit(unit);
    rig.unit.setInstallation(canId, 0);
    rig.unit.setRestartAwayMs(100);
    DataPointManager::setInstance(nullptr);
    EventGroupManager::setInstance(nullptr);
    ModuleManager::setInstance(nullptr);
    BatteryPacks::setInstance(nullptr);
}

// The module types the unit's parameter file lists, in its order.
QVector<int> writtenRowTypes(const SimControlUnit& unit, int canId)
{
    QVector<int> types;
    const QJsonObject parameters = QJsonDocument::fromJson(unit.file(canId, "sc.jsn")).object();
    for (const QJsonValue& row : parameters.value("modconf").toArray()) {
        types << row.toArray().at(0).toInt();
    }
    return types;
}

// The shape of row k: every combination of link, power module and address comes round.
struct Shape
{
    bool usb;
    bool powerModule;
    int address;

    explicit Shape(int k)
        : usb(k % 2 == 1)
        , powerModule((k / 2) % 2 == 0)
        , address((k / 4) % 2 == 0 ? 0 : 2)
    {
    }

    QString describe() const
    {
        return QStringLiteral("%1, %2, lone unit at %3")
            .arg(usb ? "USB HID" : "TCP", powerModule ? "power module" : "no power module")
            .arg(address);
    }
};

// Waits until the device is idle and reads the unit as the load button does; empty once read, else what failed.
QString readAgain(Rig& rig, const QString& after)
{
    Configurator* plugin = rig.configurator.get();
    if (!QTest::qWaitFor([&] { return !plugin->getDevice()->isBusy(); }, 3 * chainTimeoutMs) || !rig.load()) {
        return after + ": not read back";
    }
    return QString();
}

QString difference(const QStringList& before, const QStringList& after, const QString& step)
{
    if (before == after) {
        return QString();
    }
    QStringList lines { step + ":" };
    for (const QString& line : after) {
        if (!before.contains(line)) {
            lines << "  now: " + line;
        }
    }
    for (const QString& line : before) {
        if (!after.contains(line)) {
            lines << "  was: " + line;
        }
    }
    return lines.join('\n');
}

// The unit's parameter file with its module list's row `place` replaced by `row` (or `row` put before it).
void rewriteRow(SimControlUnit& unit, int canId, int place, const QByteArray& row, bool insert)
{
    QJsonObject parameters = QJsonDocument::fromJson(unit.file(canId, "sc.jsn")).object();
    QJsonArray rows = parameters.value("modconf").toArray();
    const QJsonValue value = QJsonDocument::fromJson("[" + row + "]").array().at(0);
    if (insert) {
        rows.insert(place, value);
    } else {
        rows[place] = value;
    }
    parameters.insert("modconf", rows);
    unit.setFile(canId, "sc.jsn", QJsonDocument(parameters).toJson(QJsonDocument::Compact));
}

// Whether any file was written to the unit since its records were cleared.
bool fileWritten(const SimControlUnit& unit)
{
    for (const QByteArray& request : unit.receivedRequests()) {
        if (request.size() >= 2 && quint8(request.at(0)) == 0x29 && quint8(request.at(1)) == 0x3F) {
            return true;
        }
    }
    return false;
}

} // namespace

class tst_ModuleTypesRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Documents carry the time they were written: a fixed clock makes two of them comparable.
        Clock::setSource([]() { return QDateTime(QDate(2026, 3, 1), QTime(10, 30)); });
    }
    void cleanupTestCase() { Clock::setSource({}); }

    // Each row turns the further modules by one, so that every type stands once first, once in the middle and once
    // last; the rows take every link, power module and address in turn.
    void everyKnownType_data()
    {
        QTest::addColumn<int>("shift");
        for (int shift = 0; shift < knownTypes.size(); ++shift) {
            const QVector<int> further = turned(shift);
            QTest::addRow("first %s, middle %s, last %s, %s",
                qPrintable(StandardModuleModel::moduleTypeKey(further.first())),
                qPrintable(StandardModuleModel::moduleTypeKey(further.at(further.size() / 2))),
                qPrintable(StandardModuleModel::moduleTypeKey(further.last())), qPrintable(Shape(shift).describe()))
                << shift;
        }
    }

    void everyKnownType()
    {
        QFETCH(int, shift);
        const Shape shape(shift);
        const QVector<int> further = turned(shift);
        const QStringList expected = expectedModules(shape.powerModule, further);

        Rig rig;
        simulateUnit(rig, shape.address, unitTypes(shape.powerModule, further));
        const QByteArray document = rig.unit.file(shape.address, "meta.txt");
        QCOMPARE(QJsonDocument::fromJson(document).object().value("cId").toInt(), shape.address);
        rig.hid->setPresent(shape.usb);
        QVERIFY(rig.findUnit());
        QCOMPARE(qobject_cast<UsbHidConnection*>(ControllerConnection::shared()) != nullptr, shape.usb);
        Configurator* plugin = rig.configurator.get();

        // Read: the lone unit at CAN id 0, every module under its own id, every group with all its members.
        QString failed = readAgain(rig, "read");
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QCOMPARE(registered(0), expected);
        QCOMPARE(registeredMemberCounts(), memberCounts(document));
        for (const auto& module : ModuleManager::instance()->getModules(0)) {
            if (module->getSpecificValues().contains(StandardModuleModel::DM_VENT_RUNTIME)) {
                QCOMPARE(module->getConfigItem(StandardModuleModel::DM_VENT_RUNTIME).toInt(), ventRuntime);
            }
        }
        bool relayHeld = false;
        for (const auto& group : EventGroupManager::instance()->getEventGroups()) {
            for (const auto& actuator : group->getActuators()) {
                QCOMPARE(int(actuator->canId()), 0);
                relayHeld = relayHeld || actuator->type() == SensorActuator::RELAY_ONE;
            }
        }
        QVERIFY(relayHeld);
        const QStringList read = GeneratedInstallation::canonical();

        // Saved to the unit: a row for every further module, in their order; read back as it was.
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        plugin->uiEventHappened(E::USER_PRESSED_SAVE, QVariantList { false });
        QTRY_VERIFY_WITH_TIMEOUT(texts(messages).contains(QStringLiteral("#EndWritingRAWData"))
                || statuses(status).contains(MetaModule::SAVING_FAILED),
            3 * chainTimeoutMs);
        QVERIFY2(!statuses(status).contains(MetaModule::SAVING_FAILED), qPrintable(texts(messages).join('\n')));
        QCOMPARE(writtenRowTypes(rig.unit, shape.address), further);
        failed = readAgain(rig, "saved");
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QVERIFY2(!texts(messages).contains(
                     QStringLiteral("#The module configuration was changed. All eventgroups are deleted.")),
            qPrintable(texts(messages).join('\n')));
        failed = difference(read, GeneratedInstallation::canonical(), "saved to the unit and read back");
        QVERIFY2(failed.isEmpty(), qPrintable(failed));

        // A backup, restored onto the unit, and read back.
        QTemporaryDir dir;
        const QString backup = QUrl::fromLocalFile(dir.filePath("backup.Q7")).toString();
        plugin->saveConfigurationToFile(backup, false, true);
        QCOMPARE(SavedConfigurationFile::unitIds(FileManager::readSavedMap(backup)), QList<int> { 0 });
        QSignalSpy finished(plugin, &Configurator::finishedRestoreBackup);
        messages.clear();
        plugin->uiEventHappened(E::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG, QVariantList { backup });
        plugin->uiEventHappened(E::USER_PRESSED_RESTORE_BACKUP_ALL, QString());
        QVERIFY(finished.wait(3 * chainTimeoutMs) || !finished.isEmpty());
        QVERIFY2(texts(messages).contains("#EndRestoreBackup"), qPrintable(texts(messages).join('\n')));
        QCOMPARE(writtenRowTypes(rig.unit, shape.address), further);
        failed = readAgain(rig, "restored");
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        failed = difference(read, GeneratedInstallation::canonical(), "restored and read back");
        QVERIFY2(failed.isEmpty(), qPrintable(failed));

        // Saved to a file and loaded.
        const QString saved = QUrl::fromLocalFile(dir.filePath("saved.Q7")).toString();
        plugin->saveConfigurationToFile(saved, false, false);
        status.clear();
        plugin->uiEventHappened(E::USER_PRESSED_LOAD_CONFIGURATION_FROM_FILE, saved);
        QVERIFY(waitForLoaded(status));
        QCOMPARE(registered(0), expected);
        failed = difference(read, GeneratedInstallation::canonical(), "saved to a file and loaded");
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    // A type without a model in the unit's parameters, first, in the middle or last: the read ends naming the unit
    // and the type; no module of the unit is made, least of all a second control unit, and nothing is written. The
    // control unit and the power module have places of their own, never a row: a row of either is refused alike.
    void unknownTypeInTheParameters_data()
    {
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("place");
        int k = 0;
        for (int type : { 0, 9, 13, int(Type::PM), int(Type::MM) }) {
            for (int place : { 0, 1, 2 }) {
                QTest::addRow("type %d %s, %s", type,
                    place == 0       ? "first"
                        : place == 1 ? "in the middle"
                                     : "last",
                    qPrintable(Shape(k).describe()))
                    << k << type << place;
                ++k;
            }
        }
    }

    void unknownTypeInTheParameters()
    {
        QFETCH(int, shift);
        QFETCH(int, type);
        QFETCH(int, place);
        const Shape shape(shift);
        const QVector<int> further { Type::CM, Type::DM, Type::CCC };
        Rig rig;
        simulateUnit(rig, shape.address, unitTypes(shape.powerModule, further));
        QJsonObject parameters = QJsonDocument::fromJson(rig.unit.file(shape.address, "sc.jsn")).object();
        QJsonArray rows = parameters.value("modconf").toArray();
        rows.insert(place == 0 ? 0
                : place == 1   ? rows.size() / 2 + 1
                               : rows.size(),
            QJsonArray { type, 0, 0, 0, 0, 0 });
        parameters.insert("modconf", rows);
        rig.unit.setFile(shape.address, "sc.jsn", QJsonDocument(parameters).toJson(QJsonDocument::Compact));
        rig.hid->setPresent(shape.usb);
        QVERIFY(rig.findUnit());
        Configurator* plugin = rig.configurator.get();
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        rig.unit.clearRecords();
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        plugin->initialize(false);
        const QString refusal = QStringLiteral("#UnitModuleTypeUnknown 0 %1").arg(type);
        QTRY_VERIFY_WITH_TIMEOUT(texts(messages).contains(refusal), chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        QVERIFY(!statuses(status).contains(MetaModule::LOADED));
        QVERIFY(ModuleManager::instance()->getModules(0).isEmpty());
        for (const QByteArray& request : rig.unit.receivedRequests()) {
            QVERIFY2(!(request.size() >= 2 && quint8(request.at(0)) == 0x29 && quint8(request.at(1)) == 0x3F),
                "a file was written to the refused unit");
        }
    }

    // Rows of a unit's module list as another writer may keep them. A row of a type the program has a model of with
    // fewer than five words (the relay row [6,1,0,7] of three words among them) is read with the missing words as
    // 0: after a read, a "Save to unit" and a read back every module stands under its own id, and the unit's list
    // holds every row again. A row that is no list of whole numbers, or names a type without a model, refuses the
    // unit by the type or its entry, named as the views name a lone unit (0): nothing is read, nothing written.
    void malformedModuleListRows_data()
    {
        QTest::addColumn<int>("shift");
        QTest::addColumn<QVector<int>>("further");
        QTest::addColumn<int>("place");
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<bool>("insert");
        QTest::addColumn<QString>("refusal");
        const QVector<int> withRelay { Type::CM, Type::RM6, Type::DM, Type::CCC };
        const QVector<int> plain { Type::CM, Type::DM, Type::CCC };
        int k = 0;
        auto add = [&k](const char* name, const QVector<int>& further, int place, const QByteArray& row, bool insert,
                       const QString& refusal) {
            // Even shapes only: over TCP, with and without a power module, the lone unit at 0 and at 2.
            QTest::addRow("%s, %s", name, qPrintable(Shape(2 * k).describe()))
                << 2 * k << further << place << row << insert << refusal;
            ++k;
        };
        add("relay row of two words [6,0,0]", withRelay, 1, "[6,0,0]", false, QString());
        add("relay row of three words [6,1,0,7]", withRelay, 1, "[6,1,0,7]", false, QString());
        add("CCC type alone [100]", plain, 2, "[100]", false, QString());
        add("control module type alone [22]", plain, 0, "[22]", false, QString());
        add("type as text", withRelay, 1, R"(["6",0,0,0,0,0])", false, "#UnitModuleListEntryUnreadable 0 2");
        add("unknown type of four words [9,0,0,0,0]", plain, 1, "[9,0,0,0,0]", true, "#UnitModuleTypeUnknown 0 9");
        add("row that is no list", plain, 1, "6", true, "#UnitModuleListEntryUnreadable 0 2");
        add("empty row", plain, 3, "[]", true, "#UnitModuleListEntryUnreadable 0 4");
        add("word as text", plain, 1, R"([1,0,"x"])", false, "#UnitModuleListEntryUnreadable 0 2");
    }

    void malformedModuleListRows()
    {
        QFETCH(int, shift);
        QFETCH(QVector<int>, further);
        QFETCH(int, place);
        QFETCH(QByteArray, row);
        QFETCH(bool, insert);
        QFETCH(QString, refusal);
        const Shape shape(shift);
        Rig rig;
        simulateUnit(rig, shape.address, unitTypes(shape.powerModule, further));
        rewriteRow(rig.unit, shape.address, place, row, insert);
        QVERIFY(rig.findUnit());
        Configurator* plugin = rig.configurator.get();
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        rig.unit.clearRecords();
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QSignalSpy shown(plugin, &Configurator::messageSend);
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        const QString changed = QStringLiteral("#The module configuration was changed. All eventgroups are deleted.");

        if (!refusal.isEmpty()) {
            plugin->initialize(false);
            QTRY_VERIFY_WITH_TIMEOUT(texts(shown).contains(refusal), chainTimeoutMs);
            QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
            QCOMPARE(texts(shown), QStringList { refusal });
            QCOMPARE(statuses(status).count(MetaModule::SAVING_FAILED), 1);
            QVERIFY(!statuses(status).contains(MetaModule::LOADED));
            QVERIFY(ModuleManager::instance()->getModules(0).isEmpty());
            QVERIFY2(!fileWritten(rig.unit), "a file was written to the refused unit");
            return;
        }

        // Read: every module under its own id, the modules after the short row too.
        const QStringList expected = expectedModules(shape.powerModule, further);
        QString failed = readAgain(rig, "read");
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QCOMPARE(registered(0), expected);
        QVERIFY2(!texts(messages).contains(changed), qPrintable(texts(messages).join('\n')));
        const QStringList read = GeneratedInstallation::canonical();

        // Saved to the unit: a row for every module again, each of five words; read back as it was.
        plugin->uiEventHappened(E::USER_PRESSED_SAVE, QVariantList { false });
        QTRY_VERIFY_WITH_TIMEOUT(texts(messages).contains(QStringLiteral("#EndWritingRAWData"))
                || statuses(status).contains(MetaModule::SAVING_FAILED),
            3 * chainTimeoutMs);
        QVERIFY2(!statuses(status).contains(MetaModule::SAVING_FAILED), qPrintable(texts(messages).join('\n')));
        QCOMPARE(writtenRowTypes(rig.unit, shape.address), further);
        failed = readAgain(rig, "saved");
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QCOMPARE(registered(0), expected);
        QVERIFY2(!texts(messages).contains(changed), qPrintable(texts(messages).join('\n')));
        failed = difference(read, GeneratedInstallation::canonical(), "saved to the unit and read back");
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    // A unit refused for its module list is named by the number the views give it: its own address in an
    // installation (the connected unit's parameters are asked for as CAN id 0, yet it is shown as its address),
    // 0 when it is alone, whatever its address.
    void refusalNamesTheUnitAsTheViewsDo_data()
    {
        QTest::addColumn<QVector<int>>("addresses");
        QTest::addColumn<int>("refused");
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("connected unit of an installation")
            << QVector<int> { 1, 2 } << 1 << QByteArray("[9,0,0,0,0,0]") << "#UnitModuleTypeUnknown 1 9";
        QTest::newRow("connected unit of an installation, a row without a type")
            << QVector<int> { 1, 2 } << 1 << QByteArray("[]") << "#UnitModuleListEntryUnreadable 1 2";
        QTest::newRow("second unit of an installation")
            << QVector<int> { 1, 2 } << 2 << QByteArray("[9,0,0,0,0,0]") << "#UnitModuleTypeUnknown 2 9";
        QTest::newRow("lone unit at its own address 2")
            << QVector<int> { 2 } << 2 << QByteArray("[9,0,0,0,0,0]") << "#UnitModuleTypeUnknown 0 9";
    }

    void refusalNamesTheUnitAsTheViewsDo()
    {
        QFETCH(QVector<int>, addresses);
        QFETCH(int, refused);
        QFETCH(QByteArray, row);
        QFETCH(QString, refusal);
        Rig rig;
        if (addresses.size() == 1) {
            simulateUnit(rig, addresses.first(), { Type::MM, Type::PM, Type::CM, Type::DM });
        } else {
            QMap<int, QVector<int>> units;
            for (int address : addresses) {
                units.insert(address, { Type::MM, Type::PM, Type::CM, Type::DM });
            }
            rig.simulateUnits(units);
        }
        rewriteRow(rig.unit, refused, 1, row, true);
        QVERIFY(rig.findUnit());
        Configurator* plugin = rig.configurator.get();
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QSignalSpy shown(plugin, &Configurator::messageSend);
        plugin->initialize(false);
        QTRY_VERIFY_WITH_TIMEOUT(!texts(shown).isEmpty(), chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        QCOMPARE(texts(shown), QStringList { refusal });
        QCOMPARE(texts(messages).count(refusal), 1);
    }

    // "Create backup" reads the units again first: a unit refused for its module list ends it once, as failed, with
    // the refusal, and no file is written that would hold the unit without that module.
    void backupOfARefusedUnit()
    {
        Rig rig;
        simulateUnit(rig, 0, { Type::MM, Type::PM, Type::CM, Type::DM });
        rewriteRow(rig.unit, 0, 1, "[1,0,0.5]", false);
        QVERIFY(rig.findUnit());
        Configurator* plugin = rig.configurator.get();
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        QSignalSpy shown(plugin, &Configurator::messageSend);
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        QTemporaryDir dir;
        const QString backup = dir.filePath("backup.Q7");
        plugin->saveConfigurationToFile(QUrl::fromLocalFile(backup).toString(), true, true);
        QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::SAVING_FAILED), chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        QCOMPARE(statuses(status).count(MetaModule::SAVING_FAILED), 1);
        QCOMPARE(texts(shown), QStringList { QStringLiteral("#UnitModuleListEntryUnreadable 0 2") });
        QVERIFY(!QFile::exists(backup));
    }

    // A restore onto a unit whose module list holds a type without a model ends once, as failed, with that reason:
    // one failed status, the refusal shown, no word of parameters that could not be read, and nothing written.
    void restoreRefusedByAnUnknownType_data()
    {
        QTest::addColumn<bool>("allUnits");
        QTest::newRow("restore of all units") << true;
        QTest::newRow("restore of one unit") << false;
    }

    void restoreRefusedByAnUnknownType()
    {
        QFETCH(bool, allUnits);
        Rig rig;
        simulateUnit(rig, 0, { Type::MM, Type::PM, Type::CM, Type::DM });
        QVERIFY(rig.findUnit());
        Configurator* plugin = rig.configurator.get();
        QString failed = readAgain(rig, "read");
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QTemporaryDir dir;
        const QString backup = QUrl::fromLocalFile(dir.filePath("backup.Q7")).toString();
        plugin->saveConfigurationToFile(backup, false, true);
        QCOMPARE(SavedConfigurationFile::unitIds(FileManager::readSavedMap(backup)), QList<int> { 0 });
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        rewriteRow(rig.unit, 0, 1, "[9,0,0,0,0,0]", true);
        rig.unit.clearRecords();

        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QSignalSpy shown(plugin, &Configurator::messageSend);
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        QSignalSpy notRead(plugin, &Configurator::cmParamsNotAvailable);
        plugin->uiEventHappened(E::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG, QVariantList { backup });
        plugin->uiEventHappened(allUnits ? E::USER_PRESSED_RESTORE_BACKUP_ALL : E::USER_PRESSED_RESTORE_BACKUP,
            allUnits ? QVariant(QString()) : QVariant(0));
        QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::SAVING_FAILED), chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        const QString refusal = QStringLiteral("#UnitModuleTypeUnknown 0 9");
        QCOMPARE(statuses(status).count(MetaModule::SAVING_FAILED), 1);
        QVERIFY(!statuses(status).contains(MetaModule::LOADED));
        QVERIFY(!statuses(status).contains(MetaModule::SAVED));
        QCOMPARE(texts(shown), QStringList { refusal });
        QVERIFY(notRead.isEmpty());
        QVERIFY2(!texts(messages).join('\n').contains(QStringLiteral("#The backup was not restored")),
            qPrintable(texts(messages).join('\n')));
        QVERIFY2(!fileWritten(rig.unit), "a file was written to the refused unit");
    }

    // The second unit of an installation holds a type without a model, read after the first was read in full
    // (the second read of an installation, or the first): the read ends naming that unit and type, and a "Save to
    // unit" then writes nothing to any unit of the installation: without the refused unit the installation the
    // program holds is not the installation, and its write would tell the first unit it is alone.
    void unknownTypeInASecondUnit_data()
    {
        QTest::addColumn<bool>("readBefore");
        QTest::newRow("first read") << false;
        QTest::newRow("read again") << true;
    }

    void unknownTypeInASecondUnit()
    {
        QFETCH(bool, readBefore);
        Rig rig;
        rig.simulateUnits({ { 1, { Type::MM, Type::PM, Type::CM, Type::DM } },
            { 2, { Type::MM, Type::PM, Type::CM, Type::CCC, Type::DM } } });
        QVERIFY(rig.findUnit());
        Configurator* plugin = rig.configurator.get();
        if (readBefore) {
            QVERIFY(rig.load());
        }
        QJsonObject parameters = QJsonDocument::fromJson(rig.unit.file(2, "sc.jsn")).object();
        QJsonArray rows = parameters.value("modconf").toArray();
        rows.insert(1, QJsonArray { 9, 0, 0, 0, 0, 0 });
        parameters.insert("modconf", rows);
        rig.unit.setFile(2, "sc.jsn", QJsonDocument(parameters).toJson(QJsonDocument::Compact));
        const QByteArray firstParameters = rig.unit.file(1, "sc.jsn");
        const QByteArray firstDocument = rig.unit.file(1, "meta.txt");
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        plugin->initialize(false);
        QTRY_VERIFY_WITH_TIMEOUT(
            texts(messages).contains(QStringLiteral("#UnitModuleTypeUnknown 2 9")), chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        QVERIFY(!statuses(status).contains(MetaModule::LOADED));
        QVERIFY(ModuleManager::instance()->getModules(2).isEmpty());

        rig.unit.clearRecords();
        messages.clear();
        plugin->uiEventHappened(E::USER_PRESSED_SAVE, QVariantList { false });
        QTRY_VERIFY_WITH_TIMEOUT(texts(messages).contains(QStringLiteral("#EndWritingRAWData"))
                || texts(messages).contains(QStringLiteral("#WritingConfigurationFailed")),
            3 * chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), 3 * chainTimeoutMs);
        QVERIFY2(
            !texts(messages).contains(QStringLiteral("#EndWritingRAWData")), qPrintable(texts(messages).join('\n')));
        QCOMPARE(rig.unit.file(1, "sc.jsn"), firstParameters);
        QCOMPARE(rig.unit.file(1, "meta.txt"), firstDocument);
    }

    // The same in a stored configuration: loaded, restored or imported, the unit is refused by its entry and type.
    void unknownTypeInAStoredConfiguration_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("place");
        for (int way : { 0, 1, 2 }) {
            for (int type : { 0, 9, 13 }) {
                for (int place : { 0, 1, 2 }) {
                    QTest::addRow("%s, type %d %s",
                        way == 0       ? "load"
                            : way == 1 ? "restore"
                                       : "import",
                        type,
                        place == 0       ? "first"
                            : place == 1 ? "in the middle"
                                         : "last")
                        << way << type << place;
                }
            }
        }
    }

    void unknownTypeInAStoredConfiguration()
    {
        QFETCH(int, way);
        QFETCH(int, type);
        QFETCH(int, place);
        std::unique_ptr<Rig> rig;
        QTemporaryDir dir;
        const QString path = dir.filePath("crafted.Q7");
        QVariantMap file = SavedFileWaysIn::savedTwoUnits(rig, path);
        const int unit = 1;
        QVariantMap unitMap = SavedConfigurationFile::unitMap(file, unit);
        // The further modules after the control unit and the power module, the unknown one among them, numbered
        // in their order as the program numbers them.
        QVariantList entries = unitMap.value("moduleModels").toList();
        QVariantList further = entries.mid(2);
        QVariantMap unknown = further.first().toMap();
        unknown.insert("type", type);
        unknown.insert("specVal", QVariantMap());
        further.insert(place == 0 ? 0 : place == 1 ? 1 : further.size(), unknown);
        for (int id = 0; id < further.size(); ++id) {
            QVariantMap entry = further.at(id).toMap();
            entry.insert("id", id);
            further[id] = entry;
        }
        entries = entries.mid(0, 2) + further;
        unitMap.insert("moduleModels", entries);
        unitMap.insert("eventGroupModels", QVariantList());
        file.insert(SavedConfigurationFile::unitKey(unit), unitMap);
        const int entry = 2 + (place == 0 ? 0 : place == 1 ? 1 : further.size() - 1) + 1;
        bool wentOn = true;
        const QStringList shown = SavedFileWaysIn::handFile(rig, SavedFileWaysIn::FileWay(way), path, file, wentOn);
        const QString refusal
            = QStringLiteral("#UnitConfigurationModuleTypeUnknown %1 %2 %3").arg(unit).arg(entry).arg(type);
        QVERIFY2(shown.join('\n').contains(refusal), qPrintable(shown.join('\n')));
        QVERIFY(!wentOn);
    }
};

QTEST_GUILESS_MAIN(tst_ModuleTypesRoundTrip)
#include "tst_ModuleTypesRoundTrip.moc"
