/*
 * Draws the application's icons in code and writes them as PNG files. For nearly all of them a
 * lambda with the strokes goes to icon(), and its result goes to save() together with the target
 * path; the PDF icon comes from fileIcon() instead. The drawings are laid out around the point
 * (32, 32), and each lambda sets its own pen, so one can be changed without touching the others.
 */
#include "artwork_common.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

void icons()
{
    // Round caps extend each stroke by half the pen width, here 3, and turn a single point into a
    // round dot.
    const QPen white(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPen blue(primary, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    save(icon([&](QPainter& p) {
        p.setPen(white);
        p.drawLine(QPointF(40, 14), QPointF(22, 32));
        p.drawLine(QPointF(22, 32), QPointF(40, 50));
    }),
        "Images/icons/header/back.png");
    save(icon([&](QPainter& p) {
        p.setPen(white);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(32, 32), 11, 11);
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            // Eight rays, 45 degrees apart. The cap carries a ray inwards from radius 16 to 13,
            // and the ring of radius 11 reaches out to 14, so the two join without a gap.
            p.drawLine(QPointF(32 + 16 * qCos(a), 32 + 16 * qSin(a)), QPointF(32 + 23 * qCos(a), 32 + 23 * qSin(a)));
        }
    }),
        "Images/icons/header/settings.png");
    save(icon([&](QPainter& p) {
        p.setPen(white);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(32, 32), 24, 24);
        p.drawLine(QPointF(32, 29), QPointF(32, 45));
        p.setBrush(Qt::white);
        p.drawPoint(QPointF(32, 19));
    }),
        "Images/icons/header/about.png");
    save(icon([&](QPainter& p) {
        p.setPen(white);
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // The arc runs from 100 to 380 degrees and leaves 80 degrees open at the upper right.
        p.drawArc(QRectF(10, 10, 44, 44), 100 * 16, 280 * 16);
        p.drawLine(QPointF(32, 20), QPointF(32, 42));
        p.drawLine(QPointF(23, 34), QPointF(32, 43));
        p.drawLine(QPointF(41, 34), QPointF(32, 43));
    }),
        "Images/icons/header/update.png");
    save(icon([&](QPainter& p) {
        p.setPen(blue);
        p.drawLine(QPointF(18, 26), QPointF(32, 40));
        p.drawLine(QPointF(32, 40), QPointF(46, 26));
    }),
        "Images/icons/foldingbox/open/blue.png");
    save(icon([&](QPainter& p) {
        p.setPen(blue);
        p.drawLine(QPointF(26, 18), QPointF(40, 32));
        p.drawLine(QPointF(40, 32), QPointF(26, 46));
    }),
        "Images/icons/foldingbox/closed/blue.png");
    save(icon([&](QPainter& p) {
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            QColor c = primary;
            // Opacity climbs from 0.15 at the first spoke to 1.0 at the last; the divisor is 11
            // because i ends there. A change in the number of spokes must also change the divisor
            // and the angle step.
            c.setAlphaF(0.15 + 0.85 * i / 11.0);
            p.setPen(QPen(c, 6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(32 + 14 * qCos(a), 32 + 14 * qSin(a)), QPointF(32 + 26 * qCos(a), 32 + 26 * qSin(a)));
        }
    }),
        "Images/uielements/loading.png");
    save(icon([&](QPainter& p) {
        p.setPen(white);
        p.drawLine(QPointF(18, 38), QPointF(32, 24));
        p.drawLine(QPointF(32, 24), QPointF(46, 38));
    }),
        "Images/icons/statusbox/up.png");
    save(icon([&](QPainter& p) {
        p.setPen(white);
        p.drawLine(QPointF(18, 26), QPointF(32, 40));
        p.drawLine(QPointF(32, 40), QPointF(46, 26));
    }),
        "Images/icons/statusbox/down.png");
    save(icon([&](QPainter& p) {
        p.setPen(QPen(QColor("#E8731C"), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        QPainterPath t;
        t.moveTo(32, 8);
        t.lineTo(58, 54);
        t.lineTo(6, 54);
        // Closing the path gives the top corner a round join like the other two, instead of two
        // loose line ends.
        t.closeSubpath();
        p.drawPath(t);
        p.drawLine(QPointF(32, 24), QPointF(32, 38));
        p.drawPoint(QPointF(32, 46));
    }),
        "Images/icons/dialog/warning.png");
    save(fileIcon(QStringLiteral("PDF"), true), "Images/icons/file/PDF/blue.png");
    save(icon([&](QPainter& p) {
        // No join style is needed, since the two strokes are separate lines that cross without
        // forming a corner.
        p.setPen(QPen(primary, 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(18, 18), QPointF(46, 46));
        p.drawLine(QPointF(46, 18), QPointF(18, 46));
    }),
        "Images/icons/button/cancel.png");
}
