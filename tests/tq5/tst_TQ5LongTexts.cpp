// The TQ5's views in the main window's default size with the texts of every language, on a simulated TQ5: the start
// options in the product button while the status box is shown, and the plug-in's main view with every drive line
// open. No text or button may be cut, no word broken inside, and the status box may lie over neither.
#include "../plugin/WholeTexts.h"
#include "QmlViewRig.h"
#include "SimTQ5.h"
#include "SimTQ5HidApi.h"
#include "TQ5TestRig.h"
#include "app/Pelto.h"
#include "app/Translator.h"
#include "tq5/TQ5Configurator.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {

// The main window opens at this size where the screen allows.
const QSize defaultWindow(1366, 800);

QRectF sceneRect(QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QQuickItem* shownItem(const QmlViewRig& rig, const QString& objectName)
{
    for (QQuickItem* item : rig.findAll(objectName)) {
        if (item->isVisible()) {
            return item;
        }
    }
    return nullptr;
}

QString joined(const QStringList& list)
{
    return list.join(QLatin1Char('\n'));
}

// The window's start page with the TQ5's start options open on the found TQ5; nullptr when they do not come.
QQuickItem* openStartOptions(QmlViewRig& rig)
{
    if (!rig.loadWindow(QStringLiteral("qrc:/PresentationLayer/Main.qml"))
        || !rig.click(rig.find("popUpOkButton", rig.find("announcement")))
        || !rig.click(rig.find("foldingBoxHeader", rig.find("TQ5")))) {
        return nullptr;
    }
    const bool found = QTest::qWaitFor(
        [&rig]() {
            QQuickItem* configure = rig.find("configureButton");
            return configure && configure->isEnabled() && configure->isVisible();
        },
        10000);
    // The box opens and the status box slides in with the search's messages.
    QTest::qWait(1000);
    return found ? rig.find("TQ5") : nullptr;
}

// Why the item is not to be seen on the start page, or "" when it is: the page never reaches under the status box
// while that is shown, and the item lies where the page shows it or scrolls to it.
QString hiddenOnTheStartPage(QmlViewRig& rig, QQuickItem* item)
{
    QQuickItem* page = rig.find("startPage");
    const QRectF view = sceneRect(page);
    if (rig.find("statusBox")->property("isShown").toBool()
        && view.bottom() > sceneRect(rig.find("statusBoxPanel")).top() + 1) {
        return QStringLiteral("the start page lies under the status box");
    }
    auto* content = page->property("contentItem").value<QQuickItem*>();
    const QRectF inContent = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
    if (inContent.top() < -1 || inContent.bottom() > page->property("contentHeight").toReal() + 1) {
        return QStringLiteral("%1 lies beyond what the start page scrolls to").arg(item->objectName());
    }
    return QString();
}

} // namespace

class tst_TQ5LongTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TQ5TestRig::installFastSleeper(); }
    void init()
    {
        mApi = QSharedPointer<SimTQ5HidApi>::create();
        mApi->addDevice(QSharedPointer<SimTQ5>::create());
        IHidApi::setDefaultApi(mApi);
        TQ5Configurator::resetFirmwareCheck();
    }
    void cleanup()
    {
        IHidApi::setDefaultApi({});
        mApi.reset();
    }
    void cleanupTestCase() { Sleeper::setSource({}); }

    void languages_data()
    {
        QTest::addColumn<int>("language");
        for (Translator::Type language : { Translator::GERMAN, Translator::ENGLISH, Translator::RUSSIAN,
                 Translator::POLISH, Translator::CHINESE, Translator::FRENCH }) {
            QTest::newRow(qPrintable(Translator::settingsCode(language))) << int(language);
        }
    }

    void startOptionsAreWhole_data() { languages_data(); }

    // The product button with the start options of a found TQ5, the status box shown below it.
    void startOptionsAreWhole()
    {
        QFETCH(int, language);
        QmlViewRig rig(nullptr, defaultWindow);
        rig.translator()->setCurrentLanguage(Translator::Type(language));
        QQuickItem* product = openStartOptions(rig);
        QVERIFY2(product, qPrintable(joined(rig.warnings())));
        QVERIFY(rig.find("statusBox")->property("isShown").toBool());
        rig.grab();
        QVERIFY(rig.screenshotIfAsked(QStringLiteral("tq5-start-options-") + QTest::currentDataTag()));

        QStringList cut = WholeTexts::cutTexts(product);
        cut << WholeTexts::brokenWords(product);
        // The page shows the open start options: their end, or, where they are taller than the page, their top.
        const QRectF view = sceneRect(rig.find("startPage"));
        const QRectF options = sceneRect(product);
        if (!(options.bottom() <= view.bottom() + 1 || options.top() >= view.top() - 1)) {
            cut << QStringLiteral("the start options are scrolled out of the page");
        }
        for (const char* name : { "virtualDeviceButton", "configureButton", "factorySettingsButton",
                 "createBackupButton", "restoreBackupButton", "controlUnitBox" }) {
            QQuickItem* item = rig.find(QString::fromLatin1(name), product);
            QVERIFY2(item, name);
            const QString hidden = hiddenOnTheStartPage(rig, item);
            if (!hidden.isEmpty()) {
                cut << hidden;
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(joined(cut)));
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(joined(rig.warnings())));
    }

    void mainViewIsWhole_data() { languages_data(); }

    // The plug-in's main view on the read TQ5 with every drive line open: the header, the status, the general
    // settings and the lines, scrolled where the window is too short.
    void mainViewIsWhole()
    {
        QFETCH(int, language);
        QmlViewRig rig(nullptr, defaultWindow);
        rig.translator()->setCurrentLanguage(Translator::Type(language));
        QVERIFY2(openStartOptions(rig), qPrintable(joined(rig.warnings())));
        auto* plugin = qobject_cast<TQ5Configurator*>(rig.pelto()->plugin());
        QVERIFY(plugin);
        QVERIFY(rig.click(rig.find("configureButton")));
        QTRY_VERIFY_WITH_TIMEOUT(rig.find("tq5Window"), 10000);
        QQuickItem* splash = rig.find("loadingScreen");
        QTRY_VERIFY_WITH_TIMEOUT(!splash->isVisible() && plugin->isIdle(), 20000);
        // The firmware question comes once; it is answered later.
        QQuickItem* later = nullptr;
        QTRY_VERIFY((later = shownItem(rig, "popUpCancelButton")));
        QVERIFY(rig.click(later));
        QTRY_VERIFY(!shownItem(rig, "popUpCancelButton"));
        for (int line = 1; line <= 6; ++line) {
            QQuickItem* box = rig.find(QStringLiteral("drivelineBox%1").arg(line));
            QVERIFY(box);
            QVERIFY(QMetaObject::invokeMethod(box, "open"));
        }
        QTest::qWait(1000);
        rig.grab();
        QVERIFY(rig.screenshotIfAsked(QStringLiteral("tq5-main-view-") + QTest::currentDataTag()));

        // The switch inputs wait outside the window, to the right, until their tab is chosen.
        QStringList cut;
        for (const char* name : { "tq5Header", "controlFlickable" }) {
            QQuickItem* part = rig.find(QString::fromLatin1(name));
            QVERIFY2(part, name);
            cut << WholeTexts::cutTexts(part) << WholeTexts::brokenWords(part);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(joined(cut)));
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(joined(rig.warnings())));
    }

private:
    QSharedPointer<SimTQ5HidApi> mApi;
};

QTEST_MAIN(tst_TQ5LongTexts)
#include "tst_TQ5LongTexts.moc"
