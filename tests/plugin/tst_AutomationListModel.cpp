/*
 * Tests two item models against the objects behind them: a list model over the rules of a Vent,
 * and a proxy that picks groups out of an EventGroupManager. Each test builds its own objects,
 * acts through the model's calls and compares the result by numeric role with the Vent or with the
 * names given to the groups. Signal spies show which notifications go out, and model testers watch
 * the models' structure while the steps run.
 */
#include "managers/EventGroupManager.h"
#include "model/eventgroups/Vent.h"
#include "plugin/AutomationListModel.h"
#include "plugin/VentProxyModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Hands out indexes of any row, as a view may still hold one for a row that has gone.
class OpenAutomationListModel : public AutomationListModel
{
public:
    using AutomationListModel::AutomationListModel;
    // createIndex is protected in Qt's model class and checks no range, hence the subclass.
    QModelIndex indexOfRow(int row) const { return createIndex(row, 0); }
};

} // namespace

class TestAutomationListModel : public QObject
{
    Q_OBJECT

private slots:
    void rowsAndRoles()
    {
        QSharedPointer<Vent> vent(new Vent(QString()));
        for (int i = 0; i < 3; ++i) {
            AutomationRule rule;
            rule.setHour(i);
            vent->addRule(rule);
        }
        AutomationListModel model(vent);
        // It stays attached to the end of the test, so the later insertion and removal are checked
        // too, and a broken model rule fails the test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.roleNames().value(262), QByteArray("timerid"));

        model.addNewRule();
        QCOMPARE(model.rowCount(), 4);
        const QModelIndex fourth = model.index(3);
        QCOMPARE(model.data(fourth, 257).toInt(), 0);
        QCOMPARE(model.data(fourth, 260).toInt(), 0);
        QCOMPARE(model.data(fourth, 261).toInt(), 0);
        QCOMPARE(model.data(fourth, 259).toInt(), 0x1F);
        QCOMPARE(model.data(fourth, 258).toInt(), 0xFFF);

        // Created after addNewRule, so it counts the two writes below alone: both return true, yet
        // neither emits dataChanged.
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(model.setData(model.index(0), 0x003, 258));
        QCOMPARE(vent->getRule(0).getMonths(), 0x003);
        QVERIFY(model.setData(model.index(0), 17, 262));
        // Role 262 can be written but not read back through the model, so the value is checked on
        // the rule itself.
        QVERIFY(!model.data(model.index(0), 262).isValid());
        QCOMPARE(vent->getRule(0).getTimerId(), 17);
        QCOMPARE(changes.count(), 0);

        // The hours are 0, 1, 2, 0 before this; without row 1 they are 0, 2, 0, so row 1 then
        // reads 2.
        model.deleteRule(1);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.data(model.index(0), 260).toInt(), 0);
        QCOMPARE(model.data(model.index(1), 260).toInt(), 2);

        // Rows outside the list are refused before any notification.
        QSignalSpy removals(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
        // Must come before the call that logs; the test also fails if the message never appears.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("deleteRule: row out of range"));
        model.deleteRule(7);
        QCOMPARE(removals.count(), 0);
        QVERIFY(!model.setData(model.index(9), 1, 257));
    }

    // The row just past the last one, the first that does not exist, is refused as every other row outside the list.
    void rowEqualToTheCountIsRefused()
    {
        QSharedPointer<Vent> vent(new Vent(QString()));
        for (int i = 0; i < 2; ++i) {
            AutomationRule rule;
            rule.setHour(i + 5);
            vent->addRule(rule);
        }
        OpenAutomationListModel model(vent);
        const QModelIndex past = model.indexOfRow(2);
        // isValid() knows nothing of the row count, so with two rows the refusal of row 2 has to
        // come from the model's own bounds check.
        QVERIFY(past.isValid());
        QVERIFY(!model.data(past, 260).isValid());
        QVERIFY(!model.setData(past, 3, 260));
        QSignalSpy removals(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("deleteRule: row out of range"));
        model.deleteRule(2);
        QCOMPARE(removals.count(), 0);
        QCOMPARE(vent->getRuleCount(), 2);
        QCOMPARE(model.data(model.indexOfRow(1), 260).toInt(), 6);
    }

    void ventProxyShowsVentGroupsInSourceOrder()
    {
        EventGroupManager manager(nullptr);
        manager.createEventGroup(EventGroupModel::SHEV);
        auto first = manager.createEventGroup(EventGroupModel::VENT);
        first->getModel()->setName(QStringLiteral("a"));
        auto second = manager.createEventGroup(EventGroupModel::VENT);
        second->getModel()->setName(QStringLiteral("b"));
        manager.createEventGroup(EventGroupModel::WEATHER);
        VentProxyModel proxy;
        proxy.setSourceModel(&manager);
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(proxy.rowCount(), 2);
        QCOMPARE(proxy.data(proxy.index(0, 0), 257).toString(), QStringLiteral("a"));
        QCOMPARE(proxy.data(proxy.index(1, 0), 257).toString(), QStringLiteral("b"));
        // The manager is a local, so the static instance is cleared before it is destroyed.
        EventGroupManager::setInstance(nullptr);
    }
};

QTEST_GUILESS_MAIN(TestAutomationListModel)
#include "tst_AutomationListModel.moc"
