// The plug-in controller against the simulated installation over TCP when a unit's document cannot be read: the user
// is told which unit's groups were not read and why, and a save replaces them on the unit only once the user agreed.
// And the installation whose documents are larger than a reply header can announce: read, saved and read back whole.
#include "ConfiguratorTestRig.h"
#include "LargestInstallation.h"
#include "base/FileManager.h"
#include "plugin/SavedConfigurationFile.h"

#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>

using namespace ConfiguratorTestRig;

namespace {

// Whether the unit was asked to write a file: what a save sends first after its parameter writes.
bool anyFileWritten(const SimControlUnit& unit)
{
    for (const QByteArray& request : unit.receivedRequests()) {
        if (request.startsWith(QByteArray("\x29\x3F", 2)) || request.startsWith(QByteArray("\x29\x21", 2))) {
            return true;
        }
    }
    return false;
}

bool contains(const QSignalSpy& spy, MetaModule::Status status)
{
    return statuses(spy).contains(status);
}

// After a write the units restart and the program reads them anew: true once that read has ended.
bool readAgainAfterSaving(const QSignalSpy& spy)
{
    const QList<MetaModule::Status> seen = statuses(spy);
    return seen.contains(MetaModule::SAVING) && seen.lastIndexOf(MetaModule::LOADED) > seen.indexOf(MetaModule::SAVING);
}

// The ways a configuration leaves the program towards a unit or a file.
enum class WayOut
{
    SaveToUnit,
    SaveToFile,
    CreateBackup,
    SdCardRestoreSet,
    // The commissioning tool's configuration file, which its documentation step writes for the technician to take.
    CommissioningFile,
    // "Save to file" of the automatic save kept when the unit was lost.
    SaveToFileAfterUnitLost,
};

// Unit 2 holds unit 1's document (refused) or no document at all.
enum class UnitTwoDocument
{
    Refused,
    Missing,
};

// Starts the way out as its button (or dialog) does.
void startWayOut(Configurator* plugin, WayOut way, const QString& target)
{
    const QString url = QUrl::fromLocalFile(target).toString();
    switch (way) {
    case WayOut::SaveToUnit:
        plugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariantList { false });
        break;
    case WayOut::SaveToFile:
    case WayOut::SaveToFileAfterUnitLost:
        plugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE, QVariantList { url, false });
        break;
    case WayOut::CreateBackup:
        plugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE, QVariantList { url, true });
        break;
    case WayOut::SdCardRestoreSet:
        plugin->uiEventHappened(TvEvents::USER_PRESSED_CREATE_BACKUP_FOR_SD_CARD, QVariantList { url });
        break;
    case WayOut::CommissioningFile:
        // The documentation page names no file: the file goes to the tool's own folder.
        plugin->uiEventHappened(TvEvents::USER_PRESSED_VKS_SAVE_KONFIG_TO_FILE, QString());
        break;
    }
}

// Whether the way out has put anything where it goes: the unit's files, the file, the SD-card set's folder.
bool wroteAnything(WayOut way, const SimControlUnit& unit, const QString& target)
{
    if (way == WayOut::SaveToUnit) {
        return anyFileWritten(unit);
    }
    return QFileInfo::exists(target);
}

// Two units, unit 2 holding unit 1's document: found, and read until the link is free again, unit 2's groups left
// unread. Gives unit 1's document and the texts of the messages the read sent.
void readUnitTwoHoldingUnitOnesDocument(Rig& rig, QByteArray& unitOneDocument, QStringList& messages)
{
    rig.simulateInstallation(2);
    unitOneDocument = rig.unit.file(1, "meta.txt");
    rig.unit.setFile(2, "meta.txt", unitOneDocument);
    QVERIFY(rig.findUnit());
    Configurator* plugin = rig.configurator.get();
    QSignalSpy sent(plugin, &Configurator::messageSend);
    QVERIFY(rig.load());
    QTRY_VERIFY(!plugin->getDevice()->isBusy());
    QCOMPARE(plugin->getUnreadGroups().keys(), QList<char> { 2 });
    messages = texts(sent);
}

} // namespace

