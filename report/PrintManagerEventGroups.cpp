// The event-group pages: one run of pages per group kind, each group with its members, values and rules.
#include "base/ReportTextDictionary.h"
#include "managers/EventGroupManager.h"
#include "model/eventgroups/AutomationRule.h"
#include "model/eventgroups/Notification.h"
#include "model/eventgroups/Shev.h"
#include "model/eventgroups/Vent.h"
#include "model/eventgroups/Weather.h"
#include "report/PrintManager.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTime>

using S = SensorActuator::Type;

// The page runs are printed in this order, and writeEventGroups also filters by the list, so a
// group of a type not named here gets no page. A new kind also needs its word in kindWords and its
// entry in countedGroups, which keeps an order of its own.
QList<int> PrintManager::printedGroupTypes()
{
    return { EventGroupModel::SHEV, EventGroupModel::WEATHER, EventGroupModel::VENT, EventGroupModel::NOTIFICATION,
        EventGroupModel::KNX };
}

// These four fault sensors are left out of SHEV groups but printed in groups of the other kinds.
// writeGroupMembers asks before it builds the text, so a skipped sensor uses up no column.
bool PrintManager::isSkippedShevSensor(int groupType, int sensorType)
{
    return groupType == EventGroupModel::SHEV
        && (sensorType == S::BREAKING_GLASS_UNIT_OPEN_FAILURE || sensorType == S::BREAKING_GLASS_UNIT_RESET_FAILURE
            || sensorType == S::SMOKE_DETECTOR_FAULT_ONE || sensorType == S::SMOKE_DETECTOR_FAULT_TWO);
}

// Replaces any earlier installation. Whether it is empty later decides where shownGroups takes the
// groups from and which units writeEventGroups can name.
void PrintManager::setInstallation(QVector<QSharedPointer<Configuration>> units)
{
    installation = std::move(units);
}

// Without an installation the groups come from the EventGroupManager and the configurations passed
// in are ignored; a null instance gives an empty list. With one, the groups are joined from those
// configurations in their order, with no check for duplicates. The counts in
// writeModuleConstructions use the same list, so a change here moves pages and counts together.
QList<QSharedPointer<EventGroupModel>> PrintManager::shownGroups(
    const QList<QSharedPointer<Configuration>>& configurations) const
{
    if (installation.isEmpty()) {
        const EventGroupManager* manager = EventGroupManager::instance();
        return manager ? manager->getEventGroups() : QList<QSharedPointer<EventGroupModel>>();
    }
    QList<QSharedPointer<EventGroupModel>> groups;
    for (const auto& configuration : configurations) {
        groups += configuration->getEventGroupModels();
    }
    return groups;
}

// Groups are gathered by kind before anything is drawn, because each kind has its own run of
// pages. page is a reference handed on to the helpers, so the numbers run on across the kinds.
void PrintManager::writeEventGroups(
    QList<QSharedPointer<Configuration>> configurations, QPainter* painter, QPdfWriter* writer, int& page)
{
    // Every unit is named, also one whose document holds no group: its members may still stand in another unit's
    // group (a drive line driven from a detector of another unit).
    QMap<char, QString> names;
    const QList<QSharedPointer<Configuration>> named = installation.isEmpty() ? configurations : installation.toList();
    for (const auto& configuration : named) {
        names.insert(configuration->getCanId(), unitName(configuration->getName()));
    }
    QHash<int, QVector<QSharedPointer<EventGroupModel>>> byType;
    for (const auto& group : shownGroups(configurations)) {
        // Null groups drop out here. Within a kind the order from shownGroups is kept, and that
        // order fixes the numbers given to nameless groups.
        if (group && printedGroupTypes().contains(group->getType())) {
            byType[group->getType()] << group;
        }
    }
    // Walks the list and not the hash, since a QHash has no defined order. A kind without groups
    // starts no page.
    for (int type : printedGroupTypes()) {
        const auto groups = byType.value(type);
        if (!groups.isEmpty()) {
            writeEventGroupsOfType(groups, painter, writer, type, names, page, int(named.size()));
        }
    }
}

