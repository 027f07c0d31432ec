// The event-group rows and lists against the real plug-in controller in virtual mode: opening and closing rows, the
// values a row gets from its group, the option rules of SHEV groups, the rename on a change of language and the
// timed rules of vent groups.
#include "EditingViewRig.h"
#include "ShownToolTips.h"

#include "app/Pelto.h"
#include "app/Translator.h"
#include "model/eventgroups/Notification.h"
#include "model/eventgroups/Shev.h"
#include "model/eventgroups/Vent.h"

#include <QFontMetricsF>
#include <QQmlProperty>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThreadPool>

using namespace EditingViewRig;

class tst_EventGroupViews : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<VirtualPlugin> mPlugin;
    std::unique_ptr<QmlViewRig> mRig;
    QQuickItem* mHarness = nullptr;
    // The default names as each language's rows showed them, per kind of group.
    QHash<int, QHash<int, QString>> mShownDefaultNames;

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
        // The row grows with an animation; its buttons take clicks once they are in place.
        QTest::qWait(400);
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

    // Opening a row shows the window's busy overlay until the row has its group's values, and hides it then, for
    // every kind of group; closing the row hides it at once. Before, an opened row left the overlay up for good: the
    // window blocked every further click.
    void openingARowHidesTheOverlayItShowed_data() { everyListLoads_data(); }
    void openingARowHidesTheOverlayItShowed()
    {
        QFETCH(int, type);
        const auto groupType = static_cast<EventGroupModel::Type>(type);
        if (!mPlugin->group(groupType)) {
            mPlugin->plugin()->uiEventHappened(TvEvents::USER_PRESSED_ADD_NEW_EVENTGROUP, type);
        }
        QTRY_VERIFY(mPlugin->group(groupType));
        loadList(groupType);
        const QSharedPointer<EventGroupController> group = mPlugin->group(groupType);
        group->getModel()->setName(QStringLiteral("Hall 7"));
        QQuickItem* view = row(group->getUiId());
        QVERIFY(view);
        QVERIFY(view->property("groupName").toString() != group->getModel()->getName());

        QSignalSpy overlay(mRig->pelto(), &Pelto::showSplashRequested);
        QVERIFY(mRig->click(mRig->find("groupOpenButton", view)));
        QTRY_VERIFY(view->property("isBoxOpen").toBool());
        QTRY_COMPARE(view->property("groupName").toString(), group->getModel()->getName());
        QTRY_VERIFY(!overlay.isEmpty() && !overlay.last().at(0).toBool());
        QCOMPARE(overlay.first().at(0).toBool(), true);

        overlay.clear();
        QVERIFY(mRig->click(mRig->find("groupOpenButton", view)));
        QTRY_VERIFY(!view->property("isBoxOpen").toBool());
        QVERIFY(!overlay.isEmpty() && !overlay.last().at(0).toBool());
    }

    // An opened row takes its group's values once its spy has found the group's controller, however long that look-up
    // takes on a busy machine (it runs on the thread pool): here the pool is kept busy until well after the row
    // opened. Before, the row asked for its values on a timer of its own, and a spy connected after it never
    // brought them: the row kept showing what its list was given.
    void rowTakesItsValuesWhenItsSpyConnectsLate()
    {
        loadList(EventGroupModel::SHEV);
        const QSharedPointer<EventGroupController> group = mPlugin->group(EventGroupModel::SHEV);
        auto* shev = qobject_cast<Shev*>(group->getModel().data());
        QVERIFY(shev);
        shev->setName(QStringLiteral("Stairwell south"));
        shev->setOpenDelay(30);
        shev->setCanResetShev(false);
        QQuickItem* view = row(group->getUiId());
        QVERIFY(view);
        QVERIFY(view->property("groupName").toString() != shev->getName());

        QThreadPool* pool = QThreadPool::globalInstance();
        QSemaphore release;
        const int threads = pool->maxThreadCount();
        QSemaphore started;
        for (int i = 0; i < threads; ++i) {
            pool->start([&started, &release] {
                started.release();
                release.acquire();
            });
        }
        // A check that fails while the pool is held must not leave it held, its tasks waiting on a semaphore gone.
        bool held = true;
        const auto unblock = qScopeGuard([&] {
            if (held) {
                release.release(threads);
                pool->waitForDone();
            }
        });
        QVERIFY(started.tryAcquire(threads, 10000));
        QVERIFY(mRig->click(mRig->find("groupOpenButton", view)));
        QTRY_VERIFY(view->property("isBoxOpen").toBool());
        QTest::qWait(300);
        held = false;
        release.release(threads);
        QTRY_COMPARE(view->property("groupName").toString(), shev->getName());
        QTRY_COMPARE(view->property("openDelay").toInt(), 30);
        QCOMPARE(view->property("resetShev").toBool(), false);
    }

    // The option rules of SHEV groups keep a combination the unit can run, in the real group.
    void shevOptionRules_data()
    {
        QTest::addColumn<QString>("toggle");
        QTest::addColumn<bool>("activate");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<bool>("inverted");
        QTest::addColumn<bool>("closeWhenReset");
        QTest::addColumn<bool>("refreshesMatrix");
        // From the default: may activate, may reset, not inverted, close when reset.
        QTest::newRow("activation off switches reset on")
            << "shevCanActivate" << false << true << false << true << true;
        QTest::newRow("reset off switches close-when-reset off")
            << "shevCanReset" << true << false << false << false << true;
        QTest::newRow("inverting switches close-when-reset off")
            << "shevInvertDirection" << true << true << true << false << false;
        QTest::newRow("close-when-reset off alone") << "shevCloseWindows" << true << true << false << false << false;
    }

    void shevOptionRules()
    {
        QFETCH(QString, toggle);
        QFETCH(bool, activate);
        QFETCH(bool, reset);
        QFETCH(bool, inverted);
        QFETCH(bool, closeWhenReset);
        QFETCH(bool, refreshesMatrix);
        loadList(EventGroupModel::SHEV);
        const auto group = mPlugin->group(EventGroupModel::SHEV);
        auto* shev = dynamic_cast<Shev*>(group->getModel().data());
        QVERIFY(shev);
        shev->setCanActivateShev(true);
        shev->setCanResetShev(true);
        shev->setDirectionInverted(false);
        shev->setCloseWhenReset(true);
        QQuickItem* view = row(group->getUiId());
        openRow(view);
        QTRY_VERIFY(view->property("closeWindows").toBool());
        QVERIFY(mRig->click(mRig->find("groupButton_options", view)));
        QTRY_VERIFY(mRig->find(toggle) && mRig->find(toggle)->isVisible());
        QSignalSpy refresh(mPlugin->plugin(), &Configurator::refreshMatrix);
        QVERIFY(mRig->click(mRig->find(toggle)));
        QTRY_COMPARE(shev->canActivateShev(), activate);
        QTRY_COMPARE(shev->canResetShev(), reset);
        QTRY_COMPARE(shev->isDirectionInverted(), inverted);
        QTRY_COMPARE(shev->isCloseWhenReset(), closeWhenReset);
        QCOMPARE(!refresh.isEmpty(), refreshesMatrix);
        // The switches show what the group holds.
        QCOMPARE(mRig->find("shevCanActivate")->property("checked").toBool(), activate);
        QCOMPARE(mRig->find("shevCanReset")->property("checked").toBool(), reset);
        QVERIFY(mRig->screenshotIfAsked("groups-shev-rule-" + QString(QTest::currentDataTag()).replace(' ', '-')));
        QVERIFY(mRig->click("optionsCloseButton"));
    }

    // Switching off the alarm of a SHEV group whose smoke detector is its only input would move the group into
    // unit 2's full document: the switch is refused, the row shows the alarm kept, and the option rules switch
    // nothing else on (the reset stays off).
    void shevAlarmRefusedKeepsEveryOption()
    {
        using G = EventGroupModel;
        loadList(G::SHEV);
        Configurator* plugin = mPlugin->plugin();
        plugin->createVirtualControlUnit({ Type::MM, Type::PM, Type::CM, Type::DM }, false);
        ModuleManager& modules = *ModuleManager::instance();
        const auto group = mPlugin->group(G::SHEV);
        auto* shev = dynamic_cast<Shev*>(group->getModel().data());
        QVERIFY(shev);
        const auto driveLineOf = [&modules](char canId) {
            for (const auto& module : modules.getModules(canId)) {
                if (module->getType() == Type::DM) {
                    return module->getActuator(G::SHEV, SensorActuator::DRIVE_LINE);
                }
            }
            return SharedSensorActuator();
        };
        shev->setSensors(
            { modules.getModule(1, 0)->getSensorsFromType(G::SHEV, SensorActuator::SMOKE_DETECTOR_ONE).value(0) });
        shev->setActuators({ driveLineOf(1), driveLineOf(2) });
        QVERIFY(!shev->getSensors().value(0).isNull() && !shev->getActuators().value(1).isNull());
        shev->setCanActivateShev(true);
        shev->setCanResetShev(false);
        shev->setCloseWhenReset(false);
        QList<QSharedPointer<G>> fillers;
        const int maxGroups = 4096;
        const SharedSensorActuator unit2Input
            = modules.getModule(2, 0)->getSensorsFromType(G::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN).value(0);
        QVERIFY(unit2Input);
        while (EventGroupManager::instance()->getEventGroupsOfCanId(2).size() + fillers.size() < maxGroups) {
            const auto filler = G::getNewModel(G::SHEV, QString::number(fillers.size()));
            filler->addSensor(unit2Input);
            fillers.append(filler);
        }
        EventGroupManager::instance()->addEventGroups(fillers);
        QCOMPARE(EventGroupManager::instance()->getEventGroupsOfCanId(2).size(), maxGroups);

        QQuickItem* view = row(group->getUiId());
        openRow(view);
        // The row takes its values once its spy has found the group among the 4096 others, a look-up on the pool.
        QTRY_VERIFY_WITH_TIMEOUT(!view->property("resetShev").toBool(), ConfiguratorTestRig::chainTimeoutMs);
        QVERIFY(mRig->click(mRig->find("groupButton_options", view)));
        QTRY_VERIFY(mRig->find("shevCanActivate") && mRig->find("shevCanActivate")->isVisible());
        // The row names the group as it shows it.
        QVariantMap before = shev->serialize();
        before.remove("prio");
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QVERIFY(mRig->click(mRig->find("shevCanActivate")));
        QTRY_VERIFY(!messages.isEmpty());
        // The unit and the count the document would hold, in the user's language.
        QVERIFY2(messages.first().first().toString().contains("4097"), qPrintable(messages.first().first().toString()));
        // The priority is the program's number, not a setting; the view may renumber it.
        QVariantMap after = shev->serialize();
        after.remove("prio");
        QCOMPARE(after, before);
        QTRY_VERIFY(mRig->find("shevCanActivate")->property("checked").toBool());
        QVERIFY(!mRig->find("shevCanReset")->property("checked").toBool());
        QVERIFY(mRig->click("optionsCloseButton"));
    }

    // The options of every kind of group close with a button in sight, in a maximised window of a full-HD screen and
    // of a 1366 x 768 laptop screen: the options scroll, their button stays.
    void optionsCloseButtonStaysInSight_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QSize>("windowSize");
        const struct
        {
            const char* tag;
            EventGroupModel::Type type;
        } kinds[] = { { "SHEV", EventGroupModel::SHEV }, { "vent", EventGroupModel::VENT },
            { "weather", EventGroupModel::WEATHER }, { "notification", EventGroupModel::NOTIFICATION } };
        for (const auto& kind : kinds) {
            QTest::addRow("%s 1920 x 1080", kind.tag) << int(kind.type) << QSize(1920, 1010);
            QTest::addRow("%s 1366 x 768", kind.tag) << int(kind.type) << QSize(1366, 700);
        }
    }

    void optionsCloseButtonStaysInSight()
    {
        QFETCH(int, type);
        QFETCH(QSize, windowSize);
        const auto groupType = static_cast<EventGroupModel::Type>(type);
        if (!mPlugin->group(groupType)) {
            mPlugin->plugin()->uiEventHappened(TvEvents::USER_PRESSED_ADD_NEW_EVENTGROUP, type);
        }
        QTRY_VERIFY(mPlugin->group(groupType));
        loadList(groupType);
        QQuickWindow* window = mRig->window();
        QVERIFY(window);
        window->resize(windowSize);
        QTRY_COMPARE(window->size(), windowSize);
        QQuickItem* view = row(mPlugin->group(groupType)->getUiId());
        QVERIFY(view);
        openRow(view);
        QVERIFY(mRig->click(mRig->find("groupButton_options", view)));
        QQuickItem* close = nullptr;
        QTRY_VERIFY((close = mRig->find("optionsCloseButton")) && close->isVisible());
        QTest::qWait(300);
        mRig->grab();
        QVERIFY(mRig->screenshotIfAsked("groups-options-" + QString(QTest::currentDataTag()).replace(' ', '-')));
        // Inside the window and inside every clipping item around it.
        const QRectF button = close->mapRectToScene(QRectF(0, 0, close->width(), close->height()));
        QVERIFY2(QRectF(0, 0, window->width(), window->height()).contains(button),
            qPrintable(QStringLiteral("button at %1,%2 beyond the window").arg(button.x()).arg(button.y())));
        for (QQuickItem* around = close->parentItem(); around; around = around->parentItem()) {
            if (around->clip()) {
                const QRectF shown = around->mapRectToScene(QRectF(0, 0, around->width(), around->height()));
                QVERIFY2(shown.contains(button),
                    qPrintable(QStringLiteral("button at y %1 cut off by %2 ending at y %3")
                                   .arg(button.bottom())
                                   .arg(around->objectName())
                                   .arg(shown.bottom())));
            }
        }
        QVERIFY(mRig->click(close));
        QTRY_VERIFY(!close->isVisible());
    }

    // A change of language renames only names that are a default name and a number.
    void languageRename_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("renamed");
        QTest::newRow("default name") << "Brandgruppe 3"
                                      << "Shevgroup 3";
        QTest::newRow("own name with a number") << "Lager 3"
                                                << "Lager 3";
        QTest::newRow("default name inside an own name") << "Alte Brandgruppe 3"
                                                         << "Alte Brandgruppe 3";
        QTest::newRow("default name without a number") << "Brandgruppe Nord"
                                                       << "Brandgruppe Nord";
        QTest::newRow("another language's default name") << "Désenfumage 12"
                                                         << "Shevgroup 12";
    }

    void languageRename()
    {
        QFETCH(QString, name);
        QFETCH(QString, renamed);
        auto* translator = qobject_cast<Translator*>(mRig->context()->contextProperty("translator").value<QObject*>());
        QVERIFY(translator);
        translator->setCurrentLanguage(Translator::GERMAN);
        const auto group = mPlugin->group(EventGroupModel::SHEV);
        group->getModel()->setName(name);
        loadList(EventGroupModel::SHEV);
        QQuickItem* view = row(group->getUiId());
        QCOMPARE(view->property("groupName").toString(), name);
        translator->setCurrentLanguage(Translator::ENGLISH);
        QTRY_COMPARE(view->property("groupName").toString(), renamed);
        // A rename is an ordinary name change: it reaches the group.
        QTRY_COMPARE(group->getModel()->getName(), renamed);
    }

    // A row with delays still shows its group's name and units line whole: the delay icons take room of their own
    // and never squeeze the name to "…", so the groups of a list can still be told apart.
    void rowNamesStayAfterADelay_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("SHEV") << int(EventGroupModel::SHEV);
        QTest::newRow("vent") << int(EventGroupModel::VENT);
        QTest::newRow("notification") << int(EventGroupModel::NOTIFICATION);
    }

    void rowNamesStayAfterADelay()
    {
        QFETCH(int, type);
        const auto groupType = static_cast<EventGroupModel::Type>(type);
        if (!mPlugin->group(groupType)) {
            mPlugin->plugin()->uiEventHappened(TvEvents::USER_PRESSED_ADD_NEW_EVENTGROUP, type);
        }
        QTRY_VERIFY(mPlugin->group(groupType));
        const auto group = mPlugin->group(groupType);
        // Twelve characters, as a user names a group.
        group->getModel()->setName(QStringLiteral("Stairwell 2N"));
        if (auto* notification = qobject_cast<Notification*>(group->getModel().data())) {
            notification->setDelay(120);
        } else {
            group->getModel()->setOpenDelay(120);
            group->getModel()->setCloseDelay(95);
        }
        loadList(groupType);
        QQuickItem* view = row(group->getUiId());
        QVERIFY(view);
        QTRY_COMPARE(view->property("groupName").toString(), QStringLiteral("Stairwell 2N"));
        QTest::qWait(100);
        QVERIFY(mRig->screenshotIfAsked(QStringLiteral("groups-delay-%1").arg(type)));
        QQuickItem* features = mRig->find("groupFeatures", view);
        QVERIFY(features);
        // The delays are shown: the delay icon, its direction and its seconds at the least.
        QVERIFY2(features->childItems().size() >= 3, qPrintable(QString::number(features->childItems().size())));
        for (const char* name : { "groupNameLabel", "groupShortDescription" }) {
            QQuickItem* text = mRig->find(QString::fromLatin1(name), view);
            QVERIFY2(text, name);
            // A group that uses no unit yet has no units line.
            QVERIFY2(text->isVisible() || text->property("text").toString().isEmpty(), name);
            QVERIFY2(!text->property("truncated").toBool(),
                qPrintable(QStringLiteral("%1 cut: \"%2\" in %3 px")
                               .arg(QString::fromLatin1(name), text->property("text").toString())
                               .arg(text->width())));
        }
        // Both lie inside the row, clear of the delay icons.
        const auto sceneRect
            = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
        const QRectF nameRect = sceneRect(mRig->find("groupNameLabel", view));
        QVERIFY(sceneRect(view).contains(nameRect));
        QVERIFY(sceneRect(view).contains(sceneRect(features)));
        QVERIFY(!nameRect.intersects(sceneRect(features)));
    }

    void defaultNamesKeepTheirNumber_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("key");
        struct Kind
        {
            const char* tag;
            EventGroupModel::Type type;
            const char* context;
            const char* key;
        };
        const Kind kinds[] = { { "SHEV", EventGroupModel::SHEV, "SHEV", "#Shevgroup" },
            { "vent", EventGroupModel::VENT, "Vent", "#Ventgroup" },
            { "weather", EventGroupModel::WEATHER, "Weather", "#Weathergroup" },
            { "notification", EventGroupModel::NOTIFICATION, "Notification", "#Notificationgroup" },
            { "KNX", EventGroupModel::KNX, "KnxGroup", "#Knxgroup" } };
        for (Translator::Type language : { Translator::GERMAN, Translator::ENGLISH, Translator::RUSSIAN,
                 Translator::POLISH, Translator::CHINESE, Translator::FRENCH }) {
            for (const Kind& kind : kinds) {
                QTest::addRow("%s %s", qPrintable(Translator::settingsCode(language)), kind.tag)
                    << int(language) << int(kind.type) << kind.context << kind.key;
            }
        }
    }

    // The groups of a list all carry the same default name and differ only in its number: however the row has to
    // shorten the name, the number stays in sight.
    void defaultNamesKeepTheirNumber()
    {
        QFETCH(int, language);
        QFETCH(int, type);
        QFETCH(QString, context);
        QFETCH(QString, key);
        auto* translator = qobject_cast<Translator*>(mRig->context()->contextProperty("translator").value<QObject*>());
        QVERIFY(translator);
        translator->setCurrentLanguage(Translator::Type(language));
        const QString defaultName = QCoreApplication::translate(qPrintable(context), qPrintable(key));
        QVERIFY2(defaultName != key, qPrintable(defaultName));
        const auto groupType = static_cast<EventGroupModel::Type>(type);
        if (!mPlugin->group(groupType)) {
            mPlugin->plugin()->uiEventHappened(TvEvents::USER_PRESSED_ADD_NEW_EVENTGROUP, type);
        }
        QTRY_VERIFY(mPlugin->group(groupType));
        const auto group = mPlugin->group(groupType);
        // A list grows past ten groups.
        const QString name = defaultName + QStringLiteral(" 12");
        group->getModel()->setName(name);
        loadList(groupType);
        // The list as wide as the main view's sidebar gives it.
        const double sidebarWidth
            = mRig->context()->contextProperty("sizes").value<QObject*>()->property("eventGroupWidth").toDouble();
        list()->setWidth(sidebarWidth);
        QQuickItem* view = row(group->getUiId());
        QVERIFY(view);
        QTRY_COMPARE(view->property("groupName").toString(), name);
        QQuickItem* label = mRig->find("groupNameLabel", view);
        QVERIFY(label);
        QTRY_COMPARE(view->width(), sidebarWidth);
        mRig->grab();
        QVERIFY(mRig->screenshotIfAsked("groups-default-name-" + QString(QTest::currentDataTag()).replace(' ', '-')));
        // What the label draws: its text, shortened in the label's own way where it is wider than the label.
        const QString shown = QFontMetricsF(label->property("font").value<QFont>())
                                  .elidedText(label->property("text").toString(),
                                      Qt::TextElideMode(label->property("elide").toInt()), label->width());
        QVERIFY2(shown.endsWith(QStringLiteral(" 12")),
            qPrintable(QStringLiteral("\"%1\" shown as \"%2\" in %3 px").arg(name, shown).arg(label->width())));
        QCOMPARE(label->property("shortened").toBool(), shown != name);
        // The kind stays readable too: no two kinds of groups look alike in one language.
        QHash<int, QString>& shownKinds = mShownDefaultNames[language];
        for (auto other = shownKinds.cbegin(); other != shownKinds.cend(); ++other) {
            QVERIFY2(other.value() != shown,
                qPrintable(
                    QStringLiteral("kinds %1 and %2 both shown as \"%3\"").arg(other.key()).arg(type).arg(shown)));
        }
        shownKinds.insert(type, shown);
    }

    // A name too long for its row is shown whole in a hint while the mouse is on it: as the text it is, markup and
    // entities included, never read as markup.
    void groupNameHintShowsTheNameAsItIs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("tags") << "<b>Stairwell</b> and the cellar north wing";
        QTest::newRow("entity") << "Stairwell &amp; the cellar of the north wing";
        QTest::newRow("line break tag") << "Stairwell north<br>cellar and the west wing";
    }

    void groupNameHintShowsTheNameAsItIs()
    {
        QFETCH(QString, name);
        const auto group = mPlugin->group(EventGroupModel::SHEV);
        group->getModel()->setName(name);
        loadList(EventGroupModel::SHEV);
        QQuickItem* view = row(group->getUiId());
        QVERIFY(view);
        QTRY_COMPARE(view->property("groupName").toString(), name);
        QQuickItem* label = mRig->find("groupNameLabel", view);
        QVERIFY(label);
        QTRY_VERIFY(label->property("truncated").toBool());

        QQuickWindow* window = mRig->window();
        const QPoint away(window->width() - 50, window->height() - 50);
        QTest::mouseMove(window, away);
        const QPoint onName = ShownToolTips::sceneRect(label).center().toPoint();
        ShownToolTips::moveTo(window, onName, away);
        QQuickItem* hint = nullptr;
        QTRY_VERIFY((hint = ShownToolTips::texts(window).value(0)) != nullptr);
        QVERIFY(mRig->screenshotIfAsked("groups-name-hint-" + QString(QTest::currentDataTag()).replace(' ', '-')));
        QCOMPARE(hint->property("text").toString(), name);
        QCOMPARE(hint->property("textFormat").toInt(), int(Qt::PlainText));
        // Every character of the name takes its room: a text read as markup is narrower by its tags.
        const QFont font = hint->property("font").value<QFont>();
        const qreal literalWidth = QFontMetricsF(font).horizontalAdvance(name);
        QVERIFY2(hint->property("contentWidth").toReal() >= literalWidth * 0.97,
            qPrintable(QStringLiteral("%1 px shown for a name of %2 px")
                           .arg(hint->property("contentWidth").toReal())
                           .arg(literalWidth)));

        ShownToolTips::moveTo(window, away, onName);
        QTRY_VERIFY(ShownToolTips::texts(window).isEmpty());
    }

    // The rules of a vent group in its pop-up: added, edited with exclusive actions and the mask buttons.
    void automationRules()
    {
        loadList(EventGroupModel::VENT);
        const auto group = mPlugin->group(EventGroupModel::VENT);
        auto* vent = dynamic_cast<Vent*>(group->getModel().data());
        QVERIFY(vent);
        const int rules = vent->getRuleCount();
        QQuickItem* view = row(group->getUiId());
        openRow(view);
        QVERIFY(mRig->click(mRig->find("groupButton_automation", view)));
        QTRY_VERIFY(mRig->find("addAutomationButton") && mRig->find("addAutomationButton")->isVisible());
        QVERIFY(mRig->click("addAutomationButton"));
        QTRY_COMPARE(vent->getRuleCount(), rules + 1);
        QTRY_VERIFY(!mRig->findAll("automationRule").isEmpty());
        QQuickItem* rule = mRig->findAll("automationRule").constLast();
        QVERIFY(mRig->click(mRig->find("foldingBoxHeader", rule)));
        QTest::qWait(400);
        const int index = vent->getRuleCount() - 1;

        QVERIFY(mRig->click(mRig->find("actionOpen", rule)));
        QTRY_COMPARE(vent->getRule(index).getCommand(), 1);
        // Pressing the selected action again keeps it: the shown action is the one that runs.
        QVERIFY(mRig->click(mRig->find("actionOpen", rule)));
        QCOMPARE(vent->getRule(index).getCommand(), 1);
        QVERIFY(mRig->find("actionOpen", rule)->property("isSelected").toBool());
        QVERIFY(mRig->click(mRig->find("actionBlock", rule)));
        QTRY_COMPARE(vent->getRule(index).getCommand(), 3);
        QVERIFY(!mRig->find("actionOpen", rule)->property("isSelected").toBool());

        const int months = vent->getRule(index).getMonths();
        QVERIFY(mRig->click(mRig->find("month11", rule)));
        QTRY_COMPARE(vent->getRule(index).getMonths(), months ^ 0x800);
        const int days = vent->getRule(index).getDays();
        QVERIFY(mRig->click(mRig->find("day6", rule)));
        QTRY_COMPARE(vent->getRule(index).getDays(), days ^ 0x40);
        QVERIFY(mRig->screenshotIfAsked("groups-vent-automation"));

        QVERIFY(mRig->click(mRig->find("automationDeleteButton", rule)));
        QTRY_COMPARE(vent->getRuleCount(), rules);
        QVERIFY(mRig->click("automationCancelButton"));
    }

    // A closed rule box draws its whole frame, the bottom line too, wherever the list puts it: the boxes stand
    // under each other at the theme's fractional sizes.
    void closedRulesShowTheirWholeFrame()
    {
        loadList(EventGroupModel::VENT);
        const auto group = mPlugin->group(EventGroupModel::VENT);
        QQuickItem* view = row(group->getUiId());
        openRow(view);
        QVERIFY(mRig->click(mRig->find("groupButton_automation", view)));
        QTRY_VERIFY(mRig->find("addAutomationButton") && mRig->find("addAutomationButton")->isVisible());
        for (int i = 0; i < 3; ++i) {
            QVERIFY(mRig->click("addAutomationButton"));
        }
        QTRY_VERIFY(mRig->findAll("automationRule").size() >= 3);
        QTest::qWait(400);
        const QImage shot = mRig->grab();
        QVERIFY(mRig->screenshotIfAsked("groups-vent-automation-closed"));
        for (QQuickItem* rule : mRig->findAll("automationRule")) {
            QVERIFY(!rule->property("isBoxOpen").toBool());
            const QRectF frame = rule->mapRectToScene(QRectF(0, 0, rule->width(), rule->height()));
            const QColor background = rule->property("color").value<QColor>();
            const int x = qRound(frame.center().x());
            // The line may fall on either pixel row at the edge; one of them must clearly differ from the box.
            const auto lineAt = [&](qreal edge) {
                for (int y = qFloor(edge) - 1; y <= qCeil(edge); ++y) {
                    const QColor pixel = shot.pixelColor(x, y);
                    if (qAbs(pixel.red() - background.red()) + qAbs(pixel.green() - background.green())
                            + qAbs(pixel.blue() - background.blue())
                        > 60) {
                        return true;
                    }
                }
                return false;
            };
            QVERIFY2(lineAt(frame.top()), qPrintable(QStringLiteral("top at %1").arg(frame.top())));
            QVERIFY2(lineAt(frame.bottom() - 1), qPrintable(QStringLiteral("bottom at %1").arg(frame.bottom())));
        }
    }

    // Title and description of a rule box with the English catalogue.
    void automationTexts_data()
    {
        QTest::addColumn<int>("months");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::newRow("January to April, Monday and Sunday") << 0x00F << 0x41 << 7 << 30 << "Jan - Apr"
                                                             << "Mo, Su | 07:30 o'clock";
        QTest::newRow("weekdays") << 0x001 << 0x1F << 22 << 5 << "Jan"
                                  << "Mo - Fr | 22:05 o'clock";
        QTest::newRow("Monday and Wednesday") << 0x000 << 0x05 << 0 << 0 << ""
                                              << "Mo, We | 00:00 o'clock";
        QTest::newRow("all months") << 0xFFF << 0x7F << 12 << 0 << "Jan - Dec"
                                    << "Mo - Su | 12:00 o'clock";
        QTest::newRow("run of two") << 0x003 << 0x03 << 6 << 45 << "Jan - Feb"
                                    << "Mo - Tu | 06:45 o'clock";
        QTest::newRow("October and December") << 0xA00 << 0x00 << 9 << 9 << "Oct, Dec"
                                              << " | 09:09 o'clock";
        QTest::newRow("three runs") << 0x5B7 << 0x6D << 1 << 1 << "Jan - Mar, May - Jun, Aug - Sep, Nov"
                                    << "Mo, We - Th, Sa - Su | 01:01 o'clock";
    }

    void automationTexts()
    {
        QFETCH(int, months);
        QFETCH(int, days);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QString, title);
        QFETCH(QString, description);
        QQuickItem* rule = mRig->load(viewUrl("Automation/Automation.qml"),
            { { "automationMonths", months }, { "automationDays", days }, { "automationHour", hour },
                { "automationMinute", minute } });
        QVERIFY(rule);
        QCOMPARE(rule->property("name").toString(), title);
        QCOMPARE(rule->property("shortDescription").toString(), description);
    }

    // Every view of the folder loads without a plug-in, as before the start page chose one.
    void loadsWithoutPlugin_data()
    {
        QTest::addColumn<QString>("view");
        for (const char* view : { "EventGroups/SHEVGroupList.qml", "EventGroups/VentGroupList.qml",
                 "EventGroups/WeatherGroupList.qml", "EventGroups/NotificationGroupList.qml",
                 "EventGroups/KnxGroupList.qml", "EventGroups/EventGroupTutorial.qml", "EventGroups/SHEV.qml",
                 "EventGroups/Vent.qml", "EventGroups/Weather.qml", "EventGroups/Notification.qml",
                 "EventGroups/KnxGroup.qml", "EventGroups/AutomationList.qml", "Automation/Automation.qml" }) {
            QTest::newRow(view) << QString::fromLatin1(view);
        }
    }

    void loadsWithoutPlugin()
    {
        QFETCH(QString, view);
        mRig->setPlugin(nullptr);
        QVERIFY(mRig->load(viewUrl(view)));
    }
};

QTEST_MAIN(tst_EventGroupViews)
#include "tst_EventGroupViews.moc"
