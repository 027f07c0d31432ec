#pragma once

#include "tq5/TQ5Switcher.h"

#include <QAbstractListModel>
#include <QVector>

class BitViewModel;

// The 24 switch inputs for the views: pin, the drive lines each acts on (a bit model per row) and the
// opening position.
class TQ5SwitcherViewModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles
    {
        PinRole = Qt::UserRole + 1,
        BitsRole,
        PercentRole
    };

    static constexpr int switcherCount = 24;

    TQ5SwitcherViewModel(TQ5Switcher* switchers, QObject* parent = nullptr);
    ~TQ5SwitcherViewModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    void onConfigurationLoaded();

private:
    bool validRow(const QModelIndex& index) const;

    TQ5Switcher* mSwitchers;
    QVector<BitViewModel*> mBitModels;
    QHash<int, QByteArray> mRoleNames;
    QPersistentModelIndex mFirst;
    QPersistentModelIndex mLast;
};
