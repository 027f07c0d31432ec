// The matrix view against the real plug-in controller in virtual mode: the tutorial without a group, the rows and
// columns of a group, ticks written into the real group, the control-unit label of the rows and the width split of
// the header.
#include "EditingViewRig.h"

#include <QJSValue>
#include <QPointer>

using namespace EditingViewRig;

class tst_MatrixView : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<VirtualPlugin> mPlugin;
    std::unique_ptr<QmlViewRig> mRig;

    static QVariantMap receiver(const QSharedPointer<EventGroupController>& group)
    {
        return { { "uiId", group->getUiId() }, { "groupType", int(group->getModel()->getType()) } };
    }

    // The button of the actuator header whose column starts with the code.
    QQuickItem* actuatorHeader(int code) const
    {
        for (QQuickItem* item : itemsStartingWith(mRig->find("matrixActuatorHeader"), QString())) {
            QVariant types = item->property("types");
            if (types.userType() == qMetaTypeId<QJSValue>()) {
                types = types.value<QJSValue>().toVariant();
            }
            const QVector<int> codes = types.canConvert<QVector<int>>() ? types.value<QVector<int>>() : QVector<int>();
            if (item->property("isSensor") == QVariant(false) && !codes.isEmpty() && codes.first() == code) {
                return item;
            }
        }
        return nullptr;
    }

    QQuickItem* loadMatrix()
    {
        QQuickItem* view = mRig->load(viewUrl("Matrix/MatrixView.qml"));
        return view;
    }

