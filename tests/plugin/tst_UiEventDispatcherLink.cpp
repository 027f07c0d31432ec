// The views' commands that reach a connected unit, against the simulated installation read over TCP (units 1
// and 2): the password lock and the save to a file that first reads the units again.
#include "ConfiguratorTestRig.h"

#include "base/FileManager.h"
#include "base/TvEvents.h"

#include <QCryptographicHash>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace ConfiguratorTestRig;

namespace {

} // namespace

class tst_UiEventDispatcherLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        qRegisterMetaType<MetaModule::Status>();
        mRig = std::make_unique<Rig>();
        mRig->simulateInstallation();
        QVERIFY(mRig->findUnit());
        QVERIFY(mRig->load());
        mPlugin = mRig->configurator.get();
        QVERIFY(mDir.isValid());
    }

    void cleanupTestCase() { mRig.reset(); }

    // A unit secured by a password takes no changes until the password was entered.
    void passwordLock_data()
    {
        QTest::addColumn<int>("event");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("save") << int(TvEvents::USER_PRESSED_SAVE) << QVariant();
        QTest::newRow("commissioning save") << int(TvEvents::USER_PRESSED_VKS_SAVE) << QVariant(2);
        QTest::newRow("can addresses") << int(TvEvents::USER_PRESSED_SAVE_CAN_ADDRESSES)
                                       << QVariant(QVariantList { 1, 3 });
        QTest::newRow("factory reset") << int(TvEvents::USER_PRESSED_FACTORY_RESET) << QVariant();
        QTest::newRow("restore one unit") << int(TvEvents::USER_PRESSED_RESTORE_BACKUP) << QVariant(1);
        QTest::newRow("restore all units") << int(TvEvents::USER_PRESSED_RESTORE_BACKUP_ALL) << QVariant(QString());
        QTest::newRow("firmware of a module")
            << int(TvEvents::USER_PRESSED_FIRMWARE_UPDATE) << QVariant(QVariantList { 8, 1, 3 });
        QTest::newRow("control-module firmware") << int(TvEvents::USER_PRESSED_FORCE_CM_FIRMWARE_UPDATE) << QVariant();
        QTest::newRow("firmware of a unit")
            << int(TvEvents::USER_PRESSED_ALL_FIRMWARE_UPDATE) << QVariant(QVariantList { 1 });
    }

    void passwordLock()
    {
        QFETCH(int, event);
        QFETCH(QVariant, value);
        const QString hash = QString::fromLatin1(
            QCryptographicHash::hash(QByteArray::fromHex("1a2b"), QCryptographicHash::Keccak_512).toHex());
        mPlugin->onPasswordReady(1, hash, false);
        mPlugin->checkPassword(QStringLiteral("9999"));

        QSignalSpy messages(mPlugin, &Configurator::newStatusMessage);
        QSignalSpy status(mPlugin, &Configurator::updateControlUnitStatus);
        mPlugin->uiEventHappened(event, value);
        QVERIFY(!statuses(status).contains(MetaModule::SAVING));
        QVERIFY(!mPlugin->getDevice()->isBusy());
        if (event == TvEvents::USER_PRESSED_SAVE) {
            // The views wait for the save's end: a refused save ends it as failed.
            QCOMPARE(statuses(status), QList<MetaModule::Status> { MetaModule::SAVING_FAILED });
            QCOMPARE(status.first().at(0).toInt(), 31);
        }
        bool lockShown = false;
        for (const QList<QVariant>& m : messages) {
            lockShown = lockShown || m.at(0).toString() == QStringLiteral("#UnitLockedByPassword");
        }
        QVERIFY(lockShown);

        // With the right password the same command goes to the unit.
        if (event == TvEvents::USER_PRESSED_SAVE) {
            mPlugin->checkPassword(QStringLiteral("1a2b"));
            status.clear();
            mPlugin->uiEventHappened(event, value);
            QVERIFY(statuses(status).contains(MetaModule::SAVING));
            QTRY_VERIFY_WITH_TIMEOUT(!mPlugin->getDevice()->isBusy(), chainTimeoutMs);
        }
        mPlugin->onFileDeleted(QStringLiteral("passwd.txt"), true);
        mPlugin->onPasswordReady(1, QString(), false);
    }

    // Saving after reading the units again writes nothing at once; the file holds what the units store.
    void saveAfterReload()
    {
        const QString path = mDir.filePath(QStringLiteral("reloaded.Q7"));
        const QString url = QUrl::fromLocalFile(path).toString();
        QSignalSpy status(mPlugin, &Configurator::updateControlUnitStatus);
        mPlugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE, QVariantList { url, true });
        QVERIFY(!QFile::exists(path));
        QCOMPARE(statuses(status).value(0), MetaModule::LOADING);
        QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::SAVING_TO_FILE_SUCCESS), chainTimeoutMs);
        const QVariantMap map = FileManager::readSavedMap(url);
        QCOMPARE(map.value(QStringLiteral("indicatorCanIdsCount")), QVariant(2));
        QVERIFY(map.contains(QStringLiteral("config1")));
        QVERIFY(map.contains(QStringLiteral("config2")));
        QVERIFY(!map.contains(QStringLiteral("config0")));
    }

private:
    std::unique_ptr<Rig> mRig;
    Configurator* mPlugin = nullptr;
    QTemporaryDir mDir;
};

QTEST_GUILESS_MAIN(tst_UiEventDispatcherLink)
#include "tst_UiEventDispatcherLink.moc"
