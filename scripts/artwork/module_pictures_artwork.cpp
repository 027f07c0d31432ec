#include "artwork_common.h"

#include <QPainter>
#include <QPainterPath>

// The module pictures of the view variant's tiles: a rail-mounted housing seen from the front, with its terminal
// rows at the top and bottom edge and a light front between them, where the tile puts the module's name and LEDs.
// The wide housing of the power and extended drive modules, the control module's front with its display window, and
// the narrow housing of every other module.
namespace {

// Pictures are drawn at twice the tile's size on a common desk, so they stay sharp when the tile grows.
const int narrowWidth = 140;
const int wideWidth = 280;
const int pictureHeight = 400;
const double terminalHeight = 24;

void terminalRow(QPainter& p, const QRectF& row)
{
    p.setPen(QPen(darkGrey, 2));
    p.setBrush(QColor("#8A8884"));
    p.drawRoundedRect(row, 4, 4);
    const int screws = qMax(2, static_cast<int>(row.width() / 34));
    const double step = row.width() / screws;
    for (int i = 0; i < screws; ++i) {
        const QPointF centre(row.left() + step * (i + 0.5), row.center().y());
        p.setBrush(lightGrey);
        p.drawEllipse(centre, 8, 8);
        p.drawLine(centre + QPointF(-5, 0), centre + QPointF(5, 0));
    }
}

QImage housing(int width, const std::function<void(QPainter&, const QRectF&)>& front)
{
    QImage image = canvas(width, pictureHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(3, 3, width - 6, pictureHeight - 6);
    p.setPen(QPen(darkGrey, 4));
    p.setBrush(QColor("#DCDBD8"));
    p.drawRoundedRect(body, 12, 12);
    terminalRow(p, QRectF(body.left() + 8, body.top() + 6, body.width() - 16, terminalHeight));
    terminalRow(p, QRectF(body.left() + 8, body.bottom() - 6 - terminalHeight, body.width() - 16, terminalHeight));
    const QRectF panel(
        body.left() + 10, body.top() + terminalHeight + 16, body.width() - 20, body.height() - 2 * terminalHeight - 32);
    p.setPen(QPen(QColor("#B5B3AF"), 2));
    p.setBrush(QColor("#F7F7F5"));
    p.drawRoundedRect(panel, 8, 8);
    front(p, panel);
    return image;
}

} // namespace

void modulePictures()
{
    // Every other module: the narrow housing with a plain front and the maker's blue stripe at its foot. The
    // fronts keep their details below the LEDs, which take the upper four fifths of a drive module's front.
    save(housing(narrowWidth,
             [](QPainter& p, const QRectF& panel) {
                 p.setPen(Qt::NoPen);
                 p.setBrush(secondary);
                 p.drawRect(QRectF(panel.left() + 6, panel.bottom() - 12, panel.width() - 12, 7));
             }),
        "Images/images/modules/default.png");
    // The control module: a display window low on its front (its modules show three LEDs) and a blue stripe.
    save(housing(narrowWidth,
             [](QPainter& p, const QRectF& panel) {
                 const QRectF display(panel.left() + 12, panel.bottom() - 92, panel.width() - 24, 38);
                 p.setPen(QPen(darkGrey, 3));
                 p.setBrush(QColor("#2F4F63"));
                 p.drawRoundedRect(display, 4, 4);
                 p.setPen(QPen(secondary, 2));
                 p.drawLine(display.topLeft() + QPointF(8, 12), display.topRight() + QPointF(-20, 12));
                 p.drawLine(display.topLeft() + QPointF(8, 25), display.topRight() + QPointF(-36, 25));
                 p.setPen(Qt::NoPen);
                 p.setBrush(primary);
                 p.drawRect(QRectF(panel.left() + 6, panel.bottom() - 12, panel.width() - 12, 7));
             }),
        "Images/images/modules/control_module.png");
    // The power and extended drive modules: the wide housing, with cooling slots low on its front.
    save(housing(wideWidth,
             [](QPainter& p, const QRectF& panel) {
                 p.setPen(QPen(QColor("#9A9894"), 4, Qt::SolidLine, Qt::RoundCap));
                 // Beside the LED column, which runs down the middle.
                 for (int i = 0; i < 5; ++i) {
                     const double y = panel.bottom() - 90 + i * 14;
                     p.drawLine(QPointF(panel.center().x() + 52, y), QPointF(panel.right() - 14, y));
                 }
                 p.setPen(Qt::NoPen);
                 p.setBrush(secondary);
                 p.drawRect(QRectF(panel.left() + 6, panel.bottom() - 12, panel.width() - 12, 7));
             }),
        "Images/images/modules/wide.png");
}
