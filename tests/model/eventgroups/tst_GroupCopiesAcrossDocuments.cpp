#include "managers/EventGroupManager.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/Configuration.h"
#include "model/eventgroups/Notification.h"
#include "model/eventgroups/Vent.h"
#include "model/modules/StandardModuleModel.h"

#include <QtTest>

using Group = QSharedPointer<EventGroupModel>;

// The groups of several units' documents read together, as the readers of the units, of a file and of a backup read
// them: the copies of one group in several documents, and equal groups of one document.
class TestGroupCopiesAcrossDocuments : public QObject
{
    Q_OBJECT

private slots:
    // A group stored in several units' documents is one group when its copies are equal in every value the user set.
    // Groups that differ in any such value stay apart, however alike their names, kinds, priorities and members: two
    // notification groups "Notificationgroup 2" on one relay output, one of 0 s and one of 60 s, are two groups.
    // Copies that a write of one unit left different are read as the groups they are now: each kept, none lost. The
    // priority is the registry's own number, given again at every write: copies apart only there are one group. The
    // entries of one document are each a group, also two equal ones; copies in two documents pair one to one.
    void groupsReadAsThemselves_data()
    {
        QTest::addColumn<QList<int>>("unit1Delays");
        QTest::addColumn<QList<int>>("unit2Delays");
        QTest::addColumn<QList<int>>("readDelays");
        QTest::addColumn<QList<int>>("unit1Priorities");
        QTest::addColumn<QList<int>>("unit2Priorities");
        const QList<int> none;
        QTest::newRow("a group spanning two units")
            << QList<int> { 0 } << QList<int> { 0 } << QList<int> { 0 } << none << none;
        QTest::newRow("two groups of one name, 0 s and 60 s, on one unit")
            << QList<int> { 0, 60 } << QList<int>() << QList<int> { 0, 60 } << none << none;
        QTest::newRow("two groups of one name, both spanning two units")
            << QList<int> { 0, 60 } << QList<int> { 60, 0 } << QList<int> { 0, 60 } << none << none;
        QTest::newRow("copies left different by a write of one unit")
            << QList<int> { 60 } << QList<int> { 0 } << QList<int> { 0, 60 } << none << none;
        QTest::newRow("copies apart only in their priority")
            << QList<int> { 0 } << QList<int> { 0 } << QList<int> { 0 } << QList<int> { 5 } << QList<int> { 3 };
        QTest::newRow("two equal groups in one document")
            << QList<int> { 0, 0 } << QList<int>() << QList<int> { 0, 0 } << none << none;
        QTest::newRow("two equal groups but for their priority in one document")
            << QList<int> { 0, 0 } << QList<int>() << QList<int> { 0, 0 } << QList<int> { 2, 1 } << none;
        QTest::newRow("two equal groups, both spanning two units")
            << QList<int> { 0, 0 } << QList<int> { 0, 0 } << QList<int> { 0, 0 } << none << none;
        QTest::newRow("two equal groups spanning two units, renumbered in one")
            << QList<int> { 0, 0 } << QList<int> { 0, 0 } << QList<int> { 0, 0 } << QList<int> { 4, 3 }
            << QList<int> { 2, 1 };
        QTest::newRow("two equal groups in one document, one of them in the other")
            << QList<int> { 0, 0 } << QList<int> { 0 } << QList<int> { 0, 0 } << none << none;
        QTest::newRow("one group in one document, two equal ones in the other")
            << QList<int> { 0 } << QList<int> { 0, 0 } << QList<int> { 0, 0 } << none << QList<int> { 1, 1 };
    }

    void groupsReadAsThemselves()
    {
        QFETCH(QList<int>, unit1Delays);
        QFETCH(QList<int>, unit2Delays);
        QFETCH(QList<int>, readDelays);
        QFETCH(QList<int>, unit1Priorities);
        QFETCH(QList<int>, unit2Priorities);
        ModuleManager modules(nullptr);
        modules.createModules(1, 2,
            { StandardModuleModel::MM, StandardModuleModel::PM, StandardModuleModel::CM, StandardModuleModel::DM,
                StandardModuleModel::RM6 });
        modules.createModules(2, 2,
            { StandardModuleModel::MM, StandardModuleModel::PM, StandardModuleModel::CM, StandardModuleModel::DM });
        // The same sensors and relay output in every group: the drive-line failures of both units and output 1.
        const auto group = [&modules](int delay) {
            auto notification = QSharedPointer<Notification>::create(QStringLiteral("Notificationgroup 2"));
            for (char unit : { 1, 2 }) {
                notification->addSensor(modules.getModule(unit, 1)->getSensor(
                    EventGroupModel::NOTIFICATION, SensorActuator::DRIVE_LINE_FAILURE));
            }
            notification->addActuator(
                modules.getModule(1, 2)
                    ->getActuatorsFromType(EventGroupModel::NOTIFICATION, SensorActuator::RELAY_ONE)
                    .value(0));
            notification->setDelay(delay);
            return notification.staticCast<EventGroupModel>();
        };
        QList<QVariantMap> maps;
        QList<QByteArray> texts;
        for (const auto& delays : { unit1Delays, unit2Delays }) {
            const char unit = static_cast<char>(maps.size() + 1);
            const QList<int>& priorities = unit == 1 ? unit1Priorities : unit2Priorities;
            QList<Group> groups;
            for (int delay : delays) {
                groups.append(group(delay));
                groups.last()->setPriority(priorities.value(groups.size() - 1));
            }
            Configuration document(modules.getModules(unit), groups, {});
            maps.append(document.serialize());
            texts.append(document.documentText());
        }
        QVERIFY(!maps.first().value("eventGroupModels").toList().isEmpty());

        // Each group read as its delay and its member counts.
        const auto delaysOf = [](const QList<Group>& groups) {
            QStringList delays;
            for (const Group& read : groups) {
                delays.append(QStringLiteral("%1 s, %2 sensors, %3 actuators")
                                  .arg(qobject_cast<Notification*>(read.data())->getDelay())
                                  .arg(read->getSensors().size())
                                  .arg(read->getActuators().size()));
            }
            delays.sort();
            return delays;
        };
        QStringList expected;
        for (int delay : readDelays) {
            expected.append(QStringLiteral("%1 s, 2 sensors, 1 actuators").arg(delay));
        }
        expected.sort();
        QList<Group> fromMaps;
        Configuration::deserializeEventGroups(maps, fromMaps);
        QCOMPARE(delaysOf(fromMaps), expected);
        QList<Group> documentByDocument;
        for (const QVariantMap& map : maps) {
            Configuration::deserializeEventGroups(map, documentByDocument);
        }
        QCOMPARE(delaysOf(documentByDocument), expected);
        QList<Group> fromTexts;
        Configuration::deserializeEventGroupTexts(texts, fromTexts);
        QCOMPARE(delaysOf(fromTexts), expected);

        // The registry takes every group read, as the readers hand them over.
        EventGroupManager registry(nullptr);
        registry.addEventGroups(fromTexts);
        QCOMPARE(registry.getEventGroups().size(), readDelays.size());
    }

