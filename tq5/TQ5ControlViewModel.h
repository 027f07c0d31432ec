#pragma once

#include "tq5/TQ5Control.h"

#include <QAbstractListModel>

// The six drive lines for the views: times in the units the views show (seconds, whole seconds, whole
// minutes) and the option flags; edits go straight into the configuration.
class TQ5ControlViewModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles
    {
        IdentifierRole = Qt::UserRole + 1,
        DrivelineOffTimeRole,
        DrivelineStopTimeRole,
        AutoCloseTimeRole,
        PositioningModeRole,
        StartStopRole,
        UseLK3Role,
        VentilationDisabledRole
    };

    static constexpr int lineCount = 6;

    TQ5ControlViewModel(TQ5Control* controls, QObject* parent = nullptr);
    ~TQ5ControlViewModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void loaded();

public slots:
    void onConfigurationLoaded();

private:
    bool validRow(const QModelIndex& index) const;

    TQ5Control* mControls;
    QHash<int, QByteArray> mRoleNames;
    QPersistentModelIndex mFirst;
    QPersistentModelIndex mLast;
};
