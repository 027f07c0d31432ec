// The overview of the control units' modules and one page per module: common values, live data, specific values.
#include "base/ReportTextDictionary.h"
#include "managers/EventGroupManager.h"
#include "managers/ModuleManager.h"
#include "model/modules/SensorActuatorCommon.h"
#include "report/PrintManager.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>

using M = StandardModuleModel;

namespace {

// The group kinds of the overview's count lines, in their printed order, with the index of their counter.
struct GroupCount
{
    int type;
    const char* key;
};
// The index here is also the index into groupCounts, and the loops over both run to a fixed 5, so
// a further kind means changing the array, the counters and the loops together.
const GroupCount countedGroups[] = {
    { EventGroupModel::SHEV, "SHEV" },
    { EventGroupModel::VENT, "VENT" },
    { EventGroupModel::WEATHER, "WEATHER" },
    { EventGroupModel::NOTIFICATION, "NOTIFICATION" },
    { EventGroupModel::KNX, "KNX" },
};

QString signedText(char value)
{
    return QString::number(SensorActuatorCommon::signedByte(value));
}

} // namespace

// Draws on a page that is already open: the first header and footer are drawn directly, later
// pages come from newPage. y is a running line and module rows are drawn rowOffset below it, so a
// check whether a row fits has to add the offset.
void PrintManager::writeModuleConstructions(
    QList<QSharedPointer<Configuration>> configurations, QPainter* painter, QPdfWriter* writer, int& page)
{
    const QString title = project + QStringLiteral(" - ") + text("Configuration") + QLatin1Char(' ') + text("Overview");
    drawHeader(title, painter);
    drawFooter(page, painter);
    int y = topY;
    painter->setFont(valueFont());
    // Module rows stand this far below the running line.
    const int rowOffset = 600;
    auto newPage = [&]() {
        y = topY;
        startPage(writer, page, title, painter);
        painter->setFont(valueFont());
    };

    for (const auto& configuration : configurations) {
        if (y + 250 >= bottomY) {
            newPage();
        }
        const QString name = unitName(configuration->getName());
        const QString unitLine = name + QLatin1Char(' ') + signedText(configuration->getCanId());
        const int ascent = painter->fontMetrics().ascent();
        bool hasRows = false;
        for (const auto& module : configuration->getModuleModels()) {
            // Uses the same test as the row loop below; if the two differed, the room reserved for
            // the unit's first line would be wrong.
            hasRows = hasRows || (module && module->getType() != M::MM);
        }
        // The name stands on the page of its unit's first line (its first module row, or for a unit of no modules
        // its first count line), as a heading does: it begins a new page when it or that line would cross the
        // bottom.
        const int nameBottom = y - ascent + wrappedHeight(unitLine, leftX, painter);
        // With y 1000, ascent 150 and a name 200 high, nameBottom is 1050 and the first row falls
        // at 1000 + 600 = 1600. A wrapped name 1000 high ends at 1850 and pushes that row to 2100,
        // 250 below it. Without rows, 750 takes the place of 600, matching the jump before the
        // count lines.
        const int firstLine = qMax(y, nameBottom - rowOffset + 250) + (hasRows ? rowOffset : 750);
        // At the top of a page no other page would offer more room, so the name is drawn there
        // however long it is; this avoids an empty page.
        if (y != topY && (nameBottom > bottomY || firstLine >= bottomY)) {
            newPage();
        }
        // A page the last line advance ran into begins with the name.
        beginOwedPage(painter);
        // Read after the page starts above, so a later difference means the name itself ran onto
        // another page. The old y then belongs to the page left behind and must not take part in
        // the maximum.
        const int namePage = page;
        int below = y - ascent;
        drawWrappedText(unitLine, leftX, below, painter, writer, page, title);
        // A name that wraps over several lines pushes the rows down instead of under them; one longer than a page
        // leaves its rows below its last line on the page it ended on.
        y = page == namePage ? qMax(y, below - rowOffset + 250) : below - rowOffset + 250;

        for (const auto& module : configuration->getModuleModels()) {
            if (!module || module->getType() == M::MM) {
                continue;
            }
            // The row is checked where it is drawn, so none stands over the footer.
            if (y + rowOffset >= bottomY) {
                newPage();
            }
            const int row = y + rowOffset;
            drawClipped(painter, 45, row, signedText(module->getModuleId()), 45 + columnStep);
            drawClipped(
                painter, 45 + columnStep, row, ModuleManager::moduleTypeName(module->getType()), 45 + columnStep * 4);
            drawClipped(painter, 45 + columnStep * 4, row, moduleName(*module), 45 + columnStep * 16 - 50);
            drawClipped(painter, 45 + columnStep * 16, row,
                QStringLiteral("FW-V.: ") + module->getCommonValues().value(M::FIRMWARE_VERSION).toString(),
                leftX + textWidth);
            advanceLine(y, painter, writer, page, title, valueFont(), 250);
        }

        y += 750;
        if (y >= bottomY) {
            newPage();
        }
        const QString countText = text("count") + QLatin1Char(' ') + text("datapoints") + QLatin1Char(' ');
        drawLabelValue(painter, y, countText + text("busbgu") + QStringLiteral(": "), leftX,
            QString::number(configuration->getBusDetectorDataPoints().size()), leftX + columnStep * 5, textWidth);
        advanceLine(y, painter, writer, page, title, valueFont(), 250);
        drawLabelValue(painter, y, countText + text("busknx") + QStringLiteral(": "), leftX,
            QString::number(configuration->getKnxDataPoints().size()), leftX + columnStep * 5, textWidth);
        advanceLine(y, painter, writer, page, title, valueFont(), 250);
    }

    for (const auto& group : shownGroups(configurations)) {
        for (int i = 0; i < 5; ++i) {
            if (group && group->getType() == countedGroups[i].type) {
                ++groupCounts[i];
            }
        }
    }
    // The five count lines stand together: when they do not all fit below the last unit, they begin the next page.
    if (y + 4 * 250 >= bottomY) {
        newPage();
    }
    for (int i = 0; i < 5; ++i) {
        drawLabelValue(painter, y, text("count") + QLatin1Char(' ') + text(countedGroups[i].key) + QStringLiteral(": "),
            leftX, QString::number(groupCounts[i]), leftX + columnStep * 5, textWidth);
        advanceLine(y, painter, writer, page, title, valueFont(), 250);
    }
}

