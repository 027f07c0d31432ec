// Restoring a backup of the simulated installation (units 1 and 2 over TCP), made by the program's own backup, with
// the link cut at one request of the restore after another. A cut before the last file is uploaded must end in a
// failure the user sees; a cut at one of the restarts that follow leaves every restored file on the units. Every run
// leaves no flag of the restore behind and whole registries (emptied as the end of a restore empties them, or holding
// every unit of the backup), and the next restore puts the backed-up files on both units.
#include "FaultRig.h"

#include "base/FileManager.h"
#include "base/TvEvents.h"
#include "model/eventgroups/Configuration.h"
#include "plugin/SavedConfigurationFile.h"

#include <QSet>
#include <QTemporaryDir>

using namespace FaultRig;

namespace {

using E = TvEvents::UiEvents;

const QStringList restoredFiles
    = { QStringLiteral("sc.jsn"), QStringLiteral("meta.txt"), QStringLiteral("main.c"), QStringLiteral("tmr_ev.jsn") };

const QByteArray replacedProgram = "/* replaced */";

// The connected unit's restart request, the restore's last.
bool isOwnRestart(const QByteArray& request)
{
    return request.startsWith(QByteArray("\x23\x00", 2));
}

bool isUpload(const QByteArray& request)
{
    return request.startsWith(QByteArray("\x29\x3F", 2)) || request.startsWith(QByteArray("\x29\x21", 2));
}

// The rows of the table: the parameter read of every unit, the first request of each other kind (its two command
// bytes), the last file upload and every request after it. Cuts at further requests of a kind already cut take the
// same path through the program; leaving them out keeps the table within its time.
QList<int> sampledRequests(const QList<QByteArray>& requests)
{
    int lastUpload = 0;
    for (int i = 1; i <= requests.size(); ++i) {
        if (isUpload(requests.at(i - 1))) {
            lastUpload = i;
        }
    }
    QList<int> rows;
    QSet<QByteArray> kinds;
    for (int i = 1; i <= requests.size(); ++i) {
        const QByteArray& request = requests.at(i - 1);
        const bool parameterRead = request.startsWith(QByteArray("\x29\x00", 2));
        const bool newKind = !kinds.contains(request.left(2));
        kinds.insert(request.left(2));
        if (parameterRead || newKind || i >= lastUpload) {
            rows << i;
        }
    }
    return rows;
}

} // namespace

class tst_RestoreFaults : public QObject
{
    Q_OBJECT

public:
    tst_RestoreFaults() { timeTableAsAWhole(); }

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        QVERIFY(startLoadedInstallation(mRig));
        QCOMPARE(mRig->loaded(), mRig->expected);
        Configurator& configurator = *mRig->configurator;

        // The backup, as the start options make it: the units are read first and the file holds what they store.
        QSignalSpy saved(&configurator, &Configurator::updateControlUnitStatus);
        configurator.uiEventHappened(E::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE, QVariantList { backupUrl(), true });
        QVERIFY(QTest::qWaitFor(
            [&]() {
                return holds(saved, MetaModule::SAVING_TO_FILE_SUCCESS) || holds(saved, MetaModule::SAVING_TO_FILE_FAIL)
                    || holds(saved, MetaModule::SAVING_FAILED);
            },
            chainTimeoutMs));
        QVERIFY2(holds(saved, MetaModule::SAVING_TO_FILE_SUCCESS), qPrintable(statusTrail(saved)));
        QVERIFY(QTest::qWaitFor([&]() { return settled(configurator, saved); }, chainTimeoutMs));
        for (int canId = 1; canId <= 2; ++canId) {
            mUnits.insert(canId, mRig->unit.unit(canId));
        }

