// The shared boxes and rows of the unit's sidebar box, at the width they get there, the module pages and the view
// variant's pop-ups in the window's default size, and the boxes of the unit's settings, with the texts of every
// language: no title, label, choice or button text may be cut, and nothing may stand outside its row.
#include "ModuleViewFixture.h"
#include "QmlViewRig.h"
#include "ViewPluginRig.h"
#include "WholeTexts.h"
#include "app/Pelto.h"
#include "app/Translator.h"

#include <QFontMetricsF>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

namespace {

const QString controls = QStringLiteral("qrc:/Assets/Controls/");

double themeValue(QmlViewRig& rig, const char* map, const char* name)
{
    return rig.context()->contextProperty(map).value<QObject*>()->property(name).toDouble();
}

// The width of a box inside the unit's box: the unit's box is a folding box of the shared width, and its content
// keeps a margin on either side.
double innerBoxWidth(QmlViewRig& rig)
{
    return themeValue(rig, "sizes", "foldingBoxWidth") - 2 * themeValue(rig, "margin", "five");
}

// The item's rectangle in the coordinates of outer.
QRectF rectIn(QQuickItem* item, QQuickItem* outer)
{
    return item->mapRectToItem(outer, QRectF(0, 0, item->width(), item->height()));
}

bool inside(QQuickItem* item, QQuickItem* outer)
{
    const QRectF bounds(0, 0, outer->width(), outer->height());
    return bounds.adjusted(-0.5, -0.5, 0.5, 0.5).contains(rectIn(item, outer));
}

const QList<Translator::Type> allLanguages = { Translator::GERMAN, Translator::ENGLISH, Translator::RUSSIAN,
    Translator::POLISH, Translator::CHINESE, Translator::FRENCH };

using ViewPluginRig::defaultWindow;
using ViewPluginRig::pluginArea;

// The module types that have a form or a tile in the view variant, with the names their rows go by.
const QList<QPair<const char*, int>> moduleTypes = { { "PM", StandardModuleModel::PM },
    { "CM", StandardModuleModel::CM }, { "SM", StandardModuleModel::SM }, { "DM", StandardModuleModel::DM },
    { "DMX", StandardModuleModel::DMX }, { "ACDM", StandardModuleModel::ACDM }, { "ACVM", StandardModuleModel::ACVM },
    { "IDM", StandardModuleModel::IDM }, { "IMK", StandardModuleModel::IMK }, { "RM6", StandardModuleModel::RM6 },
    { "WM", StandardModuleModel::WM }, { "KXM", StandardModuleModel::KXM } };

QString joined(const QStringList& list)
{
    return list.join(QLatin1Char('\n'));
}

// Every choice of every list of a form: each one shown in its field, and the open list with all of them.
QStringList cutChoices(QmlViewRig& rig, QQuickItem* form)
{
    QStringList cut;
    for (QQuickItem* combo : rig.findAll(QStringLiteral("combo"), form)) {
        if (!WholeTexts::isShown(combo)) {
            continue;
        }
        const int shown = combo->property("currentIndex").toInt();
        const int count = combo->property("count").toInt();
        QQuickItem* field = combo->property("contentItem").value<QQuickItem*>();
        for (int i = 0; i < count; ++i) {
            combo->setProperty("currentIndex", i);
            QCoreApplication::processEvents();
            cut << WholeTexts::cutTexts(field);
        }
        combo->setProperty("currentIndex", shown);
        QObject* popup = combo->property("popup").value<QObject*>();
        QMetaObject::invokeMethod(popup, "open");
        if (!QTest::qWaitFor([&] { return popup->property("opened").toBool(); }, QmlViewRig::animationWaitMs)) {
            cut << QStringLiteral("the list of %1 does not open").arg(combo->parentItem()->objectName());
            continue;
        }
        rig.grab();
        QQuickItem* list = popup->property("contentItem").value<QQuickItem*>();
        cut << WholeTexts::cutTexts(list ? list->parentItem() : nullptr);
        QMetaObject::invokeMethod(popup, "close");
        if (!QTest::qWaitFor([&] { return !popup->property("visible").toBool(); })) {
            cut << QStringLiteral("the list of %1 does not close").arg(combo->parentItem()->objectName());
        }
    }
    return cut;
}

} // namespace

