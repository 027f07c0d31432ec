// The application controller drives the real KLV5200 plug-in controller: every relay of its table connects to a
// signal of the plug-in, and the methods it reaches through the meta-object are there and run.
#include "ConfiguratorTestRig.h"

#include "app/AppSetup.h"
#include "app/Pelto.h"

#include <QQmlEngine>
#include <QTcpServer>

using namespace ConfiguratorTestRig;

namespace {

// Warnings logged since the last init(). relays() searches them for the text that reports a relay
// with no matching signal, so such a gap fails the test instead of only being logged.
QStringList gWarnings;
QtMessageHandler gPrevious = nullptr;

// Keeps only warnings, but passes every message on to the handler that was active before, so the
// normal test output stays complete.
void recordWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg) {
        gWarnings << message;
    }
    gPrevious(type, context, message);
}

} // namespace

// Each test gets a fresh rig, QML engine and Pelto, and the plug-in is created only when a start
// option is pressed. The relay table is checked from outside: a signal is raised on the plug-in
// and counted on Pelto, without using the connections' own code.
class tst_ConfiguratorRelays : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        AppSetup::registerTypes();
        gPrevious = qInstallMessageHandler(recordWarnings);
    }

    void init()
    {
        gWarnings.clear();
        mRig = std::make_unique<Rig>();
        // No unit anywhere, and no new link while a test runs.
        mRig->server.goAway();
        // Listening on port 0 makes the system pick a free port. Once the probe is closed nobody
        // listens there, so connection attempts of the plug-in find no unit.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        ControllerConnection::setTcpPort(probe.serverPort());
        probe.close();
        LinkTimings timings = SimLink::fastTimings();
        // Ten minutes between attempts, far longer than a test runs, so no retry falls into one.
        timings.reconnectPauseMs = 600000;
        LinkTimings::setCurrent(timings);
        mEngine = std::make_unique<QQmlEngine>();
        // Pelto gets its plug-ins from this factory. Only KLV5200_PLUS_VKS passes true as the
        // second constructor argument; the other products share the same class with false.
        mPelto = std::make_unique<Pelto>([](ProductRegistry::Products product) -> IPlugin* {
            return new Configurator(product, product == ProductRegistry::KLV5200_PLUS_VKS);
        });
        mPelto->setContext(mEngine->rootContext());
    }

    void cleanup()
    {
        // Pelto holds the engine's root context, so it goes first. Objects it released with
        // deleteLater are destroyed next, while the engine and the rig still exist.
        mPelto.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mEngine.reset();
        mRig.reset();
    }

    void relays_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<bool>("relayed");
        // The signatures must be in normalized form, without spaces or const references, because
        // indexOfSignal() compares the text exactly. Nine signals for three products give 27 rows;
        // the product-dependent ones below add nine more.
        const QList<QByteArray> always = { "injectStartOptions(QString,QString)",
            "injectUiElement(QString,bool,ProductRegistry::Products)", "newStatusMessage(QString)",
            "firmwareCheck(bool,QString,QString)", "messageSend(QString)", "loadConfigurationView(bool)",
            "evaluateErrors()", "bootloaderDetected()", "cmParamsNotAvailable(char)" };
        for (const QString product : { "KLV5200_PLUS_VIEW", "KLV5200_PLUS", "KLV5200_PLUS_VKS" }) {
            for (const QByteArray& signal : always) {
                QTest::addRow("%s %s", qPrintable(product), signal.constData()) << product << signal << true;
            }
            // A row with false is a test as well: the signal must exist on both sides, yet must
            // not be passed on for that product.
            QTest::addRow("%s incompatible", qPrintable(product))
                << product << QByteArray("incompatible()") << (product != QLatin1String("KLV5200_PLUS_VKS"));
            for (const QByteArray& signal :
                { QByteArray("disableCancel()"), QByteArray("firmwareUpdateNotSupported()") }) {
                QTest::addRow("%s %s", qPrintable(product), signal.constData())
                    << product << signal << (product == QLatin1String("KLV5200_PLUS"));
            }
        }
    }

    void relays()
    {
        QFETCH(QString, product);
        QFETCH(QByteArray, signal);
        mPelto->uiEventHappened(TvEvents::USER_PRESSED_SHOW_START_OPTION, product);
        QObject* plugin = mPelto->plugin();
        QVERIFY(qobject_cast<Configurator*>(plugin));
        QCoreApplication::processEvents();
        QVERIFY2(gWarnings.filter("plug-in has no signal").isEmpty(), qPrintable(gWarnings.join('\n')));

        const int pluginIndex = plugin->metaObject()->indexOfSignal(signal);
        const int peltoIndex = mPelto->metaObject()->indexOfSignal(signal);
        QVERIFY(pluginIndex >= 0);
        QVERIFY(peltoIndex >= 0);
        const QMetaMethod pluginSignal = plugin->metaObject()->method(pluginIndex);
        // The spy is built from the QMetaMethod, since the signal is known only by its text from
        // the table.
        QSignalSpy spy(mPelto.get(), mPelto->metaObject()->method(peltoIndex));
        QVector<QVariant> values;
        for (int i = 0; i < pluginSignal.parameterCount(); ++i) {
            // A null source pointer gives a default-constructed value of the parameter's type. For
            // firmwareCheck(bool,QString,QString) that is false and two empty strings.
            values.append(QVariant(pluginSignal.parameterType(i), nullptr));
        }
        // Entry 0 is reserved for a return value and the arguments start at 1, so eleven entries
        // leave room for ten parameters. firmwareCheck fills entries 1 to 3; the pointers refer
        // into values, which must outlive the call.
        void* argv[11] = { nullptr };
        for (int i = 0; i < values.size(); ++i) {
            argv[i + 1] = values[i].data();
        }
        // Raises the signal by its index, as its generated code would. Events are processed
        // afterwards so that a queued connection is delivered too.
        QMetaObject::activate(plugin, pluginIndex, argv);
        QCoreApplication::processEvents();
        QFETCH(bool, relayed);
        // An exact count also catches a relay that was connected twice.
        QCOMPARE(spy.size(), relayed ? 1 : 0);
    }

    // The methods reached through the meta-object are slots; the commissioning tool starts on its central view.
    void metaObjectCallsReachThePlugin()
    {
        const QMetaObject& meta = Configurator::staticMetaObject;
        for (const char* slot : { "setContext(QQmlContext*)", "initializeVksTool()", "setViewPluginStarted(bool)",
                 "setVirtualPluginStarted(bool)" }) {
            // indexOfSlot() finds slots only, so a method that is merely invokable would fail
            // here.
            const int index = meta.indexOfSlot(QMetaObject::normalizedSignature(slot));
            QVERIFY2(index >= 0, slot);
        }
        QSignalSpy injected(mPelto.get(), &Pelto::injectUiElement);
        mPelto->uiEventHappened(TvEvents::USER_PRESSED_SHOW_START_OPTION, QStringLiteral("KLV5200_PLUS_VKS"));
        QTRY_COMPARE(injected.size(), 1);
        // Until the commissioning tool's own view is in the build it starts on the full configurator's view.
        const QString central = QStringLiteral("qrc:/Assets/Plugins/VKS_Tool/CentralView.qml");
        QCOMPARE(injected.first().at(0).toString(),
            QFile::exists(QStringLiteral(":/Assets/Plugins/VKS_Tool/CentralView.qml"))
                ? central
                : QStringLiteral("qrc:/Assets/Plugins/KLV5200plus/ConfiguratorView.qml"));
        QCOMPARE(injected.first().at(1).toBool(), false);

        // Leaving the view variant clears its started flag through the meta-object.
        mPelto->uiEventHappened(TvEvents::USER_PRESSED_SHOW_START_OPTION, QStringLiteral("KLV5200_PLUS_VIEW"));
        // The QPointer turns null when the plug-in is destroyed, so the check after the exit
        // proves that the flags are read from a living object.
        QPointer<Configurator> plugin = qobject_cast<Configurator*>(mPelto->plugin());
        QVERIFY(plugin);
        plugin->setViewPluginStarted(true);
        // Both flags are set by hand, so finding them false later can only come from the exit.
        plugin->setVirtualPluginStarted(true);
        mPelto->uiEventHappened(TvEvents::USER_PRESSED_EXIT, QStringLiteral("KLV5200_PLUS_VIEW"));
        QVERIFY(plugin);
        QVERIFY(!plugin->isViewPluginStarted());
        QVERIFY(!plugin->isVirtualPluginStarted());
        // The registry is already gone after the exit, although the plug-in object itself was
        // still there.
        QVERIFY(!ModuleManager::instance());
    }

private:
    // Members are destroyed in reverse order, which gives the same sequence as cleanup(): Pelto,
    // engine, rig.
    std::unique_ptr<Rig> mRig;
    std::unique_ptr<QQmlEngine> mEngine;
    std::unique_ptr<Pelto> mPelto;
};

QTEST_MAIN(tst_ConfiguratorRelays)
#include "tst_ConfiguratorRelays.moc"