// Each group is written in a fixed sequence: sensors, actuators, values, rules. All four steps
// move the same y and page, so each goes on where the one before it stopped, even on a later page,
// and the title goes with them for pages begun in the middle of a group.
void PrintManager::writeEventGroupsOfType(QVector<QSharedPointer<EventGroupModel>> groups, QPainter* painter,
    QPdfWriter* writer, int type, QMap<char, QString> controlUnitNames, int& page, int configCount)
{
    const QString title = project + QStringLiteral(" - ") + text(EventGroupModel::typeKey(type));
    startPage(writer, page, title, painter);
    int y = topY;
    // A group without a name of its own is called as the views call it: its kind and its place among the kind's
    // groups.
    static const QHash<int, const char*> kindWords = { { EventGroupModel::SHEV, "shevGroup" },
        { EventGroupModel::VENT, "ventGroup" }, { EventGroupModel::WEATHER, "weatherGroup" },
        { EventGroupModel::NOTIFICATION, "notifyGroup" }, { EventGroupModel::KNX, "knxgroup" } };
    int number = 0;
    for (const auto& group : groups) {
        // Named groups are counted too: when the first group has a name and the second has none,
        // the second is called number 2.
        ++number;
        // The heading stands on the page of the group's first lines: the member lists begin two lines below it, a
        // group without members prints its priority four lines below it.
        keepRoomBelow(5 * 250, y, painter, writer, page, title);
        QString name = group->getName();
        if (name.isEmpty()) {
            name = text(kindWords.value(type, "")) + QLatin1Char(' ') + QString::number(number);
        }
        drawHeading(name, painter, y);
        advanceLine(y, painter, writer, page, title, valueFont(), 250);
        painter->setFont(valueFont());
        writeGroupSensors(group, painter, y, controlUnitNames, writer, page, title, configCount);
        writeGroupActuators(group, painter, y, controlUnitNames, writer, page, title, configCount);
        writeGroupValues(group, painter, y, writer, page, title);
        writeAutomationLines(group, painter, y, writer, page, title);
    }
}

void PrintManager::writeGroupSensors(QSharedPointer<EventGroupModel> group, QPainter* painter, int& y,
    QMap<char, QString> controlUnitNames, QPdfWriter* writer, int& page, QString pageTitle, int configCount)
{
    writeGroupMembers(group, true, painter, y, controlUnitNames, writer, page, pageTitle, configCount);
}

void PrintManager::writeGroupActuators(QSharedPointer<EventGroupModel> group, QPainter* painter, int& y,
    QMap<char, QString> controlUnitNames, QPdfWriter* writer, int& page, QString pageTitle, int configCount)
{
    writeGroupMembers(group, false, painter, y, controlUnitNames, writer, page, pageTitle, configCount);
}

