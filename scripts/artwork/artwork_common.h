// The colours and small painting helpers that every piece of the program's artwork shares.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;

extern const QColor primary;
extern const QColor secondary;
extern const QColor shev;
extern const QColor vent;
extern const QColor darkGrey;
extern const QColor lightGrey;
// The column pictures of the event-group matrix draw weather and notification inputs in these.
extern const QColor weatherColour;
extern const QColor notificationColour;

// The resource folder the pictures are saved under.
extern QString root;

QImage canvas(int w, int h);
void save(const QImage& image, const QString& relative);
// A window pane with an opening sash: the program's mark.
void drawMark(QPainter& p, const QRectF& r, const QColor& frame, const QColor& glass);
QFont font(int pixelSize, bool bold = true);
QImage icon(const std::function<void(QPainter&)>& draw, const QColor& background = Qt::transparent);
QPen stroke(const QColor& colour, double width = 5);
void number(QPainter& p, int n, const QColor& colour, const QRectF& where = QRectF(38, 36, 24, 26));
void label(QPainter& p, const QString& text, const QColor& colour, const QRectF& where, int size);
// A cross in the lower right corner: the input reports a failure.
void failure(QPainter& p, const QColor& colour);
void detector(QPainter& p, const QColor& colour, const QRectF& r);
void busLine(QPainter& p, const QColor& colour);
void padlock(QPainter& p, const QColor& colour, int n);
// A file: a sheet with a folded corner (its fold drawn when asked) and a badge naming the kind of file.
QImage fileIcon(const QString& kind, bool drawFold);
// The program's mark with its name beside it, on a picture of the given size.
QImage markWithName(QSize size, const QRectF& mark, int fontSize, const QRectF& name);

// The pieces of artwork, each drawing and saving its own pictures.
void logo();
void reportLogo();
void splashSteps();
void products();
void icons();
void groupIcons();
void frameIcons();
void editingViewsArtwork();
void settingsIcons();
void modulePictures();
void tq5Icons();
