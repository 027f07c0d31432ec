// The module configuration page against the real plug-in controller in virtual mode: the tiles of the unit, the
// header of the selected module, its tabs and the narrow layout's alternation of list and form.
#include "EditingViewRig.h"

#include "app/Translator.h"
#include "managers/ModuleController.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QSignalSpy>

using namespace EditingViewRig;

class tst_ModuleConfigurationPage : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<VirtualPlugin> mPlugin;
    std::unique_ptr<QmlViewRig> mRig;

    // The module model the main view fills from addNewModule: canId, type, id (ui id), moduleId.
    QObject* moduleModel(const QList<int>& moduleIds)
    {
        QQmlComponent component(static_cast<QQmlEngine*>(mRig->engine()));
        component.setData("import QtQml.Models 2.12\nListModel { function add(row) { append(row) } }", QUrl());
        QObject* model = component.create(mRig->context());
        model->setParent(this);
        addModules(model, moduleIds);
        return model;
    }

    static void addModules(QObject* model, const QList<int>& moduleIds)
    {
        for (int moduleId : moduleIds) {
            const auto controller = ModuleManager::instance()->getModuleController(0, char(moduleId));
            QVariantMap row { { "canId", 0 }, { "type", int(controller->getModel()->getType()) },
                { "id", controller->getUiId() }, { "moduleId", moduleId } };
            QMetaObject::invokeMethod(model, "add", Q_ARG(QVariant, row));
        }
    }

    QQuickItem* tile(int moduleId) const
    {
        QQuickItem* entry = mRig->find(QStringLiteral("moduleTile_%1").arg(moduleId));
        return entry ? entry->property("tile").value<QQuickItem*>() : nullptr;
    }

    // The two page variants a module's form is shown in.
    static void addViewRows()
    {
        QTest::addColumn<QString>("view");
        QTest::newRow("desktop") << "ConfigurationModule.qml";
        QTest::newRow("narrow") << "TwoStageConfigurationModuleView.qml";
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
        mRig.reset();
        mPlugin.reset();
    }

    void loadsWithoutPlugin_data()
    {
        QTest::addColumn<QString>("view");
        QTest::newRow("desktop") << "ConfigurationModule.qml";
        QTest::newRow("narrow") << "TwoStageConfigurationModuleView.qml";
        QTest::newRow("tabs") << "TabulatedModuleConfigurationView.qml";
    }

    void loadsWithoutPlugin()
    {
        QFETCH(QString, view);
        mRig->setPlugin(nullptr);
        QVERIFY(mRig->load(viewUrl(view)));
    }

    // The header and the tabs follow the selected module's type.
    void headerAndTabs_data()
    {
        QTest::addColumn<int>("moduleId");
        QTest::addColumn<QString>("header");
        QTest::addColumn<bool>("hasDataPointTab");
        QTest::newRow("control module") << 0 << "0: Control Module  Version 5.12.6" << true;
        QTest::newRow("drive module") << 2 << "2: Drive Module  Version 5.12.6" << false;
        QTest::newRow("intelligent drive module") << 4 << "4: Intelligent Drive Module  Version 5.12.6" << false;
        QTest::newRow("KNX module") << 5 << "5: KNX-Module  Version 5.12.6" << true;
    }

    void headerAndTabs()
    {
        QFETCH(int, moduleId);
        QFETCH(QString, header);
        QFETCH(bool, hasDataPointTab);
        QQuickItem* page = mRig->load(viewUrl("ConfigurationModule.qml"),
            { { "moduleModel", QVariant::fromValue(moduleModel({ 0, 1, 2, 4, 5 })) }, { "isVirtual", true } });
        QVERIFY(page);
        QTRY_VERIFY(tile(moduleId));
        QVERIFY(mRig->click(tile(moduleId)));
        QQuickItem* tabView = mRig->find("tabulatedModuleConfigurationView");
        QTRY_VERIFY(tabView->property("parentModule").value<QQuickItem*>() == tile(moduleId));
        QTRY_VERIFY(mRig->find("moduleHeader")->property("text").toString().startsWith(header));
        QCOMPARE(mRig->find("moduleTabs")->isVisible(), hasDataPointTab);
        QTest::qWait(400);
        QVERIFY(mRig->screenshotIfAsked("module-page-" + QString::number(moduleId)));
        if (hasDataPointTab) {
            QVERIFY(mRig->click("dataPointTab"));
            QTRY_VERIFY(mRig->find("dataPointView")->isVisible());
            QCOMPARE(mRig->find("knxAssemblyInstructions")->isVisible(), moduleId == 5);
        }
    }

    // Each tile is its module's own: the face of the module's type, the module's name through the tile's spy, and
    // the module's values once it is selected. The rows come as the main view appends them from addNewModule, after
    // the page exists.
    void tileIsItsModule_data()
    {
        QTest::addColumn<int>("moduleId");
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<QStringList>("leds");
        const QStringList drive { "op", "fail", "alarm", "open", "closed" };
        QTest::newRow("power module") << 65 << "PM" << QStringList { "op", "fail", "stat" };
        QTest::newRow("control module") << 0 << "CM+" << QStringList { "op", "fail", "alarm" };
        QTest::newRow("sensor module") << 1 << "SM" << QStringList { "op", "fail", "alarm" };
        QTest::newRow("drive module") << 3 << "DM" << drive;
        QTest::newRow("intelligent drive module") << 4 << "IDM" << drive;
        QTest::newRow("KNX module") << 5 << "IMK" << QStringList { "op", "fail", "prog" };
    }

    void tileIsItsModule()
    {
        QFETCH(int, moduleId);
        QFETCH(QString, shortName);
        QFETCH(QStringList, leds);
        QObject* model = moduleModel({});
        QQuickItem* page
            = mRig->load(viewUrl("ConfigurationModule.qml"), { { "moduleModel", QVariant::fromValue(model) } });
        QVERIFY(page);
        const QList<int> moduleIds { 65, 0, 1, 2, 3, 4, 5 };
        addModules(model, moduleIds);
        QTRY_VERIFY(tile(moduleId));
        QQuickItem* shown = tile(moduleId);

        QStringList faceLeds;
        for (QQuickItem* led : EditingViewRig::itemsStartingWith(shown, "led_")) {
            faceLeds << led->objectName().mid(4);
        }
        QCOMPARE(faceLeds, leds);
        QQuickItem* name = mRig->find("moduleName", shown);
        QVERIFY(name);
        QCOMPARE(name->property("text").toString(), shortName);

        // A name given to the module reaches its tile only when the tile spies the module's own controller.
        const auto controller = ModuleManager::instance()->getModuleController(0, char(moduleId));
        controller->getModel()->setConfigItem(StandardModuleModel::NAME, QStringLiteral("Flur Nord"), true);
        controller->pushConfigItem(StandardModuleModel::NAME);
        QTRY_COMPARE(name->property("text").toString(), QStringLiteral("Flur Nord"));

        QSignalSpy values(shown, SIGNAL(configurationValueChangedInBackend(QVariant)));
        const int row = moduleIds.indexOf(moduleId);
        QMetaObject::invokeMethod(
            mRig->find("moduleTileList"), "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 4 /* ListView.Contain */));
        QVERIFY(mRig->click(shown));
        QVERIFY(shown->property("isChecked").toBool());
        QTRY_VERIFY(
            mRig->find("tabulatedModuleConfigurationView")->property("parentModule").value<QQuickItem*>() == shown);
        QTRY_VERIFY(!values.isEmpty());
        for (const QList<QVariant>& arguments : qAsConst(values)) {
            const QVariantList packet = arguments.first().toList();
            QCOMPARE(packet.value(packet.size() - 1).toInt(), moduleId);
        }
        QTest::qWait(400);
        QVERIFY(mRig->screenshotIfAsked("module-tiles-" + QString::number(moduleId)));
    }

    // A unit closed or read anew empties the module list: the form of the module that was selected goes with it.
    void emptiedListClearsTheForm_data() { addViewRows(); }

    void emptiedListClearsTheForm()
    {
        QFETCH(QString, view);
        QObject* model = moduleModel({ 0, 2 });
        QQuickItem* page = mRig->load(viewUrl(view), { { "moduleModel", QVariant::fromValue(model) } });
        QVERIFY(page);
        QTRY_VERIFY(tile(2));
        QVERIFY(mRig->click(tile(2)));
        QQuickItem* tabView = mRig->find("tabulatedModuleConfigurationView");
        QTRY_VERIFY(tabView->property("parentModule").value<QQuickItem*>() == tile(2));
        QTRY_VERIFY(mRig->find("moduleFormArea")->isVisible());

        QVERIFY(QMetaObject::invokeMethod(model, "clear"));
        QTRY_VERIFY(tabView->property("parentModule").value<QQuickItem*>() == nullptr);
        QVERIFY(!mRig->find("moduleHeader")->isVisible());
        QVERIFY(!mRig->find("moduleFormArea")->isVisible());
        QTest::qWait(400);
        QVERIFY(!mRig->find("moduleFormArea")->isVisible());
    }

    // A change of language while a module's form is open: the form stays open on that module, with its tile still
    // selected, and its texts come in the new language.
    void languageChangeKeepsTheForm_data() { addViewRows(); }

    void languageChangeKeepsTheForm()
    {
        QFETCH(QString, view);
        QObject* model = moduleModel({ 65, 0, 1, 2, 4 });
        QQuickItem* page = mRig->load(viewUrl(view), { { "moduleModel", QVariant::fromValue(model) } });
        QVERIFY(page);
        QTRY_VERIFY(tile(0));
        QQuickItem* selected = tile(0);
        QVERIFY(mRig->click(selected));
        QQuickItem* tabView = mRig->find("tabulatedModuleConfigurationView");
        QTRY_VERIFY(tabView->property("parentModule").value<QQuickItem*>() == selected);
        const auto shownForm = [tabView]() -> QQuickItem* {
            auto* form = tabView->property("form").value<QQuickItem*>();
            return form ? form->property("selectedItem").value<QQuickItem*>() : nullptr;
        };
        QTRY_VERIFY(shownForm());
        QTRY_COMPARE(mRig->find("moduleFormArea")->opacity(), 1.0);
        QQuickItem* tab = mRig->find("configurationTab");
        QVERIFY(tab && tab->isVisible());
        QCOMPARE(tab->property("text").toString(), QStringLiteral("Configuration"));
        // A heading of the control module's form, as the form shows it.
        const auto formShows = [&shownForm](const QString& text) {
            QList<QQuickItem*> pending { shownForm() };
            while (!pending.isEmpty()) {
                QQuickItem* item = pending.takeFirst();
                if (item && qstrcmp(item->metaObject()->className(), "QQuickText") == 0
                    && item->property("text").toString() == text) {
                    return true;
                }
                if (item) {
                    pending.append(item->childItems());
                }
            }
            return false;
        };
        QVERIFY(formShows(QStringLiteral("Smoke detectors")));

        mRig->translator()->setCurrentLanguage(Translator::GERMAN);
        QTRY_COMPARE(tab->property("text").toString(), QStringLiteral("Konfiguration"));
        // Long enough for a form that was hidden and filled anew to have come back.
        QTest::qWait(1000);
        QVERIFY(tabView->property("parentModule").value<QQuickItem*>() == selected);
        QVERIFY(selected->property("isChecked").toBool());
        QVERIFY(shownForm());
        QCOMPARE(shownForm()->property("moduleType").toInt(), int(StandardModuleModel::CM));
        QVERIFY(shownForm()->property("parentModule").value<QQuickItem*>() == selected);
        QVERIFY(mRig->find("moduleFormArea")->isVisible());
        QCOMPARE(mRig->find("moduleFormArea")->opacity(), 1.0);
        QVERIFY(formShows(QStringLiteral("Rauchmelder")));
        QVERIFY(!formShows(QStringLiteral("Smoke detectors")));
        if (page->property("showsForm").isValid()) {
            QVERIFY(page->property("showsForm").toBool());
        }
        QVERIFY(mRig->screenshotIfAsked("module-page-after-language-change"));
    }

    // The plug-in's selectCM picks the control module's tile.
    void selectCM()
    {
        QQuickItem* page = mRig->load(
            viewUrl("ConfigurationModule.qml"), { { "moduleModel", QVariant::fromValue(moduleModel({ 1, 0, 2 })) } });
        QVERIFY(page);
        QTRY_VERIFY(tile(0));
        emit mPlugin->plugin()->selectCM();
        QTRY_VERIFY(
            mRig->find("tabulatedModuleConfigurationView")->property("parentModule").value<QQuickItem*>() == tile(0));
    }

    // Narrow layout: a tile opens its form, the same tile again goes back to the list.
    void narrowLayoutAlternates()
    {
        QQuickItem* page = mRig->load(viewUrl("TwoStageConfigurationModuleView.qml"),
            { { "moduleModel", QVariant::fromValue(moduleModel({ 0, 2 })) } });
        QVERIFY(page);
        QTRY_VERIFY(tile(2));
        QVERIFY(mRig->click(tile(2)));
        QTRY_VERIFY(page->property("showsForm").toBool());
        QVERIFY(mRig->click(tile(2)));
        QTRY_VERIFY(!page->property("showsForm").toBool());
    }

    // Firmware texts of the header: "0.0.0" stands for the first version, an unreadable date for the first date. The
    // day the unit sent is shown as that day in every time zone, in the date form of the UI language.
    void firmwareTexts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("item");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected"); // the header's text of that item
        const int english = Translator::ENGLISH;
        QTest::newRow("version") << english << 1 << QVariant("3.5.0") << "Version 3.5.0";
        QTest::newRow("no version") << english << 1 << QVariant("0.0.0") << "Version 5.12.6";
        QTest::newRow("date as text") << english << 2 << QVariant("2021-03-07") << " - 07/03/2021";
        QTest::newRow("unit's date") << english << 2 << QVariant(QDate(2023, 11, 30)) << " - 30/11/2023";
        QTest::newRow("unit's date, first of the year")
            << english << 2 << QVariant(QDate(2026, 1, 1)) << " - 01/01/2026";
        QTest::newRow("unit's date, German")
            << int(Translator::GERMAN) << 2 << QVariant(QDate(2023, 11, 30)) << " - 30.11.2023";
        QTest::newRow("unit's date, Chinese")
            << int(Translator::CHINESE) << 2 << QVariant(QDate(2026, 12, 15)) << " - 2026/12/15";
        QTest::newRow("unreadable date") << english << 2 << QVariant("soon") << " - 01/10/1991";
        QTest::newRow("unreadable date, German") << int(Translator::GERMAN) << 2 << QVariant("soon") << " - 01.10.1991";
    }

    void firmwareTexts()
    {
        QFETCH(int, language);
        QFETCH(int, item);
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        mRig->translator()->setCurrentLanguage(Translator::Type(language));
        QQuickItem* page = mRig->load(
            viewUrl("ConfigurationModule.qml"), { { "moduleModel", QVariant::fromValue(moduleModel({ 2 })) } });
        QVERIFY(page);
        QTRY_VERIFY(tile(2));
        QVERIFY(mRig->click(tile(2)));
        QQuickItem* tabView = mRig->find("tabulatedModuleConfigurationView");
        QTRY_VERIFY(tabView->property("parentModule").value<QQuickItem*>() == tile(2));
        const char* property = item == 1 ? "firmwareVersion" : "firmwareDate";
        // A packet of another module changes nothing (seen where the text differs from what the page shows before
        // any packet: the first version and date).
        QMetaObject::invokeMethod(
            tabView, "configurationValueChangedInBackend", Q_ARG(QVariant, (QVariantList { item, value, 0, 3 })));
        const bool isFirstRelease = expected == QLatin1String("Version 5.12.6") || expected.endsWith("1991")
            || expected.endsWith("1991/10/1");
        if (!isFirstRelease) {
            QVERIFY(tabView->property(property).toString() != expected);
        }
        QMetaObject::invokeMethod(
            tabView, "configurationValueChangedInBackend", Q_ARG(QVariant, (QVariantList { item, value, 0, 2 })));
        QCOMPARE(tabView->property(property).toString(), expected);
        QTRY_VERIFY(mRig->find("moduleHeader")->property("text").toString().contains(expected));
    }

    // Before the selected module has sent its firmware, the header shows the first version and date.
    void firmwareTextsBeforeTheModuleSentThem()
    {
        QQuickItem* view = mRig->load(viewUrl("TabulatedModuleConfigurationView.qml"));
        QVERIFY(view);
        QCOMPARE(view->property("firmwareVersion").toString() + view->property("firmwareDate").toString(),
            QStringLiteral("Version 5.12.6 - 01/10/1991"));
    }
};

QTEST_MAIN(tst_ModuleConfigurationPage)
#include "tst_ModuleConfigurationPage.moc"
