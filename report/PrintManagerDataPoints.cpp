// The bus-detector and KNX data-point pages of a control unit.
#include "base/ReportTextDictionary.h"
#include "managers/ModuleManager.h"
#include "model/modules/SensorActuatorCommon.h"
#include "report/PrintManager.h"

#include <QMetaEnum>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Numbers are written in decimal in their stored order, so 5 and 12 become "5, 12". An empty list
// gives an empty string, and drawWrappedAddresses then leaves its line position unchanged.
QString joined(const QVector<uint>& addresses)
{
    QStringList texts;
    for (uint address : addresses) {
        texts << QString::number(address);
    }
    return texts.join(QStringLiteral(", "));
}

} // namespace

// Splits the containers by protocol, so bus-detector pages come before KNX pages whatever the
// input order; within a protocol the order is kept. A container with another protocol is not
// printed, and a protocol without containers starts no page.
void PrintManager::writeDataPoints(
    QVector<QSharedPointer<DataPointContainerModel>> containers, QPainter* painter, QPdfWriter* writer, int& page)
{
    QVector<QSharedPointer<DataPointContainerModel>> bus;
    QVector<QSharedPointer<DataPointContainerModel>> knx;
    for (const auto& container : containers) {
        // Both section writers dereference their containers unchecked and rely on null entries
        // being dropped here.
        if (!container) {
            continue;
        }
        if (container->getProtocol() == DataPointContainerModel::BUS_DETECTOR) {
            bus << container;
        } else if (container->getProtocol() == DataPointContainerModel::BUS_KNX) {
            knx << container;
        }
    }
    if (!bus.isEmpty()) {
        writeBusBguDataPoints(bus, painter, writer, page);
    }
    if (!knx.isEmpty()) {
        writeKnxDataPoints(knx, painter, writer, page);
    }
}

// Expects y on the base line of the last line used and leaves it on the base line of the
// description's last line. An empty description moves nothing, so callers add their own spacing
// afterwards.
void PrintManager::writeDataPointDescription(const QSharedPointer<DataPointContainerModel>& container, int& y,
    QPainter* painter, QPdfWriter* writer, int& page, const QString& title)
{
    if (container->getDescription().isEmpty()) {
        return;
    }
    advanceLine(y, painter, writer, page, title, valueFont(), 250);
    // drawAt draws nothing while pages are only being counted, but the line advances around it
    // still run, so both passes move y alike.
    drawAt(painter, leftX, y, text("description"));
    advanceLine(y, painter, writer, page, title, valueFont(), 250);
    // The description advances the line by its wrapped height, so the next container starts below it.
    int top = y - painter->fontMetrics().ascent();
    drawWrappedText(container->getDescription(), leftX, top, painter, writer, page, title);
    // Turns the top edge below the text back into a base line, the position advanceLine and drawAt
    // work with. After a page break, top already refers to the new page.
    y = top + painter->fontMetrics().ascent() - painter->fontMetrics().height();
}

void PrintManager::writeBusBguDataPoints(
    QVector<QSharedPointer<DataPointContainerModel>> containers, QPainter* painter, QPdfWriter* writer, int& page)
{
    const QString title = project + QStringLiteral(" - ") + text("datapoints") + text("busbgu");
    startPage(writer, page, title, painter);
    painter->setFont(valueFont());
    int y = topY;
    const QMetaEnum modes = QMetaEnum::fromType<DataPointContainerModel::Type>();
    for (const auto& container : containers) {
        // The heading stands with the container's first two lines.
        keepRoomBelow(2 * 250, y, painter, writer, page, title);
        drawHeading(container->getName(), painter, y);
        advanceLine(y, painter, writer, page, title, valueFont(), 250);
        // The enumerator's name serves as the key for text(), so renaming an enumerator changes
        // which text is looked up. For a mode without an enumerator valueToKey returns null, and
        // the key is empty.
        drawLabelValue(painter, y, text("type"), leftX,
            text(QString::fromLatin1(modes.valueToKey(container->getMode()))), leftX + columnStep * 5, textWidth);
        advanceLine(y, painter, writer, page, title, valueFont(), 250);
        // Two label and value pairs share this line. With leftX 15 and columnStep 400, the first
        // value starts at 2015 and must end before 2815, where the second label starts; its value
        // starts at 4815.
        drawLabelValue(painter, y, text("shevGroup"), leftX, container->isShev() ? checkedText : uncheckedText,
            leftX + columnStep * 5, leftX + columnStep * 7);
        drawLabelValue(painter, y, text("ventGroup"), leftX + columnStep * 7,
            container->isVent() ? checkedText : uncheckedText, leftX + columnStep * 12, textWidth);
        advanceLine(y, painter, writer, page, title, valueFont(), 250);
        drawAt(painter, leftX, y, text("addresses"));
        drawWrappedAddresses(joined(container->getAddresses()), y, painter, writer, page, title);
        // This step comes on top of the one writeDataPointDescription makes itself, so a
        // description label stands 500 below the last address line. Without a description, this
        // step and the closing 500 put the next heading 750 below it, unless a page ends between.
        advanceLine(y, painter, writer, page, title, valueFont(), 250);
        writeDataPointDescription(container, y, painter, writer, page, title);
        advanceLine(y, painter, writer, page, title, valueFont(), 500);
    }
}

