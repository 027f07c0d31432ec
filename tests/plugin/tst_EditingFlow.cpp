// A user edits an installation through the views and writes it to the simulated units: a new SHEV group with its
// sensors and drives ticked in the matrix, a new vent group with a timed rule and a KNX data point that switches it.
// The files the unit then holds are checked: "meta.txt", "main.c" and "tmr_ev.jsn".
#include "EditingViewRig.h"

#include "link/JsonInterpreter.h"
#include "managers/DataPointManager.h"
#include "managers/ModuleController.h"
#include "model/eventgroups/DataPointContainerModel.h"
#include "model/eventgroups/Vent.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QRegularExpression>

using namespace ConfiguratorTestRig;
using EditingViewRig::harnessUrl;
using EditingViewRig::viewUrl;

namespace {

// Unit 1 with a KNX module (id 4) beside the sensor and drive modules, unit 2 with one drive module; one SHEV group
// on each unit and a vent group on unit 1, as the installation of the plug-in's own tests.
void simulateInstallationWithKnx(Rig& rig)
{
    BatteryPacks packs(nullptr);
    ModuleManager modules(nullptr);
    EventGroupManager groups(nullptr);
    DataPointManager dataPoints(nullptr);
    modules.createModules(1, 2, { Type::MM, Type::PM, Type::CM, Type::SM, Type::DM, Type::DM, Type::IMK });
    modules.createModules(2, 2, { Type::MM, Type::PM, Type::CM, Type::DM });
    const auto module = [&modules](int canId, int moduleId) {
        return modules.getModule(static_cast<char>(canId), static_cast<char>(moduleId));
    };
    auto north = groups.createEventGroup(EventGroupModel::SHEV)->getModel();
    north->setName(QStringLiteral("SHEV north"));
    north->addSensor(module(1, 0)->getSensor(EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN));
    north->addActuator(module(1, 2)->getActuator(EventGroupModel::SHEV, SensorActuator::DRIVE_LINE));
    auto hall = groups.createEventGroup(EventGroupModel::SHEV)->getModel();
    hall->setName(QStringLiteral("SHEV hall"));
    hall->addSensor(module(2, 0)->getSensor(EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN));
    hall->addActuator(module(2, 1)->getActuator(EventGroupModel::SHEV, SensorActuator::DRIVE_LINE));
    auto vent = groups.createEventGroup(EventGroupModel::VENT)->getModel();
    vent->setName(QStringLiteral("Vent office"));
    vent->addSensor(
        module(1, 0)
            ->getSensorsFromType(EventGroupModel::VENT, SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_OPEN)
            .value(0));
    vent->addActuator(module(1, 2)->getActuator(EventGroupModel::VENT, SensorActuator::DRIVE_LINE));

    for (int canId : { 1, 2 }) {
        const char id = static_cast<char>(canId);
        SimUnit simUnit;
        simUnit.canId = canId;
        Configuration document(
            modules.getModules(id), groups.getEventGroupsOfCanId(id), dataPoints.getDataPointsOfCanId(id));
        document.setCanIdsCount(2);
        simUnit.files.insert(QStringLiteral("meta.txt"), JsonInterpreter::fromVariantMap(document.serialize()));
        simUnit.files.insert(
            QStringLiteral("sc.jsn"), ModuleManager::buildCmParamsJson(modules.getModules(id), id, 2, id));
        for (const auto& model : modules.getModules(id)) {
            if (model->getType() == Type::MM) {
                continue;
            }
            SimModule simModule;
            simModule.moduleId = static_cast<quint8>(model->getModuleId());
            simModule.type = model->getType();
            simUnit.modules.insert(simModule.moduleId, simModule);
        }
        rig.unit.setUnit(simUnit);
    }
    rig.unit.setInstallation(1, 2);
    rig.unit.setRestartAwayMs(100);
    DataPointManager::setInstance(nullptr);
    EventGroupManager::setInstance(nullptr);
    ModuleManager::setInstance(nullptr);
    BatteryPacks::setInstance(nullptr);
}

int countOf(const QByteArray& text, const QString& pattern)
{
    int count = 0;
    for (auto m = QRegularExpression(pattern).globalMatch(QString::fromUtf8(text)); m.hasNext(); m.next()) {
        ++count;
    }
    return count;
}

} // namespace

