/*
 * Paints each icon with fixed coordinates inside a lambda, which icon() turns into a picture and
 * save() writes under its path. The blocks do not depend on one another and share only the blue
 * pen. Arc angles are given in sixteenths of a degree, counted counterclockwise from three
 * o'clock, hence the factors of 16.
 */
#include "artwork_common.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

// The headers of the unit settings boxes and their buttons, in the program's blue.
void settingsIcons()
{
    const QPen blue = stroke(primary);
    save(icon([&](QPainter& p) {
        p.setPen(blue);
        p.setBrush(Qt::NoBrush);
        // The arc is the upper half of an ellipse whose middle lies at y = 8 + 28 / 2 = 22, so its
        // ends meet the two legs, which run down to the body's top edge at y = 30.
        p.drawArc(QRectF(20, 8, 24, 28), 0, 180 * 16);
        p.drawLine(QPointF(20, 22), QPointF(20, 30));
        p.drawLine(QPointF(44, 22), QPointF(44, 30));
        p.setBrush(primary);
        p.drawRoundedRect(QRectF(12, 30, 40, 28), 4, 4);
    }),
        "Images/icons/foldingbox/lock/locked.png");
    save(icon([&](QPainter& p) {
        p.setPen(blue);
        p.setBrush(Qt::NoBrush);
        // Every square is centred on (32, 52), the middle of the dot, so the arcs stay concentric;
        // each spans 45 to 135 degrees and opens upwards.
        for (int r : { 12, 24, 36 }) {
            p.drawArc(QRectF(32 - r, 52 - r, 2 * r, 2 * r), 45 * 16, 90 * 16);
        }
        p.setBrush(primary);
        p.drawEllipse(QPointF(32, 52), 4, 4);
    }),
        "Images/icons/foldingbox/wifi.png");
    save(icon([&](QPainter& p) {
        p.setPen(blue);
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(8, 12, 48, 44), 4, 4);
        p.drawLine(QPointF(8, 24), QPointF(56, 24));
        p.drawLine(QPointF(20, 6), QPointF(20, 16));
        p.drawLine(QPointF(44, 6), QPointF(44, 16));
        p.setPen(QPen(primary, 5, Qt::SolidLine, Qt::RoundCap));
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 4; ++column) {
                // With the round cap each point becomes a dot 5 wide. The grid runs from (17, 33)
                // to (47, 49), below the header line at y = 24.
                p.drawPoint(QPointF(17 + column * 10, 33 + row * 8));
            }
        }
    }),
        "Images/icons/foldingbox/calendar.png");
    save(icon([&](QPainter& p) {
        p.setPen(blue);
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(12, 6, 40, 52), 4, 4);
        for (int y : { 20, 30, 40, 50 }) {
            p.drawLine(QPointF(20, y), QPointF(44, y));
        }
    }),
        "Images/icons/foldingbox/logs.png");
    save(icon([&](QPainter& p) {
        p.setPen(stroke(primary, 8));
        p.drawLine(QPointF(16, 48), QPointF(36, 28));
        p.setPen(blue);
        p.setBrush(Qt::NoBrush);
        // Running 300 degrees from -60 leaves the ring open between 240 and 300 degrees, at its
        // bottom.
        p.drawArc(QRectF(30, 8, 26, 26), -60 * 16, 300 * 16);
    }),
        "Images/icons/foldingbox/maintenance.png");
    save(icon([&](QPainter& p) {
        p.setPen(blue);
        p.drawLine(QPointF(6, 32), QPointF(58, 32));
        p.setBrush(primary);
        for (int x : { 14, 32, 50 }) {
            p.drawLine(QPointF(x, 32), QPointF(x, 18));
            p.drawRoundedRect(QRectF(x - 6, 10, 12, 10), 2, 2);
        }
        // The fourth node hangs below the line at x = 23, halfway between the upper nodes at 14
        // and 32.
        p.drawLine(QPointF(23, 32), QPointF(23, 46));
        p.drawRoundedRect(QRectF(17, 44, 12, 10), 2, 2);
    }),
        "Images/icons/foldingbox/can.png");
    save(icon([&](QPainter& p) {
        p.setPen(blue);
        p.setBrush(Qt::NoBrush);
        // The gap of 60 degrees faces right; the arc starts near (51, 21), where the two lines
        // form the arrowhead's corner at (50, 22).
        p.drawArc(QRectF(10, 10, 44, 44), 30 * 16, 300 * 16);
        p.drawLine(QPointF(50, 10), QPointF(50, 22));
        p.drawLine(QPointF(50, 22), QPointF(38, 22));
    }),
        "Images/icons/button/check_updates.png");
    save(icon([&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(vent);
        p.drawEllipse(QRectF(6, 6, 52, 52));
        p.setPen(stroke(Qt::white, 7));
        p.drawLine(QPointF(18, 33), QPointF(28, 43));
        p.drawLine(QPointF(28, 43), QPointF(46, 22));
    }),
        "Images/images/modules/icons/ok_on.png");
}
