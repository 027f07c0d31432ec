// Pictures of the group, matrix, data-point and automation views.
#include "artwork_common.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

void arrow(QPainter& p, const QColor& colour, bool up)
{
    p.setPen(stroke(colour, 6));
    // The down arrow is the up arrow mirrored about y = 32: tip 12 becomes 52, head base 34
    // becomes 30 and shaft end 54 becomes 10. Change both values of a pair together.
    const double tip = up ? 12 : 52;
    const double base = up ? 34 : 30;
    p.drawLine(QPointF(32, tip), QPointF(32, up ? 54 : 10));
    p.drawLine(QPointF(16, base), QPointF(32, tip));
    p.drawLine(QPointF(48, base), QPointF(32, tip));
}

// A window sash, open (tilted out) or shut.
void windowSash(QPainter& p, const QColor& colour, bool open)
{
    p.setPen(stroke(colour, 4));
    // Without a fill the background shows through, which lets the same sash sit on a coloured
    // tile.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(10, 8, 32, 48));
    if (open) {
        QPainterPath sash;
        // Runs from the lower left corner of the frame around to the upper left one. The path is
        // left open because the frame's left edge already closes the shape.
        sash.moveTo(10, 56);
        sash.lineTo(56, 44);
        sash.lineTo(56, 20);
        sash.lineTo(10, 8);
        p.drawPath(sash);
    } else {
        // The shut sash is a cross through the middle of the frame, x = 26 and y = 32.
        p.drawLine(QPointF(26, 8), QPointF(26, 56));
        p.drawLine(QPointF(10, 32), QPointF(42, 32));
    }
}

void clock(QPainter& p, const QColor& colour)
{
    p.setPen(stroke(colour, 5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(32, 32), 24, 24);
    p.drawLine(QPointF(32, 32), QPointF(32, 16));
    p.drawLine(QPointF(32, 32), QPointF(44, 38));
}

} // namespace

