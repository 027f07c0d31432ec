/*
 * Sends events to a Pelto object and checks what comes out: the calls recorded by a placeholder
 * plug-in, the signals Pelto passes on, the context property given to QML and the lines of the
 * status log. A test typically loads a plug-in with USER_PRESSED_SHOW_START_OPTION, puts a
 * QSignalSpy on Pelto, sends the event in question and compares the recorded calls and signals.
 * Timing is part of what is checked: some effects must be there when uiEventHappened returns,
 * others after processEvents(), and deletions after the deferred deletes are sent. Moving a
 * processEvents() call can therefore change what a test proves.
 */
#include <QFile>
#include <QNetworkProxy>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include "PlaceholderPlugins.h"
#include "app/AppSetup.h"
#include "app/Pelto.h"
#include "app/UpdateManager.h"
#include "base/AppConstants.h"

namespace {

// The two placeholder classes are tried in turn because the tests hold the plug-in as a plain
// QObject. A null pointer or another class gives an empty list, so a test that takes last() must
// have loaded a plug-in first.
QStringList callsOf(QObject* plugin)
{
    if (auto* klv = qobject_cast<PlaceholderConfigurator*>(plugin)) {
        return klv->calls();
    }
    if (auto* tq5 = qobject_cast<PlaceholderTQ5Configurator*>(plugin)) {
        return tq5->calls();
    }
    return {};
}

// The path is relative, so the log is looked for in the working directory of the test run. A file
// that cannot be opened reads as no lines, and skipping empty parts keeps the newline at the end
// from counting as a line.
QStringList logLines()
{
    QFile file(QStringLiteral("statusLogger.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Outside a running event loop processEvents() leaves deleteLater() requests pending, so they are
// sent here by their event type. Tests call this after processEvents() to see an object really go.
void flushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Each test function, and each data row, runs between its own init() and cleanup(), so no plug-in
// or Pelto is carried from one row to the next.
class TestPelto : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, ahead of the first init(), so the registrations are in place before a Pelto
    // exists.
    void initTestCase() { AppSetup::registerTypes(); }

    // The engine comes first because Pelto is given its root context. Pelto takes the function
    // that creates plug-ins as an argument, which is how the recording placeholders get in.
    void init()
    {
        mEngine.reset(new QQmlEngine);
        mPelto.reset(new Pelto(createPlaceholderPlugin));
        mPelto->setContext(mEngine->rootContext());
    }

    // Pelto goes first, then whatever it left in the event queue, and the engine last: the
    // plug-ins were given a context, and it must outlive them while their deferred deletion is
    // pending.
    void cleanup()
    {
        mPelto.reset();
        QCoreApplication::processEvents();
        flushDeferredDeletes();
        mEngine.reset();
    }

    // Comparing the whole list also shows that nothing from an earlier log is left in front. The
    // literal has to follow the program's version.
    void statusLogStartsWithVersionLine() { QCOMPARE(logLines(), QStringList { QStringLiteral("Version 1.6.1") }); }

    // Only the version line is there right after the two signals, and three lines are there once
    // the event loop has run. Code that reads the log straight after a status message therefore
    // misses that message.
    void statusLogLinesAreWrittenInALaterTurn()
    {
        emit mPelto->newStatusMessage(QStringLiteral("@ ."));
        emit mPelto->newStatusMessage(QStringLiteral("#Plain"));
        QCOMPARE(logLines().size(), 1);
        QCoreApplication::processEvents();
        const QStringList lines = logLines();
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), QStringLiteral("Version 1.6.1"));
        // "Mon Dec 14 17:10:17 2026 - message": the "@" stays in the log, only the status box strips it.
        const QRegularExpression line(QStringLiteral("^\\w{3} \\w{3} +\\d{1,2} \\d\\d:\\d\\d:\\d\\d \\d{4} - (.*)$"));
        // The pattern accepts one or more spaces before a day of one or two digits, so both "Dec
        // 14" and a padded "Dec  4" match. Group 1 is the text after " - ", which must equal the
        // message exactly.
        const auto first = line.match(lines.at(1));
        QVERIFY2(first.hasMatch(), qPrintable(lines.at(1)));
        QCOMPARE(first.captured(1), QStringLiteral("@ ."));
        QCOMPARE(line.match(lines.at(2)).captured(1), QStringLiteral("#Plain"));
    }

    void showStartOptionsCreatesAndPublishesPlugin_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QStringList>("calls");
        // The lists are compared whole, so the context must be set before the start options load,
        // and no further call may appear. Both the view and the full product pass "KLV5200plus" as
        // second argument; the VKS product has no start options and is initialised at once.
        QTest::newRow("view") << "KLV5200_PLUS_VIEW"
                              << QStringList { "setContext(context)",
                                     "loadStartOptions(KLV5200_PLUS_VIEW,KLV5200plus)" };
        QTest::newRow("full") << "KLV5200_PLUS"
                              << QStringList { "setContext(context)", "loadStartOptions(KLV5200_PLUS,KLV5200plus)" };
        QTest::newRow("tq5") << "TQ5" << QStringList { "setContext(context)", "loadStartOptions(TQ5,TQ5)" };
        QTest::newRow("vks") << "KLV5200_PLUS_VKS" << QStringList { "setContext(context)", "initializeVksTool()" };
    }