// Each module that is not null starts a page of its own with y back at the top. MM modules get
// their live data alone and a title ending in the module name; the others put type, id and own
// name in the title and print common values first and specific values last. The title is passed on
// so that follow-up pages can repeat it. liveData is looked up by module id without a CAN id, so
// it has to be the data of one unit.
void PrintManager::writeModules(QVector<QSharedPointer<StandardModuleModel>> modules, QPainter* painter,
    QString unitTitle, QPdfWriter* writer, QHash<char, QVariantMap> liveData, int& page)
{
    for (const auto& module : modules) {
        if (!module) {
            continue;
        }
        QString title = unitTitle + QStringLiteral(" - ");
        if (module->getType() == M::MM) {
            title += moduleName(*module);
        } else {
            title += ModuleManager::moduleTypeName(module->getType()) + QStringLiteral(" (")
                + signedText(module->getModuleId()) + QLatin1Char(')');
            if (!module->getName().isEmpty()) {
                title += QStringLiteral(" / ") + module->getName();
            }
        }
        startPage(writer, page, title, painter);
        int y = topY;
        if (module->getType() != M::MM) {
            writeCommonValues(module, painter, y, writer, page, title);
            advanceLine(y, painter, writer, page, title, valueFont(), 250);
        }
        writeLiveData(module, painter, y, writer, page, liveData, title);
        advanceLine(y, painter, writer, page, title, valueFont(), 250);
        if (module->getType() != M::MM) {
            writeSpecificValues(module, painter, y, writer, page, title);
        }
    }
}