        // A clean restore counts its requests, up to the connected unit's restart, and gives the files both units
        // hold after any later successful restore.
        changeUnits();
        mRig->unit.clearRecords();
        QVERIFY(restoreSucceeds());
        const QList<QByteArray> requests = flowRequests(mRig->unit.receivedRequests());
        for (const QByteArray& request : requests) {
            mRequests << request;
            if (isOwnRestart(request)) {
                break;
            }
        }
        QVERIFY(!mRequests.isEmpty() && isOwnRestart(mRequests.last()));
        for (int i = 1; i <= mRequests.size(); ++i) {
            if (isUpload(mRequests.at(i - 1))) {
                mLastUpload = i;
            }
        }
        QVERIFY(mLastUpload > 0 && mLastUpload < mRequests.size());
        for (int canId = 1; canId <= 2; ++canId) {
            for (const QString& name : restoredFiles) {
                QVERIFY2(mRig->unit.hasFile(canId, name), qPrintable(name));
                mRestored[canId].insert(name, mRig->unit.file(canId, name));
            }
            // The restore put a program built from the backup in place of the replaced one, and the backup's
            // document of the unit.
            const QByteArray program = mRestored.value(canId).value(QStringLiteral("main.c"));
            QVERIFY(!program.isEmpty() && program != replacedProgram);
            const QVariantMap written
                = Configuration::parseDocument(mRestored.value(canId).value(QStringLiteral("meta.txt")));
            const QVariantMap backedUp = SavedConfigurationFile::unitMap(FileManager::readSavedMap(backupUrl()), canId);
            QVERIFY(Configuration::isConfigurationMap(written));
            QCOMPARE(written.value(QStringLiteral("moduleModels")), backedUp.value(QStringLiteral("moduleModels")));
            QCOMPARE(written.value(QStringLiteral("canId")), backedUp.value(QStringLiteral("canId")));
        }
        // The end of a restore leaves the registries empty until the units are read again.
        QCOMPARE(mRig->loaded(), emptyRegistries());
    }

    void cleanupTestCase() { mRig.reset(); }

    void cutRestore_data()
    {
        QTest::addColumn<int>("request");
        for (int request : sampledRequests(mRequests)) {
            QTest::newRow(rowName(request, mRequests).constData()) << request;
        }
    }

    void cutRestore()
    {
        QFETCH(int, request);
        Configurator& configurator = *mRig->configurator;
        changeUnits();
        QVERIFY(readBackup());
        mRig->unit.clearRecords();
        mRig->unit.addFault(cutAt(request));

        QSignalSpy status(&configurator, &Configurator::updateControlUnitStatus);
        QSignalSpy messages(&configurator, &Configurator::newStatusMessage);
        QSignalSpy dialogs(&configurator, &Configurator::messageSend);
        QSignalSpy missing(&configurator, &Configurator::cmParamsNotAvailable);
        QSignalSpy finished(&configurator, &Configurator::finishedRestoreBackup);
        QSignalSpy found(&configurator, &Configurator::foundControlUnit);
        configurator.uiEventHappened(E::USER_PRESSED_RESTORE_BACKUP_ALL, QString());
        QCOMPARE(statuses(status).value(0), MetaModule::SAVING);
        // The restore ends one way or the other, and the unit is found again over a new link.
        QVERIFY2(QTest::qWaitFor(
                     [&]() {
                         return (!finished.isEmpty() || holds(status, MetaModule::SAVING_FAILED)) && !found.isEmpty()
                             && idle(configurator);
                     },
                     3 * chainTimeoutMs),
            qPrintable(statusTrail(status) + QStringLiteral(" after ") + requestTrail(mRig->unit.receivedRequests())));

        if (request > mLastUpload) {
            // Cut at a restart, after the last file: the units hold the whole backup and the restore ends as one.
            QVERIFY2(!holds(status, MetaModule::SAVING_FAILED), qPrintable(statusTrail(status)));
            QVERIFY(unitsHoldTheRestore());
            QVERIFY(QTest::qWaitFor([&]() { return !finished.isEmpty(); }, chainTimeoutMs));
        } else {
            // The user is told: the parameters of a unit could not be read, or writing failed.
            const bool writeFailed = holds(status, MetaModule::SAVING_FAILED) && !dialogs.isEmpty()
                && texts(messages).contains(QCoreApplication::translate("Device", "#WritingConfigurationFailed"));
            QVERIFY2(writeFailed || !missing.isEmpty(),
                qPrintable(statusTrail(status) + QLatin1Char(' ') + texts(messages).join(QLatin1Char(','))));
            QVERIFY(!unitsHoldTheRestore());
        }
        QCOMPARE(leftoverFlags(configurator), QStringList());
        // Whatever the registries hold is whole: emptied at the end of the restore, or every unit of the backup.
        const QMap<int, QStringList> registries = mRig->loaded();
        QVERIFY2(registries == emptyRegistries() || registries == mRig->expected,
            qPrintable(QStringLiteral("%1 %2")
                           .arg(registries.value(1).join(QLatin1Char(',')))
                           .arg(registries.value(2).join(QLatin1Char(',')))));

        // The next restore succeeds and both units hold the backed-up files.
        mRig->unit.clearFaults();
        changeUnits();
        QVERIFY(restoreSucceeds());
        QVERIFY(unitsHoldTheRestore());
        QCOMPARE(leftoverFlags(configurator), QStringList());
        QCOMPARE(mRig->loaded(), emptyRegistries());
    }

