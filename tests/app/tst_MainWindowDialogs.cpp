// What the main window asks and tells beside the products: its file dialogs, the messages and the status box, the
// language, the splash, and the warnings about views that do not load.
#include "MainWindowRig.h"

class TestMainWindowDialogs : public MainWindowRig
{
    Q_OBJECT

private slots:
    void acceptedFileDialogTellsThePlugin_data()
    {
        QTest::addColumn<QVariantMap>("request");
        QTest::addColumn<QString>("call");
        QTest::newRow("save") << QVariantMap { { "isSaving", true }, { "isWithLoading", true } }
                              << "uiEventHappened(50,[file:///tmp/a.Q7,true])";
        QTest::newRow("load") << QVariantMap { { "isSaving", false }, { "canId", 3 } }
                              << "uiEventHappened(52,[file:///tmp/a.Q7,3,true])";
        QTest::newRow("folder") << QVariantMap { { "isFolder", true }, { "folderEvent", 58 } }
                                << "uiEventHappened(58,[file:///tmp/a.Q7])";
    }

    void acceptedFileDialogTellsThePlugin()
    {
        QFETCH(QVariantMap, request);
        QFETCH(QString, call);
        QVERIFY(click(child("KLV5200_PLUS", "foldingBoxHeader")));
        auto* placeholder = qobject_cast<PlaceholderConfigurator*>(mPelto->plugin());
        QVERIFY(placeholder);
        mWindow->setProperty("fileDialogRequest", request);
        QVERIFY(QMetaObject::invokeMethod(mWindow, "fileDialogAccepted", Q_ARG(QVariant, "file:///tmp/a.Q7")));
        QCOMPARE(placeholder->calls().last(), call);
        QCOMPARE(mWindow->property("filePath").toString(), QStringLiteral("file:///tmp/a.Q7"));
    }

    // A file dialog closed without a file is announced, so a view waiting for its file stops waiting.
    void rejectedFileDialogIsAnnounced()
    {
        QSignalSpy rejected(mWindow, SIGNAL(fileDialogRejected()));
        auto* loader = mWindow->findChild<QObject*>("fileDialogLoader");
        QVERIFY(loader);
        // The dialog itself is not shown: the offscreen platform has no file dialog to close.
        loader->setProperty("active", true);
        auto* dialog = loader->property("item").value<QObject*>();
        QVERIFY(dialog);
        QVERIFY(QMetaObject::invokeMethod(dialog, "rejected"));
        QCOMPARE(rejected.size(), 1);
    }

