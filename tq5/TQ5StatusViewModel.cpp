/*
 * Splits the state array of a TQ5Status between two table models and turns its flags into text.
 * The tables hold copies made by refresh(), while the other getters read the status directly, so
 * after a change the tables lag behind until onStatusLoaded runs.
 */
#include "tq5/TQ5StatusViewModel.h"

#include "tq5/TQ5StateViewModel.h"

TQ5StatusViewModel::TQ5StatusViewModel(TQ5Status* status, QObject* parent)
    : QObject(parent)
    , mStatus(status)
    // The tables share this model's parent (this model owns them when it has none).
    , mDrivelineStates(new TQ5StateViewModel({}, parent ? parent : this, tr("#Driveline"), 1))
    , mSwitcherStates(new TQ5StateViewModel({}, parent ? parent : this, tr("#SwitchInput"), 7))
{
    // Gives the tables their 6 and 13 rows before any status has arrived.
    refresh();
}

void TQ5StatusViewModel::refresh()
{
    // Without clearing, each refresh would add another set of rows.
    mDrivelines.clear();
    for (int k = 0; k < lineCount; ++k) {
        mDrivelines.append(mStatus->states[static_cast<size_t>(k)]);
    }
    mDrivelineStates->setStates(mDrivelines);
    mSwitchers.clear();
    for (int k = 0; k < inputCount; ++k) {
        // Inputs follow the lines in the array: k = 0 reads states[6], k = 12 reads states[18].
        mSwitchers.append(mStatus->states[static_cast<size_t>(lineCount + k)]);
    }
    mSwitcherStates->setStates(mSwitchers);
}

TQ5StateViewModel* TQ5StatusViewModel::drivelineStates() const
{
    return mDrivelineStates;
}

TQ5StateViewModel* TQ5StatusViewModel::switcherStates() const
{
    return mSwitcherStates;
}

QString TQ5StatusViewModel::onOff(bool flag) const
{
    return flag ? tr("#On") : tr("#Off");
}

QString TQ5StatusViewModel::compositeError() const
{
    return onOff(mStatus->compositeError);
}

QString TQ5StatusViewModel::undervoltage() const
{
    return onOff(mStatus->undervoltage);
}

QString TQ5StatusViewModel::busError() const
{
    return onOff(mStatus->busError);
}

QString TQ5StatusViewModel::lk3Errors() const
{
    return mStatus->lk3ErrorText();
}

float TQ5StatusViewModel::voltage() const
{
    return mStatus->voltage;
}

void TQ5StatusViewModel::onStatusLoaded()
{
    // The tables must be filled before the signal, since its receivers read them at once.
    refresh();
    emit statusChanged();
}