private:
    QString backupUrl() const { return QUrl::fromLocalFile(mDir.filePath(QStringLiteral("backup.Q7"))).toString(); }

    // The units hold their modules and documents as backed up, but another program and no timer file, so a restore
    // that stops early shows on them while the registries read from them stay the same.
    void changeUnits()
    {
        for (SimUnit unit : qAsConst(mUnits)) {
            unit.files.insert(QStringLiteral("main.c"), replacedProgram);
            unit.files.remove(QStringLiteral("tmr_ev.jsn"));
            mRig->unit.setUnit(unit);
        }
    }

    QMap<int, QStringList> emptyRegistries() const { return { { 1, {} }, { 2, {} } }; }

    // The controller has a link and its device runs no chain.
    static bool idle(Configurator& configurator)
    {
        Device* device = configurator.getDevice();
        return device && !device->isBusy() && ControllerConnection::shared();
    }

    bool unitsHoldTheRestore() const
    {
        for (int canId = 1; canId <= 2; ++canId) {
            for (const QString& name : restoredFiles) {
                if (mRig->unit.file(canId, name) != mRestored.value(canId).value(name)) {
                    return false;
                }
            }
        }
        return true;
    }

    // Opens the backup as the restore dialog does; true once the restore buttons are offered for both units.
    bool readBackup()
    {
        Configurator& configurator = *mRig->configurator;
        QSignalSpy buttons(&configurator, &Configurator::injectRestoreButtons);
        configurator.uiEventHappened(E::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG, QVariantList { backupUrl() });
        return QTest::qWaitFor([&]() { return !buttons.isEmpty(); }, chainTimeoutMs)
            && buttons.first().at(0).toInt() == 2;
    }

    // Restores all units as the restore button does; true once the units were written and restarted without a
    // failure, and the restarted unit is found again. The restore ends a fixed pause after the restart, while its
    // unit may still be away: the next step needs the unit back, or its request is refused for want of a unit.
    bool restoreSucceeds()
    {
        Configurator& configurator = *mRig->configurator;
        QSignalSpy status(&configurator, &Configurator::updateControlUnitStatus);
        QSignalSpy finished(&configurator, &Configurator::finishedRestoreBackup);
        QSignalSpy errors(&configurator, &Configurator::evaluateErrors);
        QSignalSpy found(&configurator, &Configurator::foundControlUnit);
        if (!readBackup()) {
            qWarning() << "the backup was not read";
            return false;
        }
        configurator.uiEventHappened(E::USER_PRESSED_RESTORE_BACKUP_ALL, QString());
        const bool ended = QTest::qWaitFor(
            [&]() {
                return holds(status, MetaModule::SAVING_FAILED)
                    || (!finished.isEmpty() && indexAfter(status, MetaModule::SAVING, MetaModule::LOADED) > 0
                        && !found.isEmpty() && settled(configurator, status));
            },
            3 * chainTimeoutMs);
        if (!ended || holds(status, MetaModule::SAVING_FAILED) || !errors.isEmpty()) {
            qWarning() << "restore did not succeed:" << statusTrail(status);
            return false;
        }
        return true;
    }

    std::unique_ptr<Rig> mRig;
    QTemporaryDir mDir;
    QMap<int, SimUnit> mUnits; // the units as backed up
    QMap<int, QMap<QString, QByteArray>> mRestored; // the files a clean restore leaves on each unit
    QList<QByteArray> mRequests;
    int mLastUpload = 0; // the last file upload's request
};

QTEST_GUILESS_MAIN(tst_RestoreFaults)
#include "tst_RestoreFaults.moc"
