/*
 * Checks how AppSetup reads the command line and how it recognises a graphics device. The first
 * test works on the global settings in AppConstants, which init() and cleanup() save and restore
 * around every data row; the second builds a small device folder on disk for each row. Each test
 * takes its rows from the _data function of the same name.
 */
#include <QtTest>

#include "app/AppSetup.h"
#include "base/AppConstants.h"

class TestAppSetup : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        mAddress = AppConstants::controllerAddress;
        mUrl = AppConstants::updateBaseUrl;
        // Recognisable defaults show whether readCommandLine() left a setting alone.
        AppConstants::controllerAddress = "default-ip";
        AppConstants::updateBaseUrl = "default-url";
    }

    void cleanup()
    {
        // Without this, a row's address would remain in the global settings for whatever runs
        // next.
        AppConstants::controllerAddress = mAddress;
        AppConstants::updateBaseUrl = mUrl;
    }

    void readCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("url");
        QTest::newRow("nothing") << QStringList { "pelto" } << "default-ip"
                                 << "default-url";
        QTest::newRow("ip") << QStringList { "pelto", "-ip", "127.0.0.1" } << "127.0.0.1"
                            << "default-url";
        QTest::newRow("url") << QStringList { "pelto", "-url", "http://127.0.0.1:8080/" } << "default-ip"
                             << "http://127.0.0.1:8080/";
        // Reading ends with the first option that has a value, so whichever of the two comes
        // second is ignored.
        QTest::newRow("ip first, url not read")
            << QStringList { "pelto", "-ip", "127.0.0.2", "-url", "http://127.0.0.1/" } << "127.0.0.2"
            << "default-url";
        QTest::newRow("url first, ip not read")
            << QStringList { "pelto", "-url", "http://127.0.0.1/", "-ip", "127.0.0.2" } << "default-ip"
            << "http://127.0.0.1/";
        // An option without a following argument leaves the default in place.
        QTest::newRow("lone url at the end") << QStringList { "pelto", "-url" } << "default-ip"
                                             << "default-url";
        QTest::newRow("lone ip at the end") << QStringList { "pelto", "x", "-ip" } << "default-ip"
                                            << "default-url";
        QTest::newRow("url takes -ip as its value")
            << QStringList { "pelto", "-url", "-ip", "127.0.0.3" } << "default-ip"
            << "-ip";
        QTest::newRow("first of two ip wins")
            << QStringList { "pelto", "-ip", "127.0.0.4", "-ip", "127.0.0.5" } << "127.0.0.4"
            << "default-url";
        QTest::newRow("other letter case is no option")
            << QStringList { "pelto", "-IP", "127.0.0.6", "--url", "u" } << "default-ip"
            << "default-url";
        // The first argument is examined like the others, not skipped as the program's name.
        QTest::newRow("index 0 counts") << QStringList { "-ip", "127.0.0.7" } << "127.0.0.7"
                                        << "default-url";
        QTest::newRow("unknown arguments before")
            << QStringList { "pelto", "--verbose", "file.Q7", "-ip", "127.0.0.8" } << "127.0.0.8"
            << "default-url";
    }

    void readCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, address);
        QFETCH(QString, url);
        AppSetup::readCommandLine(arguments);
        QCOMPARE(AppConstants::controllerAddress, address);
        QCOMPARE(AppConstants::updateBaseUrl, url);
    }

    // A graphics device is a DRM card or render node, or the control device of the one vendor driver that brings its
    // own; other entries, or the names without their folder, are none.
    void graphicsDevice_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("expected");
        QTest::newRow("nothing") << QStringList {} << false;
        QTest::newRow("empty dri folder") << QStringList { "dri/" } << false;
        QTest::newRow("card") << QStringList { "dri/card0" } << true;
        QTest::newRow("render node") << QStringList { "dri/renderD128" } << true;
        QTest::newRow("vendor control device") << QStringList { "nvidiactl" } << true;
        // Here the dri folder has content, but only a subfolder that is neither a card nor a
        // render node.
        QTest::newRow("other devices only") << QStringList { "dri/by-path/", "fb0", "null" } << false;
        QTest::newRow("card outside dri") << QStringList { "card0", "renderD128" } << false;
    }

    void graphicsDevice()
    {
        QFETCH(QStringList, entries);
        QFETCH(bool, expected);
        QTemporaryDir devices;
        QVERIFY(devices.isValid());
        for (const QString& entry : entries) {
            // A trailing slash stands for a folder, which is created without any file in it.
            if (entry.endsWith('/')) {
                QVERIFY(QDir(devices.path()).mkpath(entry));
                continue;
            }
            // For "dri/card0" this creates "dri"; for a plain name such as "fb0" the path is ".",
            // which already exists.
            QVERIFY(QDir(devices.path()).mkpath(QFileInfo(entry).path()));
            // An ordinary empty file takes the device's place, so the expected results rest on
            // names and folders, not on real device nodes.
            QFile file(devices.filePath(entry));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(AppSetup::hasGraphicsDevice(devices.path()), expected);
    }

private:
    QString mAddress;
    QString mUrl;
};

// Runs with a QCoreApplication only, so these tests need no display.
QTEST_GUILESS_MAIN(TestAppSetup)
#include "tst_AppSetup.moc"
