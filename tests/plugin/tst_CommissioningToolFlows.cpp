// The commissioning tool's guided flows end to end: its real views and the real plug-in controller against the
// simulated single unit, reached over USB HID as the tool reaches a unit. A new unit (CAN id 0 of 0) is configured,
// saved and documented, and the documents the technician takes land where they were put; a unit that already has a
// CAN id of its own ends the flow with the tool's note instead of a wheel that never stops.
#include "CommissioningFlowRig.h"

using namespace CommissioningFlowRig;

class tst_CommissioningToolFlows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void cleanup() { forgetTheFlow(); }

    // A new unit: connected, its steps run, its settings saved to it, then reported and saved to a file.
    void configureStandardUnit()
    {
        FlowRig t(QStringLiteral("single-unit.json"));
        QVERIFY(t.central);
        // The unit's modules as its parameters and its document list them: configuring does not change how it is
        // built.
        const QJsonValue modules
            = QJsonDocument::fromJson(t.base.unit.file(0, QStringLiteral("sc.jsn"))).object().value("modconf");
        QVERIFY(!modules.toArray().isEmpty());
        const auto documentedModules = [&t] {
            return QJsonDocument::fromJson(t.base.unit.file(0, QStringLiteral("meta.txt")))
                .object()
                .value(QStringLiteral("moduleModels"))
                .toArray()
                .size();
        };
        const int documented = documentedModules();
        startOneUnit(t);
        QQuickItem* configuration = t.page("configurationPage");
        QTRY_VERIFY_WITH_TIMEOUT(
            configuration->property("stepsDone").toBool() || configuration->property("hasFailed").toBool(),
            flowTimeoutMs);
        t.shoot("vks_flow_configured");
        QVERIFY2(!configuration->property("hasFailed").toBool(), qPrintable(t.plugin->transcript().join('\n')));
        for (const char* step : { "connectionStep", "firmwareStep", "factoryStep", "clockStep" }) {
            QVERIFY2(t.find(step, "configurationPage")->property("isFinished").toBool(), step);
        }
        saveWithThePassword(t, true);
        if (QTest::currentTestFailed()) {
            return;
        }
        // The unit holds the new Wi-Fi key and stays CAN id 0 of 0.
        QVERIFY(t.base.unit.file(0, QStringLiteral("wificfg.jsn")).contains(password.toUtf8()));
        const QJsonObject parameters = QJsonDocument::fromJson(t.base.unit.file(0, QStringLiteral("sc.jsn"))).object();
        QCOMPARE(parameters.value(QStringLiteral("canadr")).toInt(), 0);
        QCOMPARE(parameters.value(QStringLiteral("canmcnt")).toInt(), 0);
        QCOMPARE(parameters.value(QStringLiteral("modconf")), modules);
        QCOMPARE(documentedModules(), documented);

        QVERIFY(t.click("documentButton", "savingPage"));
        QTemporaryDir chosen;
        takeResults(t, chosen.filePath(QStringLiteral("FA-4711")));
        QVERIFY2(t.rig->warnings().isEmpty(), qPrintable(t.rig->warnings().join('\n')));
    }

    void severalUnits_data()
    {
        QTest::addColumn<int>("count");
        // Whether "Next" is pressed only once the unit plugged in is linked, or at once, before the link to it is up.
        QTest::addColumn<bool>("nextOnceLinked");
        QTest::newRow("two units, next at once") << 2 << false;
        QTest::newRow("two units, next once linked") << 2 << true;
        QTest::newRow("three units, next at once") << 3 << false;
    }

    // Several new units, one after the other on the same cable: each is found, runs its steps and is saved with its
    // CAN address; after each but the last the technician unplugs it, plugs in a fresh unit (CAN id 0 of 0) and
    // presses "Next". Nothing but the simulated unit and the user's clicks drives the flow.
    void severalUnits()
    {
        QFETCH(int, count);
        QFETCH(bool, nextOnceLinked);
        const QString fixture = QStringLiteral("single-unit.json");
        FlowRig t(fixture);
        QVERIFY(t.central);
        QSignalSpy messages(t.plugin, &Configurator::newStatusMessage);
        QSignalSpy removed(t.plugin, &Configurator::deviceRemoved);
        QVERIFY(t.click("configureStandardButton", "landingPage"));
        t.find("canCountBox", "generalInfoPage")->setProperty("value", count);
        QVERIFY(t.click("generalNextButton", "generalInfoPage"));
        QQuickItem* configuration = t.page("configurationPage");
        for (int unit = 1; unit <= count; ++unit) {
            QCOMPARE(t.current(), configuration);
            QTRY_VERIFY_WITH_TIMEOUT(
                configuration->property("stepsDone").toBool() || configuration->property("hasFailed").toBool(),
                flowTimeoutMs);
            QVERIFY2(!configuration->property("hasFailed").toBool(), qPrintable(t.plugin->transcript().join('\n')));
            QVERIFY(t.text("configurationTopic", "configurationPage")
                        .endsWith(QCoreApplication::translate("ConfigurationPage", "#Control unit %1 of %2")
                                      .arg(unit)
                                      .arg(count)));
            if (unit == 2) {
                t.shoot(QStringLiteral("vks_flow_unit_2_of_%1").arg(count));
            }
            // Each unit its own count of power-module extensions, as the technician sets it.
            const int extensions = unit % 3;
            saveWithThePassword(t, unit == count, extensions);
            if (QTest::currentTestFailed()) {
                return;
            }
            // The unit was given its CAN address of the installation, the Wi-Fi key and its settings, and was saved:
            // back from its restart it answers under that address (the simulated unit takes it as a real one does)
            // and holds all of them.
            QCOMPARE(t.base.unit.ownCanId(), unit);
            QCOMPARE(t.base.unit.lastCanAddress(), count);
            const QJsonObject parameters
                = QJsonDocument::fromJson(t.base.unit.file(unit, QStringLiteral("sc.jsn"))).object();
            QCOMPARE(parameters.value(QStringLiteral("canadr")).toInt(), unit);
            QCOMPARE(parameters.value(QStringLiteral("canmcnt")).toInt(), count);
            const QJsonObject document
                = QJsonDocument::fromJson(t.base.unit.file(unit, QStringLiteral("meta.txt"))).object();
            QCOMPARE(document.value(QStringLiteral("cId")).toInt(), unit);
            QVERIFY(t.base.unit.file(unit, QStringLiteral("wificfg.jsn")).contains(password.toUtf8()));
            const auto powerModule = ModuleManager::instance()->getModuleController(0, 65);
            QVERIFY(powerModule);
            QCOMPARE(powerModule->getModel()->getConfigItem(StandardModuleModel::PM_PME_COUNT).toInt(), extensions);
            const QStringList transcript = t.plugin->transcript();
            QVERIFY2(
                transcript.contains(QStringLiteral("USER_PRESSED_SAVE_CAN_ADDRESSES [%1,%2]").arg(unit).arg(count)),
                qPrintable(transcript.join('\n')));
            QVERIFY(transcript.contains(QStringLiteral("CHANGE_WIFI_SETTINGS [\"%1\",%2]").arg(password).arg(unit)));
            QCOMPARE(transcript.last(), QStringLiteral("USER_PRESSED_VKS_SAVE %1").arg(count));
            QCOMPARE(t.plugin->events().count(E::USER_PRESSED_VKS_SAVE), unit);
            QCOMPARE(t.plugin->events().count(E::START_SEARCHING), unit);
            if (unit == count) {
                break;
            }
            // The saved unit is unplugged and a fresh one plugged in.
            plugInAFreshUnit(t, fixture, removed);
            if (QTest::currentTestFailed()) {
                return;
            }
            messages.clear();
            t.base.hid->setPresent(true);
            if (nextOnceLinked) {
                const QString linked = QCoreApplication::translate("Configurator", "#ControlUnitFound");
                QTRY_VERIFY_WITH_TIMEOUT(
                    std::any_of(messages.cbegin(), messages.cend(),
                        [&linked](const QList<QVariant>& m) { return m.value(0).toString() == linked; }),
                    flowTimeoutMs);
            }
            QVERIFY(t.click("savingNextButton", "savingPage"));
        }
        QVERIFY(t.click("documentButton", "savingPage"));
        QCOMPARE(t.current(), t.page("documentationPage"));
        QVERIFY2(t.rig->warnings().isEmpty(), qPrintable(t.rig->warnings().join('\n')));
    }

    void savedAgainAfterBack_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("a single unit") << 1;
        QTest::newRow("two units") << 2;
        QTest::newRow("three units") << 3;
    }

    // After the last unit was saved the technician goes back to its settings, changes one and saves again: it is the
    // same unit, shown and saved under the same CAN address of the installation as before, and it keeps that address
    // and the changed setting.
    void savedAgainAfterBack()
    {
        QFETCH(int, count);
        const QString fixture = QStringLiteral("single-unit.json");
        // A lone unit stays CAN id 0 of 0; the last unit of an installation is the last address.
        const int address = count == 1 ? 0 : count;
        FlowRig t(fixture);
        QVERIFY(t.central);
        // How the units are built, as their parameters list their modules: saving does not change it.
        const QJsonValue modules
            = QJsonDocument::fromJson(t.base.unit.file(0, QStringLiteral("sc.jsn"))).object().value("modconf");
        QSignalSpy removed(t.plugin, &Configurator::deviceRemoved);
        QVERIFY(t.click("configureStandardButton", "landingPage"));
        t.find("canCountBox", "generalInfoPage")->setProperty("value", count);
        QVERIFY(t.click("generalNextButton", "generalInfoPage"));
        QQuickItem* configuration = t.page("configurationPage");
        QQuickItem* saving = t.page("savingPage");
        const auto setExtensions = [&t](int extensions) {
            QQuickItem* box = t.find("pmeCountBox", "configurationPage");
            box->setProperty("value", extensions);
            return QMetaObject::invokeMethod(box, "valueModified", Q_ARG(int, extensions));
        };
        for (int unit = 1; unit <= count; ++unit) {
            QTRY_VERIFY_WITH_TIMEOUT(
                configuration->property("stepsDone").toBool() || configuration->property("hasFailed").toBool(),
                flowTimeoutMs);
            QVERIFY2(!configuration->property("hasFailed").toBool(), qPrintable(t.plugin->transcript().join('\n')));
            t.find("passwordField", "configurationPage")->setProperty("text", password);
            t.find("passwordRepeatField", "configurationPage")->setProperty("text", password);
            QVERIFY(setExtensions(1));
            QVERIFY(t.click("configurationNextButton", "configurationPage"));
            const char* end = unit < count ? "nextUnitPrompt" : "documentButton";
            QTRY_VERIFY_WITH_TIMEOUT(t.find(end, "savingPage")->isVisible(), flowTimeoutMs);
            if (unit == count) {
                break;
            }
            plugInAFreshUnit(t, fixture, removed);
            if (QTest::currentTestFailed()) {
                return;
            }
            t.base.hid->setPresent(true);
            QVERIFY(t.click("savingNextButton", "savingPage"));
        }
        QCOMPARE(t.base.unit.ownCanId(), address);

        QVERIFY(t.click("savingBackButton", "savingPage"));
        QCOMPARE(t.current(), configuration);
        const QString topic = t.text("configurationTopic", "configurationPage");
        QVERIFY2(
            topic.endsWith(
                QCoreApplication::translate("ConfigurationPage", "#Control unit %1 of %2").arg(address).arg(address)),
            qPrintable(topic));
        QTRY_VERIFY_WITH_TIMEOUT(configuration->property("stepsDone").toBool(), flowTimeoutMs);
        t.shoot(QStringLiteral("vks_back_from_saving_%1_units").arg(count));
        QVERIFY(setExtensions(2));
        QVERIFY(t.click("configurationNextButton", "configurationPage"));
        QCOMPARE(t.current(), saving);
        QTRY_VERIFY_WITH_TIMEOUT(
            t.find("documentButton", "savingPage")->isVisible() || saving->property("hasFailed").toBool(),
            flowTimeoutMs);
        QVERIFY2(saving->property("isFinished").toBool(), qPrintable(t.plugin->transcript().join('\n')));
        QCOMPARE(t.plugin->events().count(E::USER_PRESSED_VKS_SAVE), count + 1);
        const QStringList transcript = t.plugin->transcript();
        // Both saves gave the unit the same address.
        QVERIFY2(
            transcript.count(QStringLiteral("USER_PRESSED_SAVE_CAN_ADDRESSES [%1,%2]").arg(address).arg(address)) == 2,
            qPrintable(transcript.join('\n')));
        QCOMPARE(t.base.unit.ownCanId(), address);
        QCOMPARE(t.base.unit.lastCanAddress(), address);
        const QJsonObject parameters
            = QJsonDocument::fromJson(t.base.unit.file(address, QStringLiteral("sc.jsn"))).object();
        QCOMPARE(parameters.value(QStringLiteral("canadr")).toInt(), address);
        QCOMPARE(parameters.value(QStringLiteral("canmcnt")).toInt(), address);
        QCOMPARE(parameters.value(QStringLiteral("modconf")), modules);
        const QJsonObject document
            = QJsonDocument::fromJson(t.base.unit.file(address, QStringLiteral("meta.txt"))).object();
        QCOMPARE(document.value(QStringLiteral("cId")).toInt(), address);
        const auto powerModule = ModuleManager::instance()->getModuleController(0, 65);
        QVERIFY(powerModule);
        QCOMPARE(powerModule->getModel()->getConfigItem(StandardModuleModel::PM_PME_COUNT).toInt(), 2);
        QVERIFY2(t.rig->warnings().isEmpty(), qPrintable(t.rig->warnings().join('\n')));
    }

    // Documenting a unit from the landing page: it is found and read, reported and saved.
    void documentUnit()
    {
        FlowRig t(QStringLiteral("single-unit.json"));
        QVERIFY(t.central);
        QVERIFY(t.click("documentButton", "landingPage"));
        QCOMPARE(t.current(), t.page("documentationPage"));
        QTemporaryDir chosen;
        takeResults(t, chosen.filePath(QStringLiteral("site")));
        QVERIFY2(t.rig->warnings().isEmpty(), qPrintable(t.rig->warnings().join('\n')));
    }

    // Documenting a unit that was configured as the last of an installation, plugged in alone as the tool's units
    // are: the tool asks only that unit, not the installation's other units, which are not on the bus.
    void documentUnitOfInstallation()
    {
        FlowRig t(QStringLiteral("single-unit-can2.json"));
        QVERIFY(t.central);
        QVERIFY(t.click("documentButton", "landingPage"));
        QCOMPARE(t.current(), t.page("documentationPage"));
        QQuickItem* page = t.page("documentationPage");
        QTRY_VERIFY_WITH_TIMEOUT(
            page->property("resultsShown").toBool() || page->property("hasFailed").toBool(), flowTimeoutMs);
        QVERIFY(page->property("resultsShown").toBool());
        for (const QByteArray& request : t.base.unit.receivedRequests()) {
            QVERIFY2(!request.startsWith(QByteArray("\x29\x1F\x01", 3)), request.toHex().constData());
        }
        QVERIFY2(t.rig->warnings().isEmpty(), qPrintable(t.rig->warnings().join('\n')));
    }

    void documentationAsksBeforeLeavingOutUnreadGroups_data()
    {
        QTest::addColumn<bool>("saveAnyway");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }

    // Documenting a unit whose stored document cannot be read: its groups are not in the program, so the Q7 file the
    // technician takes would go without them. The file step asks first and waits for the answer however long it
    // takes. A no writes nothing and ends the step as failed with the ways back open; a yes writes the file, which the
    // technician takes as usual, and the status says which unit's groups it lacks.
    void documentationAsksBeforeLeavingOutUnreadGroups()
    {
        QFETCH(bool, saveAnyway);
        FlowRig t(QStringLiteral("single-unit.json"), FlowRig::MainWindow);
        QVERIFY(t.central);
        t.base.unit.setFile(0, QStringLiteral("meta.txt"), QByteArray("{ \"cId\": 0, damaged"));
        const QString temporary = Configurator::temporaryFilePath(QStringLiteral("Report.Q7"));
        QSignalSpy questions(t.plugin, &Configurator::confirmSavingWithoutGroups);
        QSignalSpy status(t.plugin, &Configurator::updateControlUnitStatus);
        QSignalSpy messages(t.plugin, &Configurator::newStatusMessage);
        QVERIFY(t.click("documentButton", "landingPage"));
        QCOMPARE(t.current(), t.page("documentationPage"));
        // The main window says that the unit's groups were not read; the technician reads it and closes it.
        QTRY_VERIFY_WITH_TIMEOUT(t.popupOpen("messageDialog"), flowTimeoutMs);
        QVERIFY(t.rig->click(t.rig->find("popUpOkButton", t.popupContent("messageDialog"))));
        // The file step asks; a step that ends without a question went on without the technician's word.
        QQuickItem* page = t.page("documentationPage");
        QTRY_VERIFY_WITH_TIMEOUT(
            !questions.isEmpty() || page->property("resultsShown").toBool() || page->property("hasFailed").toBool(),
            flowTimeoutMs);
        QCOMPARE(questions.size(), 1);
        const QString question
            = QCoreApplication::translate("Configurator", "#SaveFileWithoutUnreadGroupsQuestion %1").arg(0);
        QCOMPARE(questions.first().at(0).toString(), question);
        const QString savedWithout
            = QCoreApplication::translate("Configurator", "#SavedWithoutGroupsOfUnits %1").arg(0);
        QTRY_VERIFY_WITH_TIMEOUT(t.popupOpen("warningDialog"), QmlViewRig::animationWaitMs);
        QCOMPARE(t.rig->find("popUpText", t.popupContent("warningDialog"))->property("text").toString(), question);
        QVERIFY(t.find("reportStep", "documentationPage")->property("isFinished").toBool());
        QQuickItem* fileStep = t.find("fileStep", "documentationPage");
        // The page waits for the answer and does not give the step up meanwhile, even after its time for a step.
        t.central->setProperty("stepTimeoutMs", 200);
        QTest::qWait(1000);
        QVERIFY(fileStep->property("isSpinning").toBool());
        QVERIFY(!page->property("hasFailed").toBool());
        QVERIFY(!QFile::exists(temporary));
        QVERIFY(!statuses(status).contains(MetaModule::SAVING_TO_FILE_SUCCESS));
        t.shoot("vks_unread_groups_question");

        if (!saveAnyway) {
            QVERIFY(t.rig->click(t.rig->find("popUpCancelButton", t.popupContent("warningDialog"))));
            QTRY_VERIFY(fileStep->property("isFailed").toBool());
            QCOMPARE(fileStep->property("text").toString(),
                QCoreApplication::translate("DocumentationPage", "#Saving to file failed"));
            QVERIFY(!fileStep->property("isSpinning").toBool());
            // The status box ends with the save cancelled, not with a save that never comes.
            const QString cancelled = QCoreApplication::translate("Configurator", "#SavingCancelled");
            QTRY_COMPARE(texts(messages).value(texts(messages).size() - 1), cancelled);
            auto* lines = t.rig->find("statusBox")->property("lines").value<QObject*>();
            QVERIFY(lines);
            QJSValue last;
            QTRY_VERIFY(QMetaObject::invokeMethod(lines, "get", Q_RETURN_ARG(QJSValue, last),
                            Q_ARG(int, lines->property("count").toInt() - 1))
                && last.property("line").toString().endsWith(" " + cancelled));
            QVERIFY(!t.find("takeResultsButton", "documentationPage")->isVisible());
            QVERIFY(t.rig->find("backButton")->isEnabled());
            t.shoot("vks_unread_groups_declined");
            QTest::qWait(500);
            QVERIFY(!QFile::exists(temporary));
            QCOMPARE(questions.size(), 1);
            QVERIFY(!statuses(status).contains(MetaModule::SAVING_TO_FILE_SUCCESS));
            QVERIFY(!texts(messages).contains(savedWithout));
            QVERIFY(t.click("documentationOverviewButton", "documentationPage"));
            QCOMPARE(t.current(), t.page("landingPage"));
            QVERIFY2(t.rig->warnings().isEmpty(), qPrintable(t.rig->warnings().join('\n')));
            return;
        }
        QVERIFY(t.rig->click(t.rig->find("popUpOkButton", t.popupContent("warningDialog"))));
        QTRY_VERIFY_WITH_TIMEOUT(t.find("takeResultsButton", "documentationPage")->isVisible(), flowTimeoutMs);
        QCOMPARE(fileStep->property("text").toString(),
            QCoreApplication::translate("DocumentationPage", "#Created Q7 file"));
        QCOMPARE(questions.size(), 1);
        QCOMPARE(texts(messages).count(savedWithout), 1);
        t.shoot("vks_unread_groups_saved_anyway");
        QTemporaryDir chosen;
        takeResults(t, chosen.filePath(QStringLiteral("site")));
        QVERIFY2(t.rig->warnings().isEmpty(), qPrintable(t.rig->warnings().join('\n')));
    }

    // A unit that was configured as unit 2 before is not the new unit the tool configures: the connection step ends
    // with the tool's note and the way back is open.
    void unitWithOwnCanIdIsNotConfigured()
    {
        FlowRig t(QStringLiteral("single-unit-can2.json"));
        QVERIFY(t.central);
        startOneUnit(t);
        QQuickItem* connection = t.find("connectionStep", "configurationPage");
        QTRY_VERIFY_WITH_TIMEOUT(connection->property("isFailed").toBool(), flowTimeoutMs);
        QCOMPARE(connection->property("finishedText").toString(),
            QCoreApplication::translate("ConfigurationPage", "#Only control units with CAN-ID 0 of 0 can be found."));
        QVERIFY(t.find("configurationBackButton", "configurationPage")->isVisible());
        QVERIFY(!t.plugin->events().contains(E::USER_PRESSED_FACTORY_RESET));
        t.shoot("vks_flow_wrong_can_id");
        QVERIFY2(t.rig->warnings().isEmpty(), qPrintable(t.rig->warnings().join('\n')));
    }

    // Last: every command the views sent to the stand-in above, played into the real plug-in without a unit, is
    // taken in the form the view gave its value.
    void viewCommandsAreTakenByThePlugin()
    {
        QVERIFY(!RecordedViewCommands::all().isEmpty());
        const QStringList refused = RecordedViewCommands::replayIntoThePlugin(ProductRegistry::KLV5200_PLUS_VKS, true);
        QVERIFY2(refused.isEmpty(), qPrintable(refused.join('\n')));
    }
};

QTEST_MAIN(tst_CommissioningToolFlows)
#include "tst_CommissioningToolFlows.moc"