void PrintManager::writeKnxDataPoints(
    QVector<QSharedPointer<DataPointContainerModel>> containers, QPainter* painter, QPdfWriter* writer, int& page)
{
    const QString title = project + QStringLiteral(" - ") + text("datapoints") + text("busknx");
    startPage(writer, page, title, painter);
    painter->setFont(valueFont());
    int y = topY;
    ModuleManager* manager = ModuleManager::instance();
    for (const auto& container : containers) {
        // A missing manager and an unknown module both end as a null pointer, which the heading
        // handles below.
        const auto module = manager ? manager->getModule(container->getCanId(), container->getModuleId())
                                    : QSharedPointer<StandardModuleModel>();
        // Without its module in the registry the heading keeps the module id and the container's name.
        const QString shownName = module ? moduleName(*module) : QString();
        keepRoomBelow(2 * 250, y, painter, writer, page, title);
        // No separator is added between module name and id: a name "X", id 7 and container "Hall"
        // give "X7 Hall", and without the module "7 Hall".
        drawHeading(shownName + QString::number(SensorActuatorCommon::signedByte(container->getModuleId()))
                + QLatin1Char(' ') + container->getName(),
            painter, y);
        advanceLine(y, painter, writer, page, title, valueFont(), 250);
        drawLabelValue(painter, y, text("shevGroup"), leftX, container->isShev() ? checkedText : uncheckedText,
            leftX + columnStep * 5, leftX + columnStep * 7);
        drawLabelValue(painter, y, text("weatherGroup"), leftX + columnStep * 7,
            container->isWeather() ? checkedText : uncheckedText, leftX + columnStep * 12, textWidth);
        advanceLine(y, painter, writer, page, title, valueFont(), 250);
        drawLabelValue(painter, y, text("ventGroup"), leftX, container->isVent() ? checkedText : uncheckedText,
            leftX + columnStep * 5, leftX + columnStep * 7);
        drawLabelValue(painter, y, text("notifyGroup"), leftX + columnStep * 7,
            container->isNotification() ? checkedText : uncheckedText, leftX + columnStep * 12, textWidth);
        advanceLine(y, painter, writer, page, title, valueFont(), 250);
        drawAt(painter, leftX, y, text("inAddresses"));
        drawWrappedAddresses(joined(container->getAddresses()), y, painter, writer, page, title);
        // y now stands on the last line of the input addresses, so a list that wraps pushes the
        // output addresses down instead of running into them.
        advanceLine(y, painter, writer, page, title, valueFont(), 250);
        drawAt(painter, leftX, y, text("outAddresses"));
        drawWrappedAddresses(joined(container->getOutputAddresses()), y, painter, writer, page, title);
        advanceLine(y, painter, writer, page, title, valueFont(), 250);
        writeDataPointDescription(container, y, painter, writer, page, title);
        advanceLine(y, painter, writer, page, title, valueFont(), 500);
    }
}

void PrintManager::drawWrappedAddresses(
    const QString& addresses, int& y, QPainter* painter, QPdfWriter* writer, int& page, const QString& title)
{
    // A long address list wraps in its column; y ends on the base line of its last line.
    const int x = leftX + columnStep * 5;
    // drawWrappedText takes the top edge of a line while y is a base line, hence the ascent. The
    // metrics come from the painter's current font, so the value font must be set by now.
    int top = y - painter->fontMetrics().ascent();
    drawWrappedText(addresses, x, top, painter, writer, page, title);
    // An empty list keeps y on the label's base line. Subtracting a line height when no line was
    // laid out would move y up, and the following rows would overlap the label.
    if (!addresses.isEmpty()) {
        // With ascent 150, height and line step 200 and y at 1000, two lines take top from 850 to
        // 1250, and y becomes 1200, the second line's base line.
        y = top + painter->fontMetrics().ascent() - painter->fontMetrics().height();
    }
}
