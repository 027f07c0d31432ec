// Every list of the stored unit configuration, as its description names them, on every way a stored configuration
// comes in: the unit's own document over TCP and over USB HID, loading a "*.Q7" file, a backup to restore and the
// commissioning tool's import. A list one entry over its bound is refused, not cut, and so is an entry of a list
// whose entries belong to the unit when it names another unit; the refusal names the unit, the entry and the limit
// or the unit named. A list added to the description gets its rows here without a new line of test.
#include "ConfiguratorTestRig.h"
#include "SavedFileWaysIn.h"

#include "link/Device.h"
#include "model/eventgroups/StoredConfigurationForm.h"
#include "model/eventgroups/Vent.h"
#include "plugin/SavedConfigurationFile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace ConfiguratorTestRig;
using namespace SavedFileWaysIn;
using Form = StoredConfigurationForm;

namespace {

enum class Way
{
    Tcp,
    Hid,
    Load,
    Restore,
    Import
};

enum class Crafted
{
    // The lists as the program writes them, with a data point of the unit and a vent group with as many rules as
    // the program reads.
    Sound,
    OverBound,
    OfAnotherUnit
};

// The unit the crafted configuration is stored under; its entries are made to name unit 1.
constexpr int craftedUnit = 2;

// The list the path of keys names in the description, outermost first.
QVector<const Form::List*> describedPath(const QStringList& keys)
{
    QVector<const Form::List*> path;
    const QVector<Form::List>* lists = &Form::lists();
    for (const QString& key : keys) {
        const auto found
            = std::find_if(lists->cbegin(), lists->cend(), [&key](const Form::List& list) { return list.key == key; });
        if (found == lists->cend()) {
            return {};
        }
        path.append(&*found);
        lists = &found->lists;
    }
    return path;
}

// An entry the program would write into the list, for a list that holds the one being crafted and has no entry (or
// none of the type the inner list is read from).
QVariantMap soundEntry(const QString& key)
{
    if (key == QStringLiteral("eventGroupModels")) {
        // A vent group: the kind that reads every list a group entry holds.
        return Vent(QStringLiteral("Crafted")).serialize();
    }
    if (key == QStringLiteral("dataPointModels")) {
        return QVariantMap { { "desc", "" }, { "name", "Bus" }, { "cId", craftedUnit }, { "mId", 0 }, { "mode", 1 },
            { "protocol", 0 }, { "isShev", true }, { "isVent", false }, { "isWeather", false }, { "isNotifi", false },
            { "vMode", 11 }, { "uiId", 7 }, { "adr", QVariantList { 3 } }, { "oadr", QVariantList() } };
    }
    return {};
}

// One entry of a list over its bound: the list is refused for its length before any entry is read.
QVariant filler(const QString& key)
{
    return key == QStringLiteral("adr") || key == QStringLiteral("oadr") ? QVariant(5) : QVariant(QVariantMap());
}

// Edits the unit's list named by the path: over its bound, or its last entry naming unit 1. Entries that hold the
// list are taken where the unit has them, else added. The numbers of the holding entries and of the edited entry go
// to numbers.
void craft(
    QVariantMap& holder, const QVector<const Form::List*>& path, int depth, Crafted crafted, QVector<int>& numbers)
{
    const Form::List& list = *path.at(depth);
    QVariantList entries = holder.value(list.key).toList();
    if (depth + 1 < path.size()) {
        const Form::List& inner = *path.at(depth + 1);
        int index = -1;
        for (int i = 0; i < entries.size() && index < 0; ++i) {
            if (inner.onlyInType < 0 || entries.at(i).toMap().value("type").toInt() == inner.onlyInType) {
                index = i;
            }
        }
        if (index < 0) {
            entries.append(soundEntry(list.key));
            index = entries.size() - 1;
        }
        numbers.append(index + 1);
        QVariantMap entry = entries.at(index).toMap();
        craft(entry, path, depth + 1, crafted, numbers);
        entries[index] = entry;
    } else if (crafted == Crafted::OverBound) {
        entries = QVariantList();
        entries.reserve(list.bound + 1);
        for (int i = 0; i <= list.bound; ++i) {
            entries.append(filler(list.key));
        }
    } else {
        if (entries.isEmpty()) {
            entries.append(soundEntry(list.key));
        }
        QVariantMap entry = entries.last().toMap();
        entry.insert("cId", 1);
        entries.last() = entry;
        numbers.append(entries.size());
    }
    holder.insert(list.key, entries);
}

// The unit's configuration as crafted for the row, and the refusal expected (empty: it is read).
QVariantMap crafted(QVariantMap unit, const QStringList& keys, Crafted kind, QString& refusal)
{
    QVector<int> numbers;
    if (kind == Crafted::Sound) {
        QVariantList dataPoints = unit.value("dataPointModels").toList();
        dataPoints.append(soundEntry("dataPointModels"));
        unit.insert("dataPointModels", dataPoints);
        QVariantList groups = unit.value("eventGroupModels").toList();
        QVariantMap vent = soundEntry("eventGroupModels");
        QVariantList rules;
        for (int i = 0; i < Vent::maxRules; ++i) {
            rules.append(AutomationRule().serialize());
        }
        vent.insert("rules", rules);
        groups.append(vent);
        unit.insert("eventGroupModels", groups);
        refusal.clear();
        return unit;
    }
    const QVector<const Form::List*> path = describedPath(keys);
    craft(unit, path, 0, kind, numbers);
    const Form::List& list = *path.last();
    refusal = QString::fromLatin1(kind == Crafted::OverBound ? list.tooMany : list.ofAnotherUnit).arg(craftedUnit);
    for (int number : numbers) {
        refusal = refusal.arg(number);
    }
    refusal = kind == Crafted::OverBound ? refusal.arg(list.bound + 1).arg(list.bound) : refusal.arg(1);
    return unit;
}

// The file the program saves for two units, each with a control module, a power module, a control module and a
// drive module.
QVariantMap twoUnits;

} // namespace

Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Crafted)

