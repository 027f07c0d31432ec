// Draws the program's own simple artwork (splash steps, product pictures, logo, icons) into resources/Images.
// Build and run with scripts/artwork/make-artwork; the PNGs are committed, so the build does not need this.
#include "artwork_common.h"

#include <QGuiApplication>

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
    frameIcons();
    editingViewsArtwork();
    settingsIcons();
    modulePictures();
    tq5Icons();
    return 0;
}
