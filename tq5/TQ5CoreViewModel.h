#pragma once

#include "tq5/TQ5Configuration.h"

#include <QObject>

// The device-wide options for the views: intelligent mode (every drive line positioned), LON and KNX.
class TQ5CoreViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool intelligentMode READ intelligentMode WRITE setIntelligentMode NOTIFY intelligentModeChanged)
    Q_PROPERTY(bool lonMode READ lonMode WRITE setLonMode NOTIFY lonModeChanged)
    Q_PROPERTY(bool knxMode READ knxMode WRITE setKnxMode NOTIFY knxModeChanged)

public:
    static constexpr int lonBit = 0;
    static constexpr int knxBit = 4;

    TQ5CoreViewModel(TQ5Configuration* configuration, QObject* parent = nullptr);

    bool intelligentMode();
    void setIntelligentMode(bool value);
    bool lonMode() const;
    void setLonMode(bool value);
    bool knxMode() const;
    void setKnxMode(bool value);

signals:
    void loaded();
    void intelligentModeChanged();
    void lonModeChanged();
    void knxModeChanged();

public slots:
    void onConfigurationLoaded();

private:
    bool allPositioned() const;
    bool coreBit(int bit) const;
    // Sets the bit (growing the array where needed); LK3 is switched on for every line with either bus.
    bool setCoreBit(int bit, bool value);

    TQ5Configuration* mConfiguration;
    bool mIntelligentMode;
};
