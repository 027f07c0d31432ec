#include "ModuleFormPage.h"
#include "UnitDocumentFill.h"
#include "managers/ConfigurationCheckService.h"
#include "managers/EventGroupManager.h"

#include <QtTest>
#include <algorithm>
#include <atomic>

using M = StandardModuleModel;

namespace {

// The plug-in as far as the module views use it: its device actions, recorded, and the signals the forms follow.
class ActionRecorder : public QObject
{
    Q_OBJECT

public:
    QStringList calls;

    Q_INVOKABLE void updateFirmware(int canId, int moduleId)
    {
        calls << QStringLiteral("updateFirmware %1 %2").arg(canId).arg(moduleId);
    }
    Q_INVOKABLE void wink(int canId, int moduleId) { calls << QStringLiteral("wink %1 %2").arg(canId).arg(moduleId); }
    Q_INVOKABLE void triggerAction(int canId, int moduleId, int action)
    {
        calls << QStringLiteral("triggerAction %1 %2 %3").arg(canId).arg(moduleId).arg(action);
    }
    Q_INVOKABLE void triggerSensor(int canId, int moduleId, int sensorType)
    {
        calls << QStringLiteral("triggerSensor %1 %2 %3").arg(canId).arg(moduleId).arg(sensorType);
    }

signals:
    void sendLog(QString log, int canId);
    void fileDeleted(QString fileName, bool isOk);
    void closeLiveDataBox();
    void enableModuleActions();
};

} // namespace

// The module configuration view picks the form for each module type; the forms' device actions reach the plug-in
// for the module shown, and the forms follow the plug-in's signals.
class tst_ModuleFormActions : public QObject
{
    Q_OBJECT

private slots:
    // The forms' device actions reach the plug-in for the shown module; the unit's log, the live-data box and the
    // drive-line teaching follow the plug-in's signals.
    void deviceActionsAndPluginSignals()
    {
        ActionRecorder plugin;
        ModuleFormPage page(&plugin);
        QVERIFY(page.open(M::CM));
        const QString ids = QStringLiteral("0 %1").arg(int(page.controller->getModuleId()));
        QVERIFY(plugin.calls.contains("updateFirmware " + ids));
        plugin.calls.clear();
        QVERIFY(page.click(page.rig.find("wink", page.form)));
        QVERIFY(page.click(page.rig.find("resetRelays", page.form)));
        QCOMPARE(plugin.calls, QStringList({ "wink " + ids, "triggerAction " + ids + " 7" }));

        QQuickItem* log = page.rig.find("unitLogText", page.form);
        emit plugin.sendLog(QStringLiteral("<b>12:00 F3</b>"), 0);
        QCOMPARE(log->property("text").toString(), QStringLiteral("<b>12:00 F3</b>"));
        QCOMPARE(log->property("textFormat").toInt(), int(Qt::PlainText));
        emit plugin.sendLog(QStringLiteral("another unit"), 5);
        QCOMPARE(log->property("text").toString(), QStringLiteral("<b>12:00 F3</b>"));
        emit plugin.fileDeleted(QStringLiteral("passwd.txt"), true);
        QCOMPARE(log->property("text").toString(), QStringLiteral("<b>12:00 F3</b>"));
        emit plugin.fileDeleted(QStringLiteral("log.bin"), true);
        QCOMPARE(log->property("text").toString(), QString());

        QQuickItem* live = page.rig.find("liveValues", page.form);
        QVERIFY(live->property("isBoxOpen").toBool());
        emit plugin.closeLiveDataBox();
        QVERIFY(!live->property("isBoxOpen").toBool());

        // A virtual unit has no device to act on.
        page.form->setProperty("isVirtualUnit", true);
        QVERIFY(!page.rig.find("wink", page.form)->isEnabled());
        QVERIFY(!page.rig.find("resetRelays", page.form)->isEnabled());
        QVERIFY2(page.rig.warnings().isEmpty(), qPrintable(page.rig.warnings().join('\n')));
    }

