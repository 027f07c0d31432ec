// Draws the program's own simple artwork (splash steps, product pictures, logo, icons) into resources/Images.
// Build and run with scripts/artwork/make-artwork; the PNGs are committed, so the build does not need this.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPair>
#include <QtMath>

namespace {

const QColor primary("#0769B3");
const QColor secondary("#9DC4E1");
const QColor shev("#D6036E");
const QColor vent("#009D94");
const QColor darkGrey("#464440");
const QColor lightGrey("#EEEEEE");

QString root;

QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void save(const QImage& image, const QString& relative)
{
    const QString path = root + "/" + relative;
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

QFont font(int pixelSize, bool bold = true)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

void logo()
{
    QImage image = canvas(360, 96);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawMark(p, QRectF(8, 12, 72, 72), primary, secondary);
    p.setPen(primary);
    p.setFont(font(58));
    p.drawText(QRectF(100, 0, 260, 96), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Pelto"));
    p.end();
    save(image, "Images/logo/pelto_logo.png");
}

// The report's page header stretches this picture to 1904 x 700 device units and places it at the page's right
// edge; the mark and name sit in the left part so nothing visible is cut off by the printable area.
void reportLogo()
{
    QImage image = canvas(544, 200);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawMark(p, QRectF(10, 66, 96, 96), primary, secondary);
    p.setPen(primary);
    p.setFont(font(80));
    p.drawText(QRectF(124, 56, 360, 116), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Pelto"));
    p.end();
    save(image, "Images/logo.png");
}

void splashSteps()
{
    for (int step = 1; step <= 8; ++step) {
        QImage image = canvas(560, 320);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(0, 0, 560, 320), 18, 18);
        p.setBrush(primary);
        p.drawRoundedRect(QRectF(0, 0, 560, 96), 18, 18);
        p.drawRect(QRectF(0, 60, 560, 36));
        drawMark(p, QRectF(40, 120, 110, 110), primary, secondary);
        p.setPen(Qt::white);
        p.setFont(font(40));
        p.drawText(QRectF(40, 0, 480, 96), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Pelto"));
        p.setPen(darkGrey);
        p.setFont(font(20, false));
        p.drawText(QRectF(180, 130, 360, 90), Qt::AlignLeft | Qt::TextWordWrap,
            QStringLiteral("Commissioning and configuration\nof window control units"));
        // Eight segments; the finished ones filled.
        const double segment = 480.0 / 8;
        for (int i = 0; i < 8; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(i < step ? primary : lightGrey);
            p.drawRoundedRect(QRectF(40 + i * segment + 2, 266, segment - 4, 14), 5, 5);
        }
        p.end();
        save(image, QStringLiteral("Images/splashscreens/pelto/desktop/step_%1.png").arg(step));
    }
}

void controlUnit(QPainter& p, const QRectF& r, const QColor& accent, int modules)
{
    p.setPen(QPen(darkGrey, 3));
    p.setBrush(lightGrey);
    p.drawRoundedRect(r, 10, 10);
    const double w = (r.width() - 20) / modules;
    for (int i = 0; i < modules; ++i) {
        const QRectF m(r.left() + 10 + i * w + 3, r.top() + 26, w - 6, r.height() - 40);
        p.setPen(QPen(darkGrey, 2));
        p.setBrush(i == 0 ? accent : Qt::white);
        p.drawRoundedRect(m, 4, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(i == 0 ? Qt::white : QColor("#7BC043"));
        p.drawEllipse(QPointF(m.center().x(), m.top() + 12), 4, 4);
    }
    p.setBrush(accent);
    p.drawRect(QRectF(r.left() + 10, r.top() + 8, r.width() - 20, 8));
}

void products()
{
    struct Product
    {
        const char* name;
        QColor accent;
        int modules;
        bool eye;
        bool tablet;
    };
    const Product list[]
        = { { "KLV5200_PLUS", primary, 6, false, false }, { "KLV5200_PLUS_VIEW", vent, 6, true, false },
              { "KLV5200_PLUS_VKS", shev, 4, false, true }, { "TQ5", QColor("#E8731C"), 3, false, false } };
    for (const Product& product : list) {
        QImage image = canvas(240, 160);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        controlUnit(p, QRectF(20, 20, 200, 120), product.accent, product.modules);
        if (product.eye) {
            p.setPen(QPen(darkGrey, 4));
            p.setBrush(Qt::white);
            QPainterPath eye;
            eye.moveTo(150, 122);
            eye.quadTo(185, 92, 220, 122);
            eye.quadTo(185, 152, 150, 122);
            p.drawPath(eye);
            p.setBrush(product.accent);
            p.drawEllipse(QPointF(185, 122), 9, 9);
        }
        if (product.tablet) {
            p.setPen(QPen(darkGrey, 4));
            p.setBrush(Qt::white);
            p.drawRoundedRect(QRectF(160, 86, 64, 62), 6, 6);
            p.setPen(QPen(product.accent, 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(172, 118), QPointF(186, 132));
            p.drawLine(QPointF(186, 132), QPointF(212, 102));
        }
        p.end();
        save(image, QStringLiteral("Images/products/%1.png").arg(QLatin1String(product.name)));
    }
}

QImage icon(const std::function<void(QPainter&)>& draw, const QColor& background = Qt::transparent)
{
    QImage image = canvas(64, 64);
    image.fill(background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    return image;
}

void icons()
{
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
        t.closeSubpath();
        p.drawPath(t);
        p.drawLine(QPointF(32, 24), QPointF(32, 38));
        p.drawPoint(QPointF(32, 46));
    }),
        "Images/icons/dialog/warning.png");
    save(icon([&](QPainter& p) {
        p.setPen(QPen(primary, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        QPainterPath sheet;
        sheet.moveTo(14, 6);
        sheet.lineTo(40, 6);
        sheet.lineTo(52, 18);
        sheet.lineTo(52, 58);
        sheet.lineTo(14, 58);
        sheet.closeSubpath();
        p.drawPath(sheet);
        p.drawLine(QPointF(40, 6), QPointF(40, 18));
        p.drawLine(QPointF(40, 18), QPointF(52, 18));
        p.setPen(Qt::NoPen);
        p.setBrush(primary);
        p.drawRoundedRect(QRectF(8, 28, 40, 18), 3, 3);
        p.setPen(Qt::white);
        QFont f = font(13);
        p.setFont(f);
        p.drawText(QRectF(8, 28, 40, 18), Qt::AlignCenter, QStringLiteral("PDF"));
    }),
        "Images/icons/file/PDF/blue.png");
    save(icon([&](QPainter& p) {
        p.setPen(QPen(primary, 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(18, 18), QPointF(46, 46));
        p.drawLine(QPointF(46, 18), QPointF(18, 46));
    }),
        "Images/icons/button/cancel.png");
}

// The column pictures of the event-group matrix: one small glyph per kind of sensor or actuator, drawn in the colour
// of the group kind, with a number where a column has siblings (lines, contacts, outputs).
const QColor weatherColour = primary;
const QColor notificationColour = darkGrey;

QPen stroke(const QColor& colour, double width = 5)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void number(QPainter& p, int n, const QColor& colour, const QRectF& where = QRectF(38, 36, 24, 26))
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
        p.drawRect(QRectF(x - 5, 34, 10, 8));
    }
}

void padlock(QPainter& p, const QColor& colour, int n)
{
    p.setPen(stroke(colour));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(12, 6, 22, 24), 0, 180 * 16);
    p.drawLine(QPointF(12, 18), QPointF(12, 26));
    p.drawLine(QPointF(34, 18), QPointF(34, 26));
    p.drawRoundedRect(QRectF(6, 26, 34, 28), 4, 4);
    number(p, n, colour);
}

void groupIcons()
{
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
            p.drawArc(QRectF(2, 2, 42, 42), 30 * 16, 60 * 16);
            number(p, n, shev);
        }),
            sensor + QStringLiteral("shev/smoke/%1.png").arg(n));
    }