void editingViewsArtwork()
{
    const QColor red("#D0021B");
    // These two shades are local to the pictures below. The matrix columns take weatherColour and
    // notificationColour instead, so a change here does not reach them.
    const QColor weather("#5B8DB8");
    const QColor notification("#E8A33D");
    // The folder prefixes end in a slash, since file names are simply appended to them.
    const QString group = QStringLiteral("Images/icons/group/");

    // Feature icons of a group row.
    save(icon([&](QPainter& p) { windowSash(p, primary, true); }), group + "feature/open.png");
    save(icon([&](QPainter& p) { windowSash(p, primary, false); }), group + "feature/close.png");
    save(icon([&](QPainter& p) { windowSash(p, red, false); }), group + "feature/close_red.png");
    save(icon([&](QPainter& p) {
        p.setPen(stroke(primary, 5));
        p.setBrush(Qt::NoBrush);
        // Starts at 60 degrees and runs 300 degrees counter-clockwise, back round to 0. The gap is
        // at the upper right, where the two lines below form the arrow head.
        p.drawArc(QRectF(10, 10, 44, 44), 60 * 16, 300 * 16);
        p.drawLine(QPointF(46, 6), QPointF(46, 20));
        p.drawLine(QPointF(46, 20), QPointF(32, 20));
    }),
        group + "feature/reset.png");
    save(icon([&](QPainter& p) { clock(p, primary); }), group + "feature/delay.png");
    save(icon([&](QPainter& p) { arrow(p, primary, true); }), group + "feature/up.png");
    save(icon([&](QPainter& p) { arrow(p, primary, false); }), group + "feature/down.png");

    // The kinds of groups, for the options pop-ups.
    const QVector<QPair<QString, QColor>> kinds { { "shev", shev }, { "vent", vent }, { "weather", weather },
        { "notification", notification }, { "knx", primary } };
    // The list is walked twice, here for the tiles and further down for the letter badges, so a
    // new entry produces a picture in both folders.
    for (const auto& kind : kinds) {
        // Capturing the loop variable by reference is fine because icon() runs the callback before
        // it returns.
        save(icon([&](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(kind.second);
            p.drawRoundedRect(QRectF(4, 4, 56, 56), 12, 12);
            windowSash(p, Qt::white, true);
        }),
            group + "type/" + kind.first + ".png");
    }

    // Buttons of a group row.
    const QString button = QStringLiteral("Images/icons/button/");
    // The same drawings as the feature arrows, saved again under the button folder so that each
    // place has its own file.
    save(icon([&](QPainter& p) { arrow(p, primary, true); }), button + "up.png");
    save(icon([&](QPainter& p) { arrow(p, primary, false); }), button + "down.png");
    // The bin is built around x = 32: lid, handle, body and two ribs, each mirrored left to right.
    save(icon([&](QPainter& p) {
        p.setPen(stroke(red, 5));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(12, 16), QPointF(52, 16));
        p.drawLine(QPointF(26, 16), QPointF(26, 9));
        p.drawLine(QPointF(26, 9), QPointF(38, 9));
        p.drawLine(QPointF(38, 9), QPointF(38, 16));
        p.drawRoundedRect(QRectF(17, 16, 30, 40), 3, 3);
        p.drawLine(QPointF(27, 25), QPointF(27, 48));
        p.drawLine(QPointF(37, 25), QPointF(37, 48));
    }),
        button + "delete.png");
    save(icon([&](QPainter& p) {
        p.setPen(stroke(primary, 7));
        p.drawLine(QPointF(32, 12), QPointF(32, 52));
        p.drawLine(QPointF(12, 32), QPointF(52, 32));
    }),
        button + "add.png");

    // Automation rules: the rule itself and its three commands.
    const QString automation = QStringLiteral("Images/icons/group/automation/");
    save(icon([&](QPainter& p) {
        clock(p, vent);
        p.setPen(stroke(vent, 4));
        // Starts about 25.5 from the clock's centre, where the 5 wide rim of radius 24 still
        // reaches, so the line joins on without a gap.
        p.drawLine(QPointF(50, 50), QPointF(60, 60));
    }),
        automation + "automation.png");
    save(icon([&](QPainter& p) { windowSash(p, vent, true); }), automation + "open.png");
    save(icon([&](QPainter& p) { windowSash(p, vent, false); }), automation + "close.png");
    // Drawn by hand instead of with padlock(), whose lock sits left of centre to make room for a
    // number. This one is centred on x = 32 and has none.
    save(icon([&](QPainter& p) {
        p.setPen(stroke(vent));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(20, 6, 24, 26), 0, 180 * 16);
        p.drawLine(QPointF(20, 19), QPointF(20, 28));
        p.drawLine(QPointF(44, 19), QPointF(44, 28));
        p.drawRoundedRect(QRectF(12, 28, 40, 30), 4, 4);
    }),
        automation + "block.png");

    // Data points: detectors on the bus and the uses of a KNX data point.
    const QString dataPoint = QStringLiteral("Images/icons/datapoint/");
    save(icon([&](QPainter& p) {
        p.setPen(stroke(shev, 4));
        p.setBrush(QColor("#FCE4EF"));
        p.drawRect(QRectF(10, 10, 44, 44));
        // Turns the pale fill off again, so the circle shows only its outline over the box.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(32, 32), 10, 10);
        p.drawLine(QPointF(14, 50), QPointF(50, 14));
    }),
        dataPoint + "breakglass.png");
    // The 48 x 32 rectangle flattens the outer ring into an ellipse, while the inner circle stays
    // round because its size is fixed.
    save(icon([&](QPainter& p) { detector(p, shev, QRectF(8, 16, 48, 32)); }), dataPoint + "smokedetector.png");
    save(icon([&](QPainter& p) {
        p.setPen(stroke(vent, 4));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(14, 6, 36, 52), 5, 5);
        // arrow() replaces the pen but not the brush, so the frame has to be drawn before it with
        // its own thinner pen.
        arrow(p, vent, true);
    }),
        dataPoint + "ventswitch.png");
    for (const auto& kind : kinds) {
        // The KNX entry has a tile above but gets no letter badge.
        if (kind.first == QLatin1String("knx")) {
            continue;
        }
        save(icon([&](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(kind.second);
            p.drawEllipse(QPointF(32, 32), 28, 28);
            // The letter is the first one of the key, so shev gives S and weather gives W. The
            // four badges differ only as long as their keys start with different letters.
            label(p, kind.first.left(1).toUpper(), Qt::white, QRectF(4, 4, 56, 56), 30);
        }),
            dataPoint + "use_" + kind.first + ".png");
    }

    // The tutorial beside the matrix: priorities, fixed priorities of the kinds, usage badges, messages.
    const QString tutorial = group + "tutorial/";
    // icon() is fixed at 64 x 64, so the tutorial pictures are painted straight onto a larger
    // canvas. The inner block destroys the painter, and so finishes the painting, before the image
    // is saved.
    QImage priority = canvas(240, 160);
    {
        QPainter p(&priority);
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 3; ++i) {
            // Has to be set in every pass, because label() leaves its own text pen behind.
            p.setPen(stroke(i == 0 ? shev : secondary, 3));
            p.setBrush(lightGrey);
            // The rows start at y 16, 62 and 108, a pitch of 46 with a height of 36, which leaves
            // gaps of 10.
            p.drawRoundedRect(QRectF(20, 16 + i * 46, 150, 36), 8, 8);
            label(p, QString::number(i + 1), darkGrey, QRectF(30, 16 + i * 46, 30, 36), 20);
        }
        p.setPen(stroke(primary, 6));
        // An arrow from the bottom row to the top one, beside the rows, which end at x = 170.
        p.drawLine(QPointF(205, 130), QPointF(205, 30));
        p.drawLine(QPointF(190, 48), QPointF(205, 30));
        p.drawLine(QPointF(220, 48), QPointF(205, 30));
    }
    save(priority, tutorial + "set_priority.png");
    QImage fixed = canvas(240, 160);
    {
        QPainter p(&fixed);
        p.setRenderHint(QPainter::Antialiasing);
        // Listed from top to bottom as drawn; the position in this list alone decides the row.
        const QVector<QColor> order { shev, weather, notification, vent };
        for (int i = 0; i < order.size(); ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(order.at(i));
            // Each bar starts 10 further right and is 20 narrower than the one above, so the
            // widths 200, 180, 160 and 140 all stay centred on x = 120.
            p.drawRoundedRect(QRectF(20 + i * 10, 14 + i * 34, 200 - i * 20, 28), 8, 8);
        }
    }
    save(fixed, tutorial + "fixed_priorities.png");
    QImage badges = canvas(240, 160);
    {
        QPainter p(&badges);
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 3; ++i) {
            p.setPen(stroke(primary, 3));
            p.setBrush(Qt::white);
            p.drawRoundedRect(QRectF(30 + i * 66, 60, 40, 40), 5, 5);
            p.setPen(Qt::NoPen);
            p.setBrush(i == 2 ? shev : primary);
            // Centred on the upper right corner of the box, 70 for the first and 136 for the
            // second. The label's rectangle below is the square around this circle, so the 66
            // pitch must match in all three shapes.
            p.drawEllipse(QPointF(70 + i * 66, 60), 14, 14);
            label(p, QString::number(i + 1), Qt::white, QRectF(56 + i * 66, 46, 28, 28), 16);
        }
    }
    save(badges, tutorial + "badges.png");
    QImage messages = canvas(240, 160);
    {
        QPainter p(&messages);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(stroke(primary, 3));
        p.setBrush(lightGrey);
        p.drawRoundedRect(QRectF(20, 20, 200, 120), 10, 10);
        for (int i = 0; i < 3; ++i) {
            // The first line is set apart by colour and by length, ending at x = 200 where the
            // others stop at 160.
            p.setPen(stroke(i == 0 ? shev : darkGrey, 4));
            p.drawLine(QPointF(40, 50 + i * 30), QPointF(i == 0 ? 200 : 160, 50 + i * 30));
        }
    }
    save(messages, tutorial + "messages.png");
}