class tst_EditingFlow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Rig> mUnit;
    std::unique_ptr<QmlViewRig> mRig;

    Configurator* plugin() const { return mUnit->configurator.get(); }

    QSharedPointer<EventGroupController> newestGroup(EventGroupModel::Type type, const QSet<int>& before) const
    {
        for (const auto& group : plugin()->getGroupControllersOfType(type)) {
            if (!before.contains(group->getUiId())) {
                return group;
            }
        }
        return {};
    }

    QSet<int> groupIds(EventGroupModel::Type type) const
    {
        QSet<int> ids;
        for (const auto& group : plugin()->getGroupControllersOfType(type)) {
            ids << group->getUiId();
        }
        return ids;
    }

    void typeText(QQuickItem* field, const QString& text)
    {
        field->forceActiveFocus();
        QMetaObject::invokeMethod(field, "selectAll");
        for (const QChar c : text) {
            QTest::keyClick(field->window(), c.toLatin1());
        }
        QTest::keyClick(field->window(), Qt::Key_Return);
    }

    // The user presses "+" in a group tab; the list gets the new row, which the test names as a user would.
    QSharedPointer<EventGroupController> addGroup(QQuickItem* lists, EventGroupModel::Type type, const QString& name)
    {
        const QSet<int> before = groupIds(type);
        lists->setProperty("groupType", int(type));
        plugin()->uiEventHappened(TvEvents::USER_PRESSED_ADD_NEW_EVENTGROUP, int(type));
        if (!QTest::qWaitFor([&]() { return !newestGroup(type, before).isNull(); }, 5000)) {
            return {};
        }
        const auto group = newestGroup(type, before);
        if (!QTest::qWaitFor(
                [&]() { return mRig->find(QStringLiteral("eventGroup_%1").arg(group->getUiId()), lists); }, 5000)) {
            return {};
        }
        QQuickItem* row = mRig->find(QStringLiteral("eventGroup_%1").arg(group->getUiId()), lists);
        mRig->click(mRig->find("groupNameEdit", row));
        typeText(mRig->find("groupNameField", row), name);
        return group;
    }

    // Opens the matrix of a group and ticks cells by their object names, row by row.
    void tick(const QSharedPointer<EventGroupController>& group, const QList<QPair<QString, QString>>& cells)
    {
        QQuickItem* matrix = mRig->find("matrixView");
        matrix->setProperty("eventGroupReceiver",
            QVariantMap { { "uiId", group->getUiId() }, { "groupType", int(group->getModel()->getType()) } });
        // The matrix slides in before its cells can be clicked.
        QTRY_COMPARE(mRig->find("matrix", matrix)->x(), 0.0);
        for (const auto& cell : cells) {
            QTRY_VERIFY2(mRig->find(cell.first, matrix), qPrintable(cell.first));
            QQuickItem* row = mRig->find(cell.first, matrix);
            QQuickItem* box = nullptr;
            // A data point's cell is found by the end of its name among the row's sensor cells.
            for (QQuickItem* item : EditingViewRig::itemsStartingWith(mRig->find("sensorCells", row), QString())) {
                if (cell.second == "dataPoint" && item->objectName().endsWith("dataPoint")) {
                    box = item;
                }
            }
            if (cell.second != "dataPoint") {
                box = mRig->find(cell.second, row);
            }
            QVERIFY2(box, qPrintable(cell.first + " " + cell.second));
            QVERIFY(!box->property("checked").toBool());
            QVERIFY(mRig->click(box));
            QTRY_VERIFY(box->property("checked").toBool());
        }
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        qRegisterMetaType<MetaModule::Status>();
        mUnit = std::make_unique<Rig>();
        useViewTimings();
        simulateInstallationWithKnx(*mUnit);
        QVERIFY(mUnit->findUnit());
        QVERIFY(mUnit->load());
        mRig = std::make_unique<QmlViewRig>(plugin(), QSize(1900, 1000));
    }

    void cleanupTestCase()
    {
        mRig.reset();
        mUnit.reset();
    }

    void editAndWrite()
    {
        QQuickItem* page = mRig->load(harnessUrl("EditingHarness.qml"));
        QVERIFY(page);
        QQuickItem* lists = mRig->find("groupLists");
        const QByteArray mainBefore = mUnit->unit.file(1, "main.c");

        // A SHEV group for the stairwell: the break-glass unit of the control module and both drive lines.
        const auto shev = addGroup(lists, EventGroupModel::SHEV, "Stairwell East");
        QVERIFY(shev);
        QTRY_COMPARE(shev->getModel()->getName(), QStringLiteral("Stairwell East"));
        tick(shev,
            { { "matrixRow_1_0", "breakingGlassUnitCheckBox" }, { "matrixRow_1_2", "driveLineCheckBox" },
                { "matrixRow_1_3", "driveLineCheckBox" } });
        QVERIFY(!shev->getModel()->getSensors().isEmpty());
        QCOMPARE(shev->getModel()->getActuators().size(), 2);
        QVERIFY(mRig->screenshotIfAsked("flow-shev-matrix"));

        // A KNX data point of the KNX module, used for vent groups, listening on group address 5: the unit opened,
        // the KNX module's tile chosen, which shows the version the unit reported, and its data-point tab.
        plugin()->openControlUnit(1);
        QTRY_VERIFY(mRig->find("moduleTile_4"));
        QQuickItem* knxTile = mRig->find("moduleTile_4")->property("tile").value<QQuickItem*>();
        QVERIFY(knxTile);
        // The KNX module is the unit's last: the list is scrolled to it as a user would.
        QVERIFY(QMetaObject::invokeMethod(mRig->find("moduleTileList"), "positionViewAtEnd"));
        QVERIFY(mRig->click(knxTile));
        QTRY_VERIFY(mRig->find("moduleHeader")->isVisible());
        const QString version = ModuleManager::instance()
                                    ->getModuleController(1, 4)
                                    ->getModel()
                                    ->getConfigItem(StandardModuleModel::FIRMWARE_VERSION)
                                    .toString();
        QVERIFY(!version.isEmpty());
        QTRY_VERIFY2(mRig->find("moduleHeader")->property("text").toString().contains("Version " + version),
            qPrintable(mRig->find("moduleHeader")->property("text").toString()));
        QVERIFY(mRig->click("dataPointTab"));
        QQuickItem* dataPoints = mRig->find("dataPointView");
        QTRY_VERIFY(dataPoints->isVisible());
        QVERIFY(mRig->screenshotIfAsked("flow-knx-module"));
        QVERIFY(mRig->click(mRig->find("addDataPoint", dataPoints)));
        QTRY_VERIFY(mRig->find("knxDataPoint", dataPoints));
        QQuickItem* box = mRig->find("knxDataPoint", dataPoints);
        QVERIFY(mRig->click(mRig->find("foldingBoxHeader", box)));
        QTest::qWait(400);
        QVERIFY(mRig->click(mRig->find("knxUseVent", box)));
        QTest::qWait(400);
        QVERIFY(mRig->click(mRig->find("knxInputAdd", box)));
        QTRY_VERIFY(mRig->find("knxInputField_0", box));
        typeText(mRig->find("knxInputField_0", box), "5");
        QSharedPointer<DataPointContainerModel> dataPoint;
        for (const auto& container : DataPointManager::instance()->getDataPointsOfCanId(1)) {
            dataPoint = container;
        }
        QVERIFY(dataPoint);
        QTRY_VERIFY(dataPoint->isVent());
        QTRY_COMPARE(dataPoint->getAddresses().value(0), 5u);
        QVERIFY(mRig->screenshotIfAsked("flow-knx-datapoint"));

        // A vent group for the office wing, switched by the data point, with a rule that closes it: March and Monday
        // clicked away from the new rule's months and days.
        const auto vent = addGroup(lists, EventGroupModel::VENT, "Office West");
        QVERIFY(vent);
        QTRY_COMPARE(vent->getModel()->getName(), QStringLiteral("Office West"));
        tick(vent, { { "matrixRow_1_3", "driveLineCheckBox" }, { "matrixRow_1_4", "dataPoint" } });
        const auto holdsDataPoint = [&]() {
            for (const SharedSensorActuator& sensor : vent->getModel()->getSensors()) {
                if (sensor->uiId() == QString::number(dataPoint->getUiId())) {
                    return true;
                }
            }
            return false;
        };
        QVERIFY(holdsDataPoint());
        QQuickItem* row = mRig->find(QStringLiteral("eventGroup_%1").arg(vent->getUiId()), lists);
        QVERIFY(mRig->click(mRig->find("groupOpenButton", row)));
        QTRY_VERIFY(row->property("isBoxOpen").toBool());
        QTest::qWait(400);
        QVERIFY(mRig->click(mRig->find("groupButton_automation", row)));
        QTRY_VERIFY(mRig->find("addAutomationButton") && mRig->find("addAutomationButton")->isVisible());
        QTRY_VERIFY(mRig->find("addAutomationButton")->isEnabled());
        auto* ventModel = dynamic_cast<Vent*>(vent->getModel().data());
        QVERIFY(ventModel);
        const int rules = ventModel->getRuleCount();
        QVERIFY(mRig->click("addAutomationButton"));
        QTRY_COMPARE(ventModel->getRuleCount(), rules + 1);
        QTRY_VERIFY(mRig->find("automationRule"));
        QQuickItem* rule = mRig->find("automationRule");
        QVERIFY(mRig->click(mRig->find("foldingBoxHeader", rule)));
        QTest::qWait(400);
        QVERIFY(mRig->click(mRig->find("actionClose", rule)));
        const int monthsBefore = rule->property("automationMonths").toInt();
        const int daysBefore = rule->property("automationDays").toInt();
        QVERIFY(mRig->click(mRig->find("month2", rule)));
        QVERIFY(mRig->click(mRig->find("day0", rule)));
        QVERIFY(mRig->screenshotIfAsked("flow-automation"));
        const int row0 = ventModel->getRuleCount() - 1;
        QTRY_COMPARE(ventModel->getRule(row0).getCommand(), 2);
        QCOMPARE(ventModel->getRule(row0).getMonths(), monthsBefore ^ 0x004);
        QCOMPARE(ventModel->getRule(row0).getDays(), daysBefore ^ 0x01);
        QVERIFY(mRig->click("automationCancelButton"));
        // The registries are read anew from the unit after the write; the rule is kept by value.
        const AutomationRule written = ventModel->getRule(row0);

        QVERIFY(holdsDataPoint());
        QCOMPARE(dataPoint->getAddresses().value(0), 5u);
        // Written to the units as the control panel's write button does.
        QSignalSpy status(plugin(), &Configurator::updateControlUnitStatus);
        plugin()->uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariant());
        // The write ends with the unit's restart; its files are then the new ones.
        QTRY_VERIFY_WITH_TIMEOUT(mUnit->unit.file(1, "main.c") != mainBefore, chainTimeoutMs * 2);
        QTRY_VERIFY_WITH_TIMEOUT(!plugin()->getDevice()->isBusy(), chainTimeoutMs);
        for (const QList<QVariant>& s : status) {
            QVERIFY(s.at(1).value<MetaModule::Status>() != MetaModule::SAVING_FAILED);
        }

        const QByteArray meta = mUnit->unit.file(1, "meta.txt");
        QVERIFY(meta.contains("Stairwell East"));
        QVERIFY(meta.contains("Office West"));
        QVERIFY(meta.contains(dataPoint->getName().toUtf8()));
        const QByteArray program = mUnit->unit.file(1, "main.c");
        // Unit 1's program runs its SHEV and vent groups: the ones it had and the new ones.
        QCOMPARE(countOf(program, "char\\* sh_"), 2);
        QCOMPARE(countOf(program, "char\\* ve_"), 2);
        // The KNX module's events now switch a vent group.
        const int knxStart = program.indexOf("void ev_IMK");
        QVERIFY(knxStart >= 0);
        const QByteArray knx = program.mid(knxStart, program.indexOf("void ", knxStart + 5) - knxStart);
        QVERIFY2(knx.contains("eVG("), knx.constData());

        // The rule stands in the timer file as one entry per run of months, at its time and on its days.
        const QJsonArray timers = QJsonDocument::fromJson(mUnit->unit.file(1, "tmr_ev.jsn")).array();
        int months = 0;
        bool found = !timers.isEmpty();
        for (const QJsonValue& timer : timers) {
            const QJsonObject entry = timer.toObject();
            found = found && entry.value("hr").toInt() == written.getHour()
                && entry.value("min").toInt() == written.getMinute()
                && entry.value("wdays").toInt() == written.getDays();
            for (int month = entry.value("fmon").toInt(); month <= entry.value("lmon").toInt(); ++month) {
                months |= 1 << (month - 1);
            }
        }
        found = found && months == written.getMonths();
        QVERIFY2(found, mUnit->unit.file(1, "tmr_ev.jsn").constData());
        QVERIFY2(mRig->warnings().isEmpty(), qPrintable(mRig->warnings().join('\n')));
    }
};

QTEST_MAIN(tst_EditingFlow)
#include "tst_EditingFlow.moc"
