// The views' commands that reach a connected unit, against the simulated installation read over TCP (units 1
// and 2): the password lock, values the views never send while the unit is free, busy or locked, and the save to a
// file that first reads the units again.
#include "ConfiguratorTestRig.h"

#include "base/FileManager.h"
#include "base/TvEvents.h"

#include <QCryptographicHash>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <tuple>

using namespace ConfiguratorTestRig;

namespace {

using E = TvEvents::UiEvents;

// What the unit is doing when a command with an odd value comes.
enum class UnitState
{
    Free,
    Busy,
    Locked
};

// What each command on a unit takes from the views, and so which values are odd for it.
enum class Shape
{
    Single, // a CAN id, a password's unit, a count
    SingleOrOnlyElement, // the same, or alone in a list
    CountOrAgreed, // a count, or the count with the user's agreement [count, true]
    List2,
    List3,
    List4,
    List1,
};

QList<QPair<QByteArray, QVariant>> oddValuesFor(Shape shape)
{
    QList<QPair<QByteArray, QVariant>> values { { "nothing", QVariant() }, { "empty list", QVariantList() },
        { "map", QVariantMap { { QStringLiteral("a"), 1 } } } };
    switch (shape) {
    case Shape::Single:
        values.append({ "two texts", QVariantList { QStringLiteral("a"), QStringLiteral("b") } });
        break;
    case Shape::SingleOrOnlyElement:
        values.append({ "two numbers", QVariantList { 1, 2 } });
        break;
    case Shape::CountOrAgreed:
        // A count in a list without the agreement is no answer to the question.
        values.append({ "count without agreement", QVariantList { 2 } });
        break;
    case Shape::List1:
        values.append({ "text", QStringLiteral("x") });
        break;
    case Shape::List2:
    case Shape::List3:
    case Shape::List4:
        values.append({ "text", QStringLiteral("x") });
        QVariantList shortList;
        while (shortList.size() < (shape == Shape::List2 ? 1 : shape == Shape::List3 ? 2 : 3)) {
            shortList << 1;
        }
        values.append({ "one element short", shortList });
        break;
    }
    return values;
}

// The requests that are not the link's own: its probes and live-data polls come and go with their timers.
QList<QByteArray> commandRequests(const QList<QByteArray>& requests)
{
    QList<QByteArray> result;
    for (const QByteArray& request : requests) {
        const bool probe = !request.isEmpty() && quint8(request.at(0)) == 0x07;
        const bool livePoll = request.startsWith(QByteArray("\x29\x1E", 2));
        if (!probe && !livePoll) {
            result << request;
        }
    }
    return result;
}

} // namespace

