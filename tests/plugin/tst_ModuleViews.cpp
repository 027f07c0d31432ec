#include "ModuleViewFixture.h"
#include "QmlViewRig.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QtTest>

namespace {

struct Phase
{
    QString state;
    int plannedMs = 0;
    qint64 lastedMs = 0;
};

} // namespace

// The module tiles and their LEDs, against a real module registry: names through the property channel, the
// type's short name for an unnamed module, packets of other modules left alone, and the LED flash codes.
class TestModuleViews : public QObject
{
    Q_OBJECT

private:
    // Every phase of the LED's flashing with the length the LED planned for it and how long it lasted, taken as the
    // LED changes state: a test that looked now and then would see a change late and the next phase short. The
    // first phase had begun before the sampling did.
    static QList<Phase> samplePhases(QQuickItem* led, int count)
    {
        QObject* timer = led->findChild<QObject*>(QStringLiteral("flashTimer"));
        QList<Phase> phases;
        QElapsedTimer clock;
        QString state = led->property("state").toString();
        clock.start();
        // The LED changes state first and then sets the length of the next phase: the timer still holds the
        // length of the phase that ends here.
        const QMetaObject::Connection changes
            = QObject::connect(led, &QQuickItem::stateChanged, led, [&](const QString& now) {
                  phases.append({ state, timer ? timer->property("interval").toInt() : 0, clock.restart() });
                  state = now;
              });
        QDeadlineTimer deadline(30000);
        while (phases.size() < count && !deadline.hasExpired()) {
            QTest::qWait(5);
        }
        QObject::disconnect(changes);
        return phases.mid(0, count);
    }

private slots:
    void tileShowsNameOrShortName_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<QStringList>("leds");

