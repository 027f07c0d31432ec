/*
 * Shows a list of state bytes as a two-column table, with a numbered label on the left and the
 * state's name on the right. Cells are worked out on request from the list, the title and the
 * first number. Only the list changes after construction, through setStates.
 */
#include "tq5/TQ5StateViewModel.h"

#include "tq5/TQ5Model.h"

TQ5StateViewModel::TQ5StateViewModel(QList<quint8> states, QObject* parent, QString title, quint16 firstNumber)
    : QAbstractTableModel(parent)
    , mStates(std::move(states))
    , mRoleNames(QAbstractTableModel::roleNames())
    , mTitle(std::move(title))
    , mFirstNumber(firstNumber)
{
    // Qt's default role names lack the alignment, so it is added for QML delegates to read by
    // name.
    mRoleNames.insert(Qt::TextAlignmentRole, "textAlignment");
    qRegisterMetaType<TQ5StateViewModel*>("TQ5StateViewModel*");
}

TQ5StateViewModel::~TQ5StateViewModel() = default;

int TQ5StateViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : mStates.size();
}

int TQ5StateViewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant TQ5StateViewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= mStates.size()) {
        return QVariant();
    }
    if (role == Qt::DisplayRole) {
        if (index.column() == 0) {
            // The first number also picks the label's form: starting at 1 gives "title 1",
            // starting at 7 gives "title (X7)" in row 0 and "title (X19)" in row 12.
            const QString pattern = mFirstNumber == 1 ? QStringLiteral("%1 %2") : QStringLiteral("%1 (X%2)");
            return pattern.arg(mTitle).arg(mFirstNumber + index.row());
        }
        if (index.column() == 1) {
            return TQ5Model::stateName(mStates.at(index.row()));
        }
        return QString();
    }
    if (role == Qt::TextAlignmentRole) {
        return index.column() == 0 ? int(Qt::AlignLeft)
            : index.column() == 1  ? int(Qt::AlignRight)
                                   : int(Qt::AlignRight | Qt::AlignVCenter);
    }
    return QVariant();
}

QHash<int, QByteArray> TQ5StateViewModel::roleNames() const
{
    return mRoleNames;
}

void TQ5StateViewModel::setStates(QList<quint8> states)
{
    // The new list may have another length, so the model is reset instead of reporting changed
    // cells; the assignment has to stay between the two calls.
    beginResetModel();
    mStates = std::move(states);
    endResetModel();
}