Q_DECLARE_METATYPE(UnitState)
Q_DECLARE_METATYPE(Shape)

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
        mBackup = mDir.filePath(QStringLiteral("backup.Q7"));
        mPlugin->saveConfigurationToFile(QUrl::fromLocalFile(mBackup).toString(), false, true);
        QVERIFY(QFile::exists(mBackup));
    }

    void cleanupTestCase() { mRig.reset(); }

    // A command whose value the views never send reaches no unit, whatever the unit is doing, and still ends the
    // wait of the views that sent it.
    void oddValuesReachNoUnit_data()
    {
        QTest::addColumn<UnitState>("state");
        QTest::addColumn<int>("event");
        QTest::addColumn<Shape>("shape");
        const QList<std::tuple<const char*, int, Shape>> commands {
            { "delete log", E::USER_PRESSED_DELETE_LOG, Shape::Single },
            { "read log", E::USER_PRESSED_READ_LOG, Shape::Single },
            { "restore all units", E::USER_PRESSED_RESTORE_BACKUP_ALL, Shape::Single },
            { "restore one unit", E::USER_PRESSED_RESTORE_BACKUP, Shape::SingleOrOnlyElement },
            { "delete password", E::DELETE_PASSWORD, Shape::Single },
            { "clock read", E::USER_PRESSED_GET_SYSTEM_TIME, Shape::Single },
            { "commissioning save", E::USER_PRESSED_VKS_SAVE, Shape::CountOrAgreed },
            { "can addresses", E::USER_PRESSED_SAVE_CAN_ADDRESSES, Shape::List2 },
            { "set password", E::SET_PASSWORD, Shape::List2 },
            { "wifi of the commissioning tool", E::CHANGE_WIFI_SETTINGS, Shape::List2 },
            { "maintenance", E::USER_PRESSED_SAVE_MAINTENANCE, Shape::List3 },
            { "wifi", E::USER_PRESSED_SAVE_WIFI_SETTINGS, Shape::List4 },
            { "firmware of a unit", E::USER_PRESSED_ALL_FIRMWARE_UPDATE, Shape::List1 },
            { "firmware of a module", E::USER_PRESSED_FIRMWARE_UPDATE, Shape::List3 },
        };
        for (const auto& [stateName, state] : { std::pair { "free", UnitState::Free },
                 std::pair { "busy", UnitState::Busy }, std::pair { "locked", UnitState::Locked } }) {
            for (const auto& [name, event, shape] : commands) {
                QTest::newRow(QByteArray(stateName).append(", ").append(name).constData()) << state << event << shape;
            }
        }
    }

    void oddValuesReachNoUnit()
    {
        QFETCH(UnitState, state);
        QFETCH(int, event);
        QFETCH(Shape, shape);
        QTRY_VERIFY_WITH_TIMEOUT(!mPlugin->getDevice()->isBusy(), chainTimeoutMs);
        QVERIFY(mPlugin->getDevice()->hasConnection());
        // A backup read from a file: the restore buttons only come once one was read.
        mPlugin->uiEventHappened(
            E::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG, QVariantList { QUrl::fromLocalFile(mBackup).toString() });
        const QMap<QString, QByteArray> unitOne = mRig->unit.unit(1).files;
        const QMap<QString, QByteArray> unitTwo = mRig->unit.unit(2).files;
        const int formats = mRig->unit.formatCount();

        if (state == UnitState::Locked) {
            const QString hash = QString::fromLatin1(
                QCryptographicHash::hash(QByteArray::fromHex("1a2b"), QCryptographicHash::Keccak_512).toHex());
            mPlugin->onPasswordReady(1, hash, false);
            mPlugin->checkPassword(QStringLiteral("9999"));
        }
        // Another request holds the unit: a read of its password file, which the unit answers late. What that chain
        // sends on its own is seen once without any command beside it.
        const auto holdTheUnit = [this] {
            SimFault late;
            late.kind = SimFault::LateAnswer;
            late.match = Device::readFileRequest(Device::namedFileCommand, QStringLiteral("passwd.txt"), 1);
            late.delayMs = 1000;
            mRig->unit.addFault(late);
            mPlugin->getDevice()->getPassword(1);
        };
        QList<QByteArray> ownRequests;
        if (state == UnitState::Busy) {
            mRig->unit.clearRecords();
            holdTheUnit();
            QTRY_VERIFY_WITH_TIMEOUT(!mPlugin->getDevice()->isBusy(), chainTimeoutMs);
            ownRequests = commandRequests(mRig->unit.receivedRequests());
        }
        mRig->unit.clearRecords();
        if (state == UnitState::Busy) {
            holdTheUnit();
            QVERIFY(mPlugin->getDevice()->isBusy());
        }

        for (const auto& [valueName, value] : oddValuesFor(shape)) {
            QSignalSpy status(mPlugin, &Configurator::updateControlUnitStatus);
            QSignalSpy boxes(mPlugin, &Configurator::messageSend);
            QSignalSpy released(mPlugin, &Configurator::disableSplash);
            mPlugin->uiEventHappened(event, value);
            const QList<MetaModule::Status> ends = statuses(status);
            QByteArray what = QByteArray(valueName).append(": statuses");
            for (MetaModule::Status end : ends) {
                what.append(' ').append(QByteArray::number(int(end)));
            }
            // Nothing started: no wait of a save, a read or a firmware run.
            QVERIFY2(!ends.contains(MetaModule::SAVING) && !ends.contains(MetaModule::LOADING), what.constData());
            // The views that wait for this command's end get one; the clock box waits for nothing.
            const bool ended = ends.contains(MetaModule::SAVING_FAILED) || !boxes.isEmpty() || !released.isEmpty();
            QVERIFY2(ended || event == E::USER_PRESSED_GET_SYSTEM_TIME, what.constData());
        }
        if (state == UnitState::Busy) {
            QVERIFY(mPlugin->getDevice()->isBusy());
        }
        // Whatever a refused command might have sent has had the time to reach the unit.
        QTRY_VERIFY_WITH_TIMEOUT(!mPlugin->getDevice()->isBusy(), chainTimeoutMs);
        QTest::qWait(200);
        const QList<QByteArray> reached = commandRequests(mRig->unit.receivedRequests());
        QVERIFY2(reached == ownRequests, reached.value(ownRequests.size()).toHex().constData());
        QCOMPARE(mRig->unit.unit(1).files, unitOne);
        QCOMPARE(mRig->unit.unit(2).files, unitTwo);
        QCOMPARE(mRig->unit.formatCount(), formats);
        if (state == UnitState::Locked) {
            mPlugin->onPasswordReady(1, QString(), false);
        }
    }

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
    QString mBackup;
};

QTEST_GUILESS_MAIN(tst_UiEventDispatcherLink)
#include "tst_UiEventDispatcherLink.moc"
