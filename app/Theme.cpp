/*
 * Turns the screen's DPI into one base unit and fills four property maps with multiples of it for
 * QML. Both constructors set the DPI, units and screen size first and then call buildMaps(), which
 * copies the results into the maps. A later change of the members would therefore not reach QML. A
 * few entries are fixed numbers that do not scale.
 */
#include "app/Theme.h"

#include <QGuiApplication>
#include <QQmlPropertyMap>
#include <QScreen>

Theme::Theme(QObject* parent)
    : QObject(parent)
{
    mFull = 200;
    mHalf = 150;
    mSlow = 250;
    // The DPI comes from the primary screen, the size from the first screen in the list: with two screens
    // these can differ, which is how the layout has always been measured.
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        // Without a primary screen the header's 96 DPI stays in force.
        mDpi = primary->logicalDotsPerInch();
    }
    // At 96 DPI the unit is 96 / 2.2, about 43.6 pixels, and the small unit below about 4.36.
    mUnit = mDpi / 2.2;
    const auto screens = QGuiApplication::screens();
    if (!screens.isEmpty()) {
        // The available geometry leaves out areas such as the taskbar. With no screen both sizes
        // stay 0.
        mScreenWidth = screens.first()->availableGeometry().width();
        mScreenHeight = screens.first()->availableGeometry().height();
    }
    mSmallUnit = mUnit / 10.0;
    buildMaps();
}

// The units are worked out from the parameter, so they do not depend on the order in which the
// members are initialised. The values for "full", "half" and "slow" come from the header's
// defaults.
Theme::Theme(double dpi, int screenWidth, int screenHeight, QObject* parent)
    : QObject(parent)
    , mDpi(dpi)
    , mUnit(dpi / 2.2)
    , mSmallUnit(dpi / 2.2 / 10.0)
    , mScreenWidth(screenWidth)
    , mScreenHeight(screenHeight)
{
    buildMaps();
}

void Theme::buildMaps()
{
    // The maps are children of the theme and die with it; pointers handed out by the getters must
    // not outlive it.
    mSizes = new QQmlPropertyMap(this);
    mFonts = new QQmlPropertyMap(this);
    mMargin = new QQmlPropertyMap(this);
    mRadii = new QQmlPropertyMap(this);

    const double u = mUnit;
    const double s = mSmallUnit;

    mSizes->insert(QStringLiteral("screenHeight"), mScreenHeight);
    mSizes->insert(QStringLiteral("screenWidth"), mScreenWidth);
    mSizes->insert(QStringLiteral("sidebarNavigation"), u * 6.4);
    mSizes->insert(QStringLiteral("eventGroupWidth"), u * 6.0);
    mSizes->insert(QStringLiteral("foldingBoxWidth"), u * 6.0);
    mSizes->insert(QStringLiteral("moduleConfigurationWidth"), u * 8.0);
    mSizes->insert(QStringLiteral("clickableSize"), u);
    mSizes->insert(QStringLiteral("optionClickableSize"), u * 0.5);
    mSizes->insert(QStringLiteral("textAreaHeight"), u * 2);
    mSizes->insert(QStringLiteral("matrixWidth"), u * 20.0);
    mSizes->insert(QStringLiteral("matrixSensorsMaxWidth"), u * 12.0);
    mSizes->insert(QStringLiteral("matrixActuatorsMaxWidth"), u * 9.0);
    mSizes->insert(QStringLiteral("matrixModulesColumWidth"), u * 3.2);
    mSizes->insert(QStringLiteral("ledHeight"), u * 0.35);
    mSizes->insert(QStringLiteral("ledWidth"), u * 0.66);
    mSizes->insert(QStringLiteral("horizontalModuleLabelNormal"), u * 4.0);
    mSizes->insert(QStringLiteral("verticalModuleNormalHeight"), u * 4.0);
    mSizes->insert(QStringLiteral("verticalModuleNormalWidth"), u);
    mSizes->insert(QStringLiteral("verticalPMNormalWidth"), u * 2);
    // A fixed size, the same at every DPI.
    mSizes->insert(QStringLiteral("popupSize"), 800);
    mSizes->insert(QStringLiteral("full"), mFull);
    mSizes->insert(QStringLiteral("half"), mHalf);
    mSizes->insert(QStringLiteral("slow"), mSlow);
    mSizes->insert(QStringLiteral("reportCoverSheetWidth"), u * 12.5);
    // Equals 11.4 units, about 497 at 96 DPI.
    mSizes->insert(QStringLiteral("reportCoverSheetHeight"), s * 4.0 + u * 11.0);

    // Each size is 0.4 small units per point in its name: "eight_pt" is 8 * 0.4 = 3.2 small units,
    // about 14 at 96 DPI.
    mFonts->insert(QStringLiteral("four_pt"), s * 1.6);
    mFonts->insert(QStringLiteral("five_pt"), s * 2);
    mFonts->insert(QStringLiteral("six_pt"), s * 2.4);
    mFonts->insert(QStringLiteral("seven_pt"), s * 2.8);
    mFonts->insert(QStringLiteral("eight_pt"), s * 3.2);
    mFonts->insert(QStringLiteral("ten_pt"), s * 4.0);
    mFonts->insert(QStringLiteral("twelve_pt"), s * 4.8);

    // The names count small units, so "ten" is the whole unit.
    mMargin->insert(QStringLiteral("one"), s);
    mMargin->insert(QStringLiteral("two"), s * 2);
    mMargin->insert(QStringLiteral("three"), s * 3);
    mMargin->insert(QStringLiteral("four"), s * 4);
    mMargin->insert(QStringLiteral("five"), s * 5);
    mMargin->insert(QStringLiteral("six"), s * 6);
    mMargin->insert(QStringLiteral("seven"), s * 7);
    mMargin->insert(QStringLiteral("eight"), s * 8);
    mMargin->insert(QStringLiteral("nine"), s * 9);
    mMargin->insert(QStringLiteral("ten"), u);
    mMargin->insert(QStringLiteral("led"), u * 0.17);
    mMargin->insert(QStringLiteral("ledBig"), u * 0.8);
    mMargin->insert(QStringLiteral("ledLabel"), u * 2.04);

    // Here "ten" is one small unit, not ten as among the margins.
    mRadii->insert(QStringLiteral("ten"), s);
    mRadii->insert(QStringLiteral("module"), 25);
}
