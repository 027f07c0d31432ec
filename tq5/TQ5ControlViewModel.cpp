/*
 * Presents an array of drive-line records, held elsewhere, as a flat list with one row per line.
 * Reads convert the field behind the requested role into view units; edits convert back, write
 * into the same record and signal only a real change. No values are cached, so whoever refills the
 * records from outside must have onConfigurationLoaded run afterwards, or the views keep showing
 * old values.
 */
#include "tq5/TQ5ControlViewModel.h"

#include "tq5/TQ5ViewRoles.h"

namespace {

constexpr int alignRightVCenter = Qt::AlignRight | Qt::AlignVCenter;
constexpr int secondsPerMinute = 60;

} // namespace

// Only the pointer is kept: the array needs at least lineCount elements and must outlive the
// model.
TQ5ControlViewModel::TQ5ControlViewModel(TQ5Control* controls, QObject* parent)
    : QAbstractListModel(parent)
    , mControls(controls)
    , mRoleNames(QAbstractListModel::roleNames())
{
    mRoleNames.insert(IdentifierRole, "identifier");
    mRoleNames.insert(DrivelineOffTimeRole, "drivelineOffTime");
    mRoleNames.insert(DrivelineStopTimeRole, "drivelineStopTime");
    mRoleNames.insert(AutoCloseTimeRole, "autoCloseTime");
    mRoleNames.insert(PositioningModeRole, "positioningMode");
    mRoleNames.insert(StartStopRole, "startStop");
    mRoleNames.insert(UseLK3Role, "useLK3");
    mRoleNames.insert(VentilationDisabledRole, "ventilationDisabled");
    // index() checks against rowCount(), which already answers lineCount here. That count never
    // changes, so both ends stay valid for the full-range signal after a load.
    mFirst = index(0);
    mLast = index(lineCount - 1);
}

TQ5ControlViewModel::~TQ5ControlViewModel() = default;

int TQ5ControlViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : lineCount;
}

bool TQ5ControlViewModel::validRow(const QModelIndex& index) const
{
    return index.isValid() && index.row() >= 0 && index.row() < lineCount;
}

QVariant TQ5ControlViewModel::data(const QModelIndex& index, int role) const
{
    if (!validRow(index)) {
        return QVariant();
    }
    const TQ5Control& control = mControls[index.row()];
    // Roles caught here get an empty value; without this, one that has no case below would read as
    // 0.
    if (TQ5ViewRoles::isTypedQtRole(role)) {
        return QVariant();
    }
    switch (role) {
    case Qt::TextAlignmentRole:
        return alignRightVCenter;
    case IdentifierRole:
        return int(control.identifier);
    case DrivelineOffTimeRole:
        return int(control.drivelineOffTime);
    case DrivelineStopTimeRole:
        return control.drivelineStopSeconds();
    case AutoCloseTimeRole:
        // Whole minutes only: 150 stored seconds show as 2.
        return int(control.autoCloseTime) / secondsPerMinute;
    case PositioningModeRole:
        return control.positioningMode;
    case StartStopRole:
        return control.startStop;
    case UseLK3Role:
        return control.useLK3;
    case VentilationDisabledRole:
        return control.ventilationDisabled;
    default:
        return 0;
    }
}

bool TQ5ControlViewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!validRow(index)) {
        return false;
    }
    TQ5Control& control = mControls[index.row()];
    switch (role) {
    case DrivelineOffTimeRole:
        if (QVariant(int(control.drivelineOffTime)) == value) {
            return false;
        }
        control.drivelineOffTime = static_cast<quint16>(value.toInt());
        break;
    case DrivelineStopTimeRole: {
        const auto stored = static_cast<quint16>(static_cast<quint16>(value.toInt()) * TQ5Control::hundredthsPerSecond);
        if (stored == control.drivelineStopTime) {
            return false;
        }
        control.drivelineStopTime = stored;
        break;
    }
    case AutoCloseTimeRole: {
        // Compared in stored seconds, not shown minutes: entering 2 over 150 seconds still writes
        // 120. Up to 1092 minutes (65520 seconds) fit the 16 bits.
        const auto stored = static_cast<quint16>(static_cast<quint16>(value.toInt()) * secondsPerMinute);
        if (stored == control.autoCloseTime) {
            return false;
        }
        control.autoCloseTime = stored;
        break;
    }
    case StartStopRole:
        if (QVariant(control.startStop) == value) {
            return false;
        }
        control.startStop = value.toBool();
        break;
    case VentilationDisabledRole:
        if (QVariant(control.ventilationDisabled) == value) {
            return false;
        }
        control.ventilationDisabled = value.toBool();
        break;
    // Identifier, positioning mode and LK3 are read-only here; TQ5CoreViewModel sets the last two
    // for all lines at once.
    default:
        return false;
    }
    emit dataChanged(index, index, { role });
    return true;
}

QHash<int, QByteArray> TQ5ControlViewModel::roleNames() const
{
    return mRoleNames;
}

void TQ5ControlViewModel::onConfigurationLoaded()
{
    emit loaded();
    // The empty role list tells views that every role may have changed.
    emit dataChanged(mFirst, mLast, {});
}