// Sensors and actuators share this layout: for each control unit with members in the group, a
// label and then the members in three columns. The flag picks the list, the word in the label and
// the text method; the filters for skipped and repeated lines apply to sensors only.
void PrintManager::writeGroupMembers(const QSharedPointer<EventGroupModel>& group, bool sensors, QPainter* painter,
    int& y, const QMap<char, QString>& controlUnitNames, QPdfWriter* writer, int& page, const QString& pageTitle,
    int configCount)
{
    advanceLine(y, painter, writer, page, pageTitle, valueFont(), 250);
    painter->setFont(valueFont());
    const QHash<char, QVector<SharedSensorActuator>> members
        = sensors ? group->getCanIdSortedSensors() : group->getCanIdSortedActuators();
    // Units are listed up to the highest CAN id the report holds, so every printed unit's members appear, also
    // when the CAN ids are not numbered from 1.
    int lastCanId = configCount;
    for (const auto& configuration : qAsConst(sortedConfigurations)) {
        // The signed cast gives the same number on platforms with signed and unsigned char. An id
        // above 127 turns negative and so leaves the limit as it is.
        lastCanId = qMax(lastCanId, static_cast<int>(static_cast<signed char>(configuration->getCanId())));
    }
    const QString listName = sensors ? QCoreApplication::translate("QTranslator", "#Sensors")
                                     : QCoreApplication::translate("QTranslator", "#Actuators");
    for (int c = 0; c <= lastCanId; ++c) {
        const QVector<SharedSensorActuator> list = members.value(static_cast<char>(c));
        if (list.isEmpty()) {
            continue;
        }
        QSet<QString> onceLinesNamed;
        // The label shares its line with the first members only when it ends before their column; a longer one
        // (a long unit name, or the words of some languages) takes a line of its own above them.
        const QString label = controlUnitNames.value(static_cast<char>(c)) + QStringLiteral(" (") + QString::number(c)
            + QStringLiteral(") - ") + listName;
        const int firstMemberX = leftX + columnStep * 5;
        const int gap = columnStep / 4;
        // The first member column begins five steps in and a quarter step stays free before it, so
        // a label up to 4.75 steps wide shares the line.
        if (leftX + textAdvance(painter, label) + gap <= firstMemberX) {
            drawAt(painter, leftX, y, label);
        } else {
            drawClipped(painter, leftX, y, label, leftX + textWidth);
            advanceLine(y, painter, writer, page, pageTitle, valueFont(), 250);
        }
        int placed = 0;
        for (const auto& member : list) {
            QString line;
            if (sensors) {
                if (isSkippedShevSensor(group->getType(), member->type())) {
                    continue;
                }
                line = listedSensorText(member, onceLinesNamed);
                if (line.isEmpty()) {
                    continue;
                }
            } else {
                line = actuatorText(member);
            }
            // placed counts printed members only, so filtered ones leave no gap. The columns begin
            // 5, 12 and 19 steps from the left; the fourth member finds placed at 3, gets column 0
            // and first moves to a new line. Breaking before a member, not after it, avoids an
            // empty line after exactly three.
            const int column = placed % 3;
            if (column == 0 && placed != 0) {
                advanceLine(y, painter, writer, page, pageTitle, valueFont(), 250);
            }
            const int x = leftX + columnStep * (7 * column + 5);
            drawClipped(painter, x, y, line, x + columnStep * 7 - columnStep / 4);
            ++placed;
        }
        if (c != lastCanId) {
            advanceLine(y, painter, writer, page, pageTitle, valueFont(), 250);
        }
    }
    advanceLine(y, painter, writer, page, pageTitle, valueFont(), 250);
}

