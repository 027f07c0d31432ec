/*
 * Pins what each kind of event group writes into its stored map and what it takes back from one.
 * The tests build a group, serialize it, alter or remove keys in the map where a case needs it,
 * and read the map into a group, then compare getters, a second write or golden text. The helpers
 * in the unnamed namespace supply comparable bytes, the golden text and a group with telling
 * values. Where a call is meant to log, the message is announced just before it, because QtTest
 * fails a test whose announced message never arrives.
 */
#include "model/eventgroups/AutomationRule.h"
#include "model/eventgroups/KnxGroup.h"
#include "model/eventgroups/Notification.h"
#include "model/eventgroups/Shev.h"
#include "model/eventgroups/UnitConfigurationCheck.h"
#include "model/eventgroups/Vent.h"
#include "model/eventgroups/Weather.h"
#include "model/modules/DataPointActuator.h"
#include "model/modules/DataPointSensor.h"
#include "model/modules/StandardModuleModel.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// QVariantMap and QJsonObject both keep their keys sorted and the compact form adds no whitespace,
// so equal content gives equal bytes whatever the order of insertion.
QByteArray compact(const QVariantMap& map)
{
    return QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact);
}

// PELTO_WRITE_GOLDEN=1 rewrites the files from the current output (review the diff before committing).
QByteArray golden(const QString& name, const QByteArray& actual)
{
    // The macro has to expand to a quoted string, since the preprocessor joins it to the literal
    // after it.
    QFile file(QStringLiteral(PELTO_TEST_DATA_DIR "/eventgroups/") + name);
    // Only the presence of the variable counts, so setting it to 0 turns on writing too. If the
    // file can't be opened for writing, the comparison goes on against what is on disk.
    if (qEnvironmentVariableIsSet("PELTO_WRITE_GOLDEN") && file.open(QIODevice::WriteOnly)) {
        file.write(actual + "\n");
        // The same QFile is opened again below, and opening an already open device fails.
        file.close();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        // Returned as text instead of failing here, so that the caller's QCOMPARE fails and prints
        // the name of the file.
        return QByteArray("missing golden file ") + name.toUtf8();
    }
    // Trimming takes off the newline added when the file was written; the compact bytes it is
    // compared with have none.
    return file.readAll().trimmed();
}

// The numbers differ from each other and from 0, so a dropped or swapped key changes the golden
// text. The quotes in the description make the writer escape them.
QSharedPointer<EventGroupModel> filled(EventGroupModel::Type type)
{
    auto group = EventGroupModel::getNewModel(type, QStringLiteral("Treppe Nord"));
    group->setDescription(QStringLiteral("Ost \"B\""));
    group->setPriority(3);
    group->setOpenDelay(12);
    group->setCloseDelay(300);
    return group;
}

} // namespace