        const QStringList drive { "op", "fail", "alarm", "open", "closed" };
        QTest::newRow("power") << "PowerModule.qml" << int(StandardModuleModel::PM) << "PM"
                               << QStringList { "op", "fail", "stat" };
        QTest::newRow("control module") << "SensorModule.qml" << int(StandardModuleModel::CM) << "CM+"
                                        << QStringList { "op", "fail", "alarm" };
        QTest::newRow("sensor module") << "SensorModule.qml" << int(StandardModuleModel::SM) << "SM"
                                       << QStringList { "op", "fail", "alarm" };
        QTest::newRow("drive module") << "DriveModule.qml" << int(StandardModuleModel::DM) << "DM" << drive;
        QTest::newRow("drive module extended") << "DriveModule.qml" << int(StandardModuleModel::DMX) << "DMX" << drive;
        QTest::newRow("ac drive module") << "DriveModule.qml" << int(StandardModuleModel::ACDM) << "ACDM" << drive;
        QTest::newRow("ac ventilation module")
            << "DriveModule.qml" << int(StandardModuleModel::ACVM) << "ACVM" << drive;
        QTest::newRow("intelligent drive") << "DriveModule.qml" << int(StandardModuleModel::IDM) << "IDM" << drive;
        QTest::newRow("weather") << "WeatherModule.qml" << int(StandardModuleModel::WM) << "WM"
                                 << QStringList { "op", "fail", "wind", "rain" };
        QTest::newRow("relay") << "RelayModule.qml" << int(StandardModuleModel::RM6) << "RM6"
                               << QStringList { "op", "fail" };
        QTest::newRow("knx") << "KnxModule.qml" << int(StandardModuleModel::IMK) << "IMK"
                             << QStringList { "op", "fail", "prog" };
        QTest::newRow("kantrix") << "KantrixModule.qml" << int(StandardModuleModel::KXM) << "KXM"
                                 << QStringList { "op", "fail", "alarm" };
        QTest::newRow("plain tile") << "AbstractModule.qml" << int(StandardModuleModel::DM) << "DM" << QStringList();
    }

    void tileShowsNameOrShortName()
    {
        QFETCH(QString, view);
        QFETCH(int, type);
        QFETCH(QString, shortName);
        QFETCH(QStringList, leds);

        ModuleViewFixture fixture;
        const auto controller = fixture.controllerOf(type);
        QVERIFY(controller);
        QVariantMap properties = ModuleViewFixture::tileProperties(controller);
        if (view != "AbstractModule.qml") {
            properties.insert("moduleType", type);
        }
        QmlViewRig rig;
        QQuickItem* tile = rig.load(ModuleViewFixture::modulesUrl(view), properties);
        QVERIFY(tile);
        tile->setSize(QSizeF(tile->implicitWidth(), tile->implicitHeight()));
        QQuickItem* name = rig.find("moduleName");
        QVERIFY(name);
        // The spy connects on the pool: the first values pushed to the tile show that it is connected.
        QTRY_VERIFY(tile->property("mUpdateData").isValid());
        controller->getModel()->setConfigItem(StandardModuleModel::NAME, QStringLiteral("Flur Nord"), true);
        controller->pushConfigItem(StandardModuleModel::NAME);
        QTRY_COMPARE(name->property("text").toString(), QStringLiteral("Flur Nord"));

        // A packet that names another module or unit is not the tile's.
        tile->setProperty("mUpdateData", QVariantList { 0, "Fremd", 0, int(controller->getModuleId()) + 1 });
        tile->setProperty("mUpdateData", QVariantList { 0, "Fremd", 5, int(controller->getModuleId()) });
        QCOMPARE(name->property("text").toString(), QStringLiteral("Flur Nord"));

        // A module without a name of its own shows its type's short name.
        controller->getModel()->setConfigItem(StandardModuleModel::NAME, QString(), true);
        controller->pushConfigItem(StandardModuleModel::NAME);
        QTRY_COMPARE(name->property("text").toString(), shortName);
        QCOMPARE(tile->property("moduleName").toString(), QString());

        QStringList shown;
        for (const QString& led :
            QStringList { "op", "fail", "alarm", "open", "closed", "prog", "stat", "wind", "rain" }) {
            QQuickItem* item = rig.find("led_" + led);
            if (item) {
                QCOMPARE(item->property("state").toString(), QStringLiteral("off"));
                shown << led;
            }
        }
        QCOMPARE(shown, leds);

        // A click is the tile's; loadData asks the controller for every value.
        QSignalSpy clicked(tile, SIGNAL(clicked()));
        QVERIFY(rig.click("moduleTileArea"));
        QCOMPARE(clicked.count(), 1);
        QSignalSpy backend(tile, SIGNAL(configurationValueChangedInBackend(QVariant)));
        QVERIFY(QMetaObject::invokeMethod(tile, "loadData"));
        QTRY_VERIFY(backend.count() >= controller->getModel()->getSpecificValues().size());
        for (const QList<QVariant>& arguments : qAsConst(backend)) {
            const QVariantList packet = arguments.first().toList();
            QVERIFY(packet.first().toInt() != StandardModuleModel::NAME);
            QCOMPARE(packet.value(2).toInt(), int(controller->getCanId()));
            QCOMPARE(packet.value(3).toInt(), int(controller->getModuleId()));
        }
        rig.screenshotIfAsked("ModuleTile_" + QString(QTest::currentDataTag()).replace(' ', '_'));
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // The failure LED's codes, sampled as they run: lit and dark phases of the planned lengths, a code's series
    // followed by its long pause, and a plain value ending the flashing.
    void ledFlashCodes_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QList<int>>("plan");

        QTest::newRow("F3: three flashes, then the pause") << "F3" << QList<int> { 520, 520, 520, 520, 520, 3100, 520 };
        QTest::newRow("F0: short flash, long pause") << "F0" << QList<int> { 60, 2000, 60 };
        QTest::newRow("bfast") << "bfast" << QList<int> { 50, 50, 50, 50 };
        QTest::newRow("bslow") << "bslow" << QList<int> { 500, 500, 500 };
    }

    void ledFlashCodes()
    {
        QFETCH(QString, value);
        QFETCH(QList<int>, plan);

        ModuleViewFixture fixture;
        const auto controller = fixture.controllerOf(StandardModuleModel::CM);
        QVariantMap properties = ModuleViewFixture::tileProperties(controller);
        properties.insert("moduleType", int(StandardModuleModel::CM));
        QmlViewRig rig;
        QQuickItem* tile = rig.load(ModuleViewFixture::modulesUrl("SensorModule.qml"), properties);
        QVERIFY(tile);
        QQuickItem* fail = rig.find("led_fail");
        QQuickItem* op = rig.find("led_op");
        QVERIFY(fail && op);
        // The spy connects on the pool: the first values pushed to the tile show that it is connected.
        QTRY_VERIFY(tile->property("mUpdateData").isValid());

        // Live data reaches the tile through the module's controller: name and value pairs, then the ids.
        emit controller->changeProperty(QStringLiteral("mUpdateData"),
            QVariantList { "fail", value, "op", "on", int(controller->getCanId()), int(controller->getModuleId()) });
        QTRY_COMPARE(op->property("state").toString(), QStringLiteral("on"));
        QCOMPARE(fail->property("state").toString(), QStringLiteral("on"));
        QVERIFY(fail->property("isFlashing").toBool());

        const QList<Phase> phases = samplePhases(fail, plan.size());
        QCOMPARE(phases.size(), plan.size());
        for (int i = 0; i < plan.size(); ++i) {
            QCOMPARE(phases.at(i).state, QString(i % 2 == 0 ? "on" : "off"));
            QCOMPARE(phases.at(i).plannedMs, plan.at(i));
            // Timers fire late under load, never much early.
            QVERIFY2(i == 0 || phases.at(i).lastedMs >= plan.at(i) * 9 / 10,
                qPrintable(QStringLiteral("phase %1 lasted %2 ms").arg(i).arg(phases.at(i).lastedMs)));
        }

        // A later plain value stops the code and shows the LED as the unit says.
        emit controller->changeProperty(QStringLiteral("mUpdateData"),
            QVariantList { "fail", "off", int(controller->getCanId()), int(controller->getModuleId()) });
        QTRY_VERIFY(!fail->property("isFlashing").toBool());
        QCOMPARE(fail->property("state").toString(), QStringLiteral("off"));
        QTest::qWait(plan.first() * 2);
        QCOMPARE(fail->property("state").toString(), QStringLiteral("off"));

        // Live data of another module does not reach these LEDs.
        emit controller->changeProperty(QStringLiteral("mUpdateData"),
            QVariantList { "op", "off", int(controller->getCanId()), int(controller->getModuleId()) + 1 });
        QTest::qWait(20);
        QCOMPARE(op->property("state").toString(), QStringLiteral("on"));
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }
};

QTEST_MAIN(TestModuleViews)
#include "tst_ModuleViews.moc"
