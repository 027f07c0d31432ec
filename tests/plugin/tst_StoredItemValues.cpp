// Module item values of a kind their item does not take (null, a number for a name, a text, a list or a fraction for
// a count), in a lone unit's document read over TCP (the real device against the simulated unit) and in a "*.Q7"
// file loaded: the item keeps its default, with a log line naming the unit, the module and the item. An item given
// twice, under two spellings of its number, refuses the unit's document by name. Each read is followed by a file
// save and a "Save to unit": the file is written, and the power module is sent the charger values it holds, never a
// zeroed, wrapped or rounded stored value. Every flag of every module type, stored as the opposite of its default,
// comes back as stored on both ways in.
#include "ConfiguratorTestRig.h"
#include "SavedFileWaysIn.h"

#include "base/Clock.h"
#include "base/FileManager.h"
#include "link/JsonInterpreter.h"
#include "plugin/SavedConfigurationFile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeZone>

using namespace ConfiguratorTestRig;
using namespace SavedFileWaysIn;

namespace {

enum class Way
{
    Tcp,
    Load
};

// The saves that write a file: "Save to file", "Create backup" (which reads the units first) and the automatic save
// when the unit is lost.
enum class Save
{
    ToFile,
    Backup,
    WhenLost
};

// The warnings logged while a row runs; reading a file runs partly on the thread pool.
QMutex warningsLock;
QStringList warnings;
QtMessageHandler previousHandler = nullptr;

void recordingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg) {
        QMutexLocker lock(&warningsLock);
        warnings << message;
    }
    previousHandler(type, context, message);
}

QStringList recordedWarnings()
{
    QMutexLocker lock(&warningsLock);
    return warnings;
}

// A value as a unit's document gives it: parsed from JSON, numbers as doubles.
QVariant json(const char* value)
{
    return QJsonDocument::fromJson(QByteArray("{\"v\":") + value + "}").toVariant().toMap().value("v");
}

// The module ids of the lone unit's control unit and power module.
constexpr int controlUnitId = 66;
constexpr int powerModuleId = 65;

// The charger parameter numbers of the power module and the values of its default pack (2 Ah): 220, 154, 960.
const QVector<QPair<int, int>> chargerDefaults { { 1025, 220 }, { 1026, 154 }, { 1027, 960 } };

// The values the unit was sent for a parameter of a module, in the order sent.
QList<int> sentParameter(const QList<QByteArray>& requests, int moduleId, int number)
{
    QList<int> values;
    for (const QByteArray& request : requests) {
        if (request.size() < 8 || quint8(request.at(0)) != 0x2C || request.at(1) != 0x05
            || quint8(request.at(3)) != moduleId || ((quint8(request.at(4)) << 8) | quint8(request.at(5))) != number) {
            continue;
        }
        values << ((quint8(request.at(6)) << 8) | quint8(request.at(7)));
    }
    return values;
}

// The module entry with this id in a unit's stored form, and its number in the list (from 1).
int moduleEntry(const QVariantMap& unit, int moduleId, QVariantMap& entry)
{
    const QVariantList modules = unit.value("moduleModels").toList();
    for (int i = 0; i < modules.size(); ++i) {
        if (modules.at(i).toMap().value("id").toInt() == moduleId) {
            entry = modules.at(i).toMap();
            return i + 1;
        }
    }
    return 0;
}

// The unit's stored form with the module's items under the keys set to the values; the power module without its
// stored pack, so that its charger values are read as they stand. The number of the module's entry goes to number.
QVariantMap edited(QVariantMap unit, int moduleId, const QVariantMap& values, int& number)
{
    QVariantMap entry;
    number = moduleEntry(unit, moduleId, entry);
    entry.remove("batType");
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const int item = it.key().toInt();
        const QString hashKey = item <= StandardModuleModel::HARDWARE_REVISION ? "comVal" : "specVal";
        QVariantHash items = entry.value(hashKey).toHash();
        items.insert(it.key(), it.value());
        entry.insert(hashKey, items);
    }
    QVariantList modules = unit.value("moduleModels").toList();
    modules[number - 1] = entry;
    unit.insert("moduleModels", modules);
    return unit;
}

// What the item holds on a module of this type made as a read makes it.
QVariant defaultOf(int type, int moduleId, int item)
{
    return StandardModuleModel::createModule(static_cast<Type>(type), QString(), char(moduleId), 0, 0)
        ->getConfigItem(static_cast<StandardModuleModel::ConfigItems>(item));
}

