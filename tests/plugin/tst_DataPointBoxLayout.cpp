// The KNX data point boxes of a KNX module's page as the main view shows them in a window of 1366 x 768, in the
// languages whose texts are the longest or break differently: two boxes side by side, open, with every use switched
// on and addresses in both lists. No text of a box may break inside a word or be cut, and every box can be reached:
// its right edge lies inside the view or the view shows a scroll bar to get there. The vertical bar is shown exactly
// while the page's content is taller than the view.
#include "EditingViewRig.h"
#include "ViewPluginRig.h"
#include "WholeTexts.h"
#include "app/Translator.h"
#include "managers/ModuleController.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QStandardPaths>
#include <QtTest>

using namespace EditingViewRig;

namespace {

const QSize smallDesktop(1366, 768);
const int knxModuleId = 5;
const QStringList uses = { "knxUseShev", "knxUseWeather", "knxUseVent", "knxUseNotification" };

double themeValue(QmlViewRig& rig, const char* map, const char* name)
{
    return rig.context()->contextProperty(map).value<QObject*>()->property(name).toDouble();
}

QRectF rectIn(QQuickItem* item, QQuickItem* outer)
{
    return item->mapRectToItem(outer, QRectF(0, 0, item->width(), item->height()));
}

// The data point boxes the page shows, each once.
QList<QQuickItem*> shownBoxes(QmlViewRig& rig, QQuickItem* page)
{
    QList<QQuickItem*> shown;
    for (QQuickItem* box : rig.findAll("knxDataPoint", page)) {
        if (WholeTexts::isShown(box) && !shown.contains(box)) {
            shown << box;
        }
    }
    return shown;
}

// The list that scrolls the boxes.
QQuickItem* flickableAbove(QQuickItem* item)
{
    for (QQuickItem* above = item ? item->parentItem() : nullptr; above; above = above->parentItem()) {
        if (above->inherits("QQuickFlickable")) {
            return above;
        }
    }
    return nullptr;
}

QQuickItem* scrollBar(QQuickItem* flickable, Qt::Orientation orientation)
{
    for (QQuickItem* child : flickable->childItems()) {
        if (child->inherits("QQuickScrollBar") && child->property("orientation").toInt() == orientation) {
            return child;
        }
    }
    return nullptr;
}

QQuickItem* horizontalScrollBar(QQuickItem* flickable)
{
    return scrollBar(flickable, Qt::Horizontal);
}

// The bar's handle, which the bar shows or fades out.
QQuickItem* handleOf(QQuickItem* bar)
{
    return bar ? bar->property("contentItem").value<QQuickItem*>() : nullptr;
}

bool handleShown(QQuickItem* bar)
{
    QQuickItem* handle = handleOf(bar);
    return bar && bar->isVisible() && handle && handle->isVisible() && handle->opacity() > 0;
}

} // namespace

