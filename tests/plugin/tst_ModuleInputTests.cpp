// The input tests of the module forms through the real plug-in controller: a click on an input's test button in
// the module page of a found unit sends the unit a pulse of that input's event.
#include "ConfiguratorTestRig.h"
#include "QmlViewRig.h"
#include "managers/ModuleController.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>

using namespace ConfiguratorTestRig;

namespace {

QByteArray be32(quint32 value)
{
    QByteArray bytes;
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.append(static_cast<char>((value >> shift) & 0xFF));
    }
    return bytes;
}

// The trigger-event request: command, CAN id, 0, module id, the input's event mask and the state (the mask while
// the input is on, 0 when it is off again).
QByteArray triggerEvent(int canId, int moduleId, quint32 mask, bool on)
{
    return QByteArray("\xF1\x09", 2) + char(canId) + char(0) + char(moduleId) + be32(mask) + be32(on ? mask : 0);
}

} // namespace

class tst_ModuleInputTests : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Rig> sim;

    // The module list of a unit as the main view fills it.
    QObject* moduleModel(QmlViewRig& rig, int canId, const QList<int>& moduleIds)
    {
        QQmlComponent component(static_cast<QQmlEngine*>(rig.engine()));
        component.setData("import QtQml.Models 2.12\nListModel { function add(row) { append(row) } }", QUrl());
        QObject* model = component.create(rig.context());
        if (!model) {
            return nullptr;
        }
        model->setParent(&rig);
        for (int moduleId : moduleIds) {
            const auto controller = ModuleManager::instance()->getModuleController(char(canId), char(moduleId));
            if (!controller) {
                return nullptr;
            }
            QVariantMap row { { "canId", canId }, { "type", int(controller->getModel()->getType()) },
                { "id", controller->getUiId() }, { "moduleId", moduleId } };
            QMetaObject::invokeMethod(model, "add", Q_ARG(QVariant, row));
        }
        return model;
    }

    QList<QByteArray> triggerRequests() const
    {
        QList<QByteArray> found;
        for (const QByteArray& request : sim->unit.receivedRequests()) {
            if (request.startsWith(QByteArray("\xF1\x09", 2))) {
                found << request;
            }
        }
        return found;
    }

    // The trigger requests with a request the link sent again right away counted once: when an answer comes later
    // than the read time-out (a busy machine), the link sends the same request again, which sets the same state.
    QList<QByteArray> distinctTriggerRequests() const
    {
        QList<QByteArray> found;
        for (const QByteArray& request : triggerRequests()) {
            if (found.isEmpty() || found.last() != request) {
                found << request;
            }
        }
        return found;
    }

private slots:
    void cleanup() { sim.reset(); }

    // The event masks are those the unit's program uses for the inputs.
    void buttonSendsAPulseOfTheInput_data()
    {
        QTest::addColumn<int>("moduleId");
        QTest::addColumn<int>("sensorType");
        QTest::addColumn<quint32>("mask");
        QTest::newRow("control module, smoke detector line 1") << 0 << int(SensorActuator::SMOKE_DETECTOR_ONE) << 32u;
        QTest::newRow("control module, break-glass open") << 0 << int(SensorActuator::BREAKING_GLASS_UNIT_OPEN) << 16u;
        QTest::newRow("sensor module, smoke detector line 2") << 1 << int(SensorActuator::SMOKE_DETECTOR_TWO) << 64u;
        QTest::newRow("weather module, rain") << 5 << int(SensorActuator::RAIN) << 1u;
        QTest::newRow("weather module, wind") << 5 << int(SensorActuator::WIND1) << 2u;
    }

    void buttonSendsAPulseOfTheInput()
    {
        QFETCH(int, moduleId);
        QFETCH(int, sensorType);
        QFETCH(quint32, mask);
        sim = std::make_unique<Rig>();
        useViewTimings();
        QString error;
        QVERIFY2(
            sim->unit.loadFixtureFile(PELTO_TEST_DATA_DIR "/sim/frame-installation.json", &error), qPrintable(error));
        QVERIFY(sim->findUnit());
        QVERIFY(sim->load());
        const int canId = 1;
        QmlViewRig rig(sim->configurator.get());
        QObject* modules = moduleModel(rig, canId, { 0, 1, 5 });
        QVERIFY(modules);
        QQuickItem* page = rig.load(QStringLiteral("qrc:/Assets/Plugins/KLV5200plus/ConfigurationModule.qml"),
            { { "moduleModel", QVariant::fromValue(modules) } });
        QVERIFY(page);
        QQuickItem* tile = nullptr;
        QTRY_VERIFY((tile = rig.find(QStringLiteral("moduleTile_%1").arg(moduleId)))
            && tile->property("tile").value<QQuickItem*>());
        QVERIFY(rig.click(tile->property("tile").value<QQuickItem*>()));
        QQuickItem* button = nullptr;
        QTRY_VERIFY((button = rig.find(QStringLiteral("triggerSensor_%1").arg(sensorType))) && button->isVisible()
            && button->isEnabled());
        // Into the form's view, as a user scrolls to it.
        QQuickItem* form = button;
        while (form && !form->property("shownModuleId").isValid()) {
            form = form->parentItem();
        }
        QVERIFY(form);
        QCOMPARE(form->property("shownModuleId").toInt(), moduleId);
        {
            const QPointF inForm = button->mapToItem(form->property("contentItem").value<QQuickItem*>(), QPointF(0, 0));
            form->setProperty("contentY",
                qBound(0.0, inForm.y() - form->height() / 3,
                    qMax(0.0, form->property("contentHeight").toReal() - form->height())));
            QCoreApplication::processEvents();
        }
        QTest::qWait(300);
        QVERIFY(rig.screenshotIfAsked(QStringLiteral("module-input-tests-%1").arg(moduleId)));
        sim->unit.clearRecords();
        QVERIFY(rig.click(button));

        const QList<QByteArray> pulse { triggerEvent(canId, moduleId, mask, true),
            triggerEvent(canId, moduleId, mask, false) };
        QTRY_COMPARE(distinctTriggerRequests(), pulse);
        QTest::qWait(200);
        QCOMPARE(distinctTriggerRequests(), pulse);
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }
};

QTEST_MAIN(tst_ModuleInputTests)
#include "tst_ModuleInputTests.moc"