    // The forms of modules with alarm or weather inputs offer a test of each: a click hands the shown module and the
    // input's sensor type to the plug-in. Other forms offer none, and a virtual unit has no device to test.
    void inputTestsOfEachForm_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("sensorTypes");
        using S = SensorActuator::Type;
        const QList<int> alarmInputs { S::SMOKE_DETECTOR_ONE, S::SMOKE_DETECTOR_TWO, S::BREAKING_GLASS_UNIT_OPEN };
        QTest::newRow("control module") << int(M::CM) << alarmInputs;
        QTest::newRow("sensor module") << int(M::SM) << alarmInputs;
        QTest::newRow("weather module") << int(M::WM) << QList<int> { S::RAIN, S::WIND1 };
        for (int type : { M::PM, M::DM, M::IDM, M::RM6, M::IMK, M::KXM }) {
            QTest::newRow(QMetaEnum::fromType<M::ModuleType>().valueToKey(type)) << type << QList<int>();
        }
    }

    void inputTestsOfEachForm()
    {
        QFETCH(int, type);
        QFETCH(QList<int>, sensorTypes);
        ActionRecorder plugin;
        ModuleFormPage page(&plugin);
        QVERIFY(page.open(type));
        // Every sensor type code there is, in the order the form offers them.
        QList<QPair<double, int>> shown;
        for (int sensorType = 0; sensorType <= SensorActuator::RELAY_SIX; ++sensorType) {
            QQuickItem* button = page.rig.find(QStringLiteral("triggerSensor_%1").arg(sensorType), page.form);
            if (button && button->isVisible()) {
                const QPointF at = button->mapToScene(QPointF(0, 0));
                shown << qMakePair(at.y() * 100000 + at.x(), sensorType);
            }
        }
        std::sort(shown.begin(), shown.end());
        QList<int> offered;
        for (const auto& button : shown) {
            offered << button.second;
        }
        QCOMPARE(offered, sensorTypes);
        QStringList expected;
        plugin.calls.clear();
        for (int sensorType : sensorTypes) {
            QVERIFY(page.click(page.rig.find(QStringLiteral("triggerSensor_%1").arg(sensorType), page.form)));
            expected
                << QStringLiteral("triggerSensor 0 %1 %2").arg(int(page.controller->getModuleId())).arg(sensorType);
        }
        QCOMPARE(plugin.calls, expected);

        page.form->setProperty("isVirtualUnit", true);
        QQuickItem* tests = page.rig.find("sensorTests", page.form);
        QVERIFY(!tests || !tests->isVisible());
        if (tests) {
            plugin.calls.clear();
            QMetaObject::invokeMethod(page.form, "triggerSensor", Q_ARG(QVariant, sensorTypes.value(0)));
            QCOMPARE(plugin.calls, QStringList());
        }
        QVERIFY2(page.rig.warnings().isEmpty(), qPrintable(page.rig.warnings().join('\n')));
    }

    void teachingBlocksUntilTheUnitIsDone()
    {
        ActionRecorder plugin;
        ModuleFormPage page(&plugin);
        QVERIFY(page.open(M::IDM));
        QQuickItem* teach = page.rig.find("teachDriveLine", page.form);
        QVERIFY(teach->isEnabled());
        plugin.calls.clear();
        QVERIFY(page.click(teach));
        QCOMPARE(plugin.calls,
            QStringList({ QStringLiteral("triggerAction 0 %1 5").arg(int(page.controller->getModuleId())) }));
        QVERIFY(!teach->isEnabled());
        emit plugin.enableModuleActions();
        QVERIFY(teach->isEnabled());
        QVERIFY2(page.rig.warnings().isEmpty(), qPrintable(page.rig.warnings().join('\n')));
    }

    // A setting that would take the unit's program past the timer numbers its runtime carries stays as it was, and
    // the form shows the value kept, also when the user makes the same choice again. The count stands in for the
    // program generator: it finds unit 0 beyond the limit while the module holds the refused value.
    void refusedSettingShowsTheValueKept_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QVariant>("refused");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("kept");
        QTest::newRow("choice") << int(M::CM_BREAK_GLASS_UNIT_EMG_OPEN_SURVEILLANCE)
                                << QStringLiteral("choose:%1").arg(int(M::SHOW_FAILURE_AND_TRIGGER_SHEV))
                                << QVariant(int(M::SHOW_FAILURE_AND_TRIGGER_SHEV)) << "currentValue"
                                << QVariant(int(M::SHOW_FAILURE));
        QTest::newRow("switch") << int(M::CM_EMG_CLOSE_DEADMAN) << "click" << QVariant(true) << "checked"
                                << QVariant(false);
    }

    void refusedSettingShowsTheValueKept()
    {
        QFETCH(int, item);
        QFETCH(QString, action);
        QFETCH(QVariant, refused);
        QFETCH(QString, property);
        QFETCH(QVariant, kept);
        ActionRecorder plugin;
        ModuleFormPage page(&plugin);
        QVERIFY(page.open(M::CM));
        const auto module = page.controller->getModel();
        const auto setting = static_cast<M::ConfigItems>(item);
        QCOMPARE(module->getConfigItem(setting), kept);
        ConfigurationCheckService checks(nullptr);
        std::atomic<int> counts { 0 };
        checks.setTimerNumberCounter([module, setting, refused, &counts](const QVector<char>&) {
            ++counts;
            QVector<ConfigurationCheckService::TimerNumbers> beyond;
            if (module->getConfigItem(setting) == refused) {
                beyond.append({ 0, 0, 129, QStringLiteral("#TimerNumbersBeyondLimit 0 0 129 128") });
            }
            return beyond;
        });
        QQuickItem* target = page.control(item);
        QVERIFY(target);
        for (int attempt = 1; attempt <= 2; ++attempt) {
            const int before = counts;
            QVERIFY(page.act(item, action));
            QTRY_VERIFY(counts >= before + 2);
            // The value kept comes back to the form after the count.
            QTRY_VERIFY2(target->property(property.toLatin1()) == kept,
                qPrintable(QStringLiteral("attempt %1 shows %2")
                               .arg(attempt)
                               .arg(target->property(property.toLatin1()).toString())));
            QCOMPARE(module->getConfigItem(setting), kept);
        }
        checks.setTimerNumberCounter({});
        QVERIFY2(page.rig.warnings().isEmpty(), qPrintable(page.rig.warnings().join('\n')));
    }

    // A stroke unticked in the intelligent drive module's form leaves its groups and the module. Its group's only
    // other member is a relay of unit 1: where unit 1's document keeps no group more, taking the stroke's input out
    // is refused, the form shows the stroke kept and the user reads why.
    void strokeUntickedLeavesItsGroups_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("unit 1 with room") << false;
        QTest::newRow("unit 1 full") << true;
    }

    void strokeUntickedLeavesItsGroups()
    {
        QFETCH(bool, full);
        ActionRecorder plugin;
        ModuleFormPage page(&plugin);
        EventGroupManager groups(nullptr);
        page.fixture.modules->createModules(1, 1, { M::MM, M::CM, M::RM6 });
        const auto idm = page.fixture.controllerOf(M::IDM)->getModel();
        QVERIFY(idm);
        idm->setConfigItem(M::IDM_STROKE_TWO, 40, true);
        const SharedSensorActuator input
            = idm->getSensor(EventGroupModel::NOTIFICATION, SensorActuator::STROKE_INPUT_TWO);
        QVERIFY(input);
        const auto group = groups.createEventGroup(EventGroupModel::NOTIFICATION)->getModel();
        QVERIFY(group->addSensor(input));
        QSharedPointer<StandardModuleModel> relays;
        for (const auto& module : page.fixture.modules->getModules(1)) {
            relays = module->getType() == M::RM6 ? module : relays;
        }
        QVERIFY(group->addActuator(
            relays->getActuatorsFromTypes(EventGroupModel::NOTIFICATION, { SensorActuator::RELAY_ONE }).value(0)));
        if (full) {
            fillDocumentOf(1,
                page.fixture.modules->getModule(1, 0)->getSensor(
                    EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN));
        }
        QVERIFY(page.open(M::IDM));
        QQuickItem* stroke = page.control(M::IDM_STROKE_TWO);
        QVERIFY(stroke);
        QQuickItem* used = page.rig.find("used", stroke);
        QVERIFY(used->property("checked").toBool());

        QSignalSpy messages(&groups, &EventGroupManager::newStatusMessage);
        QVERIFY(page.act(M::IDM_STROKE_TWO, "used"));
        if (full) {
            QTRY_VERIFY(!messages.isEmpty());
            // The form's engine has the catalogue loaded: the refusal in words, with unit 1 and its counts.
            const QString refusal = messages.last().at(0).toString();
            QVERIFY2(
                refusal.contains(" 1") && refusal.contains("4097") && refusal.contains("4096"), qPrintable(refusal));
            QTRY_COMPARE(stroke->property("stroke").toInt(), 40);
            QVERIFY(used->property("checked").toBool());
            QCOMPARE(idm->getConfigItem(M::IDM_STROKE_TWO), QVariant(40));
            QVERIFY(group->containsSensor(input));
            QVERIFY(idm->containsSensorOfType(SensorActuator::STROKE_INPUT_TWO));
        } else {
            QTRY_COMPARE(idm->getConfigItem(M::IDM_STROKE_TWO), QVariant(-1));
            QVERIFY(!used->property("checked").toBool());
            QVERIFY(group->getSensors().isEmpty());
            QCOMPARE(group->getActuators().size(), 1);
            QVERIFY(!idm->containsSensorOfType(SensorActuator::STROKE_INPUT_TWO));
            QVERIFY(messages.isEmpty());
        }
        QVERIFY2(page.rig.warnings().isEmpty(), qPrintable(page.rig.warnings().join('\n')));
    }

    // setContent loads one form per family, close unloads it; a type without a form loads none.
    void setContentChoosesTheFormByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("form");
        QTest::newRow("PM") << int(M::PM) << "PowerModuleConfiguration";
        QTest::newRow("CM") << int(M::CM) << "SensorModuleConfiguration";
        QTest::newRow("SM") << int(M::SM) << "SensorModuleConfiguration";
        QTest::newRow("DM") << int(M::DM) << "DriveModuleConfiguration";
        QTest::newRow("DMX") << int(M::DMX) << "DriveModuleConfiguration";
        QTest::newRow("ACDM") << int(M::ACDM) << "DriveModuleConfiguration";
        QTest::newRow("ACVM") << int(M::ACVM) << "DriveModuleConfiguration";
        QTest::newRow("IDM") << int(M::IDM) << "IntelligentDriveModuleConfiguration";
        QTest::newRow("IMK") << int(M::IMK) << "KnxModuleConfiguration";
        QTest::newRow("RM6") << int(M::RM6) << "RelayModuleConfiguration";
        QTest::newRow("WM") << int(M::WM) << "WeatherModuleConfiguration";
        QTest::newRow("KXM") << int(M::KXM) << "KantrixModuleConfiguration";
        QTest::newRow("CCC") << int(M::CCC) << "";
    }

    void setContentChoosesTheFormByType()
    {
        QFETCH(int, type);
        QFETCH(QString, form);
        QmlViewRig rig(nullptr);
        QQuickItem* view
            = rig.load(QStringLiteral("qrc:/Assets/Plugins/KLV5200plus/Configurations/ModuleConfigurationView.qml"));
        QVERIFY(view);
        QVERIFY(QMetaObject::invokeMethod(view, "setContent", Q_ARG(QVariant, type)));
        auto* selected = view->property("selectedItem").value<QQuickItem*>();
        QCOMPARE(selected ? QString(selected->metaObject()->className()).section("_QML", 0, 0) : QString(), form);
        if (selected) {
            QCOMPARE(selected->property("moduleType").toInt(), type);
            QVERIFY(QMetaObject::invokeMethod(view, "resetLiveLables"));
            QVERIFY(QMetaObject::invokeMethod(view, "closeInputs"));
        }
        QVERIFY(QMetaObject::invokeMethod(view, "close"));
        QVERIFY(!view->property("selectedItem").value<QQuickItem*>());
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }
};

QTEST_MAIN(tst_ModuleFormActions)
#include "tst_ModuleFormActions.moc"