class tst_StoredListsEveryWayIn : public QObject
{
    Q_OBJECT

    std::unique_ptr<Rig> rig;
    QTemporaryDir dir;

    // Reads the installation with unit 2's document crafted; the reason unit 2's document was refused for.
    QString readDocument(Way way, const QStringList& keys, Crafted kind, QString& refusal)
    {
        // The old rig goes first: its teardown empties the process's registries.
        rig.reset();
        rig = std::make_unique<Rig>();
        rig->simulateInstallation();
        const QVariantMap stored
            = QJsonDocument::fromJson(rig->unit.file(craftedUnit, "meta.txt")).object().toVariantMap();
        [&]() { QVERIFY(stored.contains("moduleModels")); }();
        const QVariantMap unit = crafted(stored, keys, kind, refusal);
        rig->unit.setFile(
            craftedUnit, "meta.txt", QJsonDocument(QJsonObject::fromVariantMap(unit)).toJson(QJsonDocument::Compact));
        rig->hid->setPresent(way == Way::Hid);
        bool read = false;
        [&]() {
            QVERIFY(rig->findUnit());
            QVERIFY(rig->load());
            read = true;
        }();
        if (!read) {
            return QStringLiteral("not read");
        }
        return rig->configurator->getDevice()->refusedDocuments().value(craftedUnit);
    }

    // Hands the file to the plug-in on the way; the texts it showed, and whether it went on with the file.
    QStringList handFile(Way way, const QVariantMap& file, bool& wentOn)
    {
        const FileWay fileWay = way == Way::Load ? FileWay::Load
            : way == Way::Restore                ? FileWay::Restore
                                                 : FileWay::Import;
        return SavedFileWaysIn::handFile(rig, fileWay, dir.filePath("crafted.Q7"), file, wentOn);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(dir.isValid());
        twoUnits = savedTwoUnits(rig, dir.filePath("two.Q7"));
        QCOMPARE(SavedConfigurationFile::unitIds(twoUnits), QList<int>({ 1, 2 }));
    }

    void cleanup() { rig.reset(); }