class tst_DataPointBoxLayout : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<VirtualPlugin> mPlugin;
    std::unique_ptr<QmlViewRig> mRig;
    QScopedPointer<QObject> mModules;

    // The KNX module's page in the room the main view gives it, on its data point tab.
    QQuickItem* dataPointPage()
    {
        QmlViewRig& rig = *mRig;
        const auto controller = ModuleManager::instance()->getModuleController(0, knxModuleId);
        if (!controller) {
            return nullptr;
        }
        const int uiId = controller->getUiId();
        QQmlComponent component(static_cast<QQmlEngine*>(rig.engine()));
        component.setData("import QtQml.Models 2.12\nListModel { function add(row) { append(row) } }", QUrl());
        mModules.reset(component.create(rig.context()));
        if (!mModules) {
            return nullptr;
        }
        QMetaObject::invokeMethod(mModules.data(), "add",
            Q_ARG(QVariant,
                QVariantMap({ { "canId", 0 }, { "type", int(StandardModuleModel::IMK) }, { "id", uiId },
                    { "moduleId", knxModuleId } })));
        // The main view's sidebar and margins take their share of the window.
        const QSizeF area = ViewPluginRig::pluginArea(rig, smallDesktop);
        const double margin = themeValue(rig, "margin", "ten");
        QQuickItem* page = rig.load(viewUrl("ConfigurationModule.qml"),
            { { "moduleModel", QVariant::fromValue(mModules.data()) },
                { "width", area.width() - themeValue(rig, "sizes", "sidebarNavigation") - 2 * margin },
                { "height", area.height() - 2 * margin } });
        if (!page) {
            return nullptr;
        }
        QQuickItem* entry = nullptr;
        QQuickItem* tile = nullptr;
        if (!QTest::qWaitFor([&] { return (entry = rig.find(QStringLiteral("moduleTile_%1").arg(knxModuleId))); })
            || !QTest::qWaitFor([&] { return (tile = entry->property("tile").value<QQuickItem*>()); })
            || !rig.click(tile) || !QTest::qWaitFor([&] { return rig.click("dataPointTab"); })
            || !QTest::qWaitFor([&] { return rig.find("addDataPoint") && rig.find("addDataPoint")->isVisible(); })) {
            return nullptr;
        }
        // The tab reads the data points anew.
        QTest::qWait(300);
        return page;
    }

    // Adds a data point with "+", opens its box, switches on every use and gives each list two addresses; says what
    // did not work.
    QString addFullDataPoint(QQuickItem* page)
    {
        QmlViewRig& rig = *mRig;
        const int before = shownBoxes(rig, page).size();
        if (!rig.click("addDataPoint")
            || !QTest::qWaitFor([&] { return shownBoxes(rig, page).size() == before + 1; }, 5000)) {
            return QStringLiteral("\"+\" adds no data point");
        }
        QTest::qWait(300);
        if (shownBoxes(rig, page).size() != before + 1) {
            return QStringLiteral("\"+\" adds more than one data point");
        }
        QQuickItem* box = shownBoxes(rig, page).last();
        // The box may start beyond the view's right edge: the view is scrolled to it, as a user would.
        if (QQuickItem* view = flickableAbove(box)) {
            const double right = rectIn(box, view->property("contentItem").value<QQuickItem*>()).right();
            view->setProperty("contentX", qMax(0.0, right - view->width()));
        }
        QCoreApplication::processEvents();
        box->setProperty("isBoxOpen", true);
        for (const QString& use : uses) {
            QQuickItem* toggle = nullptr;
            if (!QTest::qWaitFor([&] { return (toggle = rig.find(use, box)); })) {
                return QStringLiteral("no switch %1").arg(use);
            }
            toggle->setProperty("checked", true);
            QMetaObject::invokeMethod(toggle, "toggled");
        }
        for (const char* list : { "knxInputAdd", "knxOutputAdd" }) {
            for (int k = 0; k < 2; ++k) {
                QQuickItem* add = nullptr;
                if (!QTest::qWaitFor([&] { return (add = rig.find(QString::fromLatin1(list), box)); })) {
                    return QStringLiteral("no button %1").arg(QString::fromLatin1(list));
                }
                QMetaObject::invokeMethod(add, "clicked");
            }
        }
        const QString lastField = QStringLiteral("knxOutputField_1");
        return QTest::qWaitFor([&] { return rig.find(lastField, box); }, 5000) ? QString()
                                                                               : QStringLiteral("no second address");
    }

    // Whether the view's vertical bar is shown exactly when its content is taller than the view: shown, it keeps its
    // handle in sight while nobody touches the view; otherwise the handle is out of sight once any fade has ended.
    // Says what does not hold.
    static QString verticalBarFollowsContent(QQuickItem* view, const QString& when)
    {
        QQuickItem* bar = scrollBar(view, Qt::Vertical);
        if (!bar) {
            return QStringLiteral("%1: the view has no vertical scroll bar").arg(when);
        }
        const double contentHeight = view->property("contentHeight").toDouble();
        const QString sizes = QStringLiteral("%1 px of content in %2 px").arg(contentHeight).arg(view->height());
        if (contentHeight > view->height()) {
            if (!handleShown(bar) || bar->property("policy").toInt() != 2 /* ScrollBar.AlwaysOn */) {
                return QStringLiteral("%1 (%2): the vertical scroll bar is not kept shown").arg(when, sizes);
            }
            return QString();
        }
        if (!QTest::qWaitFor([bar] { return !handleShown(bar); }, 5000)) {
            return QStringLiteral("%1 (%2): a vertical scroll bar is shown").arg(when, sizes);
        }
        return QString();
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        mPlugin = std::make_unique<VirtualPlugin>();
        mRig = std::make_unique<QmlViewRig>(mPlugin->plugin(), smallDesktop);
    }

    void cleanup()
    {
        mModules.reset();
        mRig.reset();
        mPlugin.reset();
    }

    void boxesAreWholeAndReachable_data()
    {
        QTest::addColumn<int>("language");
        for (Translator::Type language : { Translator::GERMAN, Translator::RUSSIAN, Translator::CHINESE }) {
            QTest::newRow(qPrintable(Translator::settingsCode(language))) << int(language);
        }
    }

    void boxesAreWholeAndReachable()
    {
        QFETCH(int, language);
        QmlViewRig& rig = *mRig;
        rig.translator()->setCurrentLanguage(Translator::Type(language));
        QQuickItem* page = dataPointPage();
        QVERIFY2(page, qPrintable(rig.warnings().join('\n')));
        for (int k = 0; k < 2; ++k) {
            const QString failure = addFullDataPoint(page);
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
        // The boxes grow with an animation.
        QTest::qWait(600);
        const QList<QQuickItem*> boxes = shownBoxes(rig, page);
        QCOMPARE(boxes.size(), 2);
        QQuickItem* view = flickableAbove(boxes.first());
        QVERIFY(view);
        view->setProperty("contentX", 0);
        rig.grab();
        rig.screenshotIfAsked(QStringLiteral("knx-data-points-") + QTest::currentDataTag());

        // Every text of both boxes: each box is scrolled into the view before its texts are measured.
        QStringList cut;
        auto* content = view->property("contentItem").value<QQuickItem*>();
        for (QQuickItem* box : boxes) {
            const QRectF inContent = rectIn(box, content);
            view->setProperty("contentX", qMax(0.0, inContent.right() - view->width()));
            rig.grab();
            cut << WholeTexts::cutTexts(box) << WholeTexts::brokenWords(box);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));

        // Reachable: the view scrolls far enough to show each box's right edge with its fold arrow, and says so
        // with a scroll bar shown while anything lies beyond its edge.
        view->setProperty("contentX", 0);
        rig.grab();
        const double contentWidth = qMax(view->property("contentWidth").toDouble(), view->width());
        QQuickItem* bar = horizontalScrollBar(view);
        for (QQuickItem* box : boxes) {
            const QRectF inContent = rectIn(box, content);
            QVERIFY2(inContent.right() <= contentWidth + WholeTexts::slack,
                qPrintable(QStringLiteral("box at %1 to %2, view scrolls to %3")
                               .arg(inContent.left())
                               .arg(inContent.right())
                               .arg(contentWidth)));
            if (rectIn(box, view).right() > view->width() + WholeTexts::slack) {
                QVERIFY2(bar && bar->isVisible() && bar->property("policy").toInt() == 2 /* ScrollBar.AlwaysOn */,
                    "a box reaches beyond the view's edge, which shows no scroll bar");
            }
        }
        // Scrolled as far as it goes, the last box's fold arrow lies inside the view, clear of the scroll bar across
        // the view's right edge.
        const double end
            = view->property("contentWidth").toDouble() + view->property("rightMargin").toDouble() - view->width();
        view->setProperty("contentX", qMax(0.0, end));
        rig.grab();
        QQuickItem* arrow = boxes.last()->property("headerImage").value<QQuickItem*>();
        QVERIFY(arrow);
        const QRectF arrowInView = rectIn(arrow, view);
        QVERIFY2(
            arrowInView.right() <= view->width() + WholeTexts::slack, "the fold arrow lies beyond the view's reach");
        for (QQuickItem* child : view->childItems()) {
            if (child->inherits("QQuickScrollBar") && child->property("orientation").toInt() == Qt::Vertical
                && child->isVisible() && child->property("policy").toInt() == 2) {
                QVERIFY2(!rectIn(child, view).intersects(arrowInView), "the scroll bar lies over the fold arrow");
            }
        }
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    void verticalBarShownExactlyWhenContentIsTaller_data() { boxesAreWholeAndReachable_data(); }

    // The page without data points, then with two open boxes that are taller than the view, then with both boxes
    // folded: the vertical bar follows the content each time.
    void verticalBarShownExactlyWhenContentIsTaller()
    {
        QFETCH(int, language);
        QmlViewRig& rig = *mRig;
        rig.translator()->setCurrentLanguage(Translator::Type(language));
        QQuickItem* page = dataPointPage();
        QVERIFY2(page, qPrintable(rig.warnings().join('\n')));
        QQuickItem* view = flickableAbove(rig.find("addDataPoint"));
        QVERIFY(view);
        QVERIFY(view->property("contentHeight").toDouble() <= view->height());
        QString failure = verticalBarFollowsContent(view, "without data points");
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        for (int k = 0; k < 2; ++k) {
            failure = addFullDataPoint(page);
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
        const QList<QQuickItem*> boxes = shownBoxes(rig, page);
        QCOMPARE(boxes.size(), 2);
        // The open boxes grow with an animation until they are taller than the view.
        QTRY_VERIFY2(view->property("contentHeight").toDouble() > view->height(),
            qPrintable(QStringLiteral("%1 px of content in %2 px")
                           .arg(view->property("contentHeight").toDouble())
                           .arg(view->height())));
        view->setProperty("contentX", 0);
        rig.grab();
        failure = verticalBarFollowsContent(view, "two open boxes");
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        for (QQuickItem* box : boxes) {
            QMetaObject::invokeMethod(box, "fold");
        }
        // Folded, a box keeps its header alone.
        for (QQuickItem* box : boxes) {
            QTRY_VERIFY(box->height() <= box->property("shownHeaderHeight").toDouble());
        }
        QVERIFY(view->property("contentHeight").toDouble() <= view->height());
        rig.grab();
        failure = verticalBarFollowsContent(view, "two folded boxes");
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }
};

QTEST_MAIN(tst_DataPointBoxLayout)
#include "tst_DataPointBoxLayout.moc"
