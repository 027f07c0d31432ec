/*
 * Shows a bit array as a list of booleans, reading and writing it through the stored pointer; the
 * array must live as long as the model uses it, and a null pointer gives an empty list.
 */
#include "tq5/BitViewModel.h"

#include "tq5/TQ5ViewRoles.h"

BitViewModel::BitViewModel(QBitArray* bits, QObject* parent)
    : QAbstractListModel(parent)
    , mBits(bits)
{
    qRegisterMetaType<BitViewModel*>("BitViewModel*");
}

BitViewModel::~BitViewModel() = default;

int BitViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !mBits ? 0 : mBits->size();
}

bool BitViewModel::validRow(const QModelIndex& index) const
{
    return index.isValid() && mBits && index.row() >= 0 && index.row() < mBits->size();
}

QVariant BitViewModel::data(const QModelIndex& index, int role) const
{
    if (!validRow(index)) {
        return QVariant();
    }
    if (role == Qt::TextAlignmentRole) {
        return int(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (TQ5ViewRoles::isTypedQtRole(role)) {
        return QVariant();
    }
    return mBits->testBit(index.row());
}

bool BitViewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !validRow(index)) {
        return false;
    }
    // A value equal to the stored bit returns false without a signal, so views are not refreshed
    // for nothing.
    if (QVariant(mBits->testBit(index.row())) == value) {
        return false;
    }
    mBits->setBit(index.row(), value.toBool());
    emit dataChanged(index, index, { Qt::DisplayRole, Qt::EditRole });
    return true;
}

// The reset makes views drop what they know of the old rows, as the new array may have another
// size.
void BitViewModel::setBitArray(QBitArray* bits)
{
    beginResetModel();
    mBits = bits;
    endResetModel();
}