class TestEventGroupKinds : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        // The braces matter: with QString() in their place the line would declare a function
        // instead of an object.
        Shev shev(QString {});
        QVERIFY(shev.isCloseWhenReset());
        QVERIFY(!shev.isDirectionInverted());
        QVERIFY(shev.canActivateShev());
        QVERIFY(shev.canResetShev());
        Weather weather(QString {});
        QCOMPARE(weather.getClosingSpeed(), 100);
        QCOMPARE(weather.getClosingStreak(), 0);
        Notification notification(QString {});
        QCOMPARE(notification.getDelay(), 0);
        QVERIFY(!notification.isSwitchingDirectionInverted());
        const AutomationRule rule;
        QCOMPARE(rule.getCommand(), 0);
        QCOMPARE(rule.getHour(), 0);
        QCOMPARE(rule.getMinute(), 0);
        // 31 is 0x1F, the five lowest day bits; 4095 is 0xFFF, all twelve month bits.
        QCOMPARE(rule.getDays(), 31);
        QCOMPARE(rule.getMonths(), 4095);
        QCOMPARE(rule.getTimerId(), -1);
    }

    // The compact document form of every kind, keys in code-point order.
    void goldenJson_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("file");
        QTest::newRow("SHEV") << int(EventGroupModel::SHEV) << "shev.json";
        QTest::newRow("WEATHER") << int(EventGroupModel::WEATHER) << "weather.json";
        QTest::newRow("NOTIFICATION") << int(EventGroupModel::NOTIFICATION) << "notification.json";
        QTest::newRow("KNX") << int(EventGroupModel::KNX) << "knx.json";
        QTest::newRow("VENT") << int(EventGroupModel::VENT) << "vent.json";
    }

    void goldenJson()
    {
        QFETCH(int, type);
        QFETCH(QString, file);
        auto group = filled(static_cast<EventGroupModel::Type>(type));
        // Data point members can be read back without modules, which the round trip below needs.
        // As a signed char, -56 is the byte 200 (256 - 56), so the golden text also fixes how an
        // id above 127 is written.
        if (type == EventGroupModel::KNX) {
            group->addSensor(SharedSensorActuator(new DataPointSensor(
                -56, 3, StandardModuleModel::IMK, EventGroupModel::KNX, SensorActuator::KNX_DATA_POINT_SENSOR, 7)));
            group->addActuator(SharedSensorActuator(new DataPointActuator(
                -56, 3, StandardModuleModel::IMK, EventGroupModel::KNX, SensorActuator::KNX_DATA_POINT_ACTUATOR, 7)));
        }
        // Vent has no meta-object of its own, so qobject_cast can't pick it out; dynamic_cast
        // needs only a polymorphic class.
        if (auto* vent = dynamic_cast<Vent*>(group.data())) {
            AutomationRule rule;
            rule.setCommand(2);
            rule.setHour(22);
            rule.setMinute(30);
            // 0x60 sets bits 5 and 6, both outside the default 31, and 0x003 sets the two lowest
            // month bits, so neither mask can be mistaken for a default.
            rule.setDays(0x60);
            rule.setMonths(0x003);
            rule.setTimerId(9);
            vent->addRule(rule);
        }
        const QByteArray written = compact(group->serialize());
        // When golden files are being written, the file already holds these bytes by the time it
        // is read, so this comparison passes.
        QCOMPARE(written, golden(file, written));

        // Reading back into a fresh group of the kind and writing again gives the same bytes.
        auto read = EventGroupModel::getNewModel(static_cast<EventGroupModel::Type>(type), QString());
        // Going through the text gives the reader the value types JSON yields, not the ones
        // serialize() put in. The fresh group starts with an empty name, so the name has to come
        // from the map.
        read->deserialize(QJsonDocument::fromJson(written).object().toVariantMap());
        QCOMPARE(compact(read->serialize()), written);
        QVERIFY(read->equals(*group));
    }

    // A timer id doesn't survive writing and reading: 4 is set, and the rule read back has the
    // default -1.
    void ruleWithoutTimerId()
    {
        AutomationRule rule;
        rule.setTimerId(4);
        rule.setCommand(1);
        QCOMPARE(compact(rule.serialize()), golden("rule.json", compact(rule.serialize())));
        AutomationRule read;
        read.deserialize(rule.serialize());
        QCOMPARE(read.getTimerId(), -1);
        // Keys missing from a rule read as 0 as well, although a newly constructed rule has 31 for
        // days and 4095 for months.
        AutomationRule sparse;
        sparse.deserialize(QVariantMap { { "command", 3 } });
        QCOMPARE(sparse.getMonths(), 0);
        QCOMPARE(sparse.getDays(), 0);
    }

    // Absent keys read as 0 or false, not as the constructor's defaults.
    void absentKeys()
    {
        Shev shev(QString {});
        shev.deserialize(QVariantMap {});
        QVERIFY(!shev.canActivateShev());
        QVERIFY(!shev.isCloseWhenReset());
        Weather weather(QString {});
        weather.deserialize(QVariantMap {});
        QCOMPARE(weather.getClosingSpeed(), 0);
        Vent vent(QString {});
        // Starting from a full map and removing two keys shows that each key falls back by itself:
        // the opening speed drops to 0 while the opening streak, still in the map, stays 100.
        QVariantMap map = vent.serialize();
        map.remove("oSpeed");
        map.remove("isDirInv");
        // Set to true first, so that the false found afterwards must come from reading.
        vent.setDirectionInverted(true);
        vent.deserialize(map);
        QCOMPARE(vent.getOpeningSpeed(), 0);
        QVERIFY(!vent.isDirectionInverted());
        QCOMPARE(vent.getOpeningStreak(), 100);
    }

    void ventRules()
    {
        Vent vent(QString {});
        vent.addRule(AutomationRule());
        QVariantMap map = vent.serialize();
        vent.deserialize(map);
        // The index checks below rely on exactly two rules, with valid indexes 0 and 1.
        QCOMPARE(vent.getRuleCount(), 2);

        // The arguments are rule index, value and item number. Item 257 sets the command; 263 and
        // 256 leave the command at 2 and the hour at 0.
        vent.setRuleValue(0, 2, 257);
        QCOMPARE(vent.getRule(0).getCommand(), 2);
        vent.setRuleValue(0, 5, 263);
        vent.setRuleValue(0, 5, 256);
        QCOMPARE(vent.getRule(0).getCommand(), 2);
        QCOMPARE(vent.getRule(0).getHour(), 0);

        // One announcement covers one message, so it is repeated for each refused call. Index 2 is
        // the first one past the end.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("removeRule: index out of range"));
        vent.removeRule(-1);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("removeRule: index out of range"));
        vent.removeRule(2);
        QCOMPARE(vent.getRuleCount(), 2);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("getRule: index out of range"));
        // An index out of range is logged and still yields a rule, one with the default months.
        QCOMPARE(vent.getRule(7).getMonths(), 0xFFF);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("setRuleValue: index out of range"));
        vent.setRuleValue(5, 1, 257);
        vent.removeRule(0);
        QCOMPARE(vent.getRuleCount(), 1);
    }

    // Only the twelve month bits of a stored rule are months; bits above December are dropped on reading.
    void storedMonthsKeepTheTwelveMonthBits_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("read");
        // 8191 is 0x1FFF, one bit more than the twelve months. Reading keeps stored & 0xFFF, so
        // 0x1800 becomes 0x800 and 0x1000 becomes 0.
        QTest::newRow("every bit up to 12") << 8191 << 0xFFF;
        QTest::newRow("-1") << -1 << 0xFFF;
        QTest::newRow("December and bit 12") << 0x1800 << 0x800;
        QTest::newRow("January and bit 12") << 0x1001 << 0x001;
        QTest::newRow("bit 12 alone") << 0x1000 << 0;
        QTest::newRow("all months") << 0xFFF << 0xFFF;
    }

    void storedMonthsKeepTheTwelveMonthBits()
    {
        QFETCH(int, stored);
        QFETCH(int, read);
        QVariantMap rule = AutomationRule().serialize();
        rule.insert("months", stored);
        Vent vent(QString {});
        vent.deserialize(QVariantMap { { "rules", QVariantList { rule } } });
        QCOMPARE(vent.getRuleCount(), 1);
        QCOMPARE(vent.getRule(0).getMonths(), read);
        // The written map is checked besides the getter, so that dropped bits can't return with
        // the next write.
        QCOMPARE(vent.serialize().value("rules").toList().value(0).toMap().value("months").toInt(), read);
    }

    // The unit takes a group's delay as an unsigned 16-bit number: a stored delay outside 0..65535 is refused with a
    // log line and the group keeps its default (0), for the open and close delays of every kind and for the
    // notification group's own delay.
    void storedDelaysOutsideTheUnitsRange_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("read");
        const QList<QPair<EventGroupModel::Type, QString>> delays { { EventGroupModel::SHEV, "oDel" },
            { EventGroupModel::VENT, "cDel" }, { EventGroupModel::WEATHER, "oDel" }, { EventGroupModel::KNX, "cDel" },
            { EventGroupModel::NOTIFICATION, "oDel" }, { EventGroupModel::NOTIFICATION, "del" } };
        // 65535 and 65536 sit on either side of the limit. Cut to 16 bits, 70000 would turn into
        // 4464 and -1 into 65535, so the expected 0 tells refusing from wrapping. The key is part
        // of the row name because the notification kind appears with two keys.
        for (const auto& delay : delays) {
            const QByteArray name = QByteArray::number(delay.first) + " " + delay.second.toLatin1();
            QTest::newRow(name + " 70000") << int(delay.first) << delay.second << 70000 << 0;
            QTest::newRow(name + " 65536") << int(delay.first) << delay.second << 65536 << 0;
            QTest::newRow(name + " -1") << int(delay.first) << delay.second << -1 << 0;
            QTest::newRow(name + " 65535") << int(delay.first) << delay.second << 65535 << 65535;
            QTest::newRow(name + " 300") << int(delay.first) << delay.second << 300 << 300;
            QTest::newRow(name + " 0") << int(delay.first) << delay.second << 0 << 0;
        }
    }

    void storedDelaysOutsideTheUnitsRange()
    {
        QFETCH(int, type);
        QFETCH(QString, key);
        QFETCH(int, stored);
        QFETCH(int, read);
        const auto group = EventGroupModel::getNewModel(static_cast<EventGroupModel::Type>(type), QString {});
        QVariantMap map = group->serialize();
        map.insert(key, stored);
        // Every refused value differs from the default 0, so this condition picks just the rows
        // that log. Announcing the message for an accepted row would fail it.
        if (stored != read) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("delay .* outside 0..65535"));
        }
        group->deserialize(map);
        const QVariantMap written = group->serialize();
        QCOMPARE(written.value(key).toInt(), read);
        // The notification's own delay is stored apart from the open and close delays and has its
        // own getter.
        if (key == "del") {
            QCOMPARE(group.dynamicCast<Notification>()->getDelay(), read);
        } else {
            QCOMPARE(key == "oDel" ? group->getOpenDelay() : group->getCloseDelay(), read);
        }
    }

    // The rules of a stored group are bounded by the check of the stored configuration, which refuses a longer list
    // naming the unit, the group entry and the limit; the reader then reads every rule it is handed, so what was
    // admitted is written back whole.
    void rulesAreBoundedByTheCheck()
    {
        QVariantList rules;
        for (int i = 0; i < Vent::maxRules + 5; ++i) {
            rules.append(AutomationRule().serialize());
        }
        QVariantMap entry = Vent(QString {}).serialize();
        entry.insert("rules", rules);
        const QVariantMap unit { { "cId", 1 }, { "eventGroupModels", QVariantList { entry } } };
        // The text holds the key, unit 1, entry 1, the length found and the limit, in that order.
        QCOMPARE(UnitConfigurationCheck::problem(unit, UnitConfigurationCheck::ownPlace(unit)),
            QStringLiteral("#UnitConfigurationTooManyRules 1 1 %1 %2").arg(Vent::maxRules + 5).arg(Vent::maxRules));
        // The same list in a group of another kind is not read, and not judged.
        entry.insert("type", int(EventGroupModel::SHEV));
        const QVariantMap shev { { "cId", 1 }, { "eventGroupModels", QVariantList { entry } } };
        QCOMPARE(UnitConfigurationCheck::problem(shev, UnitConfigurationCheck::ownPlace(shev)), QString());

        Vent vent(QString {});
        // Exactly the limit, the longest list used here that the reader must take over without
        // shortening it.
        vent.deserialize(QVariantMap { { "rules", rules.mid(0, Vent::maxRules) } });
        QCOMPARE(vent.getRuleCount(), Vent::maxRules);
    }
};

// Starts a QCoreApplication, so no display is needed. The moc include after it is required because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestEventGroupKinds)
#include "tst_EventGroupKinds.moc"
