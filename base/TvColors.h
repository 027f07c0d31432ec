/*
 * Hands fixed colour texts to QML through read-only properties, each backed by a getter that
 * returns a literal. The object keeps no colour state and declares no change signal, so the
 * getters can be called in any order. CONSTANT tells QML that a value needs no watching, so a
 * getter must return the same text for the object's whole life. A new colour needs both a getter
 * and a Q_PROPERTY line, since a plain getter is not visible to QML.
 */
#pragma once

#include <QObject>
#include <QString>

// The colours of the user interface, published to QML as "globalColors". Fixed texts, never changed.
class TvColors : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString PRIMARY READ getPrimary CONSTANT)
    Q_PROPERTY(QString SECONDARY READ getSecondary CONSTANT)
    Q_PROPERTY(QString PRIMARY_SHEV_COLOR READ getPrimaryShevColor CONSTANT)
    Q_PROPERTY(QString SECONDARY_SHEV_COLOR READ getSecondaryShevColor CONSTANT)
    Q_PROPERTY(QString PRIMARY_VENT_COLOR READ getPrimaryVentColor CONSTANT)
    Q_PROPERTY(QString SECONDARY_VENT_COLOR READ getSecondaryVentColor CONSTANT)
    Q_PROPERTY(QString PRIMARY_NOTIFICATION_COLOR READ getPrimaryNotificationColor CONSTANT)
    Q_PROPERTY(QString SECONDARY_NOTIFICATION_COLOR READ getSecondaryNotificationColor CONSTANT)
    Q_PROPERTY(QString TRANSPARENT READ getTransparent CONSTANT)
    Q_PROPERTY(QString LIGHTGREY READ getLightgrey CONSTANT)
    Q_PROPERTY(QString DARKGREY READ getDarkgrey CONSTANT)
    Q_PROPERTY(QString SIDEBAR_COLOR READ getSidebarColor CONSTANT)
    Q_PROPERTY(QString CONTENT_BACKGROUND_COLOR READ getContentBackgroundColor CONSTANT)
    Q_PROPERTY(QString PARTING_LINE_COLOR READ getPartingLineColor CONSTANT)
    Q_PROPERTY(QString BUTTON_COLOR READ getButtonColor CONSTANT)
    Q_PROPERTY(QString BUTTON_TEXT_COLOR READ getButtonTextColor CONSTANT)
    Q_PROPERTY(QString TITLE_COLOR READ getTitleColor CONSTANT)
    Q_PROPERTY(QString DISABLED_COLOR READ getDisabledColor CONSTANT)
    Q_PROPERTY(QString FOLDINGBOX_BORDER READ getFoldingboxBorder CONSTANT)
    Q_PROPERTY(QString BGU_ORANGE READ getBguOrange CONSTANT)
    Q_PROPERTY(QString SELECTED_TEXT_COLOR READ getSelectedTextColor CONSTANT)
    Q_PROPERTY(QString DESELECTED_TEXT_COLOR READ getDeselectedTextColor CONSTANT)

public:
    explicit TvColors(QObject* parent = nullptr);

    // QStringLiteral lays the text out at compile time, so reading the property allocates no
    // string data.
    QString getPrimary() const { return QStringLiteral("#0769B3"); }
    QString getSecondary() const { return QStringLiteral("#9DC4E1"); }
    QString getPrimaryShevColor() const { return QStringLiteral("#D6036E"); }
    QString getSecondaryShevColor() const { return QStringLiteral("#EE9CC6"); }
    QString getPrimaryVentColor() const { return QStringLiteral("#009D94"); }
    QString getSecondaryVentColor() const { return QStringLiteral("#9BD8D5"); }
    QString getPrimaryNotificationColor() const { return QStringLiteral("#C7D42D"); }
    QString getSecondaryNotificationColor() const { return QStringLiteral("#E9EEAE"); }
    // A colour name instead of a hex value: QML accepts both, but code that picks digits out of
    // "#RRGGBB" cannot use this one.
    QString getTransparent() const { return QStringLiteral("transparent"); }
    QString getLightgrey() const { return QStringLiteral("#EEEEEE"); }
    QString getDarkgrey() const { return QStringLiteral("#464440"); }
    QString getSidebarColor() const { return QStringLiteral("#646363"); }
    QString getContentBackgroundColor() const { return QStringLiteral("#FFFFFF"); }
    // Equal to getSidebarColor() but a literal of its own, so a change to one must be repeated in
    // the other to keep them alike.
    QString getPartingLineColor() const { return QStringLiteral("#646363"); }
    // Repeats the text of getPrimary(); a new primary colour does not reach the buttons by itself.
    QString getButtonColor() const { return QStringLiteral("#0769B3"); }
    QString getButtonTextColor() const { return QStringLiteral("#FFFFFF"); }
    QString getTitleColor() const { return QStringLiteral("#000000"); }
    QString getDisabledColor() const { return QStringLiteral("#C2C1C1"); }
    QString getFoldingboxBorder() const { return QStringLiteral("#FFFFFF"); }
    QString getBguOrange() const { return QStringLiteral("#E8731C"); }
    QString getSelectedTextColor() const { return QStringLiteral("#FFFFFF"); }
    // The same text as getSecondary(), again held separately.
    QString getDeselectedTextColor() const { return QStringLiteral("#9DC4E1"); }
};