private slots:
    void cleanup()
    {
        if (mRig) {
            QVERIFY2(mRig->warnings().isEmpty(), qPrintable(mRig->warnings().join('\n')));
        }
        mRig.reset();
        mPlugin.reset();
    }

    // Before any plug-in runs the view shows the tutorial and nothing else.
    void loadsWithoutPlugin()
    {
        mRig = std::make_unique<QmlViewRig>();
        QQuickItem* view = loadMatrix();
        QVERIFY(view);
        QVERIFY(mRig->find("eventGroupTutorial")->isVisible());
        QVERIFY(mRig->screenshotIfAsked("matrix-tutorial"));
    }

    // Selecting a group brings the matrix; clearing the selection the tutorial again.
    void selectingAndClearingAGroup()
    {
        mPlugin = std::make_unique<VirtualPlugin>();
        mRig = std::make_unique<QmlViewRig>(mPlugin->plugin());
        QQuickItem* view = loadMatrix();
        QVERIFY(view);
        const auto shev = mPlugin->group(EventGroupModel::SHEV);
        QVERIFY(shev);
        view->setProperty("eventGroupReceiver", receiver(shev));
        QTRY_VERIFY(!mRig->find("eventGroupTutorial")->isVisible());
        QTRY_COMPARE(mRig->find("matrix")->x(), 0.0);
        QVERIFY(mRig->find("matrixRow_0_0"));
        QVERIFY(mRig->find("breakingGlassUnitHeader"));
        QVERIFY(mRig->screenshotIfAsked("matrix-shev"));
        view->setProperty("eventGroupReceiver", QVariant());
        QTRY_VERIFY(mRig->find("eventGroupTutorial")->isVisible());
    }

    // A cell clicked as a user would puts the module's members of its column into the real group, and takes them
    // out again.
    void cellClickChangesTheGroup_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("isSensor");
        QTest::newRow("SHEV drive line") << int(EventGroupModel::SHEV) << "matrixRow_0_2"
                                         << "driveLineCheckBox" << false;
        QTest::newRow("SHEV break-glass unit") << int(EventGroupModel::SHEV) << "matrixRow_0_0"
                                               << "breakingGlassUnitCheckBox" << true;
        QTest::newRow("vent drive line") << int(EventGroupModel::VENT) << "matrixRow_0_3"
                                         << "driveLineCheckBox" << false;
    }

    void cellClickChangesTheGroup()
    {
        QFETCH(int, type);
        QFETCH(QString, row);
        QFETCH(QString, cell);
        QFETCH(bool, isSensor);
        mPlugin = std::make_unique<VirtualPlugin>();
        mRig = std::make_unique<QmlViewRig>(mPlugin->plugin());
        if (!mPlugin->group(EventGroupModel::Type(type))) {
            mPlugin->plugin()->uiEventHappened(TvEvents::USER_PRESSED_ADD_NEW_EVENTGROUP, type);
        }
        QTRY_VERIFY(mPlugin->group(EventGroupModel::Type(type)));
        const auto group = mPlugin->group(EventGroupModel::Type(type));
        const auto model = group->getModel();
        QQuickItem* view = loadMatrix();
        view->setProperty("eventGroupReceiver", receiver(group));
        QTRY_VERIFY(mRig->find(row));
        QQuickItem* box = mRig->find(cell, mRig->find(row));
        QVERIFY2(box, qPrintable(cell));
        const auto members = [&]() { return isSensor ? model->getSensors().size() : model->getActuators().size(); };
        const bool wasChecked = box->property("checked").toBool();
        const int before = members();
        QVERIFY(mRig->click(box));
        QTRY_COMPARE(box->property("checked").toBool(), !wasChecked);
        QVERIFY(members() != before);
        QVERIFY(mRig->screenshotIfAsked("matrix-cell-" + QString(QTest::currentDataTag()).replace(' ', '-')));
        QVERIFY(mRig->click(box));
        QTRY_COMPARE(box->property("checked").toBool(), wasChecked);
        QCOMPARE(members(), before);
    }

    // A column header clicked as a user would puts every enabled cell of its column into a new group of each kind,
    // and a second click takes them all out again.
    void headerClickTogglesTheColumn_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("header");
        QTest::addColumn<bool>("isSensor");
        QTest::newRow("SHEV break-glass units") << int(EventGroupModel::SHEV) << "breakingGlassUnitHeader" << true;
        QTest::newRow("SHEV drive lines") << int(EventGroupModel::SHEV) << "" << false;
        QTest::newRow("vent switches") << int(EventGroupModel::VENT) << "ventilationHeader" << true;
        QTest::newRow("vent drive lines") << int(EventGroupModel::VENT) << "" << false;
        QTest::newRow("weather drive lines") << int(EventGroupModel::WEATHER) << "" << false;
        QTest::newRow("notification drive-line failures")
            << int(EventGroupModel::NOTIFICATION) << "drivelineFailureHeader" << true;
        QTest::newRow("KNX first inputs") << int(EventGroupModel::KNX) << "knxOneHeader" << true;
    }

    void headerClickTogglesTheColumn()
    {
        QFETCH(int, type);
        QFETCH(QString, header);
        QFETCH(bool, isSensor);
        mPlugin = std::make_unique<VirtualPlugin>();
        mRig = std::make_unique<QmlViewRig>(mPlugin->plugin());
        const auto kind = EventGroupModel::Type(type);
        QSet<int> before;
        for (const auto& controller : mPlugin->plugin()->getGroupControllersOfType(kind)) {
            before.insert(controller->getUiId());
        }
        mPlugin->plugin()->uiEventHappened(TvEvents::USER_PRESSED_ADD_NEW_EVENTGROUP, type);
        QSharedPointer<EventGroupController> group;
        QTRY_VERIFY([&]() {
            for (const auto& controller : mPlugin->plugin()->getGroupControllersOfType(kind)) {
                if (!before.contains(controller->getUiId())) {
                    group = controller;
                }
            }
            return !group.isNull();
        }());
        const auto model = group->getModel();
        const auto members = [&]() { return isSensor ? model->getSensors().size() : model->getActuators().size(); };
        QCOMPARE(members(), 0);
        QQuickItem* view = loadMatrix();
        view->setProperty("eventGroupReceiver", receiver(group));
        // The actuator headers carry no object name (their cells stand for no one module's drive line): found by the
        // types they send.
        QQuickItem* headerCell = nullptr;
        QTRY_VERIFY(headerCell = isSensor ? mRig->find(header) : actuatorHeader(SensorActuator::DRIVE_LINE));
        // Watched from before the click: the click makes the header anew, and the old one may be gone at any time.
        QPointer<QQuickItem> clicked(headerCell);
        QVERIFY(mRig->click(headerCell));
        QTRY_VERIFY2(members() > 0, "the header click put nothing into the group");
        // Every enabled cell of the column is ticked now, in every row; after the second click none is.
        const QString cellName = header == "knxOneHeader" ? QStringLiteral("knxCheckBoxOne")
            : header.isEmpty()                            ? QStringLiteral("driveLineCheckBox")
                                                          : QString(header).replace("Header", "CheckBox");
        QList<bool> states;
        const auto allAre = [&](bool ticked) {
            states.clear();
            for (QQuickItem* box : itemsStartingWith(view, cellName)) {
                if (box->objectName() == cellName && box->isEnabled() && box->isVisible()) {
                    states << box->property("checked").toBool();
                }
            }
            return !states.isEmpty() && !states.contains(!ticked);
        };
        const auto shown = [&states]() {
            QStringList texts;
            for (bool state : qAsConst(states)) {
                texts << (state ? "ticked" : "clear");
            }
            return texts.join(' ');
        };
        QTRY_VERIFY2(allAre(true), qPrintable(shown()));
        QVERIFY(mRig->screenshotIfAsked("matrix-header-" + QString(QTest::currentDataTag()).replace(' ', '-')));
        // The click made the header anew: the button clicked before is gone.
        QTRY_VERIFY(clicked.isNull());
        QTRY_VERIFY(headerCell = isSensor ? mRig->find(header) : actuatorHeader(SensorActuator::DRIVE_LINE));
        QVERIFY(mRig->click(headerCell));
        QTRY_COMPARE(members(), 0);
        QTRY_VERIFY2(allAre(false), qPrintable(shown()));
    }

    // The module row of the unit carries the unit's name; in notification groups the power module's row too.
    void controlUnitLabel_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("carriesName");
        QTest::newRow("SHEV, control module") << int(EventGroupModel::SHEV) << "matrixRow_0_0" << true;
        QTest::newRow("SHEV, power module") << int(EventGroupModel::SHEV) << "matrixRow_0_65" << false;
        QTest::newRow("notification, power module") << int(EventGroupModel::NOTIFICATION) << "matrixRow_0_65" << true;
        QTest::newRow("notification, drive module") << int(EventGroupModel::NOTIFICATION) << "matrixRow_0_1" << false;
    }

    void controlUnitLabel()
    {
        QFETCH(int, type);
        QFETCH(QString, row);
        QFETCH(bool, carriesName);
        mPlugin = std::make_unique<VirtualPlugin>();
        mRig = std::make_unique<QmlViewRig>(mPlugin->plugin());
        if (!mPlugin->group(EventGroupModel::Type(type))) {
            mPlugin->plugin()->uiEventHappened(TvEvents::USER_PRESSED_ADD_NEW_EVENTGROUP, type);
        }
        QTRY_VERIFY(mPlugin->group(EventGroupModel::Type(type)));
        QQuickItem* view = loadMatrix();
        view->setProperty("eventGroupReceiver", receiver(mPlugin->group(EventGroupModel::Type(type))));
        QTRY_VERIFY(mRig->find(row) || !carriesName);
        if (!mRig->find(row)) {
            // Outside notification groups the power module has no row at all.
            return;
        }
        // The name and, after it, the CAN id in a text of its own.
        QQuickItem* canId = mRig->find("matrixRowCanId", mRig->find(row));
        const QString label = mRig->find("matrixRowLabel", mRig->find(row))->property("text").toString()
            + (canId && canId->isVisible() ? " " + canId->property("text").toString() : QString());
        const QString unitLabel = mPlugin->plugin()->getControlUnitName(0) + " (0)";
        QCOMPARE(label == unitLabel, carriesName);
    }

    // Width split of the two header halves, in cells.
    void widthSplit_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("sensors");
        QTest::addColumn<double>("actuators");
        QTest::addColumn<double>("sensorHalf");
        QTest::addColumn<double>("actuatorHalf");
        QTest::newRow("3 and 40 in 20") << 20.0 << 3.0 << 40.0 << 3.0 << 17.0;
        QTest::newRow("40 and 3 in 20") << 20.0 << 40.0 << 3.0 << 17.0 << 3.0;
        QTest::newRow("both fit") << 20.0 << 8.0 << 12.0 << 8.0 << 12.0;
        QTest::newRow("both small") << 20.0 << 4.0 << 5.0 << 4.0 << 5.0;
        QTest::newRow("both too wide") << 20.0 << 30.0 << 40.0 << 10.0 << 10.0;
        QTest::newRow("one exactly half") << 20.0 << 10.0 << 25.0 << 10.0 << 10.0;
        QTest::newRow("nothing") << 20.0 << 0.0 << 0.0 << 0.0 << 0.0;
    }

    void widthSplit()
    {
        QFETCH(double, total);
        QFETCH(double, sensors);
        QFETCH(double, actuators);
        QFETCH(double, sensorHalf);
        QFETCH(double, actuatorHalf);
        mRig = std::make_unique<QmlViewRig>();
        QQuickItem* view = loadMatrix();
        QVERIFY(view);
        QVariant halves;
        QVERIFY(QMetaObject::invokeMethod(view, "splitWidths", Q_RETURN_ARG(QVariant, halves), Q_ARG(QVariant, total),
            Q_ARG(QVariant, sensors), Q_ARG(QVariant, actuators)));
        const QVariantList pair = halves.toList();
        QCOMPARE(pair.value(0).toDouble(), sensorHalf);
        QCOMPARE(pair.value(1).toDouble(), actuatorHalf);
    }
};

QTEST_MAIN(tst_MatrixView)
#include "tst_MatrixView.moc"
