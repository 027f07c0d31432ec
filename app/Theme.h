#pragma once

#include <QObject>

class QQmlPropertyMap;

// Sizes, font sizes, margins and radii for QML, all derived from one unit taken from the screen's logical DPI.
// Built once at start-up; the four maps are published as "sizes", "fonts", "margin" and "radii".
class Theme : public QObject
{
    Q_OBJECT

public:
    // Measures the primary screen's DPI and the first screen's available size.
    explicit Theme(QObject* parent = nullptr);
    // For a known DPI and screen size, without asking the screens.
    Theme(double dpi, int screenWidth, int screenHeight, QObject* parent = nullptr);

    QQmlPropertyMap* sizes() const { return mSizes; }
    QQmlPropertyMap* fonts() const { return mFonts; }
    QQmlPropertyMap* margin() const { return mMargin; }
    QQmlPropertyMap* radii() const { return mRadii; }

    double dpi() const { return mDpi; }
    double unit() const { return mUnit; }

private:
    void buildMaps();

    double mDpi = 96.0;
    double mUnit = 0.0;
    double mSmallUnit = 0.0;
    int mScreenWidth = 0;
    int mScreenHeight = 0;
    int mFull = 200;
    int mHalf = 150;
    int mSlow = 250;
    QQmlPropertyMap* mSizes = nullptr;
    QQmlPropertyMap* mFonts = nullptr;
    QQmlPropertyMap* mMargin = nullptr;
    QQmlPropertyMap* mRadii = nullptr;
};