    // Each file dialog starts without a name left in an earlier one: a backup saved as "backup1" (the program adds
    // ".Q7") must not leave "backup1" in the restore dialog, whose Open refuses a name no file has, and the backup
    // picked there must not stand in "Save to file", where Enter would overwrite it.
    void fileDialogsStartWithoutAnEarlierName()
    {
        QVERIFY(click(child("KLV5200_PLUS", "foldingBoxHeader")));
        QTemporaryDir dir;
        const QString folder = QUrl::fromLocalFile(dir.path()).toString();
        // The window's dialog as the start page's backup buttons and the control panel open it.
        const auto open = [this, &folder](bool isSaving) -> QFileDialog* {
            if (!QMetaObject::invokeMethod(mWindow, "openFileDialog", Q_ARG(QVariant, 0), Q_ARG(QVariant, isSaving),
                    Q_ARG(QVariant, isSaving), Q_ARG(QVariant, QStringList { QStringLiteral("Q7 (*.Q7)") }),
                    Q_ARG(QVariant, false), Q_ARG(QVariant, 0), Q_ARG(QVariant, false), Q_ARG(QVariant, folder))) {
                return nullptr;
            }
            QFileDialog* shown = nullptr;
            // A dialog that never shows leaves `shown` empty, which the caller checks.
            (void)QTest::qWaitFor([&shown] {
                for (QWidget* widget : QApplication::topLevelWidgets()) {
                    if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
                        shown = dialog;
                    }
                }
                return shown != nullptr;
            });
            return shown;
        };
        const auto typedName = [](QFileDialog* dialog) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            return name ? name->text() : QStringLiteral("<no name field>");
        };

        QFileDialog* create = open(true);
        QVERIFY(create);
        QCOMPARE(create->acceptMode(), QFileDialog::AcceptSave);
        create->selectFile(QStringLiteral("backup1"));
        QVERIFY(QMetaObject::invokeMethod(create, "accept"));
        QTRY_VERIFY(!create->isVisible());
        // The backup the program then writes.
        QFile backup(dir.filePath(QStringLiteral("backup1.Q7")));
        QVERIFY(backup.open(QIODevice::WriteOnly));
        backup.close();

        QFileDialog* restore = open(false);
        QVERIFY(restore);
        QCOMPARE(restore->acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(typedName(restore), QString());
        restore->selectFile(dir.filePath(QStringLiteral("backup1.Q7")));
        QVERIFY(QMetaObject::invokeMethod(restore, "accept"));
        QTRY_VERIFY(!restore->isVisible());

        QFileDialog* saveToFile = open(true);
        QVERIFY(saveToFile);
        QCOMPARE(typedName(saveToFile), QString());
        QCOMPARE(saveToFile->directoryUrl(), QUrl(folder));
        saveToFile->reject();
        QTRY_VERIFY(!saveToFile->isVisible());
        // The offscreen platform's note on each dialog window it shows, not the window's.
        warningsOfRun().removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
    }

    // A file dialog opens in the folder it is given from its first use on, and a name typed without its extension
    // is asked about as the file that will be written: "site" when "site.Q7" is there.
    void saveDialogOpensInItsFolderAndAsksAboutTheFileWritten_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("existing");
        QTest::newRow("configuration") << "Q7 (*.Q7)"
                                       << "site.Q7";
        QTest::newRow("report") << "PDF (*.pdf)"
                                << "site.pdf";
        QTest::newRow("event log") << "TXT (*.txt)"
                                   << "site.txt";
    }

    void saveDialogOpensInItsFolderAndAsksAboutTheFileWritten()
    {
        QFETCH(QString, filter);
        QFETCH(QString, existing);
        QTemporaryDir dir;
        QFile file(dir.filePath(existing));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString folder = QUrl::fromLocalFile(dir.path()).toString();
        QVERIFY(QMetaObject::invokeMethod(mWindow, "openFileDialog", Q_ARG(QVariant, 0), Q_ARG(QVariant, true),
            Q_ARG(QVariant, false), Q_ARG(QVariant, QStringList { filter }), Q_ARG(QVariant, false), Q_ARG(QVariant, 0),
            Q_ARG(QVariant, false), Q_ARG(QVariant, folder)));
        QFileDialog* dialog = nullptr;
        QTRY_VERIFY([&dialog] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* shown = qobject_cast<QFileDialog*>(widget); shown && shown->isVisible()) {
                    dialog = shown;
                }
            }
            return dialog != nullptr;
        }());
        QCOMPARE(dialog->directoryUrl(), QUrl(folder));

        // The question is modal: it is read and answered "No" from inside its own event loop.
        QStringList questions;
        QTimer answer;
        answer.setInterval(20);
        connect(&answer, &QTimer::timeout, [&questions] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                    questions << box->text();
                    box->done(QMessageBox::No);
                }
            }
        });
        answer.start();
        dialog->selectFile(QStringLiteral("site"));
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
        answer.stop();
        QCOMPARE(questions.size(), 1);
        QVERIFY2(questions.first().startsWith(existing + " "), qPrintable(questions.first()));
        // "No" keeps the dialog open for another name.
        QVERIFY(dialog->isVisible());
        dialog->reject();
        QTRY_VERIFY(!dialog->isVisible());
        warningsOfRun().removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
    }

    // The lost unit's dialog asks for a file as every caller that saves or opens one does, without the folder flag:
    // the window opens its file dialog for a file, not a folder.
    void fileDialogForAFileWithoutTheFolderFlag()
    {
        QVERIFY(click(child("KLV5200_PLUS", "foldingBoxHeader")));
        // Called from QML as the dialog calls it, with four arguments.
        QQmlExpression call(
            qmlContext(mWindow), mWindow, QStringLiteral("showDialog(true, [\"Q7(*.Q7)\"], false, false)"));
        call.evaluate();
        QVERIFY2(!call.hasError(), qPrintable(call.error().toString()));
        QFileDialog* shown = nullptr;
        QVERIFY(QTest::qWaitFor([&shown] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
                    shown = dialog;
                }
            }
            return shown != nullptr;
        }));
        QCOMPARE(shown->acceptMode(), QFileDialog::AcceptSave);
        QVERIFY(shown->fileMode() != QFileDialog::Directory);
        QCOMPARE(mWindow->property("fileDialogRequest").toMap().value("isFolder").toBool(), false);
        shown->reject();
        QTRY_VERIFY(!shown->isVisible());
        warningsOfRun().removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
    }

    void pdfReportIsRequestedASecondLater()
    {
        QVERIFY(click(child("KLV5200_PLUS", "foldingBoxHeader")));
        auto* placeholder = qobject_cast<PlaceholderConfigurator*>(mPelto->plugin());
        mWindow->setProperty("fileDialogRequest", QVariantMap { { "isPDF", true }, { "isSaving", true } });
        QVERIFY(QMetaObject::invokeMethod(mWindow, "fileDialogAccepted", Q_ARG(QVariant, "file:///tmp/r.pdf")));
        QVERIFY(!placeholder->calls().last().startsWith("uiEventHappened(48"));
        QTRY_COMPARE(placeholder->calls().last(), QStringLiteral("uiEventHappened(48,[file:///tmp/r.pdf,false])"));
    }

    void closingTheWindowSendsDeleteTempFilesThenQuit()
    {
        QSignalSpy quitSpy(mEngine.data(), &QQmlApplicationEngine::quit);
        QSignalSpy peltoQuit(mPelto.data(), &Pelto::quit);
        mWindow->close();
        QCOMPARE(mPelto->eventTexts(), QStringList({ "DELETE_TEMP_FILES", "USER_PRESSED_QUIT <object>" }));
        QCOMPARE(peltoQuit.size(), 1);
        QTRY_COMPARE(quitSpy.size(), 1);
        QVERIFY(!mWindow->isVisible());
    }

    void languageSwitchChangesTextsAndIsStored()
    {
        QQuickItem* title = item("startTitle");
        QCOMPARE(title->property("text").toString(), QStringLiteral("Choose a product"));
        QVERIFY(click(item("userSettingsButton")));
        QVERIFY(click(item("language_DE")));
        QCOMPARE(title->property("text").toString(), QStringLiteral("Produkt auswählen"));
        QCOMPARE(QSettings(AppConstants::settingsOrganization, AppConstants::applicationName)
                     .value("translator/language")
                     .toString(),
            QStringLiteral("DE"));
        QCOMPARE(mEngine->rootContext()->contextProperty("language").toString(), QStringLiteral("DE"));
        QVERIFY(click(item("language_FR")));
        QCOMPARE(title->property("text").toString(), QStringLiteral("Choisir un produit"));
    }

    void messagesAppendToAnOpenDialog()
    {
        emit mPelto->messageSend("first");
        emit mPelto->messageSend("second");
        QObject* dialog = object("messageDialog");
        QVERIFY(dialog->property("opened").toBool() || dialog->property("visible").toBool());
        QCOMPARE(dialog->property("text").toString(), QStringLiteral("first\n") + QString(30, '-') + "\nsecond");
    }

    // The group lists call pelto.showSplash around opening a box; the window's overlay follows.
    void peltoShowsAndHidesTheSplash()
    {
        QQuickItem* splash = item("loadingScreen");
        QVERIFY(!splash->isVisible());
        mPelto->showSplash(true);
        QVERIFY(splash->isVisible());
        QQuickItem* text = child("loadingScreen", "loadingScreenText");
        QVERIFY(text);
        QVERIFY(text->isVisible());
        QCOMPARE(text->property("text").toString(), QStringLiteral("Please wait …"));
        mPelto->showSplash(false);
        QVERIFY(!splash->isVisible());
    }

    void startOptionsForAnUnknownButtonChangeNothing()
    {
        emit mPelto->injectStartOptions("qrc:/Assets/Plugins/Placeholder/PlaceholderStartOptions.qml", "NOPE");
        for (const char* name : { "TQ5", "KLV5200_PLUS_VIEW", "KLV5200_PLUS", "KLV5200_PLUS_VKS" }) {
            QVERIFY(!item(name)->property("isBoxOpen").toBool());
            QVERIFY(item(name)->isEnabled());
        }
        QCOMPARE(mWindow->property("openedPlugin").toString(), QString());
    }

    // A view file that does not load is reported as a warning, so the tests that fail on warnings catch a broken path;
    // nothing is put in place.
    void viewFileThatDoesNotLoadIsWarnedAbout_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("what");
        QTest::newRow("navigation") << "addNavigation"
                                    << "navigation";
        QTest::newRow("control panel") << "addControlPanel"
                                       << "control panel";
        QTest::newRow("plug-in view") << "injectUiElement"
                                      << "plug-in view";
        QTest::newRow("start options") << "injectStartOptions"
                                       << "start options";
    }

    void viewFileThatDoesNotLoadIsWarnedAbout()
    {
        QFETCH(QString, function);
        QFETCH(QString, what);
        const QVariant missing = QStringLiteral("qrc:/Assets/Plugins/Missing/Missing.qml");
        const QByteArray name = function.toLatin1();
        QVariant result;
        bool called = false;
        if (function == QLatin1String("addNavigation")) {
            called = QMetaObject::invokeMethod(mWindow, name, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, missing));
        } else if (function == QLatin1String("addControlPanel")) {
            called = QMetaObject::invokeMethod(
                mWindow, name, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, missing), Q_ARG(QVariant, QVariant()));
        } else if (function == QLatin1String("injectUiElement")) {
            called = QMetaObject::invokeMethod(mWindow, name, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, missing),
                Q_ARG(QVariant, false), Q_ARG(QVariant, 0));
        } else {
            called = QMetaObject::invokeMethod(mWindow, name, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, missing),
                Q_ARG(QVariant, QStringLiteral("TQ5")));
        }
        QVERIFY(called);
        QVERIFY(result.isNull() || !result.value<QObject*>());
        const QStringList warnings = warningsOfRun();
        warningsOfRun().clear();
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(what + " not loaded:"), qPrintable(warnings.first()));
        QCOMPARE(mWindow->property("selectedPlugin").value<QObject*>(), nullptr);
    }

    // The status box writes its dates the way the UI language does, in the user's time zone: at 02:30 UTC on
    // 17 December it is still 16 December five hours west of UTC.
    void statusBoxDatesFollowTheUiLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("stamp");
        QTest::newRow("German") << int(Translator::GERMAN) << "16.12.26 21:30";
        QTest::newRow("Russian") << int(Translator::RUSSIAN) << "16.12.2026 21:30";
        QTest::newRow("Polish") << int(Translator::POLISH) << "16.12.2026 21:30";
        QTest::newRow("French") << int(Translator::FRENCH) << "16/12/2026 21:30";
        QTest::newRow("English") << int(Translator::ENGLISH) << "16/12/2026 21:30";
    }

    void statusBoxDatesFollowTheUiLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, stamp);
        const QByteArray zone = qgetenv("TZ");
        const bool hadZone = qEnvironmentVariableIsSet("TZ");
        qputenv("TZ", "EST5");
        tzset();
        Clock::setSource([] { return QDateTime(QDate(2026, 12, 17), QTime(2, 30), Qt::UTC); });
        mTranslator->setCurrentLanguage(static_cast<Translator::Type>(language));
        emit mPelto->newStatusMessage("Saving");
        Clock::setSource({});
        if (hadZone) {
            qputenv("TZ", zone);
        } else {
            qunsetenv("TZ");
        }
        tzset();
        auto* lines = item("statusBox")->property("lines").value<QObject*>();
        QVERIFY(lines);
        QJSValue last;
        QVERIFY(QMetaObject::invokeMethod(
            lines, "get", Q_RETURN_ARG(QJSValue, last), Q_ARG(int, lines->property("count").toInt() - 1)));
        const QString line = last.property("line").toString();
        QVERIFY2(line.startsWith(stamp + " "), qPrintable(line));
        QVERIFY2(line.endsWith(" Saving"), qPrintable(line));
    }

    void statusBoxJoinsAtSignLines()
    {
        emit mPelto->newStatusMessage("Saving");
        emit mPelto->newStatusMessage("@ .");
        emit mPelto->newStatusMessage("Done");
        QObject* box = item("statusBox");
        QVERIFY(box->property("isShown").toBool());
        auto* lines = box->property("lines").value<QObject*>();
        QVERIFY(lines);
        QCOMPARE(lines->property("count").toInt(), 2);
        QCOMPARE(item("statusBoxList")->property("count").toInt(), 2);
        QJSValue first;
        QVERIFY(QMetaObject::invokeMethod(lines, "get", Q_RETURN_ARG(QJSValue, first), Q_ARG(int, 0)));
        const QString line = first.property("line").toString();
        QVERIFY2(line.endsWith(" Saving ."), qPrintable(line));
        QVERIFY2(!line.startsWith("Saving"), qPrintable(line)); // begins with the date and time
    }

    void updateDialogShowsServerTextAsPlainText()
    {
        emit mPelto->showNewVersionAvailable("1.7.0", "<b>bold</b> & more");
        QObject* dialog = object("updateDialog");
        QVERIFY(dialog->property("visible").toBool());
        QQuickItem* changeLog = item("updateChangeLog");
        QCOMPARE(changeLog->property("text").toString(), QStringLiteral("<b>bold</b> & more"));
        QCOMPARE(changeLog->property("textFormat").toInt(), 0); // Text.PlainText
        QVERIFY(click(item("updateDownloadButton")));
        QCOMPARE(mPelto->eventTexts(), QStringList({ "USER_PRESSED_DOWNLOAD_UPDATE <object>" }));

        emit mPelto->showError(UpdateManager::ARCHIVE_LOST);
        QCOMPARE(item("updateErrorText")->property("text").toString(),
            QStringLiteral("The update is incomplete or damaged and will not be installed."));
    }
};

QTEST_MAIN(TestMainWindowDialogs)
#include "tst_MainWindowDialogs.moc"
