// The backup of the simulated installation (units 1 and 2 over TCP) into a saved configuration file, which reads the
// units first, with the link cut at each of its requests in turn. A cut backup writes no file and says so, unless the
// link came back within the read and the file holds the whole installation; it leaves no flag behind and keeps the
// registries whole, and the next backup writes its file.
#include "FaultRig.h"

#include "base/FileManager.h"
#include "base/TvEvents.h"

#include <QRegularExpression>
#include <QTemporaryDir>

using namespace FaultRig;

namespace {

using E = TvEvents::UiEvents;

// A backup has ended: the file was written, or writing it or reading the units failed.
bool backupEnded(const QSignalSpy& status)
{
    return holds(status, MetaModule::SAVING_TO_FILE_SUCCESS) || holds(status, MetaModule::SAVING_TO_FILE_FAIL)
        || holds(status, MetaModule::SAVING_FAILED);
}

// A unit of a saved file as the comparisons need it: its module types and the number of its groups.
QStringList unitOf(const QVariantMap& file, const QString& key)
{
    const QVariantMap unit = file.value(key).toMap();
    QStringList result;
    for (const QVariant& module : unit.value(QStringLiteral("moduleModels")).toList()) {
        result << QStringLiteral("module %1").arg(module.toMap().value(QStringLiteral("type")).toInt());
    }
    result << QStringLiteral("%1 groups").arg(unit.value(QStringLiteral("eventGroupModels")).toList().size());
    return result;
}

} // namespace

class tst_BackupFaults : public QObject
{
    Q_OBJECT

public:
    tst_BackupFaults() { timeTableAsAWhole(); }

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        QVERIFY(startLoadedInstallation(mRig));
        Configurator& configurator = *mRig->configurator;

        // A clean backup counts its requests.
        mRig->unit.clearRecords();
        QSignalSpy status(&configurator, &Configurator::updateControlUnitStatus);
        configurator.uiEventHappened(E::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE, QVariantList { backupUrl(), true });
        QVERIFY(QTest::qWaitFor([&]() { return backupEnded(status); }, chainTimeoutMs));
        QVERIFY2(holds(status, MetaModule::SAVING_TO_FILE_SUCCESS), qPrintable(statusTrail(status)));
        mRequests = flowRequests(mRig->unit.receivedRequests());
        mBackupRequests = mRequests.size();
        QVERIFY(mBackupRequests > 0);
        mClean = FileManager::readSavedMap(backupUrl());
        // The file and the registries hold each unit's modules once, as the units store them.
        for (int canId = 1; canId <= 2; ++canId) {
            QStringList modules = mRig->expected.value(canId).filter(QRegularExpression(QStringLiteral("^module ")));
            modules.replaceInStrings(
                QRegularExpression(QStringLiteral("^module \\d+ type ")), QStringLiteral("module "));
            QCOMPARE(unitOf(mClean, QStringLiteral("config%1").arg(canId)).mid(0, modules.size()), modules);
            QCOMPARE(unitOf(mClean, QStringLiteral("config%1").arg(canId)).size(), modules.size() + 1);
        }
        QCOMPARE(mRig->loaded(), mRig->expected);
    }

    void cleanupTestCase() { mRig.reset(); }

    void cutBackup_data() { addRequestRows(mBackupRequests, mRequests); }

    void cutBackup()
    {
        QFETCH(int, request);
        Configurator& configurator = *mRig->configurator;
        const QString path = mDir.filePath(QStringLiteral("cut-%1.Q7").arg(request));
        mRig->unit.clearRecords();
        mRig->unit.addFault(cutAt(request));
        QSignalSpy status(&configurator, &Configurator::updateControlUnitStatus);
        QSignalSpy dialogs(&configurator, &Configurator::messageSend);
        configurator.uiEventHappened(
            E::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE, QVariantList { QUrl::fromLocalFile(path).toString(), true });
        QVERIFY2(
            QTest::qWaitFor([&]() { return backupEnded(status) && settled(configurator, status); }, 3 * chainTimeoutMs),
            qPrintable(statusTrail(status)));
        if (holds(status, MetaModule::SAVING_TO_FILE_SUCCESS)) {
            // The link came back within the read and the read went on: the file holds the whole installation.
            QVERIFY2(!holds(status, MetaModule::SAVING_FAILED), qPrintable(statusTrail(status)));
            const QVariantMap written = FileManager::readSavedMap(QUrl::fromLocalFile(path).toString());
            QCOMPARE(written.value(QStringLiteral("indicatorCanIdsCount")),
                mClean.value(QStringLiteral("indicatorCanIdsCount")));
            for (const QString& key : { QStringLiteral("config1"), QStringLiteral("config2") }) {
                QCOMPARE(unitOf(written, key), unitOf(mClean, key));
            }
        } else {
            QVERIFY2(holds(status, MetaModule::SAVING_FAILED) || holds(status, MetaModule::SAVING_TO_FILE_FAIL),
                qPrintable(statusTrail(status)));
            QVERIFY(!dialogs.isEmpty());
            QVERIFY(!QFile::exists(path));
        }
        QCOMPARE(leftoverFlags(configurator), QStringList());
        QCOMPARE(mRig->loaded(), mRig->expected);

        // The next backup writes its file.
        mRig->unit.clearFaults();
        status.clear();
        configurator.uiEventHappened(
            E::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE, QVariantList { QUrl::fromLocalFile(path).toString(), true });
        QVERIFY(QTest::qWaitFor([&]() { return backupEnded(status); }, chainTimeoutMs));
        QVERIFY2(holds(status, MetaModule::SAVING_TO_FILE_SUCCESS), qPrintable(statusTrail(status)));
        QVERIFY(QFile::exists(path));
    }

private:
    QString backupUrl() const { return QUrl::fromLocalFile(mDir.filePath(QStringLiteral("backup.Q7"))).toString(); }

    std::unique_ptr<Rig> mRig;
    QTemporaryDir mDir;
    QList<QByteArray> mRequests;
    QVariantMap mClean; // the file of a backup without a fault
    int mBackupRequests = 0;
};

QTEST_GUILESS_MAIN(tst_BackupFaults)
#include "tst_BackupFaults.moc"
