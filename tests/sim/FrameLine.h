#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QString>
#include <QtMath>

// Whether a picture of the window shows the right-hand frame line of a framed item (a Rectangle, or an item with the
// same "color" and "border" properties) at the scene height y: the pixel column just inside its right edge must be
// nearer the line's colour than the item's fill. The software renderer leaves out a line that ends inside a pixel.
// Returns what was seen where the line is missing, an empty text where it shows.
inline QString missingRightFrameLine(const QImage& shot, const QQuickItem* item, qreal y)
{
    const QRectF frame = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QColor line = item->property("border").value<QObject*>()->property("color").value<QColor>();
    const QColor fill = item->property("color").value<QColor>();
    const QColor pixel = shot.pixelColor(qCeil(frame.right()) - 1, qRound(y));
    const auto distance = [](const QColor& a, const QColor& b) {
        return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
    };
    if (distance(pixel, line) < distance(pixel, fill)) {
        return QString();
    }
    return QStringLiteral("right edge %1: pixel %2, line %3, fill %4")
        .arg(frame.right())
        .arg(pixel.name(), line.name(), fill.name());
}