// Two items share a line, and the break comes before the first item of a pair, so three printed
// items take two lines. printed counts after the firmware filter, so leaving out version and date
// for types without firmware opens no hole.
void PrintManager::writeCommonValues(QSharedPointer<StandardModuleModel> module, QPainter* painter, int& y,
    QPdfWriter* writer, int& page, QString pageTitle)
{
    drawHeading(text("CommonValues"), painter, y);
    painter->setFont(valueFont());
    const int type = module->getType();
    const bool hasFirmware = type == M::CM || type == M::IDM || type == M::IMK || type == M::KXM;
    const QHash<M::ConfigItems, QVariant> values = module->getCommonValues();
    int printed = 0;
    for (int item : qAsConst(commonValueItems)) {
        if ((item == M::FIRMWARE_VERSION || item == M::FIRMWARE_DATE) && !hasFirmware) {
            continue;
        }
        const int column = printed % 2;
        if (column == 0) {
            advanceLine(y, painter, writer, page, pageTitle, valueFont(), 250);
        }
        const QString value = values.value(static_cast<M::ConfigItems>(item)).toString();
        drawLabelValue(painter, y, text(enumKey(item)), leftX + 4000 * column, value,
            leftX + columnStep * (10 * column + 6), column == 0 ? leftX + 4000 : textWidth);
        ++printed;
    }
    advanceLine(y, painter, writer, page, pageTitle, valueFont(), 250);
}

// What is printed comes from liveDataSections and liveDataKeys, not from the data: a key with no
// entry in the data still gets its label, with an empty text as raw value.
void PrintManager::writeLiveData(QSharedPointer<StandardModuleModel> module, QPainter* painter, int& y,
    QPdfWriter* writer, int& page, QHash<char, QVariantMap> liveData, QString pageTitle)
{
    const int type = module->getType();
    const QVariantMap moduleData = liveData.value(module->getModuleId());
    for (const QString& section : liveDataSections.value(type)) {
        // The heading stands with its first two lines.
        keepRoomBelow(2 * 250, y, painter, writer, page, pageTitle);
        drawHeading(text(section), painter, y);
        const QVariantMap sectionData = moduleData.value(section).toMap();
        int handled = 0;
        for (const QString& key : liveDataKeys.value(type).value(section)) {
            painter->setFont(valueFont());
            const int column = handled % 2;
            if (column == 0) {
                advanceLine(y, painter, writer, page, pageTitle, valueFont(), 250);
            }
            const QString raw = sectionData.value(key).toString();
            QString value;
            // The second character from the end is overwritten with a degree sign, whatever it
            // was: "21?C" becomes "21°C". The word "missing" is exempt, as it would turn into
            // "missi°g", and texts under two characters have no such place.
            if (section == QLatin1String("sensors") && type != M::WM) {
                value = raw;
                if (value != QLatin1String("missing") && value.size() >= 2) {
                    value[value.size() - 2] = QChar(0x00B0);
                }
            } else if (key == QLatin1String("cancount")) {
                // A raw count of 1 is printed as 0; other values go through liveDataValueText.
                value = raw == QLatin1String("1") ? QStringLiteral("0") : liveDataValueText(raw, key, module);
            } else {
                value = liveDataValueText(raw, key, module);
            }
            drawLabelValue(painter, y, liveDataLabel(key, section, module), leftX + 4000 * column, value,
                leftX + columnStep * (10 * column + 6), column == 0 ? leftX + 4000 : textWidth);
            ++handled;
        }
        y += 275;
    }
    advanceLine(y, painter, writer, page, pageTitle, valueFont(), 250);
}

