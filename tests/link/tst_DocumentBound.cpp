#include "LargestInstallation.h"
#include "SimLogCapture.h"
#include "base/JsonReader.h"
#include "link/ConfigurationDeviceModels.h"
#include "managers/DataPointManager.h"
#include "managers/EventGroupManager.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/Configuration.h"
#include "model/modules/BatteryPacks.h"

#include <QtTest>

// The size bound on a configuration document: the largest real installation's documents stay well below it and
// read as before; a document one byte over it is refused before it is parsed.
class tst_DocumentBound : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void largestRealDocumentIsRead();
    void bound_data();
    void bound();

private:
    // Reads a document into fresh registries the way the device does; the number of modules it registered.
    int readIntoRegistries(const QByteArray& document, QString* status);

    // The catalogue the power modules take their defaults from, as the program holds it.
    BatteryPacks mBatteryPacks { nullptr };
    QByteArray mLargest;
    int mLargestGroups = 0;
};

void tst_DocumentBound::initTestCase()
{
    ModuleManager modules(nullptr);
    EventGroupManager groups(nullptr);
    DataPointManager dataPoints(nullptr);
    LargestInstallation::build(modules, groups, dataPoints);
    for (const char canId : { char(1), char(LargestInstallation::controlUnits) }) {
        const QByteArray document = LargestInstallation::unitDocument(modules, groups, dataPoints, canId);
        if (document.size() > mLargest.size()) {
            mLargest = document;
            mLargestGroups = groups.getEventGroupsOfCanId(canId).size();
        }
    }
    ModuleManager::setInstance(nullptr);
    EventGroupManager::setInstance(nullptr);
    DataPointManager::setInstance(nullptr);
    QVERIFY(mLargestGroups > 0);
}

int tst_DocumentBound::readIntoRegistries(const QByteArray& document, QString* status)
{
    ModuleManager modules(nullptr);
    EventGroupManager groups(nullptr);
    DataPointManager dataPoints(nullptr);
    const QVariantMap map = Configuration::parseDocument(document, status);
    ConfigurationDeviceModels models;
    char canId = 0;
    int read = 0;
    if (models.loadDocument(map, &canId)) {
        models.loadEventGroups({ map });
        read = modules.getModules(canId).size();
    }
    ModuleManager::setInstance(nullptr);
    EventGroupManager::setInstance(nullptr);
    DataPointManager::setInstance(nullptr);
    return read;
}

void tst_DocumentBound::largestRealDocumentIsRead()
{
    qInfo() << "largest document of the largest installation:" << mLargest.size() << "bytes";
    QVERIFY2(
        mLargest.size() <= JsonReader::largestInstallationDocumentBytes, qPrintable(QString::number(mLargest.size())));
    QVERIFY(JsonReader::maxDocumentBytes >= 4 * mLargest.size());
    QString status = QStringLiteral("stale");
    QCOMPARE(readIntoRegistries(mLargest, &status), 50);
    QVERIFY(status.isEmpty());
}

void tst_DocumentBound::bound_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");
    QTest::newRow("at the bound") << JsonReader::maxDocumentBytes << true;
    QTest::newRow("one byte over") << JsonReader::maxDocumentBytes + 1 << false;
}

void tst_DocumentBound::bound()
{
    QFETCH(qint64, size);
    QFETCH(bool, read);
    // The real document, padded with the white space JSON allows after it.
    QByteArray document = mLargest;
    document.append(QByteArray(int(size - document.size()), ' '));
    QCOMPARE(document.size(), size);

    SimLogCapture logs;
    QString status;
    const int modules = readIntoRegistries(document, &status);
    if (read) {
        QCOMPARE(modules, 50);
        QVERIFY(status.isEmpty());
    } else {
        QCOMPARE(modules, 0);
        QCOMPARE(status, QStringLiteral("#MetaDataUnreadable"));
        QCOMPARE(
            logs.count(QStringLiteral("configuration document does not parse: document of %1 bytes").arg(size)), 1);
        // The log line names the size, not the content.
        for (const QString& message : logs.messages()) {
            QVERIFY(message.size() < 200);
        }
    }
}

QTEST_GUILESS_MAIN(tst_DocumentBound)
#include "tst_DocumentBound.moc"