Q_DECLARE_METATYPE(WayOut)
Q_DECLARE_METATYPE(UnitTwoDocument)

class tst_ConfiguratorUnreadGroups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void refusedDocumentAsksBeforeASave_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("declined") << false;
        QTest::newRow("confirmed") << true;
    }

    // Unit 2 holds unit 1's document. It is refused for unit 2, which is read from its parameters, and a dialog says
    // so; unit 1 is read as its own document has it. "Save to unit" then asks first: declined, nothing is written;
    // confirmed, the installation is written and unit 2 holds its own document again.
    void refusedDocumentAsksBeforeASave()
    {
        QFETCH(bool, confirmed);
        Rig rig;
        QByteArray unitOneDocument;
        QStringList messages;
        readUnitTwoHoldingUnitOnesDocument(rig, unitOneDocument, messages);
        if (QTest::currentTestFailed()) {
            return;
        }
        Configurator* plugin = rig.configurator.get();

        QCOMPARE(messages, QStringList { "#GroupsOfUnitNotRead #UnitConfigurationOfAnotherUnit 2 1" });
        QCOMPARE(rig.loaded().value(1), rig.expected.value(1));
        QCOMPARE(rig.loaded().value(2).filter(QRegularExpression("^module ")),
            (QStringList { "module 66 type 66", "module 65 type 3", "module 0 type 22", "module 1 type 1" }));

        rig.unit.clearRecords();
        QSignalSpy questions(plugin, &Configurator::confirmReplacingGroups);
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        plugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariantList { false });
        QCOMPARE(texts(questions), QStringList { "#ReplaceUnreadGroupsQuestion 2" });
        QVERIFY(!contains(status, MetaModule::SAVING));
        if (!confirmed) {
            // Declined: the question is left unanswered, and nothing reaches the units.
            QTest::qWait(1000);
            QVERIFY(!plugin->getDevice()->isBusy());
            QVERIFY(!anyFileWritten(rig.unit));
            QCOMPARE(rig.unit.file(2, "meta.txt"), unitOneDocument);
            QCOMPARE(plugin->getUnreadGroups().keys(), QList<char> { 2 });
            return;
        }
        plugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariantList { true });
        QTRY_VERIFY_WITH_TIMEOUT(readAgainAfterSaving(status), 3 * chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        QVERIFY(!contains(status, MetaModule::SAVING_FAILED));
        QCOMPARE(questions.size(), 1);
        // Read again, unit 2 holds its own document.
        QVERIFY(plugin->getUnreadGroups().isEmpty());
        const QVariantMap unitTwo = Configuration::parseDocument(rig.unit.file(2, "meta.txt"));
        QCOMPARE(unitTwo.value("cId").toInt(), 2);
        QCOMPARE(Configuration::parseDocument(rig.unit.file(1, "meta.txt")).value("eventGroupModels").toList().size(),
            Configuration::parseDocument(unitOneDocument).value("eventGroupModels").toList().size());
    }

    void refusedDocumentNamesItsUnitOnce_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("ofAnotherUnit");
        for (const char* language : { "de", "ru" }) {
            // The check of a stored configuration says which unit it checked; a document that does not parse is
            // refused with a reason that names no unit.
            QTest::addRow("%s, another unit's document", language) << QString::fromLatin1(language) << true;
            QTest::addRow("%s, damaged document", language) << QString::fromLatin1(language) << false;
        }
    }

    // The dialog about unit 2's refused document, as the user reads it in a language with a catalogue: it names unit
    // 2 once, and gives the reason, whatever the reason says of the unit itself.
    void refusedDocumentNamesItsUnitOnce()
    {
        QFETCH(QString, language);
        QFETCH(bool, ofAnotherUnit);
        QTranslator catalogue;
        QVERIFY(catalogue.load(QStringLiteral(":/Assets/Translations/%1.qm").arg(language)));
        QCoreApplication::installTranslator(&catalogue);
        const auto uninstall = qScopeGuard([&catalogue] { QCoreApplication::removeTranslator(&catalogue); });
        Rig rig;
        rig.simulateInstallation(2);
        rig.unit.setFile(2, "meta.txt", ofAnotherUnit ? rig.unit.file(1, "meta.txt") : QByteArray("{ \"cId\": 2, dam"));
        QVERIFY(rig.findUnit());
        Configurator* plugin = rig.configurator.get();
        QSignalSpy messages(plugin, &Configurator::messageSend);
        QVERIFY(rig.load());
        QTRY_VERIFY(!plugin->getDevice()->isBusy());
        QCOMPARE(plugin->getUnreadGroups().keys(), QList<char> { 2 });

        QCOMPARE(messages.size(), 1);
        const QString shown = messages.first().first().toString();
        const QString reason = ofAnotherUnit
            ? QCoreApplication::translate("Configuration", "#UnitConfigurationOfAnotherUnit %1 %2").arg(2).arg(1)
            : QCoreApplication::translate("Configuration", "#MetaDataUnreadable");
        QVERIFY2(!reason.startsWith('#'), qPrintable(reason));
        QVERIFY2(shown.contains(reason), qPrintable(shown));
        QVERIFY2(!shown.contains('#'), qPrintable(shown));
        // Unit 2 is the only unit named by number 2; the other unit's document names unit 1 as its own.
        QVERIFY2(shown.count(QRegularExpression("(?<!\\d)2(?!\\d)")) == 1, qPrintable(shown));
    }

    // The commissioning tool's save to the units asks the same before it replaces the groups it could not read, in the
    // main window's question about leaving them out: the question carries the save's value with the yes appended,
    // which the main window sends back. Unanswered, nothing is written; answered yes, the units are written.
    void commissioningSaveAsksBeforeReplacingUnreadGroups_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("declined") << false;
        QTest::newRow("confirmed") << true;
    }

    void commissioningSaveAsksBeforeReplacingUnreadGroups()
    {
        QFETCH(bool, confirmed);
        Rig rig;
        QByteArray unitOneDocument;
        QStringList messages;
        readUnitTwoHoldingUnitOnesDocument(rig, unitOneDocument, messages);
        if (QTest::currentTestFailed()) {
            return;
        }
        Configurator* plugin = rig.configurator.get();

        rig.unit.clearRecords();
        QSignalSpy questions(plugin, &Configurator::confirmSavingWithoutGroups);
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        plugin->uiEventHappened(TvEvents::USER_PRESSED_VKS_SAVE, 2);
        QCOMPARE(questions.size(), 1);
        QCOMPARE(questions.first().at(0).toString(), QStringLiteral("#ReplaceUnreadGroupsQuestion 2"));
        QCOMPARE(questions.first().at(1).toInt(), int(TvEvents::USER_PRESSED_VKS_SAVE));
        const QVariantList answer = questions.first().at(2).toList();
        QCOMPARE(answer, (QVariantList { 2, true }));
        QVERIFY(!contains(status, MetaModule::SAVING));
        if (!confirmed) {
            QTest::qWait(1000);
            QVERIFY(!plugin->getDevice()->isBusy());
            QVERIFY(!anyFileWritten(rig.unit));
            QCOMPARE(rig.unit.file(2, "meta.txt"), unitOneDocument);
            return;
        }
        plugin->uiEventHappened(TvEvents::USER_PRESSED_VKS_SAVE, answer);
        QTRY_VERIFY_WITH_TIMEOUT(readAgainAfterSaving(status), 3 * chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        QVERIFY(!contains(status, MetaModule::SAVING_FAILED));
        QCOMPARE(questions.size(), 1);
        QCOMPARE(Configuration::parseDocument(rig.unit.file(2, "meta.txt")).value("cId").toInt(), 2);
    }

    // A unit without any document keeps what it always had: its modules from its parameters, no dialog, and a save
    // that goes ahead without a question.
    void unitWithoutDocumentSavesWithoutAQuestion()
    {
        Rig rig;
        rig.simulateInstallation(2);
        SimUnit unitTwo = rig.unit.unit(2);
        unitTwo.files.remove(QStringLiteral("meta.txt"));
        rig.unit.setUnit(unitTwo);
        QVERIFY(rig.findUnit());
        Configurator* plugin = rig.configurator.get();
        QSignalSpy messages(plugin, &Configurator::messageSend);
        QVERIFY(rig.load());
        QTRY_VERIFY(!plugin->getDevice()->isBusy());
        QVERIFY(plugin->getUnreadGroups().isEmpty());
        QVERIFY(texts(messages).filter("#GroupsOfUnitNotRead").isEmpty());

        QSignalSpy questions(plugin, &Configurator::confirmReplacingGroups);
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        plugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariantList { false });
        QVERIFY(contains(status, MetaModule::SAVING));
        QTRY_VERIFY_WITH_TIMEOUT(readAgainAfterSaving(status), 3 * chainTimeoutMs);
        QVERIFY(!contains(status, MetaModule::SAVING_FAILED));
        QVERIFY(questions.isEmpty());
        QCOMPARE(Configuration::parseDocument(rig.unit.file(2, "meta.txt")).value("cId").toInt(), 2);
    }

    void everyWayOutAsksBeforeLeavingGroupsOut_data()
    {
        QTest::addColumn<WayOut>("way");
        QTest::addColumn<UnitTwoDocument>("document");
        const QList<QPair<const char*, WayOut>> ways { { "save to unit", WayOut::SaveToUnit },
            { "save to file", WayOut::SaveToFile }, { "create backup", WayOut::CreateBackup },
            { "SD-card restore set", WayOut::SdCardRestoreSet },
            { "commissioning tool's file", WayOut::CommissioningFile },
            { "save to file after the unit was lost", WayOut::SaveToFileAfterUnitLost } };
        for (const auto& way : ways) {
            QTest::addRow("%s, refused document", way.first) << way.second << UnitTwoDocument::Refused;
            QTest::addRow("%s, no document", way.first) << way.second << UnitTwoDocument::Missing;
        }
    }

    // Unit 2's groups could not be read. Every way out asks first; without an answer nothing is written, a yes
    // writes (a file then says it goes without unit 2's groups, and the program still knows they were not read). A
    // unit without any document has no groups to lose: the way out goes ahead at once.
    void everyWayOutAsksBeforeLeavingGroupsOut()
    {
        QFETCH(WayOut, way);
        QFETCH(UnitTwoDocument, document);
        Rig rig;
        rig.simulateInstallation(2);
        if (document == UnitTwoDocument::Refused) {
            rig.unit.setFile(2, "meta.txt", rig.unit.file(1, "meta.txt"));
        } else {
            SimUnit unitTwo = rig.unit.unit(2);
            unitTwo.files.remove(QStringLiteral("meta.txt"));
            rig.unit.setUnit(unitTwo);
        }
        const QByteArray unitTwoDocument = rig.unit.file(2, "meta.txt");
        QVERIFY(rig.findUnit());
        Configurator* plugin = rig.configurator.get();
        QVERIFY(rig.load());
        QTRY_VERIFY(!plugin->getDevice()->isBusy());
        const bool refused = document == UnitTwoDocument::Refused;
        QCOMPARE(plugin->getUnreadGroups().keys(), refused ? QList<char> { 2 } : QList<char> {});

        QTemporaryDir dir;
        QString target
            = way == WayOut::SdCardRestoreSet ? dir.filePath(QStringLiteral("card")) : dir.filePath("backup.Q7");
        if (way == WayOut::CommissioningFile) {
            target = Configurator::temporaryFilePath(QStringLiteral("Report.Q7"));
            QFile::remove(target);
        }
        if (way == WayOut::SaveToFileAfterUnitLost) {
            const QString automatic = Configurator::temporaryFilePath(QStringLiteral("Report.Q7"));
            QFile::remove(automatic);
            QSignalSpy removed(plugin, &Configurator::deviceRemoved);
            rig.server.goAway();
            QTRY_VERIFY_WITH_TIMEOUT(!removed.isEmpty(), 3 * chainTimeoutMs);
            QVERIFY(QFile::exists(automatic));
            // The lost-unit dialog's "Save to file", before its file dialog.
            plugin->setIsSavingForDevicedRemoved(true);
        }
        // A lost unit leaves no device to ask.
        const auto busy = [plugin]() { return plugin->getDevice() && plugin->getDevice()->isBusy(); };
        rig.unit.clearRecords();
        QSignalSpy unitQuestions(plugin, &Configurator::confirmReplacingGroups);
        QSignalSpy questions(plugin, &Configurator::confirmSavingWithoutGroups);
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        const auto asked = [&]() { return unitQuestions.size() + questions.size(); };
        startWayOut(plugin, way, target);
        if (way == WayOut::CreateBackup) {
            // The backup reads the units first and asks about what that read found.
            QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::LOADED), chainTimeoutMs);
            QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        }
        const auto written = [&]() {
            if (way == WayOut::SaveToUnit) {
                return readAgainAfterSaving(status);
            }
            return wroteAnything(way, rig.unit, target);
        };

        if (!refused) {
            QTRY_VERIFY_WITH_TIMEOUT(written(), 3 * chainTimeoutMs);
            QCOMPARE(asked(), 0);
            QVERIFY(!contains(status, MetaModule::SAVING_FAILED));
            QVERIFY(!contains(status, MetaModule::SAVING_TO_FILE_FAIL));
            QVERIFY(texts(messages).filter("#SavedWithoutGroupsOfUnits").isEmpty());
            return;
        }

        QCOMPARE(asked(), 1);
        const QString question = way == WayOut::SaveToUnit ? texts(unitQuestions).value(0) : texts(questions).value(0);
        const QMap<WayOut, QString> expectedQuestions { { WayOut::SaveToUnit, "#ReplaceUnreadGroupsQuestion 2" },
            { WayOut::SaveToFile, "#SaveFileWithoutUnreadGroupsQuestion 2" },
            { WayOut::CreateBackup, "#BackupWithoutUnreadGroupsQuestion 2" },
            { WayOut::SdCardRestoreSet, "#SdCardSetWithoutUnreadGroupsQuestion 2" },
            { WayOut::CommissioningFile, "#SaveFileWithoutUnreadGroupsQuestion 2" },
            { WayOut::SaveToFileAfterUnitLost, "#SaveFileWithoutUnreadGroupsQuestion 2" } };
        QCOMPARE(question, expectedQuestions.value(way));
        // Nothing is announced as done before the answer, and without one nothing is written.
        QTest::qWait(500);
        QVERIFY(!busy());
        QVERIFY(!wroteAnything(way, rig.unit, target));
        QVERIFY(!contains(status, MetaModule::SAVING_TO_FILE_SUCCESS));
        QVERIFY(!contains(status, MetaModule::SAVING));
        QCOMPARE(rig.unit.file(2, "meta.txt"), unitTwoDocument);
        QCOMPARE(plugin->getUnreadGroups().keys(), QList<char> { 2 });

        if (way == WayOut::CommissioningFile) {
            // Only the main window's yes is taken for one: no other list passes for it.
            for (const QVariant& other : { QVariant(QVariantList { false }), QVariant(QVariantList { "true" }),
                     QVariant(QVariantList { true, true }), QVariant(QVariantList {}) }) {
                plugin->uiEventHappened(TvEvents::USER_PRESSED_VKS_SAVE_KONFIG_TO_FILE, other);
            }
            QCOMPARE(questions.size(), 1);
            QVERIFY(!wroteAnything(way, rig.unit, target));
            QVERIFY(!contains(status, MetaModule::SAVING));
        }

        // The yes, as the views send it.
        if (way == WayOut::SaveToUnit) {
            plugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariantList { true });
        } else {
            plugin->uiEventHappened(questions.first().at(1).toInt(), questions.first().at(2).toList());
        }
        QTRY_VERIFY_WITH_TIMEOUT(written(), 3 * chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!busy(), chainTimeoutMs);
        QCOMPARE(asked(), 1);
        QVERIFY(!contains(status, MetaModule::SAVING_FAILED));
        if (way == WayOut::SaveToUnit) {
            // Replaced with the user's consent and read again: unit 2 holds its own document now.
            QVERIFY(plugin->getUnreadGroups().isEmpty());
            QCOMPARE(Configuration::parseDocument(rig.unit.file(2, "meta.txt")).value("cId").toInt(), 2);
            return;
        }
        // Unit 2 still holds the groups that were not read; the user is told the file or set goes without them.
        QCOMPARE(plugin->getUnreadGroups().keys(), QList<char> { 2 });
        QCOMPARE(texts(messages).filter("#SavedWithoutGroupsOfUnits").value(0),
            QStringLiteral("#SavedWithoutGroupsOfUnits 2"));
        QVERIFY(!rig.unit.hasFile(2, "meta.txt") || rig.unit.file(2, "meta.txt") == unitTwoDocument);
        if (way == WayOut::SdCardRestoreSet) {
            QVERIFY(QFileInfo::exists(QDir(target).filePath("2/meta.txt")));
            return;
        }
        // The file format is that of any saved file: both units, unit 2 with its modules.
        QCOMPARE(statuses(status).count(MetaModule::SAVING_TO_FILE_SUCCESS), 1);
        const QVariantMap saved = FileManager::readSavedMap(QUrl::fromLocalFile(target).toString());
        QVERIFY2(SavedConfigurationFile::check(saved).isEmpty(), qPrintable(SavedConfigurationFile::check(saved)));
        QCOMPARE(SavedConfigurationFile::unitIds(saved), (QList<int> { 1, 2 }));
    }

    void backupAsksAboutWhatItsOwnReadRefused_data()
    {
        QTest::addColumn<bool>("refusedAtFirst");
        QTest::newRow("refused only when the backup reads") << false;
        QTest::newRow("refused only when first read") << true;
    }

    // The units are read, and then unit 2's document changes: unit 2 is given unit 1's document (refused when read),
    // or its own back. A backup reads the units again and asks about what its own read refused, not about what the
    // first read did: about unit 2 in the first case; in the second it asks nothing and writes both units.
    void backupAsksAboutWhatItsOwnReadRefused()
    {
        QFETCH(bool, refusedAtFirst);
        Rig rig;
        rig.simulateInstallation(2);
        const QByteArray ownDocument = rig.unit.file(2, "meta.txt");
        const QByteArray foreignDocument = rig.unit.file(1, "meta.txt");
        if (refusedAtFirst) {
            rig.unit.setFile(2, "meta.txt", foreignDocument);
        }
        QVERIFY(rig.findUnit());
        Configurator* plugin = rig.configurator.get();
        QVERIFY(rig.load());
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        QCOMPARE(plugin->getUnreadGroups().keys(), refusedAtFirst ? QList<char> { 2 } : QList<char> {});

        rig.unit.setFile(2, "meta.txt", refusedAtFirst ? ownDocument : foreignDocument);
        QTemporaryDir dir;
        const QString target = dir.filePath("backup.Q7");
        QSignalSpy questions(plugin, &Configurator::confirmSavingWithoutGroups);
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        startWayOut(plugin, WayOut::CreateBackup, target);
        // The backup's read ends with the question or with the file.
        QTRY_VERIFY_WITH_TIMEOUT(!questions.isEmpty() || QFileInfo::exists(target), 2 * chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        if (refusedAtFirst) {
            QVERIFY2(questions.isEmpty(), qPrintable(texts(questions).join('|')));
            QVERIFY(plugin->getUnreadGroups().isEmpty());
            QTRY_COMPARE(statuses(status).count(MetaModule::SAVING_TO_FILE_SUCCESS), 1);
            const QVariantMap saved = FileManager::readSavedMap(QUrl::fromLocalFile(target).toString());
            QCOMPARE(SavedConfigurationFile::unitIds(saved), (QList<int> { 1, 2 }));
            return;
        }
        QCOMPARE(texts(questions), QStringList { "#BackupWithoutUnreadGroupsQuestion 2" });
        QTest::qWait(500);
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(!statuses(status).contains(MetaModule::SAVING_TO_FILE_SUCCESS));
        QCOMPARE(plugin->getUnreadGroups().keys(), QList<char> { 2 });
    }

    // A file loaded after a read that left unit 2's groups unread replaces them: loading it reports no unit whose
    // groups were not read, and the next save asks nothing.
    void loadedFileReplacesTheUnreadGroups()
    {
        Rig rig;
        rig.simulateInstallation(2);
        rig.unit.setFile(2, "meta.txt", rig.unit.file(1, "meta.txt"));
        QVERIFY(rig.findUnit());
        Configurator* plugin = rig.configurator.get();
        QVERIFY(rig.load());
        QTRY_VERIFY(!plugin->getDevice()->isBusy());
        QCOMPARE(plugin->getUnreadGroups().keys(), QList<char> { 2 });
        QTemporaryDir dir;
        const QString url = QUrl::fromLocalFile(dir.filePath("kept.Q7")).toString();
        plugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE, QVariantList { url, false, true });
        QVERIFY(QFileInfo::exists(dir.filePath("kept.Q7")));

        QSignalSpy messages(plugin, &Configurator::messageSend);
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        plugin->uiEventHappened(TvEvents::USER_PRESSED_LOAD_CONFIGURATION_FROM_FILE, url);
        QVERIFY(waitForLoaded(status));
        QVERIFY(texts(messages).filter("#GroupsOfUnitNotRead").isEmpty());
        QVERIFY(plugin->getUnreadGroups().isEmpty());

        QSignalSpy questions(plugin, &Configurator::confirmReplacingGroups);
        status.clear();
        plugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariantList { false });
        QVERIFY(questions.isEmpty());
        QVERIFY(contains(status, MetaModule::SAVING));
        QTRY_VERIFY_WITH_TIMEOUT(readAgainAfterSaving(status), 3 * chainTimeoutMs);
    }

    // Two units of 50 modules with the default groups and a hundred vent groups that span both: each document is
    // larger than the 64 KiB a reply header announces. The program reads every module and group, saves them, and reads
    // them back from the units the same.
    void largeInstallationIsReadSavedAndReadBack()
    {
        Rig rig;
        {
            BatteryPacks packs(nullptr);
            ModuleManager modules(nullptr);
            EventGroupManager groups(nullptr);
            DataPointManager dataPoints(nullptr);
            LargestInstallation::build(modules, groups, dataPoints, 2);
            for (int canId : { 1, 2 }) {
                rig.unit.setUnit(simulatedUnit(canId, 2, modules, groups, dataPoints));
                rig.expected.insert(canId, describeUnit(&modules, &groups, static_cast<char>(canId)));
                QVERIFY(rig.unit.file(canId, "meta.txt").size() > 65536);
            }
            rig.unit.setInstallation(1, 2);
            rig.unit.setRestartAwayMs(100);
            DataPointManager::setInstance(nullptr);
            EventGroupManager::setInstance(nullptr);
            ModuleManager::setInstance(nullptr);
            BatteryPacks::setInstance(nullptr);
        }
        const int groupsPerUnit = rig.expected.value(1).filter(QRegularExpression("^group ")).size();
        QVERIFY(groupsPerUnit > LargestInstallation::furtherGroups);
        QVERIFY(rig.findUnit());
        Configurator* plugin = rig.configurator.get();
        QVERIFY(rig.load());
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        QVERIFY(plugin->getUnreadGroups().isEmpty());
        QCOMPARE(rig.loaded(), rig.expected);

        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        plugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariantList { false });
        // After the write the program reads the units anew.
        QTRY_VERIFY_WITH_TIMEOUT(readAgainAfterSaving(status), 10 * chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        QVERIFY(!contains(status, MetaModule::SAVING_FAILED));
        QVERIFY(plugin->getUnreadGroups().isEmpty());
        QCOMPARE(rig.loaded(), rig.expected);
    }
};

QTEST_MAIN(tst_ConfiguratorUnreadGroups)
#include "tst_ConfiguratorUnreadGroups.moc"
