/*
 * Lets views read and edit 24 switch inputs directly in an array owned elsewhere. setData accepts
 * only the percentage; the drive-line bits are reached through a separate bit model per row,
 * handed out under BitsRole. After a new configuration was written into the array,
 * onConfigurationLoaded has to run so that the bit models and the views catch up.
 */
#include "tq5/TQ5SwitcherViewModel.h"

#include "tq5/TQ5ViewRoles.h"

#include "tq5/BitViewModel.h"

namespace {

constexpr quint8 percentMask = 0x7F;

} // namespace

TQ5SwitcherViewModel::TQ5SwitcherViewModel(TQ5Switcher* switchers, QObject* parent)
    : QAbstractListModel(parent)
    , mSwitchers(switchers)
    , mRoleNames(QAbstractListModel::roleNames())
{
    mRoleNames.insert(PinRole, "pin");
    mRoleNames.insert(BitsRole, "bits");
    mRoleNames.insert(PercentRole, "percent");
    // The bit models share this model's parent, so views may hold on to them as long as to this model (without
    // a parent, this model owns them).
    for (int row = 0; row < switcherCount; ++row) {
        // The bit model gets the address of the row's bits, so the array must hold 24 entries and
        // must not move.
        mBitModels.append(new BitViewModel(&mSwitchers[row].bits, parent ? parent : this));
    }
    // The row count is fixed, so these two indexes can mark the whole list for every later change
    // signal.
    mFirst = index(0);
    mLast = index(switcherCount - 1);
}

TQ5SwitcherViewModel::~TQ5SwitcherViewModel() = default;

int TQ5SwitcherViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : switcherCount;
}

bool TQ5SwitcherViewModel::validRow(const QModelIndex& index) const
{
    return index.isValid() && index.row() >= 0 && index.row() < switcherCount;
}

QVariant TQ5SwitcherViewModel::data(const QModelIndex& index, int role) const
{
    if (!validRow(index)) {
        return QVariant();
    }
    const TQ5Switcher& switcher = mSwitchers[index.row()];
    // Has to come before the switch, whose default would answer these roles with 0.
    if (TQ5ViewRoles::isTypedQtRole(role)) {
        return QVariant();
    }
    switch (role) {
    case Qt::TextAlignmentRole:
        return int(Qt::AlignRight | Qt::AlignVCenter);
    case PinRole:
        return int(switcher.pin);
    case BitsRole:
        return QVariant::fromValue(mBitModels.at(index.row()));
    case PercentRole:
        return int(switcher.percent & percentMask);
    default:
        return 0;
    }
}

bool TQ5SwitcherViewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != PercentRole || !validRow(index)) {
        return false;
    }
    TQ5Switcher& switcher = mSwitchers[index.row()];
    // An unchanged value returns false without a signal, which keeps a bound control from
    // triggering itself again.
    if (QVariant(int(switcher.percent & percentMask)) == value) {
        return false;
    }
    // Bit 7 is kept and only the low seven bits are replaced: 0x85 set to 50 becomes 0xB2. Larger
    // values are cut, not clamped, so 130 is stored as 2.
    switcher.percent = static_cast<quint8>((switcher.percent & ~percentMask) | (value.toInt() & percentMask));
    emit dataChanged(index, index, { PercentRole });
    return true;
}

QHash<int, QByteArray> TQ5SwitcherViewModel::roleNames() const
{
    return mRoleNames;
}

void TQ5SwitcherViewModel::onConfigurationLoaded()
{
    for (int row = 0; row < switcherCount; ++row) {
        mBitModels.at(row)->setBitArray(&mSwitchers[row].bits);
    }
    // The empty role list tells views that any role may have changed.
    emit dataChanged(mFirst, mLast, {});
}