// Hides values that depend on another setting when that setting does not call for them. A setting
// absent from values reads as 0 or false, so a module without an operation mode counts as mode 0
// and prints the items tied to that mode.
bool PrintManager::isSpecificValuePrinted(int item, const QHash<M::ConfigItems, QVariant>& values) const
{
    auto intOf = [&values](int other) { return values.value(static_cast<M::ConfigItems>(other)).toInt(); };
    if (item == M::VENT_MODE_OPEN_BUTTON || item == M::VENT_MODE_CLOSE_BUTTON
        || (item >= M::DM_RETRIGGERING && item <= M::DM_NOTIFICATION_CONTACT_2_INVERTED)
        || item == M::DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE || item == M::DM_NOTIFICATION_CONTACT_2_BLOCKING_MODE) {
        return intOf(M::DM_OPERATION_MODE) == 0;
    }
    if (item == M::DM_DGB_DURATION) {
        return intOf(M::DM_OPERATION_MODE) == 2;
    }
    if (item == M::DM_IGNORE_LOCK_INPUT_AFTER) {
        return intOf(item) >= 1;
    }
    if (item == M::CM_MAINTENANCE_CM_FLASHING_LED) {
        return values.value(M::CM_MAINTENANCE_CM_FAILURE_FLASHING).toBool();
    }
    if (item >= M::R1_SIGNAL_BEHAVIOUR && item <= M::R6_SIGNAL_BEHAVIOUR) {
        // Maps an output's item to its setting in a parallel block: R3_SIGNAL_BEHAVIOUR lies 2
        // after R1, so R3_SWITCHING_BEHAVIOUR is read. This and the next test need the three R1 to
        // R6 blocks to be consecutive and in the same order in the enum.
        return intOf(item - M::R1_SIGNAL_BEHAVIOUR + M::R1_SWITCHING_BEHAVIOUR) != 1;
    }
    if (item >= M::R1_TIMER_DURATION && item <= M::R6_TIMER_DURATION) {
        return intOf(item - M::R1_TIMER_DURATION + M::R1_SIGNAL_BEHAVIOUR) == 3;
    }
    return true;
}

// Filters before it draws, so the columns fill without gaps and an empty result is known before
// the heading is drawn.
void PrintManager::writeSpecificValues(QSharedPointer<StandardModuleModel> module, QPainter* painter, int& y,
    QPdfWriter* writer, int& page, QString pageTitle)
{
    int type = module->getType();
    if (type == M::SM) {
        // Borrows only the item list of the other type, here and in the branch below; the values
        // are still the module's own.
        type = M::CM;
    } else if (type == M::DMX || type == M::ACVM || type == M::ACDM) {
        type = M::DM;
    }
    const QHash<M::ConfigItems, QVariant> values = module->getSpecificValues();
    QList<M::ConfigItems> items;
    for (M::ConfigItems item : specificValueItems.value(type)) {
        if (isSpecificValuePrinted(item, values)) {
            items << item;
        }
    }
    // A heading with nothing under it (a module type without specific values) is left out.
    if (items.isEmpty()) {
        return;
    }
    keepRoomBelow(2 * 250, y, painter, writer, page, pageTitle);
    drawHeading(QCoreApplication::translate("QObject", "#SpecificValues"), painter, y);
    painter->setFont(valueFont());
    int printed = 0;
    for (M::ConfigItems item : qAsConst(items)) {
        const int column = printed % 2;
        if (column == 0) {
            advanceLine(y, painter, writer, page, pageTitle, valueFont(), 250);
        }
        // The left column is 4800 wide here against 4000 for the common values; the values begin 5
        // and 17 steps from the left.
        drawLabelValue(painter, y, text(enumKey(item)), leftX + 4800 * column,
            specificValueText(values.value(item), item), leftX + columnStep * (12 * column + 5),
            column == 0 ? leftX + 4800 : textWidth);
        ++printed;
    }
}