    // The bounds the description holds are the program's: a unit's modules, groups and data points, a group's
    // members and rules, a data point's addresses; and only modules and data points belong to their unit.
    void describedLists()
    {
        QStringList described;
        std::function<void(const QVector<Form::List>&, const QString&)> walk
            = [&](const QVector<Form::List>& lists, const QString& holder) {
                  for (const Form::List& list : lists) {
                      described << QStringLiteral("%1%2 %3%4")
                                       .arg(holder, list.key)
                                       .arg(list.bound)
                                       .arg(list.entriesOfUnit ? QStringLiteral(" of the unit") : QString());
                      walk(list.lists, holder + list.key + QLatin1Char('/'));
                  }
              };
        walk(Form::lists(), QString());
        QCOMPARE(described,
            (QStringList { "moduleModels 67 of the unit", "eventGroupModels 4096", "eventGroupModels/sensors 4096",
                "eventGroupModels/actuators 4096", "eventGroupModels/actors 4096", "eventGroupModels/rules 1024",
                "dataPointModels 1024 of the unit", "dataPointModels/adr 256", "dataPointModels/oadr 256" }));
    }

    void listIsCheckedOnEveryWayIn_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<Crafted>("kind");

        QVector<QPair<QStringList, Crafted>> cases { { {}, Crafted::Sound } };
        std::function<void(const QVector<Form::List>&, const QStringList&)> walk
            = [&](const QVector<Form::List>& lists, const QStringList& holders) {
                  for (const Form::List& list : lists) {
                      const QStringList keys = holders + QStringList { list.key };
                      cases.append({ keys, Crafted::OverBound });
                      if (list.entriesOfUnit) {
                          cases.append({ keys, Crafted::OfAnotherUnit });
                      }
                      walk(list.lists, keys);
                  }
              };
        walk(Form::lists(), {});
        const QVector<QPair<Way, const char*>> ways { { Way::Tcp, "tcp" }, { Way::Hid, "hid" }, { Way::Load, "load" },
            { Way::Restore, "restore" }, { Way::Import, "import" } };
        for (const auto& way : ways) {
            for (const auto& crafted : cases) {
                const char* kind = crafted.second == Crafted::Sound ? "sound"
                    : crafted.second == Crafted::OverBound          ? "over its bound"
                                                                    : "naming unit 1";
                QTest::newRow(qPrintable(QStringLiteral("%1: %2 %3").arg(way.second, crafted.first.join('/'), kind)))
                    << way.first << crafted.first << crafted.second;
            }
        }
    }

    void listIsCheckedOnEveryWayIn()
    {
        QFETCH(Way, way);
        QFETCH(QStringList, keys);
        QFETCH(Crafted, kind);

        QString refusal;
        if (way == Way::Tcp || way == Way::Hid) {
            const QString refused = readDocument(way, keys, kind, refusal);
            QCOMPARE(refused, refusal);
        } else {
            QVariantMap file = twoUnits;
            file.insert(SavedConfigurationFile::unitKey(craftedUnit),
                crafted(SavedConfigurationFile::unitMap(twoUnits, craftedUnit), keys, kind, refusal));
            bool wentOn = false;
            const QStringList shown = handFile(way, file, wentOn);
            if (QTest::currentTestFailed()) {
                return;
            }
            if (!refusal.isEmpty()) {
                QVERIFY(!wentOn);
                QVERIFY2(shown.contains("#ConfigurationFileUnreadable " + refusal), qPrintable(shown.join('\n')));
                return;
            }
            QVERIFY2(wentOn, qPrintable(shown.join('\n')));
            if (way != Way::Load) {
                return;
            }
        }
        if (!refusal.isEmpty()) {
            return;
        }
        // What was admitted is read whole: the data point stays unit 2's, and no rule is cut.
        const auto dataPoints = DataPointManager::instance()->getDataPointsOfCanId(craftedUnit);
        QCOMPARE(dataPoints.size(), 1);
        QCOMPARE(int(dataPoints.first()->getCanId()), craftedUnit);
        QVERIFY(DataPointManager::instance()->getDataPointsOfCanId(1).isEmpty());
        int mostRules = 0;
        for (const auto& group : EventGroupManager::instance()->getEventGroups()) {
            if (const auto vent = group.dynamicCast<Vent>()) {
                mostRules = std::max(mostRules, vent->getRuleCount());
            }
        }
        QCOMPARE(mostRules, Vent::maxRules);
    }
};

QTEST_MAIN(tst_StoredListsEveryWayIn)
#include "tst_StoredListsEveryWayIn.moc"
