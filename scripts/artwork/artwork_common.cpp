/*
 * Supplies the shared palette, the output folder and the painting helpers from which pictures are
 * composed. A square icon goes through icon(), which prepares a 64 x 64 image, lets a callback
 * paint on it and returns the result for save() to write below root. The helpers set the pen they
 * need and leave it set, along with any font or brush change, so code that paints after one of
 * them must choose its own. Later strokes cover earlier ones, so call order is also layer order.
 */
#include "artwork_common.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

// These constants have external linkage only because the header declares them extern; a const at
// namespace scope is otherwise private to its file.
const QColor primary("#0769B3");
const QColor secondary("#9DC4E1");
const QColor shev("#D6036E");
const QColor vent("#009D94");
const QColor darkGrey("#464440");
const QColor lightGrey("#EEEEEE");
// Must stay below primary and darkGrey, since globals in one file are initialised in the order
// they are defined.
const QColor weatherColour = primary;
const QColor notificationColour = darkGrey;

// Must be set before the first save(), which adds the separating slash itself.
QString root;

QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so the fill is required.
    image.fill(Qt::transparent);
    return image;
}

void save(const QImage& image, const QString& relative)
{
    const QString path = root + "/" + relative;
    // Creates the parent folders first, because QImage does not; for Images/logo.png that is the
    // Images folder below root.
    QDir().mkpath(QFileInfo(path).path());
    image.save(path, "PNG");
}

// A window pane with an opening sash: the program's mark.
void drawMark(QPainter& p, const QRectF& r, const QColor& frame, const QColor& glass)
{
    p.setPen(QPen(frame, r.width() * 0.07, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, r.width() * 0.08, r.width() * 0.08);
    QPainterPath sash;
    // The sash starts 16% inside the frame. Its right side moves out by 18% of the inner width,
    // reaching 0.84 + 0.18 * 0.68 = 0.96 of the frame width, so it stays within the frame.
    const QRectF in = r.adjusted(r.width() * 0.16, r.height() * 0.16, -r.width() * 0.16, -r.height() * 0.16);
    sash.moveTo(in.topLeft());
    sash.lineTo(in.topRight() + QPointF(in.width() * 0.18, in.height() * 0.12));
    sash.lineTo(in.bottomRight() + QPointF(in.width() * 0.18, -in.height() * 0.12));
    sash.lineTo(in.bottomLeft());
    sash.closeSubpath();
    p.setBrush(glass);
    p.setPen(QPen(frame, r.width() * 0.05, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(sash);
}

QFont font(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QImage icon(const std::function<void(QPainter&)>& draw, const QColor& background)
{
    QImage image = canvas(64, 64);
    image.fill(background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    // The painter has to let go of the image before it is returned.
    p.end();
    return image;
}

QPen stroke(const QColor& colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void number(QPainter& p, int n, const QColor& colour, const QRectF& where)
{
    p.setPen(colour);
    p.setFont(font(22));
    p.drawText(where, Qt::AlignCenter, QString::number(n));
}

void label(QPainter& p, const QString& text, const QColor& colour, const QRectF& where, int size)
{
    p.setPen(colour);
    p.setFont(font(size));
    p.drawText(where, Qt::AlignCenter, text);
}

// A cross in the lower right corner: the input reports a failure.
void failure(QPainter& p, const QColor& colour)
{
    p.setPen(stroke(colour, 4));
    p.drawLine(QPointF(44, 44), QPointF(58, 58));
    p.drawLine(QPointF(58, 44), QPointF(44, 58));
}

void detector(QPainter& p, const QColor& colour, const QRectF& r)
{
    p.setPen(stroke(colour));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r);
    p.drawEllipse(QRectF(r.center() - QPointF(3, 3), QSizeF(6, 6)));
}

void busLine(QPainter& p, const QColor& colour)
{
    p.setPen(stroke(colour));
    p.drawLine(QPointF(6, 20), QPointF(58, 20));
    for (int x : { 14, 32, 50 }) {
        p.drawLine(QPointF(x, 20), QPointF(x, 34));
        // Uses whatever brush is set; the boxes are plain outlines on a fresh painter.
        p.drawRect(QRectF(x - 5, 34, 10, 8));
    }
}

void padlock(QPainter& p, const QColor& colour, int n)
{
    p.setPen(stroke(colour));
    p.setBrush(Qt::NoBrush);
    // QPainter counts angles in sixteenths of a degree, so this is the upper half of the ellipse,
    // ending at y 18 where the two legs begin.
    p.drawArc(QRectF(12, 6, 22, 24), 0, 180 * 16);
    p.drawLine(QPointF(12, 18), QPointF(12, 26));
    p.drawLine(QPointF(34, 18), QPointF(34, 26));
    p.drawRoundedRect(QRectF(6, 26, 34, 28), 4, 4);
    number(p, n, colour);
}

QImage fileIcon(const QString& kind, bool drawFold)
{
    return icon([&](QPainter& p) {
        p.setPen(stroke(primary, 4));
        p.setBrush(Qt::white);
        QPainterPath sheet;
        sheet.moveTo(14, 6);
        sheet.lineTo(40, 6);
        sheet.lineTo(52, 18);
        sheet.lineTo(52, 58);
        sheet.lineTo(14, 58);
        sheet.closeSubpath();
        p.drawPath(sheet);
        // The cut corner is part of the sheet either way; these two lines only complete the folded
        // triangle.
        if (drawFold) {
            p.drawLine(QPointF(40, 6), QPointF(40, 18));
            p.drawLine(QPointF(40, 18), QPointF(52, 18));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(primary);
        // The badge starts 6 pixels left of the sheet's edge and covers its outline there, so it
        // is drawn after the sheet.
        p.drawRoundedRect(QRectF(8, 28, 40, 18), 3, 3);
        label(p, kind, Qt::white, QRectF(8, 28, 40, 18), 13);
    });
}

QImage markWithName(QSize size, const QRectF& mark, int fontSize, const QRectF& name)
{
    QImage image = canvas(size.width(), size.height());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawMark(p, mark, primary, secondary);
    p.setPen(primary);
    p.setFont(font(fontSize));
    p.drawText(name, Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Pelto"));
    p.end();
    return image;
}