    // Failure inputs, also used by notification groups.
    save(icon([&](QPainter& p) {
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
        busLine(p, notificationColour);
        failure(p, shev);
    }),
        sensor + "event/hsebus_failure.png");
    save(icon([&](QPainter& p) {
        p.setPen(stroke(notificationColour));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(6, 14, 38, 22), 3, 3);
        p.drawLine(QPointF(48, 21), QPointF(48, 29));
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
        p.drawArc(QRectF(32, 8, 24, 24), -120 * 16, 300 * 16);
    }),
        sensor + "event/maintenance.png");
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
        cloud.arcTo(QRectF(6, 18, 16, 16), 90, 180);
        cloud.lineTo(48, 34);
        cloud.arcTo(QRectF(40, 18, 16, 16), -90, 180);
        cloud.arcTo(QRectF(20, 6, 26, 24), 20, 150);
        cloud.closeSubpath();
        p.drawPath(cloud);
        for (int x : { 18, 32, 46 }) {
            p.drawLine(QPointF(x, 42), QPointF(x - 4, 54));
        }
    }),
        sensor + "weather/rain.png");
    const char* const winds[] = { "wind_low", "wind_middle", "wind_high" };
    for (int n = 1; n <= 3; ++n) {
        save(icon([&](QPainter& p) {
            p.setPen(stroke(weatherColour));
            p.setBrush(Qt::NoBrush);
            for (int i = 0; i < n; ++i) {
                const double y = 16 + i * 14;
                p.drawLine(QPointF(6, y), QPointF(44, y));
                p.drawArc(QRectF(38, y - 10, 12, 10), -90 * 16, 200 * 16);
            }
        }),
            sensor + QStringLiteral("weather/%1.png").arg(QLatin1String(winds[n - 1])));
    }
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
        p.drawLine(QPointF(24, 22), QPointF(32, 14));
        p.drawLine(QPointF(40, 22), QPointF(32, 14));
        p.drawLine(QPointF(24, 42), QPointF(32, 50));
        p.drawLine(QPointF(40, 42), QPointF(32, 50));
    }),
        sensor + "vent/switch.png");

    // Data points: bus detectors and KNX points, in the colour of the group kind.
    save(icon([&](QPainter& p) { busLine(p, shev); }), sensor + "datapoint/shev/bushse.png");
    save(icon([&](QPainter& p) { busLine(p, vent); }), sensor + "datapoint/vent/bushse.png");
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
            p.drawRect(QRectF(6, 12, 24, 36));
            p.drawLine(QPointF(6, 48), QPointF(30, 12));
            number(p, n, darkGrey);
        }),
            QStringLiteral("Images/icons/group/actuator/rm/%1.png").arg(n));
    }
}

// The headers of the unit settings boxes and their buttons, in the program's blue.
void settingsIcons()
{
    const QPen blue = stroke(primary);
    save(icon([&](QPainter& p) {
        p.setPen(blue);
        p.setBrush(Qt::NoBrush);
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
        p.drawLine(QPointF(23, 32), QPointF(23, 46));
        p.drawRoundedRect(QRectF(17, 44, 12, 10), 2, 2);
    }),
        "Images/icons/foldingbox/can.png");
    save(icon([&](QPainter& p) {
        p.setPen(blue);
        p.setBrush(Qt::NoBrush);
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
} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources");
    logo();
    reportLogo();
    splashSteps();
    products();
    icons();
    groupIcons();
    settingsIcons();
    return 0;
}
