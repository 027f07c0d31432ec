// The column pictures of the event-group matrix: one small glyph per kind of sensor or actuator, drawn in the colour
// of the group kind, with a number where a column has siblings (lines, contacts, outputs).
#include "artwork_common.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

// Each glyph is a callback painted by icon() and saved at once. Numbered ones stay mostly in the
// upper left, because number() writes into the rectangle from (38, 36) to (62, 62) and failure()
// puts its cross in the same corner. A glyph can therefore carry one or the other, not both.
void groupIcons()
{
    // Prefix for the input pictures only; the KNX lines and the outputs are saved under their own
    // folders at the end.
    const QString sensor = QStringLiteral("Images/icons/group/sensor/");

    // SHEV inputs.
    save(icon([&](QPainter& p) {
        p.setPen(stroke(shev));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(8, 8, 48, 48), 6, 6);
        p.setBrush(shev);
        p.drawEllipse(QPointF(32, 32), 10, 10);
    }),
        sensor + "shev/bgu.png");
    for (int n = 1; n <= 2; ++n) {
        save(icon([&](QPainter& p) {
            detector(p, shev, QRectF(6, 6, 34, 34));
            p.setPen(stroke(shev, 3));
            // Concentric with the detector ring, both centred on (23, 23), but 4 pixels further
            // out. It covers 30 to 90 degrees, the upper right part.
            p.drawArc(QRectF(2, 2, 42, 42), 30 * 16, 60 * 16);
            number(p, n, shev);
        }),
            sensor + QStringLiteral("shev/smoke/%1.png").arg(n));
    }

    // Failure inputs, also used by notification groups.
    save(icon([&](QPainter& p) {
        // The line is broken on purpose: one part ends at (28, 14) and the next begins at (34,
        // 34). The cross keeps the SHEV colour to stand out from the grey glyph.
        p.setPen(stroke(notificationColour));
        p.drawLine(QPointF(6, 24), QPointF(22, 24));
        p.drawLine(QPointF(22, 24), QPointF(28, 14));
        p.drawLine(QPointF(34, 34), QPointF(40, 24));
        p.drawLine(QPointF(40, 24), QPointF(58, 24));
        failure(p, shev);
    }),
        sensor + "event/line_failure.png");
    save(icon([&](QPainter& p) {
        p.setPen(stroke(notificationColour));
        p.drawLine(QPointF(24, 48), QPointF(24, 12));
        p.drawLine(QPointF(12, 24), QPointF(24, 12));
        p.drawLine(QPointF(36, 24), QPointF(24, 12));
        failure(p, shev);
    }),
        sensor + "event/alarm_failure.png");
    // The arrow of the previous picture turned over, y becoming 60 - y, so the two must be changed
    // together.
    save(icon([&](QPainter& p) {
        p.setPen(stroke(notificationColour));
        p.drawLine(QPointF(24, 12), QPointF(24, 48));
        p.drawLine(QPointF(12, 36), QPointF(24, 48));
        p.drawLine(QPointF(36, 36), QPointF(24, 48));
        failure(p, shev);
    }),
        sensor + "event/alarm_reset_failure.png");
    save(icon([&](QPainter& p) {
        detector(p, notificationColour, QRectF(6, 6, 34, 34));
        failure(p, shev);
    }),
        sensor + "event/smoke_detector_failure.png");
    save(icon([&](QPainter& p) {
        // busLine() leaves the painter set to its own pen, and failure() then picks a new one.
        // Drawn last, the cross lies on top of the right-hand box.
        busLine(p, notificationColour);
        failure(p, shev);
    }),
        sensor + "event/hsebus_failure.png");
    save(icon([&](QPainter& p) {
        p.setPen(stroke(notificationColour));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(6, 14, 38, 22), 3, 3);
        p.drawLine(QPointF(48, 21), QPointF(48, 29));
        // A thinner pen, so that the short stroke keeps clear of the outline of the body around
        // it.
        p.setPen(stroke(notificationColour, 3));
        p.drawLine(QPointF(12, 25), QPointF(20, 25));
        failure(p, shev);
    }),
        sensor + "event/battery_failure.png");
    save(icon([&](QPainter& p) {
        p.setPen(stroke(notificationColour, 4));
        p.setBrush(QColor("#F2C500"));
        QPainterPath bolt;
        bolt.moveTo(28, 4);
        bolt.lineTo(10, 30);
        bolt.lineTo(24, 30);
        bolt.lineTo(18, 52);
        bolt.lineTo(38, 22);
        bolt.lineTo(24, 22);
        // Draws the last edge from (24, 22) back to (28, 4); the fill would close by itself, but
        // the outline would not.
        bolt.closeSubpath();
        p.drawPath(bolt);
        failure(p, shev);
    }),
        sensor + "event/power_failure.png");
    save(icon([&](QPainter& p) {
        label(p, QStringLiteral("CAN"), notificationColour, QRectF(0, 8, 64, 28), 20);
        failure(p, shev);
    }),
        sensor + "event/can_failure.png");
    save(icon([&](QPainter& p) {
        p.setPen(stroke(notificationColour, 6));
        p.drawLine(QPointF(14, 50), QPointF(38, 26));
        p.setBrush(Qt::NoBrush);
        // Starts at -120 degrees and sweeps 300, ending at 180. The opening left between 180 and
        // 240 degrees faces the lower left, and the handle runs in through it.
        p.drawArc(QRectF(32, 8, 24, 24), -120 * 16, 300 * 16);
    }),
        sensor + "event/maintenance.png");
    // One picture per number, 1.png to 6.png, and the same number is painted into the glyph.
    for (int n = 1; n <= 6; ++n) {
        save(icon([&](QPainter& p) {
            p.setPen(stroke(notificationColour));
            p.drawLine(QPointF(8, 10), QPointF(8, 54));
            p.drawLine(QPointF(8, 32), QPointF(34, 32));
            p.drawLine(QPointF(26, 24), QPointF(34, 32));
            p.drawLine(QPointF(26, 40), QPointF(34, 32));
            number(p, n, notificationColour);
        }),
            sensor + QStringLiteral("event/stroke/%1.png").arg(n));
    }
    for (int n = 1; n <= 2; ++n) {
        save(icon([&](QPainter& p) {
            p.setPen(stroke(notificationColour));
            p.drawLine(QPointF(6, 32), QPointF(16, 32));
            // The lever rises away from the right-hand part of the line, so the contact is shown
            // open; the filled dot marks its pivot.
            p.drawLine(QPointF(16, 32), QPointF(34, 18));
            p.drawLine(QPointF(36, 32), QPointF(44, 32));
            p.setBrush(notificationColour);
            p.drawEllipse(QPointF(16, 32), 3, 3);
            number(p, n, notificationColour);
        }),
            sensor + QStringLiteral("event/notification/%1.png").arg(n));
    }

    // Weather inputs.
    save(icon([&](QPainter& p) {
        p.setPen(stroke(weatherColour));
        p.setBrush(Qt::NoBrush);
        QPainterPath cloud;
        cloud.moveTo(14, 34);
        // QPainterPath takes whole degrees, unlike drawArc() with its sixteenths, so there is no
        // factor of 16 here. arcTo() also draws a straight line from the current point to the
        // start of the arc, here from (14, 34) up to (14, 18), before sweeping round the left
        // side.
        cloud.arcTo(QRectF(6, 18, 16, 16), 90, 180);
        cloud.lineTo(48, 34);
        // Starts at the bottom of the right-hand circle, (48, 34), exactly where the base line
        // ended, so no extra line appears.
        cloud.arcTo(QRectF(40, 18, 16, 16), -90, 180);
        cloud.arcTo(QRectF(20, 6, 26, 24), 20, 150);
        cloud.closeSubpath();
        p.drawPath(cloud);
        for (int x : { 18, 32, 46 }) {
            // Each drop slants 4 pixels to the left on its way down.
            p.drawLine(QPointF(x, 42), QPointF(x - 4, 54));
        }
    }),
        sensor + "weather/rain.png");
    // The order matters: entry n - 1 is the file name for a picture with n gusts, so wind_low has
    // one line and wind_high three.
    const char* const winds[] = { "wind_low", "wind_middle", "wind_high" };
    for (int n = 1; n <= 3; ++n) {
        save(icon([&](QPainter& p) {
            p.setPen(stroke(weatherColour));
            p.setBrush(Qt::NoBrush);
            for (int i = 0; i < n; ++i) {
                const double y = 16 + i * 14;
                p.drawLine(QPointF(6, y), QPointF(44, y));
                // The arc starts at -90 degrees, the bottom of its ellipse at (44, y), which is
                // the end of the line. From there it curls 200 degrees up and back over it.
                p.drawArc(QRectF(38, y - 10, 12, 10), -90 * 16, 200 * 16);
            }
        }),
            sensor + QStringLiteral("weather/%1.png").arg(QLatin1String(winds[n - 1])));
    }
    // Each pass saves two locks with the same number, which differ only in colour and folder.
    for (int n = 1; n <= 2; ++n) {
        save(icon([&](QPainter& p) { padlock(p, weatherColour, n); }),
            sensor + QStringLiteral("weather/block/%1.png").arg(n));
        save(icon([&](QPainter& p) { padlock(p, vent, n); }), sensor + QStringLiteral("vent/block/%1.png").arg(n));
    }

    // Ventilation switch.
    save(icon([&](QPainter& p) {
        p.setPen(stroke(vent));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(16, 6, 32, 52), 6, 6);
        // Two arrow heads without shafts, tips at y 14 and 50, placed symmetrically about the
        // middle of the frame.
        p.drawLine(QPointF(24, 22), QPointF(32, 14));
        p.drawLine(QPointF(40, 22), QPointF(32, 14));
        p.drawLine(QPointF(24, 42), QPointF(32, 50));
        p.drawLine(QPointF(40, 42), QPointF(32, 50));
    }),
        sensor + "vent/switch.png");

    // Data points: bus detectors and KNX points, in the colour of the group kind.
    save(icon([&](QPainter& p) { busLine(p, shev); }), sensor + "datapoint/shev/bushse.png");
    save(icon([&](QPainter& p) { busLine(p, vent); }), sensor + "datapoint/vent/bushse.png");
    // The first value is the folder below datapoint, the second the colour. The notification
    // colour belongs to the folder named event.
    const QPair<const char*, QColor> knxKinds[]
        = { { "shev", shev }, { "vent", vent }, { "weather", weatherColour }, { "event", notificationColour } };
    for (const auto& kind : knxKinds) {
        save(icon([&](QPainter& p) {
            p.setPen(stroke(kind.second, 4));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(4, 14, 56, 36), 6, 6);
            label(p, QStringLiteral("KNX"), kind.second, QRectF(4, 14, 56, 36), 20);
        }),
            sensor + QStringLiteral("datapoint/%1/knx.png").arg(QLatin1String(kind.first)));
    }

    // KNX lines.
    for (int n = 1; n <= 6; ++n) {
        // The underline ends at x = 34, and its rounded end reaches 36, so it stops short of the
        // number's rectangle at 38.
        save(icon([&](QPainter& p) {
            label(p, QStringLiteral("KNX"), primary, QRectF(0, 4, 64, 26), 18);
            p.setPen(stroke(primary, 4));
            p.drawLine(QPointF(6, 36), QPointF(34, 36));
            number(p, n, primary);
        }),
            QStringLiteral("Images/icons/group/knx/line/%1.png").arg(n));
    }

    // Outputs: the drive line and the relay outputs.
    save(icon([&](QPainter& p) {
        // Outputs use the neutral dark grey, as they are not tied to one kind of group.
        p.setPen(stroke(darkGrey));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(6, 20, 30, 22), 4, 4);
        p.drawLine(QPointF(36, 31), QPointF(58, 31));
        p.drawLine(QPointF(50, 23), QPointF(58, 31));
        p.drawLine(QPointF(50, 39), QPointF(58, 31));
    }),
        "Images/icons/group/actuator/drive_line.png");
    for (int n = 1; n <= 6; ++n) {
        save(icon([&](QPainter& p) {
            p.setPen(stroke(darkGrey));
            p.setBrush(Qt::NoBrush);
            // The box ends at x = 30, which leaves the space to its right free for the output
            // number.
            p.drawRect(QRectF(6, 12, 24, 36));
            p.drawLine(QPointF(6, 48), QPointF(30, 12));
            number(p, n, darkGrey);
        }),
            QStringLiteral("Images/icons/group/actuator/rm/%1.png").arg(n));
    }
}
