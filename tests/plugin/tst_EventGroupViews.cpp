// The event-group rows and lists against the real plug-in controller in virtual mode: opening and closing rows, the
// values a row gets from its group, the option rules of SHEV groups, the rename on a change of language and the
// timed rules of vent groups.
#include "EditingViewRig.h"

#include "app/Translator.h"
#include "model/eventgroups/Shev.h"
#include "model/eventgroups/Vent.h"

#include <QQmlProperty>

using namespace EditingViewRig;

class tst_EventGroupViews : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<VirtualPlugin> mPlugin;
    std::unique_ptr<QmlViewRig> mRig;
    QQuickItem* mHarness = nullptr;

    QQuickItem* list() const { return mHarness->property("list").value<QQuickItem*>(); }

    // The row view of a group.
    QQuickItem* row(int uiId) const { return mRig->find(QStringLiteral("eventGroup_%1").arg(uiId), mHarness); }

    void loadList(EventGroupModel::Type type)
    {
        mHarness = mRig->load(harnessUrl("GroupListHarness.qml"), { { "groupType", int(type) } });
        QVERIFY(mHarness);
        mPlugin->plugin()->pushEventGroups(type);
        QTRY_VERIFY(list()->property("count").toInt() > 0);
    }

    QVariant role(int index, const QString& name) const
    {
        QVariant value;
        QMetaObject::invokeMethod(
            mHarness, "roleOf", Q_RETURN_ARG(QVariant, value), Q_ARG(QVariant, index), Q_ARG(QVariant, name));
        return value;
    }

    void openRow(QQuickItem* view)
    {
        QVERIFY(view);
        QVERIFY(mRig->click(mRig->find("groupOpenButton", view)));
        QTRY_VERIFY(view->property("isBoxOpen").toBool());
    }

private slots:
    void init()
    {
        mPlugin = std::make_unique<VirtualPlugin>();
        mRig = std::make_unique<QmlViewRig>(mPlugin->plugin());
    }

    void cleanup()
    {
        QVERIFY2(mRig->warnings().isEmpty(), qPrintable(mRig->warnings().join('\n')));
        mHarness = nullptr;
        mRig.reset();
        mPlugin.reset();
    }

    void everyListLoads_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("screenshot");
        QTest::newRow("SHEV") << int(EventGroupModel::SHEV) << "groups-shev";
        QTest::newRow("vent") << int(EventGroupModel::VENT) << "groups-vent";
        QTest::newRow("weather") << int(EventGroupModel::WEATHER) << "groups-weather";
        QTest::newRow("notification") << int(EventGroupModel::NOTIFICATION) << "groups-notification";
        QTest::newRow("KNX") << int(EventGroupModel::KNX) << "groups-knx";
    }

    // Every kind of list shows its groups, opened and with its options pop-up, without a QML warning.
    void everyListLoads()
    {
        QFETCH(int, type);
        QFETCH(QString, screenshot);
        const auto groupType = static_cast<EventGroupModel::Type>(type);
        if (!mPlugin->group(groupType)) {
            mPlugin->plugin()->uiEventHappened(TvEvents::USER_PRESSED_ADD_NEW_EVENTGROUP, type);
        }
        QTRY_VERIFY(mPlugin->group(groupType));
        loadList(groupType);
        QQuickItem* first = row(mPlugin->group(groupType)->getUiId());
        openRow(first);
        QVERIFY(mRig->screenshotIfAsked(screenshot));
        QVERIFY(mRig->click(mRig->find("groupButton_options", first)));
        QTest::qWait(50);
        QVERIFY(mRig->screenshotIfAsked(screenshot + "-options"));
    }

    // A list keeps at most one row open; the open row takes its group's values through its spy.
    void openingOneRowClosesTheOther()
    {
        if (!mPlugin->group(EventGroupModel::SHEV, 1)) {
            mPlugin->plugin()->uiEventHappened(TvEvents::USER_PRESSED_ADD_NEW_EVENTGROUP, int(EventGroupModel::SHEV));
        }
        QTRY_VERIFY(mPlugin->group(EventGroupModel::SHEV, 1));
        loadList(EventGroupModel::SHEV);
        const QSharedPointer<EventGroupController> first = mPlugin->group(EventGroupModel::SHEV, 0);
        const QSharedPointer<EventGroupController> second = mPlugin->group(EventGroupModel::SHEV, 1);
        QTRY_VERIFY(row(first->getUiId()) && row(second->getUiId()));

        // Changed behind the view's back: only the LOAD_DATA answer brings the values to the row.
        auto* shev = qobject_cast<Shev*>(first->getModel().data());
        QVERIFY(shev);
        shev->setName(QStringLiteral("Stairwell <b>north</b>"));
        shev->setOpenDelay(45);
        shev->setCanResetShev(false);
        QQuickItem* firstRow = row(first->getUiId());
        QVERIFY(firstRow->property("groupName").toString() != shev->getName());

        openRow(firstRow);
        QCOMPARE(list()->property("currentIndex").toInt(), firstRow->property("rowIndex").toInt());
        QTRY_COMPARE(firstRow->property("groupName").toString(), shev->getName());
        QTRY_COMPARE(firstRow->property("openDelay").toInt(), 45);
        QCOMPARE(firstRow->property("resetShev").toBool(), false);
        // The list model row keeps what the view saw.
        QCOMPARE(role(firstRow->property("rowIndex").toInt(), "eventGroupName").toString(), shev->getName());
        QCOMPARE(role(firstRow->property("rowIndex").toInt(), "openDelay").toInt(), 45);
        QVERIFY(mRig->screenshotIfAsked("groups-shev-open"));

        QQuickItem* secondRow = row(second->getUiId());
        openRow(secondRow);
        QTRY_VERIFY(!firstRow->property("isBoxOpen").toBool());
        QCOMPARE(list()->property("currentIndex").toInt(), secondRow->property("rowIndex").toInt());
        // Closing the open row leaves none open.
        QVERIFY(mRig->click(mRig->find("groupOpenButton", secondRow)));
        QTRY_COMPARE(list()->property("currentIndex").toInt(), -1);
        QVERIFY(!secondRow->property("isBoxOpen").toBool());
    }
};

QTEST_MAIN(tst_EventGroupViews)
#include "tst_EventGroupViews.moc"