QVariant storedItem(const QVariantMap& unit, int moduleId, int item)
{
    QVariantMap entry;
    moduleEntry(unit, moduleId, entry);
    const QVariant items = entry.value(item <= StandardModuleModel::HARDWARE_REVISION ? "comVal" : "specVal");
    // A saved file holds the items as a hash, a parsed document as a map.
    return items.userType() == QMetaType::QVariantHash ? items.toHash().value(QString::number(item))
                                                       : items.toMap().value(QString::number(item));
}

bool readAgainAfterSaving(const QSignalSpy& spy)
{
    const QList<MetaModule::Status> seen = statuses(spy);
    return seen.contains(MetaModule::SAVING) && seen.lastIndexOf(MetaModule::LOADED) > seen.indexOf(MetaModule::SAVING);
}

} // namespace

Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Save)

class tst_StoredItemValues : public QObject
{
    Q_OBJECT

    std::unique_ptr<Rig> rig;
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(dir.isValid());
        previousHandler = qInstallMessageHandler(recordingHandler);
    }

    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void cleanup()
    {
        rig.reset();
        Clock::setSource({});
    }

    void itemKeepsItsDefaultOrTheUnitIsRefused_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("moduleId");
        QTest::addColumn<int>("item");
        QTest::addColumn<QVariantMap>("values");
        // The refusal of the unit's document with the number of the module's entry to fill in; empty: read, the item
        // keeping its default.
        QTest::addColumn<QString>("refusal");

        const QVector<QPair<Way, const char*>> ways { { Way::Tcp, "tcp" }, { Way::Load, "load" } };
        for (const auto& way : ways) {
            const auto row = [&way](const char* name, int type, int moduleId, int item) -> QTestData& {
                return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(way.second, name)))
                    << way.first << type << moduleId << item;
            };
            const auto unitName = [&row](const char* name, const QVariant& value) {
                row(name, Type::MM, controlUnitId, StandardModuleModel::NAME)
                    << QVariantMap { { "0", value } } << QString();
            };
            const auto charger = [&row](const char* name, int item, const QVariant& value) {
                row(name, Type::PM, powerModuleId, item)
                    << QVariantMap { { QString::number(item), value } } << QString();
            };
            // A saved file cannot hold null: its reader refuses such a file whole, before any item is read.
            if (way.first == Way::Tcp) {
                unitName("unit name null", json("null"));
                charger("charge phase null", StandardModuleModel::PM_DURATION_CHARGE_PHASE, json("null"));
            }
            unitName("unit name a number", json("12345"));
            unitName("unit name a list", json(R"(["a","b"])"));
            unitName("unit name a map", json(R"({"x":1})"));
            charger("charger a text", StandardModuleModel::PM_CHARGER_CONSTANTSTROM_1, json(R"("abc")"));
            charger("charger a list", StandardModuleModel::PM_CHARGER_CONSTANTSTROM_1, json("[1]"));
            charger("charger 1e12", StandardModuleModel::PM_CHARGER_CONSTANTSTROM_1, json("1e12"));
            charger("charger 220.5", StandardModuleModel::PM_CHARGER_CONSTANTSTROM_2, json("220.5"));
            row("unit name under two spellings", Type::MM, controlUnitId, StandardModuleModel::NAME)
                << QVariantMap { { "0", "Stair" }, { "00", "Hall" } }
                << QStringLiteral("#UnitConfigurationModuleItemTwice 0 %1 0 0 00");
            row("charger under two spellings", Type::PM, powerModuleId, StandardModuleModel::PM_CHARGER_CONSTANTSTROM_1)
                << QVariantMap { { "23", 600 }, { "+23", 1800 } }
                << QStringLiteral("#UnitConfigurationModuleItemTwice 0 %1 23 +23 23");
        }
    }

    void itemKeepsItsDefaultOrTheUnitIsRefused()
    {
        QFETCH(Way, way);
        QFETCH(int, type);
        QFETCH(int, moduleId);
        QFETCH(int, item);
        QFETCH(QVariantMap, values);
        QFETCH(QString, refusal);
        const QString refusalOfEntry = refusal;

        rig = std::make_unique<Rig>();
        rig->simulateUnits({ { 0, { Type::MM, Type::PM, Type::CM, Type::DM } } });
        const QVariantMap document = QJsonDocument::fromJson(rig->unit.file(0, "meta.txt")).object().toVariantMap();
        int number = 0;
        if (way == Way::Tcp) {
            const QVariantMap crafted = edited(document, moduleId, values, number);
            rig->unit.setFile(0, "meta.txt", QJsonDocument(QJsonObject::fromVariantMap(crafted)).toJson());
        }
        refusal = refusalOfEntry.isEmpty() ? QString() : refusalOfEntry.arg(number);
        QVERIFY(rig->findUnit());
        Configurator* plugin = rig->configurator.get();
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        {
            QMutexLocker lock(&warningsLock);
            warnings.clear();
        }
        QVERIFY(rig->load());

        if (way == Way::Tcp) {
            QCOMPARE(plugin->getDevice()->refusedDocuments().value(0), refusal);
        } else {
            // The unit's own document was sound; the file saved of it is edited and loaded.
            QCOMPARE(plugin->getDevice()->refusedDocuments().value(0), QString());
            const QString saved = dir.filePath("saved.Q7");
            QVERIFY(plugin->saveConfigurationToFile(urlOf(saved), false, false));
            QVariantMap file = FileManager::readSavedMap(urlOf(saved));
            QVERIFY(!file.isEmpty());
            file.insert(SavedConfigurationFile::unitKey(0),
                edited(SavedConfigurationFile::unitMap(file, 0), moduleId, values, number));
            refusal = refusalOfEntry.isEmpty() ? QString() : refusalOfEntry.arg(number);
            const QString crafted = dir.filePath("crafted.Q7");
            QByteArray bytes;
            {
                QDataStream stream(&bytes, QIODevice::WriteOnly);
                stream << file;
            }
            QFile out(crafted);
            QVERIFY(out.open(QIODevice::WriteOnly));
            QCOMPARE(out.write(bytes), qint64(bytes.size()));
            out.close();
            messages.clear();
            status.clear();
            QSignalSpy announced(plugin, &Configurator::initializeControlUnit);
            {
                QMutexLocker lock(&warningsLock);
                warnings.clear();
            }
            plugin->uiEventHappened(TvEvents::USER_PRESSED_LOAD_CONFIGURATION_FROM_FILE, urlOf(crafted));
            if (refusal.isEmpty()) {
                QVERIFY(waitForLoaded(status));
            } else {
                QTRY_VERIFY_WITH_TIMEOUT(
                    texts(messages).contains("#ConfigurationFileUnreadable " + refusal), chainTimeoutMs);
                // The file is not taken: the configuration read from the unit stays.
                QVERIFY(announced.isEmpty());
            }
        }

        // The item holds its default, or after a refused document what the unit's parameters give; a value read and
        // kept is said, naming the unit, the module and the item.
        const auto module = ModuleManager::instance()->getModule(0, char(moduleId));
        QVERIFY(module);
        const QVariant fallback = refusal.isEmpty()
            ? defaultOf(type, moduleId, item)
            : module->getConfigItem(static_cast<StandardModuleModel::ConfigItems>(item));
        QCOMPARE(module->getConfigItem(static_cast<StandardModuleModel::ConfigItems>(item)), fallback);
        for (const QVariant& value : values) {
            QVERIFY2(fallback != value, qPrintable(fallback.toString()));
        }
        if (refusal.isEmpty()) {
            const QString key = QMetaEnum::fromType<StandardModuleModel::ConfigItems>().valueToKey(item);
            const QRegularExpression line(
                QStringLiteral("^Stored configuration item %1 \\(%2\\) of module %3 \\(%4\\) of "
                               "unit 0 is .*; it keeps ")
                    .arg(item)
                    .arg(key)
                    .arg(moduleId)
                    .arg(StandardModuleModel::moduleTypeKey(type)));
            const QStringList logged = recordedWarnings();
            QVERIFY2(std::any_of(logged.cbegin(), logged.cend(),
                         [&line](const QString& message) { return line.match(message).hasMatch(); }),
                qPrintable(logged.join('\n')));
        }

        // Saved to a file: written, and holding the default.
        const QString saved = dir.filePath("after.Q7");
        QFile::remove(saved);
        QVERIFY2(plugin->saveConfigurationToFile(urlOf(saved), false, true), qPrintable(texts(messages).join('\n')));
        const QVariantMap file = FileManager::readSavedMap(urlOf(saved));
        QCOMPARE(storedItem(SavedConfigurationFile::unitMap(file, 0), moduleId, item), fallback);

        // Saved to the unit: the power module is sent its default charger values, and the unit's document holds the
        // default. A refused document's groups are replaced only once the user confirmed it.
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        rig->unit.clearRecords();
        status.clear();
        plugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariantList { true });
        QTRY_VERIFY_WITH_TIMEOUT(
            readAgainAfterSaving(status) || statuses(status).contains(MetaModule::SAVING_FAILED), 3 * chainTimeoutMs);
        QVERIFY2(!statuses(status).contains(MetaModule::SAVING_FAILED), qPrintable(texts(messages).join('\n')));
        const QList<QByteArray> requests = rig->unit.receivedRequests();
        for (const auto& parameter : chargerDefaults) {
            QCOMPARE(sentParameter(requests, powerModuleId, parameter.first), QList<int> { parameter.second });
        }
        const QVariantMap written = QJsonDocument::fromJson(rig->unit.file(0, "meta.txt")).object().toVariantMap();
        QCOMPARE(storedItem(written, moduleId, item), fallback);
    }

    // Every item a module switches on or off, on every module type, stored as the opposite of what a new module holds:
    // read from a unit's document and loaded from a saved file, each comes back as stored, without a word. A flag
    // taken for a number would keep its default, and the next "Save to unit" would write that back.
    void everyFlagComesBackAsStored_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<int>("type");
        const QVector<QPair<Way, const char*>> ways { { Way::Tcp, "tcp" }, { Way::Load, "load" } };
        // Every type the program has a model of; the control unit, the power module and the control module stand in
        // every unit beside the type of the row.
        QVector<int> types;
        for (int type = 0; type < 256; ++type) {
            if (StandardModuleModel::hasModel(type) && type != Type::MM && type != Type::PM) {
                types << type;
            }
        }
        for (const auto& way : ways) {
            for (int type : types) {
                QTest::addRow("%s: %s", way.second, qPrintable(StandardModuleModel::moduleTypeKey(type)))
                    << way.first << type;
            }
        }
    }

    void everyFlagComesBackAsStored()
    {
        QFETCH(Way, way);
        QFETCH(int, type);
        rig = std::make_unique<Rig>();
        const QVector<int> types = type == Type::CM ? QVector<int> { Type::MM, Type::PM, Type::CM }
                                                    : QVector<int> { Type::MM, Type::PM, Type::CM, type };
        rig->simulateUnits({ { 0, types } });
        // The flags as a new module of each type holds them, by module id: the control unit 66, the power module 65,
        // the control module 0 and the module of the row 1.
        QMap<int, QVariantMap> flipped;
        QStringList expected;
        const QMetaEnum itemKeys = QMetaEnum::fromType<StandardModuleModel::ConfigItems>();
        for (int i = 0; i < types.size(); ++i) {
            const int moduleId = types.at(i) == Type::MM ? controlUnitId
                : types.at(i) == Type::PM                ? powerModuleId
                                                         : i - 2;
            const auto fresh
                = StandardModuleModel::createModule(static_cast<Type>(types.at(i)), QString(), char(moduleId), 0, 0);
            for (const auto& values : { fresh->getCommonValues(), fresh->getSpecificValues() }) {
                for (auto it = values.cbegin(); it != values.cend(); ++it) {
                    if (it.value().userType() == QMetaType::Bool) {
                        flipped[moduleId].insert(QString::number(int(it.key())), !it.value().toBool());
                        expected << QStringLiteral("%1 %2 %3")
                                        .arg(StandardModuleModel::moduleTypeKey(types.at(i)))
                                        .arg(itemKeys.valueToKey(it.key()))
                                        .arg(int(!it.value().toBool()));
                    }
                }
            }
        }
        QVERIFY(!expected.isEmpty());
        const auto editedUnit = [&flipped](QVariantMap unit) {
            for (auto it = flipped.cbegin(); it != flipped.cend(); ++it) {
                int number = 0;
                unit = edited(unit, it.key(), it.value(), number);
            }
            return unit;
        };
        if (way == Way::Tcp) {
            // A read takes the control module's service switch from the unit's own parameters (its service date),
            // which know it better than a document written earlier: the unit holds it switched on too.
            QJsonObject parameters = QJsonDocument::fromJson(rig->unit.file(0, "sc.jsn")).object();
            parameters.insert("srvtime", JsonInterpreter::packDateTime(QDateTime(QDate(2027, 5, 20), QTime(0, 0))));
            rig->unit.setFile(0, "sc.jsn", QJsonDocument(parameters).toJson(QJsonDocument::Compact));
            const QVariantMap document = QJsonDocument::fromJson(rig->unit.file(0, "meta.txt")).object().toVariantMap();
            rig->unit.setFile(0, "meta.txt", QJsonDocument(QJsonObject::fromVariantMap(editedUnit(document))).toJson());
        }
        QVERIFY(rig->findUnit());
        Configurator* plugin = rig->configurator.get();
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        {
            QMutexLocker lock(&warningsLock);
            warnings.clear();
        }
        QVERIFY(rig->load());
        QCOMPARE(plugin->getDevice()->refusedDocuments().value(0), QString());
        if (way == Way::Load) {
            const QString saved = dir.filePath("flags.Q7");
            QFile::remove(saved);
            QVERIFY(plugin->saveConfigurationToFile(urlOf(saved), false, false));
            QVariantMap file = FileManager::readSavedMap(urlOf(saved));
            QVERIFY(!file.isEmpty());
            file.insert(SavedConfigurationFile::unitKey(0), editedUnit(SavedConfigurationFile::unitMap(file, 0)));
            QByteArray bytes;
            {
                QDataStream stream(&bytes, QIODevice::WriteOnly);
                stream << file;
            }
            const QString crafted = dir.filePath("flags-crafted.Q7");
            QFile out(crafted);
            QVERIFY(out.open(QIODevice::WriteOnly));
            QCOMPARE(out.write(bytes), qint64(bytes.size()));
            out.close();
            status.clear();
            {
                QMutexLocker lock(&warningsLock);
                warnings.clear();
            }
            plugin->uiEventHappened(TvEvents::USER_PRESSED_LOAD_CONFIGURATION_FROM_FILE, urlOf(crafted));
            QVERIFY(waitForLoaded(status));
        }

        QStringList held;
        for (auto it = flipped.cbegin(); it != flipped.cend(); ++it) {
            const auto module = ModuleManager::instance()->getModule(0, char(it.key()));
            QVERIFY(module);
            for (auto item = it.value().cbegin(); item != it.value().cend(); ++item) {
                const QVariant value
                    = module->getConfigItem(static_cast<StandardModuleModel::ConfigItems>(item.key().toInt()));
                held << QStringLiteral("%1 %2 %3")
                            .arg(StandardModuleModel::moduleTypeKey(module->getType()))
                            .arg(itemKeys.valueToKey(item.key().toInt()))
                            .arg(value.userType() == QMetaType::Bool ? QString::number(int(value.toBool()))
                                                                     : value.typeName() + (' ' + value.toString()));
            }
        }
        expected.sort();
        held.sort();
        QCOMPARE(held, expected);
        const QStringList logged = recordedWarnings();
        QVERIFY2(std::none_of(logged.cbegin(), logged.cend(),
                     [](const QString& message) { return message.startsWith("Stored configuration item"); }),
            qPrintable(logged.join('\n')));
    }

    // The firmware date a module reports is held as the date it is, not a text; a read keeps it, and so does a file
    // saved of the read and loaded again, without a word about the item.
    void firmwareDateAModuleReportsIsKept()
    {
        rig = std::make_unique<Rig>();
        rig->simulateUnits({ { 0, { Type::MM, Type::PM, Type::CM, Type::DM } } });
        // The simulated modules report their firmware as built on 30 November 2023.
        const QDate built(2023, 11, 30);
        QVERIFY(rig->findUnit());
        Configurator* plugin = rig->configurator.get();
        {
            QMutexLocker lock(&warningsLock);
            warnings.clear();
        }
        QVERIFY(rig->load());
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        const auto firmwareDates = [] {
            QMap<int, QVariant> dates;
            for (const auto& module : ModuleManager::instance()->getModules(0)) {
                if (module->getType() != Type::MM) {
                    dates.insert(module->getModuleId(), module->getConfigItem(StandardModuleModel::FIRMWARE_DATE));
                }
            }
            return dates;
        };
        const QMap<int, QVariant> read = firmwareDates();
        QCOMPARE(read.size(), 3);
        for (const QVariant& date : read) {
            QCOMPARE(date.toDate(), built);
        }

        const QString saved = dir.filePath("firmware.Q7");
        QFile::remove(saved);
        QVERIFY(plugin->saveConfigurationToFile(urlOf(saved), false, false));
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        {
            QMutexLocker lock(&warningsLock);
            warnings.clear();
        }
        plugin->uiEventHappened(TvEvents::USER_PRESSED_LOAD_CONFIGURATION_FROM_FILE, urlOf(saved));
        QVERIFY(waitForLoaded(status));
        QCOMPARE(firmwareDates(), read);
        const QStringList logged = recordedWarnings();
        QVERIFY2(std::none_of(logged.cbegin(), logged.cend(),
                     [](const QString& message) { return message.startsWith("Stored configuration item"); }),
            qPrintable(logged.join('\n')));
    }

    // A file its own reader would refuse is not written, and the user is told the reader's reason: here a date of a
    // time zone, which a saved file does not hold, standing as the control module's maintenance date (the unit's
    // document leaves it out, so the module keeps the date the clock gave it). Before, every such refusal read as a
    // file too large to load.
    void saveNamesWhyItsFileCouldNotBeLoaded_data()
    {
        QTest::addColumn<Save>("save");
        QTest::newRow("save to file") << Save::ToFile;
        QTest::newRow("create backup") << Save::Backup;
        QTest::newRow("automatic save when the unit is lost") << Save::WhenLost;
    }

    void saveNamesWhyItsFileCouldNotBeLoaded()
    {
        QFETCH(Save, save);
        Clock::setSource([]() { return QDateTime(QDate(2026, 3, 1), QTime(10, 30), QTimeZone(3600)); });
        rig = std::make_unique<Rig>();
        rig->simulateUnits({ { 0, { Type::MM, Type::PM, Type::CM, Type::DM } } });
        QVariantMap document = QJsonDocument::fromJson(rig->unit.file(0, "meta.txt")).object().toVariantMap();
        QVariantList modules = document.value("moduleModels").toList();
        for (QVariant& module : modules) {
            QVariantMap entry = module.toMap();
            QVariantMap items = entry.value("specVal").toMap();
            items.remove(QString::number(StandardModuleModel::CM_MAINTENANCE_DATE_TIME));
            entry.insert("specVal", items);
            module = entry;
        }
        document.insert("moduleModels", modules);
        rig->unit.setFile(0, "meta.txt", QJsonDocument(QJsonObject::fromVariantMap(document)).toJson());
        QVERIFY(rig->findUnit());
        Configurator* plugin = rig->configurator.get();
        QVERIFY(rig->load());
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);

        // Where the date stands in the file: the control module's entry among the unit's modules.
        int place = 0;
        const auto held = ModuleManager::instance()->getModules(0);
        for (int i = 0; i < held.size(); ++i) {
            if (held.at(i)->getType() == Type::CM) {
                place = i + 1;
            }
        }
        QVERIFY(place > 0);
        const QString reason = QStringLiteral("#SaveToFileValueNotStorable config0 / moduleModels[%1] / specVal / %2")
                                   .arg(place)
                                   .arg(int(StandardModuleModel::CM_MAINTENANCE_DATE_TIME));

        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QSignalSpy shown(plugin, &Configurator::messageSend);
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        QString target = dir.filePath("refused.Q7");
        QFile::remove(target);
        switch (save) {
        case Save::ToFile:
            plugin->uiEventHappened(
                TvEvents::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE, QVariantList { urlOf(target), false });
            break;
        case Save::Backup:
            plugin->uiEventHappened(
                TvEvents::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE, QVariantList { urlOf(target), true });
            break;
        case Save::WhenLost: {
            target = Configurator::temporaryFilePath(QStringLiteral("Report.Q7"));
            QFile::remove(target);
            QSignalSpy removed(plugin, &Configurator::deviceRemoved);
            rig->server.goAway();
            // The refused save is told with its reason, and the views keep what only they hold.
            const QString told = QStringLiteral("#DeviceRemovedNotSaved ") + reason;
            QTRY_VERIFY2_WITH_TIMEOUT(
                texts(shown).contains(told), qPrintable(texts(shown).join('\n')), 3 * chainTimeoutMs);
            QVERIFY(removed.isEmpty());
            QVERIFY(!ModuleManager::instance()->getModules(0).isEmpty());
            break;
        }
        }
        QTRY_VERIFY_WITH_TIMEOUT(texts(messages).contains(reason), 3 * chainTimeoutMs);
        QVERIFY2(!texts(messages).contains("#SaveToFileTooLarge"), qPrintable(texts(messages).join('\n')));
        QVERIFY(!QFile::exists(target));
        if (save != Save::WhenLost) {
            // The user is shown the reason, and the save ends as failed.
            QVERIFY2(texts(shown).contains(reason), qPrintable(texts(shown).join('\n')));
            QVERIFY(statuses(status).contains(MetaModule::SAVING_TO_FILE_FAIL));
            QVERIFY(!statuses(status).contains(MetaModule::SAVING_TO_FILE_SUCCESS));
        }
    }
};

QTEST_GUILESS_MAIN(tst_StoredItemValues)
#include "tst_StoredItemValues.moc"