// The priority is printed for every group; the rest depends on the first cast that succeeds. The
// delays of SHEV and vent groups come from the common group object, their other values from the
// class itself. A group that matches none of the four prints its priority and any description.
void PrintManager::writeGroupValues(
    QSharedPointer<EventGroupModel> group, QPainter* painter, int& y, QPdfWriter* writer, int& page, QString pageTitle)
{
    advanceLine(y, painter, writer, page, pageTitle, valueFont(), 250);
    auto line = [&](const char* key, const QString& value) {
        writeLabelValueLine(text(key), value, y, painter, writer, page, pageTitle);
    };
    auto box = [this](bool on) { return on ? checkedText : uncheckedText; };
    auto number = [](int value) { return QString::number(value); };

    line("priority", number(group->getPriority()));
    if (const auto* shev = qobject_cast<const Shev*>(group.data())) {
        line("invertedDirection", box(shev->isDirectionInverted()));
        line("canActiveShev", box(shev->canActivateShev()));
        line("openDelay", number(group->getOpenDelay()));
        line("canResetShev", box(shev->canResetShev()));
        line("closeWhenReset", box(shev->isCloseWhenReset()));
        line("closeDelay", number(group->getCloseDelay()));
    } else if (const auto* vent = dynamic_cast<const Vent*>(group.data())) {
        line("invertedDirection", box(vent->isDirectionInverted()));
        line("canOpenWindows", box(vent->canOpenWindow()));
        line("openDelay", number(group->getOpenDelay()));
        line("openStrok", number(vent->getOpeningStreak()));
        line("openSpeed", number(vent->getOpeningSpeed()));
        line("canCloseWindows", box(vent->canCloseWindow()));
        line("closeDelay", number(group->getCloseDelay()));
        line("closeStrok", number(vent->getClosingStreak()));
        line("closeSpeed", number(vent->getClosingSpeed()));
    } else if (const auto* weather = dynamic_cast<const Weather*>(group.data())) {
        line("closeStrok", number(weather->getClosingStreak()));
        line("closeSpeed", number(weather->getClosingSpeed()));
    } else if (const auto* notification = qobject_cast<const Notification*>(group.data())) {
        line("delay", number(notification->getDelay()));
    }

    const QString description = group->getDescription();
    if (!description.isEmpty()) {
        advanceLine(y, painter, writer, page, pageTitle, valueFont(), 250);
        drawAt(painter, leftX, y, text("description"));
        advanceLine(y, painter, writer, page, pageTitle, valueFont(), 125);
        // The description moves the line by its wrapped height, so what follows never overprints it.
        int top = y;
        drawWrappedText(description, 300, top, painter, writer, page, pageTitle);
        y = top;
        advanceLine(y, painter, writer, page, pageTitle, valueFont(), 250);
    }
    advanceLine(y, painter, writer, page, pageTitle, valueFont(), 250);
}

void PrintManager::writeLabelValueLine(
    QString label, QString value, int& y, QPainter* painter, QPdfWriter* writer, int& page, QString pageTitle)
{
    drawLabelValue(painter, y, label, leftX, value, leftX + columnStep * 6, textWidth);
    advanceLine(y, painter, writer, page, pageTitle, valueFont(), 250);
}

// Groups that are no Vent, or have no rules, leave y untouched. Each rule takes one line with
// command, months, weekdays and time at 0, 5, 12 and 19 steps.
void PrintManager::writeAutomationLines(const QSharedPointer<EventGroupModel>& group, QPainter* painter, int& y,
    QPdfWriter* writer, int& page, const QString& pageTitle)
{
    const auto* vent = dynamic_cast<const Vent*>(group.data());
    if (!vent || vent->getRuleCount() == 0) {
        return;
    }
    drawAt(painter, leftX, y, text("automation"));
    advanceLine(y, painter, writer, page, pageTitle, valueFont(), 250);
    // Indexed by the rule's numeric command, so the order must match those values: command 1
    // prints the text of OPEN. A command outside 0 to 3 leaves its column blank while the rest of
    // the rule is still printed.
    static const char* const commands[] = { "NONE", "OPEN", "CLOSE", "RESET" };
    for (const AutomationRule& rule : vent->getRules()) {
        const int command = rule.getCommand();
        drawClipped(painter, leftX, y, command >= 0 && command < 4 ? text(commands[command]) : QString(),
            leftX + columnStep * 5 - columnStep / 4);
        drawClipped(painter, leftX + columnStep * 5, y, bitmaskText(rule.getMonths(), monthNames()),
            leftX + columnStep * 12 - columnStep / 4);
        drawClipped(painter, leftX + columnStep * 12, y, bitmaskText(rule.getDays(), weekdayNames()),
            leftX + columnStep * 19 - columnStep / 4);
        // QTime accepts hours 0 to 23 and minutes 0 to 59: 7 and 5 print as 07:05, while hour 24
        // is invalid and leaves only the word that follows the time.
        const QTime time(rule.getHour(), rule.getMinute());
        drawAt(painter, leftX + columnStep * 19, y,
            (time.isValid() ? time.toString(QStringLiteral("hh:mm")) : QString()) + QLatin1Char(' ') + text("o_clock"));
        advanceLine(y, painter, writer, page, pageTitle, valueFont(), 250);
    }
}
