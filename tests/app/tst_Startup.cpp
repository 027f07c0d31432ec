#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

// A tiny update server on 127.0.0.1 that records the request lines it gets and answers every GET of the
// manifest with a manifest whose version equals the program's.
class ManifestServer : public QObject
{
    Q_OBJECT

public:
    ManifestServer()
    {
        connect(&mServer, &QTcpServer::newConnection, this, &ManifestServer::onNewConnection);
        QVERIFY(mServer.listen(QHostAddress::LocalHost));
    }

    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1/").arg(mServer.serverPort()); }
    QStringList requests;

private:
    void onNewConnection()
    {
        while (QTcpSocket* socket = mServer.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket]() {
                mBuffers[socket] += socket->readAll();
                if (!mBuffers[socket].contains("\r\n\r\n")) {
                    return;
                }
                requests << QString::fromLatin1(mBuffers[socket].left(mBuffers[socket].indexOf("\r\n")));
                const QByteArray body = R"({"Pelto":{"windows":{"latest-version":"1.6.1","changelog":{"eng":"-"}}}})";
                socket->write(
                    "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
                    + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    QTcpServer mServer;
    QHash<QTcpSocket*, QByteArray> mBuffers;
};

// Starts the real program offscreen with folders of its own and talks to it only through 127.0.0.1.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void startsChecksForUpdatesOnceAndLogs()
    {
        ManifestServer server;
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcess program;
        prepare(program, home.path());
        program.start(PELTO_PROGRAM, { "-url", server.baseUrl(), "-ip", "127.0.0.1" });
        QVERIFY(program.waitForStarted());

        QTRY_VERIFY_WITH_TIMEOUT(!server.requests.isEmpty(), 60000);
        // Long enough for a second request, should the program send one.
        QTest::qWait(1500);
        QCOMPARE(server.requests, QStringList { "GET /peltoUpdates.json HTTP/1.1" });
        QCOMPARE(program.state(), QProcess::Running);

        QFile log(home.path() + "/work/statusLogger.txt");
        QVERIFY(log.open(QIODevice::ReadOnly | QIODevice::Text));
        QCOMPARE(QString::fromUtf8(log.readLine()).trimmed(), QStringLiteral("Version 1.6.1"));

        program.terminate();
        QVERIFY(program.waitForFinished(30000));
        // Every log line starts green with the time stamp.
        const QStringList lines = QString::fromUtf8(program.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
        QVERIFY(!lines.isEmpty());
        const QRegularExpression stamp(QStringLiteral("^\\x1b\\[32m\\d{1,2}:\\d\\d:\\d\\d\\.\\d{3} "));
        for (const QString& line : lines) {
            QVERIFY2(stamp.match(line).hasMatch(), qPrintable(line));
        }
    }

    // Offscreen no OpenGL context can be made; left to itself Qt Quick would abort at the first frame. The program
    // draws with the software scene graph instead and keeps running.
    void withoutOpenGlDrawsWithSoftwareSceneGraph()
    {
        ManifestServer server;
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcess program;
        prepare(program, home.path());
        QProcessEnvironment env = program.processEnvironment();
        env.remove("QT_QUICK_BACKEND");
        env.remove("QMLSCENE_DEVICE");
        program.setProcessEnvironment(env);
        program.start(PELTO_PROGRAM, { "-url", server.baseUrl(), "-ip", "127.0.0.1" });
        QVERIFY(program.waitForStarted());

        QTRY_VERIFY_WITH_TIMEOUT(!server.requests.isEmpty(), 60000);
        // The first frames come right after the update check starts.
        QTest::qWait(3000);
        QCOMPARE(program.state(), QProcess::Running);
        program.terminate();
        QVERIFY(program.waitForFinished(30000));
        const QString errors = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(errors.contains("views drawn by the software scene graph"), qPrintable(errors));
        QVERIFY2(!errors.contains("OpenGL context"), qPrintable(errors));
    }

    void brokenMainQmlEndsWithMinusOneAndNoRequest()
    {
        ManifestServer server;
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcess program;
        prepare(program, home.path());
        program.start(PELTO_BROKEN_PROGRAM, { "-url", server.baseUrl(), "-ip", "127.0.0.1" });
        QVERIFY(program.waitForStarted());
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 255);
        QCoreApplication::processEvents();
        QTest::qWait(200);
        QVERIFY(server.requests.isEmpty());
        // The status log was started before the engine existed.
        QFile log(home.path() + "/work/statusLogger.txt");
        QVERIFY(log.open(QIODevice::ReadOnly | QIODevice::Text));
        QCOMPARE(QString::fromUtf8(log.readLine()).trimmed(), QStringLiteral("Version 1.6.1"));
    }

    // The placeholder plug-ins that record calls for the shell's tests are not part of the program: neither their
    // classes nor their views (resource names are stored as UTF-16, big-endian).
    void programHoldsNoPlaceholderPlugins()
    {
        QFile file(PELTO_PROGRAM);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray program = file.readAll();
        QVERIFY(program.contains("ConfiguratorView.qml") || program.contains(utf16BigEndian("ConfiguratorView.qml")));
        for (const char* name : { "PlaceholderConfigurator", "PlaceholderTQ5Configurator" }) {
            QVERIFY2(!program.contains(name), name);
        }
        for (const char* name : { "PlaceholderStartOptions.qml", "PlaceholderView.qml" }) {
            QVERIFY2(!program.contains(utf16BigEndian(name)) && !program.contains(name), name);
        }
    }

private:
    static QByteArray utf16BigEndian(const char* text)
    {
        QByteArray bytes;
        for (const char* c = text; *c; ++c) {
            bytes.append('\0').append(*c);
        }
        return bytes;
    }

    static void prepare(QProcess& program, const QString& home)
    {
        QDir(home).mkpath("work");
        QDir(home).mkpath("config");
        QDir(home).mkpath("data");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home);
        env.insert("XDG_CONFIG_HOME", home + "/config");
        env.insert("XDG_DATA_HOME", home + "/data");
        env.insert("XDG_CACHE_HOME", home + "/cache");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_QUICK_BACKEND", "software");
        env.insert("LC_ALL", "C.UTF-8");
        // The program keeps its controller and translator until the process ends, by design.
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(home + "/work");
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_Startup.moc"
