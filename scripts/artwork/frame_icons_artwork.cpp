#include "artwork_common.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

// The KLV5200 frame: the group-type icons of the navigation bar, the module-list icon, the control-unit box icons and
// the control panel's file, save and load icons.
void frameIcons()
{
    const QColor notificationGreen("#C7D42D");
    // SHEV: a flame.
    save(icon([&](QPainter& p) {
        p.setPen(stroke(shev, 4));
        p.setBrush(shev.lighter(160));
        QPainterPath flame;
        flame.moveTo(32, 6);
        flame.cubicTo(48, 22, 52, 34, 46, 46);
        flame.cubicTo(42, 56, 22, 56, 18, 46);
        flame.cubicTo(14, 36, 22, 28, 26, 20);
        flame.cubicTo(28, 30, 32, 32, 34, 32);
        flame.cubicTo(36, 24, 34, 14, 32, 6);
        p.drawPath(flame);
    }),
        "Images/icons/group/shev/icon.png");
    // Weather: a cloud with rain.
    save(icon([&](QPainter& p) {
        p.setPen(stroke(primary, 4));
        p.setBrush(Qt::NoBrush);
        QPainterPath cloud;
        cloud.addEllipse(QRectF(10, 18, 22, 20));
        cloud.addEllipse(QRectF(22, 10, 26, 26));
        cloud.addEllipse(QRectF(36, 20, 20, 18));
        p.drawPath(cloud.simplified());
        for (int i = 0; i < 3; ++i) {
            p.drawLine(QPointF(20 + i * 12, 44), QPointF(16 + i * 12, 56));
        }
    }),
        "Images/icons/group/weather/icon.png");
    // Ventilation: an open window sash with air.
    save(icon([&](QPainter& p) {
        drawMark(p, QRectF(8, 8, 40, 48), vent, vent.lighter(170));
        p.setPen(stroke(vent, 4));
        p.drawLine(QPointF(50, 22), QPointF(60, 22));
        p.drawLine(QPointF(52, 32), QPointF(62, 32));
        p.drawLine(QPointF(50, 42), QPointF(60, 42));
    }),
        "Images/icons/group/vent/icon.png");
    // Notification: a bell.
    save(icon([&](QPainter& p) {
        p.setPen(stroke(notificationGreen.darker(130), 4));
        p.setBrush(notificationGreen);
        QPainterPath bell;
        bell.moveTo(14, 46);
        bell.cubicTo(20, 40, 18, 14, 32, 12);
        bell.cubicTo(46, 14, 44, 40, 50, 46);
        bell.closeSubpath();
        p.drawPath(bell);
        p.drawEllipse(QPointF(32, 52), 5, 5);
    }),
        "Images/icons/group/event/icon.png");
    // KNX: the bus letters in a box.
    save(icon([&](QPainter& p) {
        p.setPen(stroke(primary, 4));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(4, 14, 56, 36), 6, 6);
        label(p, QStringLiteral("KNX"), primary, QRectF(4, 14, 56, 36), 20);
    }),
        "Images/icons/group/knx/icon.png");
    // Modules: a row of three module housings on a rail.
    save(icon([&](QPainter& p) {
        p.setPen(stroke(darkGrey, 3));
        p.drawLine(QPointF(4, 50), QPointF(60, 50));
        const QColor fronts[] = { primary, vent, shev };
        for (int i = 0; i < 3; ++i) {
            p.setBrush(fronts[i].lighter(150));
            p.drawRoundedRect(QRectF(6 + i * 18, 12, 16, 34), 3, 3);
            p.setBrush(fronts[i]);
            p.drawEllipse(QPointF(14 + i * 18, 20), 3, 3);
        }
    }),
        "Images/icons/button/modules/realistic.png");
    // Control unit: a housing with a display; the virtual one dashed.
    const auto controlUnit = [&](bool isVirtual) {
        return icon([&](QPainter& p) {
            QPen pen = stroke(primary, 4);
            if (isVirtual) {
                pen.setStyle(Qt::DashLine);
            }
            p.setPen(pen);
            p.setBrush(isVirtual ? Qt::NoBrush : QBrush(secondary));
            p.drawRoundedRect(QRectF(6, 10, 52, 44), 6, 6);
            p.setPen(stroke(primary, 3));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(14, 18, 24, 14));
            p.setBrush(primary);
            p.drawEllipse(QPointF(48, 25), 4, 4);
            p.drawLine(QPointF(14, 44), QPointF(50, 44));
        });
    };
    save(controlUnit(false), "Images/icons/foldingbox/control_unit/enabled.png");
    save(controlUnit(true), "Images/icons/foldingbox/control_unit/virtual.png");
    // The configuration file: a sheet marked Q7.
    save(fileIcon(QStringLiteral("Q7"), false), "Images/icons/file/Q7/blue.png");
    // Save to and load from the unit: the housing with an arrow in or out, white on the header bar.
    const auto transfer = [&](bool toUnit) {
        return icon([&](QPainter& p) {
            p.setPen(stroke(Qt::white, 4));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(6, 30, 52, 28), 5, 5);
            p.drawLine(QPointF(14, 44), QPointF(36, 44));
            const double tip = toUnit ? 26 : 6;
            const double tail = toUnit ? 6 : 26;
            p.drawLine(QPointF(32, tail), QPointF(32, tip));
            const double back = toUnit ? tip - 8 : tip + 8;
            p.drawLine(QPointF(24, back), QPointF(32, tip));
            p.drawLine(QPointF(40, back), QPointF(32, tip));
        });
    };
    save(transfer(true), "Images/icons/button/save/control_unit.png");
    save(transfer(false), "Images/icons/button/load/control_unit.png");
    // The SD card, white on the header bar.
    save(icon([&](QPainter& p) {
        p.setPen(stroke(Qt::white, 4));
        p.setBrush(Qt::NoBrush);
        QPainterPath card;
        card.moveTo(18, 6);
        card.lineTo(48, 6);
        card.lineTo(48, 58);
        card.lineTo(12, 58);
        card.lineTo(12, 14);
        card.closeSubpath();
        p.drawPath(card);
        for (int i = 0; i < 4; ++i) {
            p.drawLine(QPointF(22 + i * 7, 10), QPointF(22 + i * 7, 20));
        }
        label(p, QStringLiteral("SD"), Qt::white, QRectF(12, 28, 36, 24), 16);
    }),
        "Images/icons/button/sd_card.png");
}
