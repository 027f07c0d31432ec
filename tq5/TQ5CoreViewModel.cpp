/*
 * Turns device-wide switches into edits of the shared configuration. Intelligent mode has no field
 * there: it is derived from the positioning flags of all lines, while LON and KNX are single bits
 * of coreBits. Setters signal only a changed value; after a load, onConfigurationLoaded signals
 * all three so that bindings read again.
 */
#include "tq5/TQ5CoreViewModel.h"

TQ5CoreViewModel::TQ5CoreViewModel(TQ5Configuration* configuration, QObject* parent)
    : QObject(parent)
    , mConfiguration(configuration)
    , mIntelligentMode(allPositioned())
{
}

bool TQ5CoreViewModel::allPositioned() const
{
    for (const TQ5Control& control : mConfiguration->controls) {
        if (!control.positioningMode) {
            return false;
        }
    }
    return true;
}

bool TQ5CoreViewModel::intelligentMode()
{
    mIntelligentMode = allPositioned();
    return mIntelligentMode;
}

void TQ5CoreViewModel::setIntelligentMode(bool value)
{
    // Compares with the value from the last read or write, not with the lines; the getter
    // refreshes it after a load.
    if (value == mIntelligentMode) {
        return;
    }
    mIntelligentMode = value;
    for (TQ5Control& control : mConfiguration->controls) {
        control.positioningMode = value;
        control.useLK3 = value;
    }
    emit intelligentModeChanged();
}

bool TQ5CoreViewModel::coreBit(int bit) const
{
    const QBitArray& bits = mConfiguration->coreBits;
    // A bit beyond the array's end reads as off, so a short array is valid.
    return bit < bits.size() && bits.testBit(bit);
}

bool TQ5CoreViewModel::setCoreBit(int bit, bool value)
{
    if (coreBit(bit) == value) {
        return false;
    }
    QBitArray& bits = mConfiguration->coreBits;
    // Switching on bit 4 in an empty array grows it to 5 bits, the others off.
    if (bit >= bits.size()) {
        bits.resize(bit + 1);
    }
    bits.setBit(bit, value);
    for (TQ5Control& control : mConfiguration->controls) {
        control.useLK3 = true;
    }
    return true;
}

bool TQ5CoreViewModel::lonMode() const
{
    return coreBit(lonBit);
}

void TQ5CoreViewModel::setLonMode(bool value)
{
    if (setCoreBit(lonBit, value)) {
        emit lonModeChanged();
    }
}

bool TQ5CoreViewModel::knxMode() const
{
    return coreBit(knxBit);
}

void TQ5CoreViewModel::setKnxMode(bool value)
{
    if (setCoreBit(knxBit, value)) {
        emit knxModeChanged();
    }
}

void TQ5CoreViewModel::onConfigurationLoaded()
{
    emit loaded();
    emit intelligentModeChanged();
    emit lonModeChanged();
    emit knxModeChanged();
}
