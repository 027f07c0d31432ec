// The logo, the report's logo, the splash steps and the product pictures.
#include "artwork_common.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

void controlUnit(QPainter& p, const QRectF& r, const QColor& accent, int modules)
{
    p.setPen(QPen(darkGrey, 3));
    p.setBrush(lightGrey);
    p.drawRoundedRect(r, 10, 10);
    // For a 200 wide unit with six modules the pitch is (200 - 20) / 6 = 30. Each housing is then
    // 24 wide, because 3 pixels are left free on both sides.
    const double w = (r.width() - 20) / modules;
    for (int i = 0; i < modules; ++i) {
        const QRectF m(r.left() + 10 + i * w + 3, r.top() + 26, w - 6, r.height() - 40);
        p.setPen(QPen(darkGrey, 2));
        // The first module stands out by swapping the scheme: accent body with a white lamp, where
        // the others are white with a green lamp.
        p.setBrush(i == 0 ? accent : Qt::white);
        p.drawRoundedRect(m, 4, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(i == 0 ? Qt::white : QColor("#7BC043"));
        p.drawEllipse(QPointF(m.center().x(), m.top() + 12), 4, 4);
    }
    // Relies on the NoPen left by the loop, so the strip has no outline. It ends 16 below the top
    // edge, 10 above the modules.
    p.setBrush(accent);
    p.drawRect(QRectF(r.left() + 10, r.top() + 8, r.width() - 20, 8));
}

} // namespace

void logo()
{
    // Mark and name rectangle share the centre line y = 48, which keeps the text level with the
    // mark.
    save(
        markWithName(QSize(360, 96), QRectF(8, 12, 72, 72), 58, QRectF(100, 0, 260, 96)), "Images/logo/pelto_logo.png");
}

// The report's page header stretches this picture to 1904 x 700 device units and places it at the page's right
// edge; the mark and name sit in the left part so nothing visible is cut off by the printable area.
void reportLogo()
{
    // 544 x 200 has the same proportions as 1904 x 700, a factor of 3.5 both ways, so the
    // stretching does not distort the mark. Keep that ratio when changing the size. Mark and name
    // are both centred on y = 114.
    save(markWithName(QSize(544, 200), QRectF(10, 66, 96, 96), 80, QRectF(124, 56, 360, 116)), "Images/logo.png");
}

void splashSteps()
{
    // The step number is 1-based and appears both in the file name and in the number of filled
    // segments.
    for (int step = 1; step <= 8; ++step) {
        QImage image = canvas(560, 320);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(0, 0, 560, 320), 18, 18);
        p.setBrush(primary);
        p.drawRoundedRect(QRectF(0, 0, 560, 96), 18, 18);
        // Squares off the band's lower corners, which the rounded rectangle above would leave
        // curved in the middle of the sheet; the upper ones keep the sheet's radius of 18.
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
            // With step 3 the segments 0, 1 and 2 are filled; with step 8 all of them are.
            p.setBrush(i < step ? primary : lightGrey);
            // The pitch is 60 and each segment is drawn 56 wide, so the first spans 42 to 98 and
            // the last ends at 518.
            p.drawRoundedRect(QRectF(40 + i * segment + 2, 266, segment - 4, 14), 5, 5);
        }
        p.end();
        save(image, QStringLiteral("Images/splashscreens/pelto/desktop/step_%1.png").arg(step));
    }
}

void products()
{
    struct Product
    {
        // Also the picture's file name, so TQ5 is saved as Images/products/TQ5.png.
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
            // A quadratic curve reaches only halfway to its control point, so the lid peaks at y =
            // 107, not 92. The eye is therefore 30 high and holds the pupil of 18.
            eye.quadTo(185, 92, 220, 122);
            eye.quadTo(185, 152, 150, 122);
            p.drawPath(eye);
            p.setBrush(product.accent);
            p.drawEllipse(QPointF(185, 122), 9, 9);
        }
        if (product.tablet) {
            p.setPen(QPen(darkGrey, 4));
            // The white fill hides the modules under the tablet, which overlaps the unit's lower
            // right corner.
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