    void showStartOptionsCreatesAndPublishesPlugin()
    {
        QFETCH(QString, product);
        QFETCH(QStringList, calls);
        // Both spies must exist before the event is sent, because what they count arrives during
        // the call and no event loop runs before the checks.
        QSignalSpy startOptions(mPelto.data(), &Pelto::injectStartOptions);
        QSignalSpy status(mPelto.data(), &Pelto::newStatusMessage);

        mPelto->uiEventHappened(TvEvents::USER_PRESSED_SHOW_START_OPTION, product);

        QObject* plugin = mPelto->plugin();
        QVERIFY(plugin);
        QCOMPARE(callsOf(plugin), calls);
        QCOMPARE(mEngine->rootContext()->contextProperty("plugin").value<QObject*>(), plugin);
        QCOMPARE(status.size(), 2);
        QCOMPARE(status.at(0).at(0).toString(), QStringLiteral("#StartSearchingControlUnit"));
        QCOMPARE(status.at(1).at(0).toString(), QStringLiteral("#ShowStartOptionsForProduct ") + product);
        // injectStartOptions is relayed directly: QML has it before uiEventHappened returns.
        QCOMPARE(startOptions.size(), product == QLatin1String("KLV5200_PLUS_VKS") ? 0 : 1);
    }

    void relayConnectionKinds_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QString>("kind");
        // kind: "direct" (delivered before emit returns), "queued" (only after the event loop ran) or "none".
        const QList<QByteArray> signalList
            = { "disableCancel()", "injectUiElement(QString,bool,ProductRegistry::Products)",
                  "newStatusMessage(QString)", "firmwareCheck(bool,QString,QString)", "firmwareUpdateNotSupported()",
                  "messageSend(QString)", "loadConfigurationView(bool)", "evaluateErrors()", "bootloaderDetected()",
                  "incompatible()", "cmParamsNotAvailable(char)" };
        // Entries belong to signalList by position: for "KLV5200_PLUS" entry 0 is "queued", so its
        // disableCancel() must arrive in a later turn, while the view product has "none" there. A
        // signal added to the list needs an entry at the same place in all four products, or at(i)
        // runs past the end.
        const QMap<QString, QStringList> kinds = {
            { "KLV5200_PLUS_VIEW",
                { "none", "queued", "direct", "queued", "none", "queued", "queued", "direct", "direct", "queued",
                    "direct" } },
            { "KLV5200_PLUS",
                { "queued", "queued", "direct", "queued", "queued", "queued", "queued", "direct", "direct", "queued",
                    "direct" } },
            { "KLV5200_PLUS_VKS",
                { "none", "queued", "direct", "queued", "none", "queued", "queued", "direct", "direct", "none",
                    "direct" } },
            { "TQ5",
                { "none", "queued", "direct", "queued", "none", "none", "queued", "none", "none", "none", "none" } },
        };
        for (auto it = kinds.cbegin(); it != kinds.cend(); ++it) {
            for (int i = 0; i < signalList.size(); ++i) {
                // TQ5 keeps rows 1, 2, 3 and 6, which makes 4 rows beside 11 for each of the other
                // three products, 37 in all. For those three a "none" row is still run: the
                // plug-in has the signal, and Pelto must not pass it on.
                if (it.key() == QLatin1String("TQ5") && it.value().at(i) == QLatin1String("none") && i != 1 && i != 2
                    && i != 3 && i != 6) {
                    // The TQ5 plug-in does not even have these signals.
                    continue;
                }
                QTest::addRow("%s %s", qPrintable(it.key()), signalList.at(i).constData())
                    << it.key() << signalList.at(i) << it.value().at(i);
            }
        }
    }

    void relayConnectionKinds()
    {
        QFETCH(QString, product);
        QFETCH(QByteArray, signal);
        QFETCH(QString, kind);
        mPelto->uiEventHappened(TvEvents::USER_PRESSED_SHOW_START_OPTION, product);
        QObject* plugin = mPelto->plugin();
        QVERIFY(plugin);
        // Showing the start options can leave queued signals behind. They are delivered here,
        // before the spy exists, so that they are not counted as the signal under test.
        QCoreApplication::processEvents();

        // The signature text must match the normalised form exactly. Otherwise indexOfSignal()
        // returns -1, method() gives an invalid entry, and the isValid() checks stop the test.
        const QMetaMethod pluginSignal = plugin->metaObject()->method(plugin->metaObject()->indexOfSignal(signal));
        const QMetaMethod peltoSignal = mPelto->metaObject()->method(mPelto->metaObject()->indexOfSignal(signal));
        QVERIFY(pluginSignal.isValid());
        QVERIFY(peltoSignal.isValid());
        QSignalSpy relayed(mPelto.data(), peltoSignal);

        // Emit the plug-in's signal through the meta-object with default-constructed arguments.
        QVector<QVariant> values;
        for (int i = 0; i < pluginSignal.parameterCount(); ++i) {
            values.append(QVariant(pluginSignal.parameterType(i), nullptr));
        }
        // Slot 0 is for a return value and stays null, as signals return nothing; arguments start
        // at 1, so there is room for ten. The pointers are taken in a loop of their own, after the
        // vector is full, because a growing vector may move its variants and leave earlier
        // pointers dangling.
        void* argv[11] = { nullptr };
        for (int i = 0; i < values.size(); ++i) {
            argv[i + 1] = values[i].data();
        }
        QMetaObject::activate(plugin, pluginSignal.methodIndex(), argv);
        const int beforeLoop = relayed.size();
        QCoreApplication::processEvents();
        const int afterLoop = relayed.size();

        // The count is taken before and after the event loop: a direct relay gives 1 and 1, a
        // queued one 0 and 1. Checking the second count for "direct" as well catches a signal
        // connected twice, once directly and once queued.
        if (kind == QLatin1String("direct")) {
            QCOMPARE(beforeLoop, 1);
            QCOMPARE(afterLoop, 1);
        } else if (kind == QLatin1String("queued")) {
            QCOMPARE(beforeLoop, 0);
            QCOMPARE(afterLoop, 1);
        } else {
            QCOMPARE(afterLoop, 0);
        }
    }

    void startPluginChoosesVirtualOrReal_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QVariantList>("value");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("status");
        // The first list element is either "VirtualDevice" or a product name, and the optional
        // second one becomes the argument of initialize(): a list with the product name alone
        // gives initialize(false).
        QTest::newRow("virtual") << "KLV5200_PLUS" << QVariantList { "VirtualDevice" } << "initializeVirtualDevice()"
                                 << "#StartVirtualDevice";
        QTest::newRow("view only") << "KLV5200_PLUS_VIEW" << QVariantList { "KLV5200_PLUS_VIEW", true }
                                   << "initialize(true)"
                                   << "#StartPlugin";
        QTest::newRow("one element") << "KLV5200_PLUS" << QVariantList { "KLV5200_PLUS" } << "initialize(false)"
                                     << "#StartPlugin";
        QTest::newRow("tq5") << "TQ5" << QVariantList { "TQ5", false } << "initialize(false)"
                             << "#StartPlugin";
    }

    void startPluginChoosesVirtualOrReal()
    {
        QFETCH(QString, product);
        QFETCH(QVariantList, value);
        QFETCH(QString, call);
        QFETCH(QString, status);
        mPelto->uiEventHappened(TvEvents::USER_PRESSED_SHOW_START_OPTION, product);
        // Created after the start options are shown, so their two status messages are left out and
        // the one counted belongs to the start.
        QSignalSpy statusSpy(mPelto.data(), &Pelto::newStatusMessage);
        mPelto->uiEventHappened(TvEvents::USER_PRESSED_START_PLUGIN, value);
        QCOMPARE(callsOf(mPelto->plugin()).last(), call);
        QCOMPARE(statusSpy.size(), 1);
        QCOMPARE(statusSpy.at(0).at(0).toString(), status);
    }

    // Without a plug-in even "#StartVirtualDevice" must not be posted, as the user would read of a
    // start that never happened.
    void startPluginWithoutPluginDoesNothing()
    {
        QSignalSpy statusSpy(mPelto.data(), &Pelto::newStatusMessage);
        mPelto->uiEventHappened(TvEvents::USER_PRESSED_START_PLUGIN, QVariantList { "VirtualDevice" });
        QCOMPARE(statusSpy.size(), 0);
    }

    void exitDeinitialisesDisconnectsAndDeletesLater_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QStringList>("lastCalls");
        // The two started flags are reset after deinitialize(), in this order; the TQ5 row ends
        // with deinitialize() itself.
        QTest::newRow("full") << "KLV5200_PLUS"
                              << QStringList { "deinitialize()", "setViewPluginStarted(false)",
                                     "setVirtualPluginStarted(false)" };
        QTest::newRow("tq5") << "TQ5" << QStringList { "deinitialize()" };
    }

    void exitDeinitialisesDisconnectsAndDeletesLater()
    {
        QFETCH(QString, product);
        QFETCH(QStringList, lastCalls);
        mPelto->uiEventHappened(TvEvents::USER_PRESSED_SHOW_START_OPTION, product);
        // A QPointer turns null when its object is destroyed, which lets the test tell a plug-in
        // that Pelto has let go of from one that is really deleted.
        QPointer<QObject> plugin = mPelto->plugin();
        QSignalSpy relayed(mPelto.data(), &Pelto::newStatusMessage);

        mPelto->uiEventHappened(TvEvents::USER_PRESSED_EXIT, QVariantList { product });

        QVERIFY(!mPelto->plugin());
        QVERIFY(mEngine->rootContext()->contextProperty("plugin").value<QObject*>() == nullptr);
        QVERIFY(plugin); // still alive until the event loop deletes it
        const QStringList calls = callsOf(plugin);
        // Only the tail is compared, since the calls from loading come first: with five calls
        // recorded and three expected, mid(2) is taken.
        QCOMPARE(calls.mid(calls.size() - lastCalls.size()), lastCalls);
        // Neither direction is connected any more: quit() reaches no TQ5 plug-in, the plug-in reaches no relay.
        emit mPelto->quit();
        QVERIFY(!callsOf(plugin).contains("quit()"));
        QMetaObject::invokeMethod(plugin, "newStatusMessage", Q_ARG(QString, "#late"));
        // The spy has been there since before the exit, so zero also means that leaving posts no
        // status of its own, unlike cancelling. No event loop is needed before this check because
        // newStatusMessage is relayed directly.
        QCOMPARE(relayed.size(), 0);
        QCoreApplication::processEvents();
        flushDeferredDeletes();
        QVERIFY(!plugin);
    }

    void quitReachesTq5Plugin()
    {
        mPelto->uiEventHappened(TvEvents::USER_PRESSED_SHOW_START_OPTION, "TQ5");
        QSignalSpy quitSpy(mPelto.data(), &Pelto::quit);
        mPelto->uiEventHappened(TvEvents::USER_PRESSED_QUIT, QVariant());
        QCOMPARE(quitSpy.size(), 1);
        QVERIFY(callsOf(mPelto->plugin()).contains("quit()"));
    }

    // Showing another product while one is loaded replaces it. Here deinitialize() must be the old
    // plug-in's last call, whereas an exit from the same product goes on to reset the two started
    // flags. The old object outlives the switch until deferred deletes run, and these must not
    // take the new one with them.
    void replacementDeinitialisesTheOldPlugin()
    {
        mPelto->uiEventHappened(TvEvents::USER_PRESSED_SHOW_START_OPTION, "KLV5200_PLUS");
        QPointer<QObject> first = mPelto->plugin();
        mPelto->uiEventHappened(TvEvents::USER_PRESSED_SHOW_START_OPTION, "TQ5");
        QVERIFY(first);
        QCOMPARE(callsOf(first).last(), QStringLiteral("deinitialize()"));
        QVERIFY(mPelto->plugin() != first.data());
        QCoreApplication::processEvents();
        flushDeferredDeletes();
        QVERIFY(!first);
        QVERIFY(mPelto->plugin());
    }

    // The product name in the event must match the loaded plug-in: a cancel for "KLV5200_PLUS"
    // leaves TQ5 in place and not deinitialised, and the same event naming "TQ5" removes it.
    void cancelForAnotherProductIsIgnored()
    {
        mPelto->uiEventHappened(TvEvents::USER_PRESSED_SHOW_START_OPTION, "TQ5");
        QObject* plugin = mPelto->plugin();
        mPelto->uiEventHappened(TvEvents::USER_PRESSED_CANCEL_LOADING, QVariantList { "KLV5200_PLUS" });
        QCOMPARE(mPelto->plugin(), plugin);
        QVERIFY(!callsOf(plugin).contains("deinitialize()"));

        QSignalSpy status(mPelto.data(), &Pelto::newStatusMessage);
        mPelto->uiEventHappened(TvEvents::USER_PRESSED_CANCEL_LOADING, QVariantList { "TQ5" });
        QVERIFY(!mPelto->plugin());
        QCOMPARE(status.size(), 1);
        QCOMPARE(status.at(0).at(0).toString(), QStringLiteral("#CancelLoading"));
    }

    void unknownProductNamesNeverThrowOutOfTheSlot_data()
    {
        QTest::addColumn<int>("event");
        QTest::addColumn<QVariant>("value");
        // Product names are matched with their case, so "tq5" is as unknown as "KLV9". The empty
        // list covers an exit that names no product at all.
        QTest::newRow("show, other case") << int(TvEvents::USER_PRESSED_SHOW_START_OPTION) << QVariant("tq5");
        QTest::newRow("show, unknown") << int(TvEvents::USER_PRESSED_SHOW_START_OPTION) << QVariant("KLV9");
        QTest::newRow("exit, empty list") << int(TvEvents::USER_PRESSED_EXIT) << QVariant(QVariantList());
        QTest::newRow("exit, unknown") << int(TvEvents::USER_PRESSED_EXIT) << QVariant(QVariantList { "x" });
    }

    void unknownProductNamesNeverThrowOutOfTheSlot()
    {
        QFETCH(int, event);
        QFETCH(QVariant, value);
        mPelto->uiEventHappened(TvEvents::USER_PRESSED_SHOW_START_OPTION, "KLV5200_PLUS");
        QObject* held = mPelto->plugin();
        // Has to be announced before the event is sent. It also works as a check, because the test
        // fails if the critical message never comes.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("unknown product"));
        mPelto->uiEventHappened(event, value); // would terminate the test on an escaping exception
        // A failed request must leave the loaded plug-in as it was: the name is rejected before
        // the old one is given up.
        QCOMPARE(mPelto->plugin(), held);
    }

    void eventsOutsideTheShellRangeAreIgnored()
    {
        mPelto->uiEventHappened(TvEvents::USER_PRESSED_SHOW_START_OPTION, "TQ5");
        QObject* plugin = mPelto->plugin();
        // A plug-in is loaded on purpose, so an event passed on by mistake would show as an extra
        // recorded call. The count is taken after loading, as loading records calls too.
        const int before = callsOf(plugin).size();
        QSignalSpy status(mPelto.data(), &Pelto::newStatusMessage);
        mPelto->uiEventHappened(TvEvents::INJECT_VIEW, true);
        mPelto->uiEventHappened(TvEvents::USER_PRESSED_LOAD_CONTROL_UNIT_DEFAULTS, -1);
        mPelto->uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariantList { false });
        QCOMPARE(callsOf(plugin).size(), before);
        QCOMPARE(status.size(), 0);
    }

    void deleteTempFilesRemovesReportFilesAndTellsThePlugin()
    {
        QDir().mkpath(Pelto::temporaryFilesFolder());
        const QString pdf = Pelto::temporaryFilesFolder() + QStringLiteral("/Report.pdf");
        const QString other = Pelto::temporaryFilesFolder() + QStringLiteral("/Keep.pdf");
        // Two files in the same folder show that removal goes by file name: "Report.pdf" must
        // vanish and "Keep.pdf" must stay. Each QFile closes at the end of its turn, before the
        // deletion is tried.
        for (const QString& name : { pdf, other }) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        mPelto->uiEventHappened(TvEvents::USER_PRESSED_SHOW_START_OPTION, "KLV5200_PLUS");
        mPelto->uiEventHappened(TvEvents::DELETE_TEMP_FILES, QString());
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(QFile::exists(other));
        // The plug-in gets the event too, with its value; the empty string leaves nothing after
        // the comma.
        QCOMPARE(callsOf(mPelto->plugin()).last(), QStringLiteral("uiEventHappened(82,)"));
        // Nothing there: skipped silently.
        mPelto->uiEventHappened(TvEvents::DELETE_TEMP_FILES, QString());
    }

    void updateEventsReachTheManagerAndResultsAreRelayed()
    {
        // Pelto is not handed this object: the events find it through UpdateManager::instance().
        // The way back is not automatic, so the test connects the four result signals itself.
        UpdateManager manager;
        connect(&manager, &UpdateManager::newVersionAvailable, mPelto.data(), &Pelto::newVersionAvailable);
        connect(&manager, &UpdateManager::versionUptoDate, mPelto.data(), &Pelto::versionUptoDate);
        connect(&manager, &UpdateManager::updateReady, mPelto.data(), &Pelto::updateReady);
        connect(&manager, &UpdateManager::errorWhileUpdate, mPelto.data(), &Pelto::errorWhileUpdate);
        QSignalSpy error(mPelto.data(), &Pelto::showError);
        QSignalSpy status(mPelto.data(), &Pelto::newStatusMessage);

        // No manifest yet: the download reports a corrupt manifest, and Pelto relays it.
        mPelto->uiEventHappened(TvEvents::USER_PRESSED_DOWNLOAD_UPDATE, QVariant());
        QCOMPARE(status.at(0).at(0).toString(), QStringLiteral("#DownloadingUpdate"));
        // No event loop has run since the event was sent, so this error must be reported within
        // the call.
        QCOMPARE(error.size(), 1);
        QCOMPARE(error.at(0).at(0).value<UpdateManager::UpdateErrors>(), UpdateManager::JSON_CORRUPT);

        QSignalSpy newVersion(mPelto.data(), &Pelto::showNewVersionAvailable);
        QSignalSpy upToDate(mPelto.data(), &Pelto::showVersionUptoDate);
        QSignalSpy ready(mPelto.data(), &Pelto::showUpdateReady);
        emit manager.newVersionAvailable("1.7.0", "log");
        emit manager.versionUptoDate();
        emit manager.updateReady();
        QCOMPARE(newVersion.size(), 1);
        QCOMPARE(newVersion.at(0).at(1).toString(), QStringLiteral("log"));
        QCOMPARE(upToDate.size(), 1);
        QCOMPARE(ready.size(), 1);
    }

    // The user's own check reports a server it cannot reach (the start-up check keeps that to the log).
    void userCheckReportsNoConnection()
    {
        // Listening without a port number lets the system choose a free one. Closing the server
        // again leaves a port where a connection is expected to be refused at once, without
        // relying on a fixed number.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
        closed.close();
        // Straight to the loopback port, never through a proxy from the environment.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        const QString previousBase = AppConstants::updateBaseUrl;
        AppConstants::updateBaseUrl = base;
        UpdateManager manager;
        connect(&manager, &UpdateManager::errorWhileUpdate, mPelto.data(), &Pelto::errorWhileUpdate);
        QSignalSpy error(mPelto.data(), &Pelto::showError);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^JSON download failed\\."));
        mPelto->uiEventHappened(TvEvents::USER_PRESSED_CHECK_FOR_UPDATES, QVariant());
        const bool reported = error.wait(5000);
        // Restored before the checks, because a failing QVERIFY returns from the function and
        // would leave the changed address to the tests that follow.
        AppConstants::updateBaseUrl = previousBase;
        QVERIFY(reported);
        QCOMPARE(error.at(0).at(0).value<UpdateManager::UpdateErrors>(), UpdateManager::NO_CONNECTION);
    }

    // The managers of the other tests are local variables and are gone by now, which the first
    // check confirms. Both events must then pass without a crash and still post one status each.
    void updateEventsWithoutManagerOnlyPostTheirStatus()
    {
        QVERIFY(!UpdateManager::instance());
        QSignalSpy status(mPelto.data(), &Pelto::newStatusMessage);
        mPelto->uiEventHappened(TvEvents::USER_PRESSED_CHECK_FOR_UPDATES, QVariant());
        mPelto->uiEventHappened(TvEvents::USER_PRESSED_RUN_UPDATE, QVariant());
        QCOMPARE(status.size(), 2);
        QCOMPARE(status.at(1).at(0).toString(), QStringLiteral("#InstallUpdate"));
    }

private:
    // Members are destroyed in reverse order, so Pelto would go before the engine here too, as it
    // does in cleanup().
    QScopedPointer<QQmlEngine> mEngine;
    QScopedPointer<Pelto> mPelto;
};

// Runs on a QCoreApplication without a GUI platform, which is enough as these tests create a QML
// engine but no window.
QTEST_GUILESS_MAIN(TestPelto)
#include "tst_Pelto.moc"