class tst_LongTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void languages_data()
    {
        QTest::addColumn<int>("language");
        const QList<Translator::Type> all = { Translator::GERMAN, Translator::ENGLISH, Translator::RUSSIAN,
            Translator::POLISH, Translator::CHINESE, Translator::FRENCH };
        for (Translator::Type language : all) {
            QTest::newRow(qPrintable(Translator::settingsCode(language))) << int(language);
        }
    }

    void boxTitlesAreWhole_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("withIcon");
        QTest::addColumn<bool>("onStartPage");
        // The maintenance boxes of the start page stand in a column of their own, beside its buttons.
        const QStringList startBoxes = { "CanAddresses", "Password", "WifiSettings", "DateAndTime", "Maintenance" };
        const QList<Translator::Type> all = { Translator::GERMAN, Translator::ENGLISH, Translator::RUSSIAN,
            Translator::POLISH, Translator::CHINESE, Translator::FRENCH };
        for (Translator::Type language : all) {
            const QString code = Translator::settingsCode(language);
            QTest::addRow("%s firmware updates", qPrintable(code)) << int(language) << "TvFoldingBox.qml"
                                                                   << "ControlUnit"
                                                                   << "#FirmwareUpdates" << false << false;
            QTest::addRow("%s messages", qPrintable(code)) << int(language) << "MessageFoldingBox.qml"
                                                           << "MessageFoldingBox"
                                                           << "#Messages" << true << false;
            QTest::addRow("%s log", qPrintable(code)) << int(language) << "LogFoldingBox.qml"
                                                      << "LogFoldingBox"
                                                      << "#Log" << true << false;
            for (const QString& name : startBoxes) {
                const QString file = (name == QLatin1String("WifiSettings")         ? QStringLiteral("WifiSettings")
                                             : name == QLatin1String("DateAndTime") ? QStringLiteral("SystemTime")
                                                                                    : name)
                    + QStringLiteral("FoldingBox");
                QTest::addRow("%s start page %s", qPrintable(code), qPrintable(name))
                    << int(language) << file + ".qml" << file << "#" + name << true << true;
            }
        }
    }

    // The boxes inside a unit's box have the least room for their titles.
    void boxTitlesAreWhole()
    {
        QFETCH(int, language);
        QFETCH(QString, file);
        QFETCH(QString, context);
        QFETCH(QString, key);
        QFETCH(bool, withIcon);
        QFETCH(bool, onStartPage);

        QmlViewRig rig;
        rig.translator()->setCurrentLanguage(Translator::Type(language));
        const QString title = QCoreApplication::translate(qPrintable(context), qPrintable(key));
        QVERIFY2(title != key, qPrintable(title));
        // A start-page box is six clickable sizes wide and keeps its own header height.
        QVariantMap properties { { "width",
            onStartPage ? 6 * themeValue(rig, "sizes", "clickableSize") : innerBoxWidth(rig) } };
        if (file == QLatin1String("TvFoldingBox.qml")) {
            properties.insert("name", title);
        }
        QQuickItem* box = rig.load(controls + file, properties);
        QVERIFY2(box, qPrintable(rig.warnings().join('\n')));
        // In the unit's box, the three boxes have headers one clickable size high (set after the box's own
        // bindings have run).
        if (!onStartPage) {
            QVERIFY(box->setProperty("headerHeight", themeValue(rig, "sizes", "clickableSize")));
        }
        QCOMPARE(box->property("name").toString(), title);
        QCOMPARE(box->property("boxImage").toString().isEmpty(), !withIcon);

        // Columns place their children when the window is drawn next.
        rig.grab();
        rig.screenshotIfAsked(QStringLiteral("box-title-") + QTest::currentDataTag());
        QQuickItem* text = rig.find("foldingBoxTitle", box);
        QVERIFY(text);
        QVERIFY2(!text->property("truncated").toBool(), qPrintable(title));
        QVERIFY2(text->width() > 0, qPrintable(title));
        // The whole title lies inside the box's header.
        const QRectF shown = rectIn(text, box);
        QVERIFY2(
            shown.top() >= 0 && shown.bottom() <= box->property("shownHeaderHeight").toDouble(), qPrintable(title));
        QVERIFY2(shown.right() <= box->width(), qPrintable(title));
        // Each word fits on a line of its own: a word broken inside is no better than a cut one. Chinese breaks
        // between any two characters.
        const QFontMetricsF metrics(text->property("font").value<QFont>());
        static const QRegularExpression breaks(QStringLiteral("\\s+|(?<=-)"));
        for (const QString& word : title.split(breaks, Qt::SkipEmptyParts)) {
            if (word.at(0).script() != QChar::Script_Han) {
                QVERIFY2(metrics.horizontalAdvance(word) <= text->width(), qPrintable(word));
            }
        }
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    void firmwareRowFits_data() { languages_data(); }

    // A module's firmware row in the unit's firmware box, with versions as long as they come.
    void firmwareRowFits()
    {
        QFETCH(int, language);

        QmlViewRig rig;
        rig.translator()->setCurrentLanguage(Translator::Type(language));
        const double width
            = innerBoxWidth(rig) - themeValue(rig, "margin", "ten"); // the firmware box keeps its rows this narrower
        QQuickItem* row
            = rig.load(controls + "TvFirmwareUpdateRow.qml", { { "width", width }, { "affiliatedModuleType", 22 } });
        QVERIFY2(row, qPrintable(rig.warnings().join('\n')));
        QVERIFY(QMetaObject::invokeMethod(row, "setVersions", Q_ARG(QVariant, QStringLiteral("10.12.130")),
            Q_ARG(QVariant, QStringLiteral("10.13.131"))));
        QCOMPARE(row->width(), width);

        rig.grab();
        rig.screenshotIfAsked(QStringLiteral("firmware-row-") + QTest::currentDataTag());
        QQuickItem* type = rig.find("moduleTypeLabel", row);
        QQuickItem* versions = rig.find("versionLabel", row);
        QQuickItem* button = rig.find("updateButton", row);
        QVERIFY(type && versions && button);
        QCOMPARE(versions->property("text").toString(), QStringLiteral("10.12.130 ---> 10.13.131"));
        QQuickItem* buttonText = button->property("contentItem").value<QQuickItem*>();
        QVERIFY(buttonText);
        QCOMPARE(
            buttonText->property("text").toString(), QCoreApplication::translate("TvFirmwareUpdateRow", "#Update"));
        for (QQuickItem* text : { type, versions, buttonText }) {
            QVERIFY2(!text->property("truncated").toBool(), qPrintable(text->property("text").toString()));
            QVERIFY2(text->property("contentWidth").toDouble() <= text->width() + 0.5,
                qPrintable(text->property("text").toString()));
        }
        for (QQuickItem* item : { type, versions, button }) {
            QVERIFY2(inside(item, row), qPrintable(item->objectName()));
        }
        // The texts and the button do not stand on each other.
        QVERIFY(!rectIn(versions, row).intersects(rectIn(button, row)));
        QVERIFY(!rectIn(type, row).intersects(rectIn(button, row)));
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    void logBoxIsWhole_data() { languages_data(); }

    // The unit's log box, open at the width it gets in the unit's box: its buttons stand whole inside the box (a text
    // longer than the box takes a second line), at their own font, and the filter's choices keep the font they are
    // drawn in elsewhere.
    void logBoxIsWhole()
    {
        QFETCH(int, language);
        QmlViewRig rig;
        rig.translator()->setCurrentLanguage(Translator::Type(language));
        QQuickItem* box = rig.load(controls + "LogFoldingBox.qml", { { "width", innerBoxWidth(rig) } });
        QVERIFY2(box, qPrintable(joined(rig.warnings())));
        QVERIFY(box->setProperty("headerHeight", themeValue(rig, "sizes", "clickableSize")));
        QVERIFY(QMetaObject::invokeMethod(box, "open"));
        QTest::qWait(400);
        rig.grab();
        rig.screenshotIfAsked(QStringLiteral("log-box-") + QTest::currentDataTag());
        QStringList cut = WholeTexts::cutTexts(box);
        const double buttonFont = themeValue(rig, "fonts", "eight_pt");
        for (const char* name : { "readLogButton", "exportLogButton", "deleteLogButton" }) {
            QQuickItem* button = rig.find(QString::fromLatin1(name), box);
            QVERIFY2(button, name);
            QQuickItem* label = button->property("contentItem").value<QQuickItem*>();
            QVERIFY(label);
            const QString text = label->property("text").toString();
            QVERIFY2(!text.startsWith(QLatin1Char('#')), qPrintable(text));
            if (!inside(button, box)) {
                cut << QStringLiteral("\"%1\" reaches beyond the box").arg(text);
            }
            if (label->property("font").value<QFont>().pixelSize() < qRound(buttonFont)) {
                cut << QStringLiteral("\"%1\" is drawn smaller").arg(text);
            }
            if (label->property("contentHeight").toDouble() > button->height() + WholeTexts::slack) {
                cut << QStringLiteral("\"%1\" is higher than its button").arg(text);
            }
        }
        QQuickItem* filter = rig.find("logFilter", box);
        QVERIFY(filter);
        for (QQuickItem* option : rig.findAll("optionText", filter)) {
            const QString text = option->property("text").toString();
            const double natural = QFontMetricsF(option->property("font").value<QFont>()).horizontalAdvance(text);
            // A text that had to be fitted into its choice is drawn narrower than at its font.
            if (option->property("contentWidth").toDouble() < natural - WholeTexts::slack) {
                cut << QStringLiteral("\"%1\" is drawn smaller (%2 of %3 px)")
                           .arg(text)
                           .arg(option->property("contentWidth").toDouble())
                           .arg(natural);
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(joined(cut)));
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(joined(rig.warnings())));
    }

    void narrowButtonsKeepTheirText_data() { languages_data(); }

    // The backup buttons of the TQ5's start options stand in a box a little over three clickable sizes wide.
    void narrowButtonsKeepTheirText()
    {
        QFETCH(int, language);

        QmlViewRig rig;
        rig.translator()->setCurrentLanguage(Translator::Type(language));
        QQuickItem* buttons = rig.load(
            controls + "BackupButtons.qml", { { "width", themeValue(rig, "sizes", "clickableSize") * 3.4 } });
        QVERIFY2(buttons, qPrintable(rig.warnings().join('\n')));
        rig.grab();
        rig.screenshotIfAsked(QStringLiteral("backup-buttons-") + QTest::currentDataTag());
        QQuickItem* previous = nullptr;
        for (const char* name : { "createBackupButton", "restoreBackupButton" }) {
            QQuickItem* button = rig.find(QString::fromLatin1(name), buttons);
            QVERIFY(button);
            QQuickItem* label = button->property("contentItem").value<QQuickItem*>();
            QVERIFY(label);
            const QString text = label->property("text").toString();
            QVERIFY2(!text.startsWith(QLatin1Char('#')), qPrintable(text));
            QVERIFY2(!label->property("truncated").toBool(), qPrintable(text));
            QVERIFY2(label->property("contentWidth").toDouble() <= label->width() + 0.5, qPrintable(text));
            QVERIFY2(label->property("contentHeight").toDouble() <= button->height(), qPrintable(text));
            // A button grown by a second line pushes the next one down instead of covering it.
            if (previous) {
                QVERIFY(!rectIn(previous, buttons).intersects(rectIn(button, buttons)));
            }
            previous = button;
        }
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    void modulePagesAreWhole_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("type");
        for (Translator::Type language : allLanguages) {
            for (const auto& type : moduleTypes) {
                QTest::addRow("%s %s", qPrintable(Translator::settingsCode(language)), type.first)
                    << int(language) << type.second;
            }
        }
    }

    // The module page as the main view shows it in the window's default size: the header with the module's name and
    // firmware, the form of its type with every label, and every choice of its lists, in the field and in the open
    // list.
    void modulePagesAreWhole()
    {
        QFETCH(int, language);
        QFETCH(int, type);
        ModuleViewFixture fixture;
        QmlViewRig rig(nullptr, defaultWindow);
        rig.translator()->setCurrentLanguage(Translator::Type(language));
        QSharedPointer<ModuleController> controller = fixture.controllerOf(type);
        QVERIFY(controller);
        QQmlComponent component(static_cast<QQmlEngine*>(rig.engine()));
        component.setData("import QtQml.Models 2.12\nListModel { function add(row) { append(row) } }", QUrl());
        QScopedPointer<QObject> model(component.create(rig.context()));
        QVERIFY(model);
        QVERIFY(QMetaObject::invokeMethod(model.data(), "add",
            Q_ARG(QVariant,
                QVariantMap({ { "canId", 0 }, { "type", type }, { "id", controller->getUiId() },
                    { "moduleId", int(controller->getModuleId()) } }))));
        // The main view's sidebar and margins take their share of the window's width.
        const QSizeF area = pluginArea(rig);
        const double margin = themeValue(rig, "margin", "ten");
        QQuickItem* page = rig.load(QStringLiteral("qrc:/Assets/Plugins/KLV5200plus/ConfigurationModule.qml"),
            { { "moduleModel", QVariant::fromValue(model.data()) },
                { "width", area.width() - themeValue(rig, "sizes", "sidebarNavigation") - 2 * margin },
                { "height", area.height() - 2 * margin } });
        QVERIFY2(page, qPrintable(joined(rig.warnings())));
        QQuickItem* entry = nullptr;
        QTRY_VERIFY((entry = rig.find(QStringLiteral("moduleTile_%1").arg(int(controller->getModuleId())))));
        QQuickItem* tile = nullptr;
        QTRY_VERIFY((tile = entry->property("tile").value<QQuickItem*>()));
        QVERIFY(rig.click(tile));
        QQuickItem* tabView = rig.find(QStringLiteral("tabulatedModuleConfigurationView"));
        QTRY_VERIFY(tabView->property("form").value<QQuickItem*>()
            && tabView->property("form").value<QQuickItem*>()->property("selectedItem").value<QQuickItem*>());
        QQuickItem* form
            = tabView->property("form").value<QQuickItem*>()->property("selectedItem").value<QQuickItem*>();
        const int canId = 0;
        const int moduleId = controller->getModuleId();
        QTRY_COMPARE(form->property("shownModuleId").toInt(), moduleId);
        // The firmware as the simulated units report it: a version and the day it was made.
        QMetaObject::invokeMethod(tabView, "configurationValueChangedInBackend",
            Q_ARG(QVariant, (QVariantList { 1, QStringLiteral("2.3.5"), canId, moduleId })));
        QMetaObject::invokeMethod(tabView, "configurationValueChangedInBackend",
            Q_ARG(QVariant, (QVariantList { 2, QDate(2023, 11, 30), canId, moduleId })));
        QTRY_VERIFY(
            rig.find(QStringLiteral("moduleHeader"))->property("text").toString().contains(QStringLiteral("2023")));
        QTRY_COMPARE(rig.find(QStringLiteral("moduleFormArea"))->opacity(), 1.0);
        rig.grab();
        rig.screenshotIfAsked(QStringLiteral("module-page-") + QTest::currentDataTag());

        QStringList cut = WholeTexts::cutTexts(page);
        cut << cutChoices(rig, form);
        QVERIFY2(cut.isEmpty(), qPrintable(joined(cut)));
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(joined(rig.warnings())));
    }

    void generalInformationIsWhole_data() { modulePagesAreWhole_data(); }

    // The view variant's pop-up of a module, opened by a click on its tile in the window's default size: every
    // module's tile opens one, and every label in it can be read whole, scrolling where the pop-up is too short.
    void generalInformationIsWhole()
    {
        QFETCH(int, language);
        QFETCH(int, type);
        ViewPluginRig::Rig rig(ProductRegistry::KLV5200_PLUS_VIEW, false, defaultWindow);
        QmlViewRig& views = *rig.views;
        views.translator()->setCurrentLanguage(Translator::Type(language));
        const QSizeF area = pluginArea(views);
        QQuickItem* view = views.load(QStringLiteral("qrc:/Assets/Plugins/ViewLicence/ViewLicenseCentralView.qml"),
            { { "width", area.width() }, { "height", area.height() } });
        QVERIFY2(view, qPrintable(joined(views.warnings())));
        emit rig.plugin->fillControlUnit(
            1, 1, QStringLiteral("Stairwell North"), {}, false, false, false, false, false);
        QTRY_COMPARE(views.findAll(QStringLiteral("unitName")).size(), 1);
        emit rig.plugin->createModulesInViewLicenseView(
            { StandardModuleModel::MM, type }, { 0, 0 }, 1, { 66, type == StandardModuleModel::PM ? 65 : 0 });
        QQuickItem* tileArea = nullptr;
        QTRY_VERIFY((tileArea = views.find(QStringLiteral("tileArea"))));
        QQuickItem* tile = tileArea->parentItem();
        QVERIFY(views.click(tileArea));
        QObject* popup = view->property("infoPopup").value<QObject*>();
        QTRY_VERIFY2_WITH_TIMEOUT(
            popup->property("opened").toBool(), "the tile opens no pop-up", QmlViewRig::animationWaitMs);
        QObject* page = view->property("loadedPage").value<QObject*>();
        QVERIFY(page);
        const int moduleId = tile->property("moduleId").toInt();
        QMetaObject::invokeMethod(page, "updateContent", Q_ARG(QVariant, int(StandardModuleModel::FIRMWARE_VERSION)),
            Q_ARG(QVariant, QStringLiteral("2.3.5")), Q_ARG(QVariant, moduleId), Q_ARG(QVariant, type),
            Q_ARG(QVariant, 1));
        QMetaObject::invokeMethod(page, "updateContent", Q_ARG(QVariant, int(StandardModuleModel::FIRMWARE_DATE)),
            Q_ARG(QVariant, QDate(2023, 11, 30)), Q_ARG(QVariant, moduleId), Q_ARG(QVariant, type), Q_ARG(QVariant, 1));
        // The boxes grow to their full height.
        QTest::qWait(400);
        views.grab();
        views.screenshotIfAsked(QStringLiteral("general-information-") + QTest::currentDataTag());
        QQuickItem* content = popup->property("contentItem").value<QQuickItem*>();
        QVERIFY(content);
        const QStringList cut = WholeTexts::cutTexts(content->parentItem());
        QVERIFY2(cut.isEmpty(), qPrintable(joined(cut)));
        QVERIFY2(views.warnings().isEmpty(), qPrintable(joined(views.warnings())));
    }

    void dialogsHoldTheirButtons_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("dialog");
        const QString klv = QStringLiteral("qrc:/Assets/Plugins/KLV5200plus/");
        // Each question of the program built on the shared OK-and-cancel pop-up, in the view that declares it.
        const QList<QPair<QString, QString>> dialogs
            = { { klv + "ConfiguratorViewBaseKLV5200Plus.qml", "removedUnitDialog" },
                  { klv + "ConfiguratorViewBaseKLV5200Plus.qml", "viewWarningDialog" },
                  { klv + "StartOptions.qml", "startWarningDialog" },
                  { klv + "ControlUnit/ControlUnit.qml", "deleteVirtualUnitQuestion" },
                  { klv + "DataPoints/DataPointBox.qml", "dataPointDeleteQuestion" },
                  { klv + "ControlPanel.qml", "replaceGroupsQuestion" },
                  { QStringLiteral("qrc:/Assets/Plugins/TQ5/StartOptions.qml"), "factoryResetDialog" },
                  { QStringLiteral("qrc:/Assets/Plugins/TQ5/StartOptions.qml"), "backupDialog" },
                  { QStringLiteral("qrc:/Assets/Plugins/VKS_Tool/CentralView.qml"), "vksOptionWarning" },
                  { QStringLiteral("qrc:/PresentationLayer/Main.qml"), "warningDialog" } };
        for (Translator::Type language : allLanguages) {
            for (const auto& dialog : dialogs) {
                QTest::addRow("%s %s", qPrintable(Translator::settingsCode(language)), qPrintable(dialog.second))
                    << int(language) << dialog.first << dialog.second;
            }
        }
    }

    // Every OK-and-cancel question, opened in the view that declares it and at the width it gives it: both buttons
    // stand whole inside the dialog's frame, side by side without covering each other, and their texts are whole.
    // The window's own question is asked with its longest pair of buttons, those of an unreadable control module.
    void dialogsHoldTheirButtons()
    {
        QFETCH(int, language);
        QFETCH(QString, view);
        QFETCH(QString, dialog);
        QmlViewRig rig;
        rig.translator()->setCurrentLanguage(Translator::Type(language));
        QObject* popup = nullptr;
        if (view.endsWith(QLatin1String("Main.qml"))) {
            QQuickWindow* window = rig.loadWindow(view);
            QVERIFY2(window, qPrintable(joined(rig.warnings())));
            emit rig.pelto()->incompatible();
            QTRY_VERIFY((popup = window->contentItem()->findChild<QObject*>(dialog)));
        } else {
            QQuickItem* root = rig.load(view);
            QVERIFY2(root, qPrintable(joined(rig.warnings())));
            popup = root->findChild<QObject*>(dialog);
            QVERIFY(popup);
            QVERIFY(QMetaObject::invokeMethod(popup, "open"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), QmlViewRig::animationWaitMs);
        auto* frame = popup->property("background").value<QQuickItem*>();
        QVERIFY(frame);
        rig.grab();
        rig.screenshotIfAsked(QStringLiteral("dialog-") + QTest::currentDataTag());
        QStringList faults;
        QList<QRectF> buttons;
        for (const char* name : { "popUpCancelButton", "popUpOkButton" }) {
            QQuickItem* button = rig.find(QString::fromLatin1(name), frame->parentItem());
            QVERIFY2(button && button->isVisible(), name);
            QQuickItem* label = button->property("contentItem").value<QQuickItem*>();
            QVERIFY(label);
            const QString text = label->property("text").toString();
            QVERIFY2(!text.isEmpty() && !text.startsWith(QLatin1Char('#')), qPrintable(text));
            const QRectF shown = rectIn(button, frame);
            if (!WholeTexts::within(shown, QRectF(0, 0, frame->width(), frame->height()))) {
                faults << QStringLiteral("\"%1\" at %2..%3 stands outside the dialog's 0..%4")
                              .arg(text)
                              .arg(shown.left())
                              .arg(shown.right())
                              .arg(frame->width());
            }
            buttons << shown;
        }
        if (buttons.at(0).intersects(buttons.at(1))) {
            faults << QStringLiteral("the buttons cover each other");
        }
        faults << WholeTexts::cutTexts(frame->parentItem());
        QVERIFY2(faults.isEmpty(), qPrintable(joined(faults)));
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(joined(rig.warnings())));
    }

    void settingsBoxesAreWhole_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("file");
        for (Translator::Type language : allLanguages) {
            const QString code = Translator::settingsCode(language);
            QTest::addRow("%s Wi-Fi", qPrintable(code)) << int(language) << "WifiSettingsFoldingBox.qml";
            QTest::addRow("%s password", qPrintable(code)) << int(language) << "PasswordFoldingBox.qml";
        }
    }

    // The unit's Wi-Fi and password boxes on the start page, open with all their fields: each label above its
    // field is whole, the password's limits too.
    void settingsBoxesAreWhole()
    {
        QFETCH(int, language);
        QFETCH(QString, file);
        QmlViewRig rig;
        rig.translator()->setCurrentLanguage(Translator::Type(language));
        QQuickItem* box = rig.load(
            controls + file, { { "width", 6 * themeValue(rig, "sizes", "clickableSize") }, { "isBoxOpen", true } });
        QVERIFY2(box, qPrintable(joined(rig.warnings())));
        if (file.startsWith(QLatin1String("Wifi"))) {
            QVERIFY(QMetaObject::invokeMethod(box, "initializeWifiInputs", Q_ARG(QVariant, true),
                Q_ARG(QVariant, QStringLiteral("Pelto")), Q_ARG(QVariant, QString())));
            // What the label says of the password's length, from the catalogue.
            const QString limits = QCoreApplication::translate("WifiSettingsFoldingBox", "#min8Characters");
            QVERIFY(limits != QLatin1String("#min8Characters"));
            bool found = false;
            for (QQuickItem* text : box->findChildren<QQuickItem*>()) {
                found = found || (text->inherits("QQuickText") && text->property("text").toString().contains(limits));
            }
            QVERIFY2(found, qPrintable(limits));
        }
        QTest::qWait(400);
        rig.grab();
        rig.screenshotIfAsked(QStringLiteral("settings-box-") + QTest::currentDataTag());
        const QStringList cut = WholeTexts::cutTexts(box);
        QVERIFY2(cut.isEmpty(), qPrintable(joined(cut)));
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(joined(rig.warnings())));
    }
};

QTEST_MAIN(tst_LongTexts)
#include "tst_LongTexts.moc"