    // A vent group stands in every unit's document. When the copies in two documents differ in how often they hold a
    // member (a write of one unit left them so, or a stored list names a member twice), they are two groups and each is
    // read as it stands: a group holding drive line a twice is not the copy of one holding a and b, whichever document
    // comes first, and b is not lost. Copies apart only in the order of their members are one group.
    void groupsApartInHowOftenTheyHoldAMember_data()
    {
        QTest::addColumn<QString>("unit1");
        QTest::addColumn<QString>("unit2");
        QTest::addColumn<QStringList>("read");
        QTest::newRow("a twice, then a and b") << "aa"
                                               << "ab" << QStringList { "aa", "ab" };
        QTest::newRow("a and b, then a twice") << "ab"
                                               << "aa" << QStringList { "aa", "ab" };
        QTest::newRow("a twice and b, then a and b twice") << "aab"
                                                           << "abb" << QStringList { "aab", "abb" };
        QTest::newRow("a and b, then b and a") << "ab"
                                               << "ba" << QStringList { "ab" };
    }

    void groupsApartInHowOftenTheyHoldAMember()
    {
        QFETCH(QString, unit1);
        QFETCH(QString, unit2);
        QFETCH(QStringList, read);
        ModuleManager modules(nullptr);
        for (char unit : { 1, 2 }) {
            modules.createModules(unit, 2,
                { StandardModuleModel::MM, StandardModuleModel::PM, StandardModuleModel::CM, StandardModuleModel::DM });
        }
        // Drive line a on unit 1, b on unit 2.
        const QHash<QChar, SharedSensorActuator> lines {
            { 'a', modules.getModule(1, 1)->getActuator(EventGroupModel::VENT, SensorActuator::DRIVE_LINE) },
            { 'b', modules.getModule(2, 1)->getActuator(EventGroupModel::VENT, SensorActuator::DRIVE_LINE) }
        };
        QVERIFY(!lines.value('a').isNull() && !lines.value('b').isNull());
        QList<QVariantMap> maps;
        QList<QByteArray> texts;
        for (const QString& letters : { unit1, unit2 }) {
            auto vent = QSharedPointer<Vent>::create(QStringLiteral("Ventgroup 1"));
            QVector<SharedSensorActuator> actuators;
            for (QChar letter : letters) {
                actuators.append(lines.value(letter));
            }
            vent->setActuators(actuators);
            Configuration document(
                modules.getModules(static_cast<char>(maps.size() + 1)), { vent.staticCast<EventGroupModel>() }, {});
            maps.append(document.serialize());
            texts.append(document.documentText());
        }

        // Each group read as the letters of its drive lines, in order.
        const auto lettersOf = [&lines](const QList<Group>& groups) {
            QStringList result;
            for (const Group& group : groups) {
                QString letters;
                for (const SharedSensorActuator& actuator : group->getActuators()) {
                    letters += actuator->equals(lines.value('a')) ? 'a'
                        : actuator->equals(lines.value('b'))      ? 'b'
                                                                  : '?';
                }
                std::sort(letters.begin(), letters.end());
                result.append(letters);
            }
            result.sort();
            return result;
        };
        QList<Group> fromMaps;
        Configuration::deserializeEventGroups(maps, fromMaps);
        QCOMPARE(lettersOf(fromMaps), read);
        QList<Group> documentByDocument;
        for (const QVariantMap& map : maps) {
            Configuration::deserializeEventGroups(map, documentByDocument);
        }
        QCOMPARE(lettersOf(documentByDocument), read);
        QList<Group> fromTexts;
        Configuration::deserializeEventGroupTexts(texts, fromTexts);
        QCOMPARE(lettersOf(fromTexts), read);

        EventGroupManager registry(nullptr);
        EventGroupManager::sortByPriority(fromTexts);
        registry.addEventGroups(fromTexts);
        QCOMPARE(lettersOf(registry.getEventGroups()), read);
    }
};

QTEST_GUILESS_MAIN(TestGroupCopiesAcrossDocuments)
#include "tst_GroupCopiesAcrossDocuments.moc"
