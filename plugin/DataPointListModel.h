#pragma once

#include "model/eventgroups/DataPointContainerModel.h"

#include <QAbstractListModel>
#include <QSharedPointer>
#include <QVector>

// The data points of one module and one protocol as QML rows. The rows are this model's own copy of the registry's
// list at creation, kept in step by adding and deleting through the model; the containers themselves are shared
// with the data-point registry, so a row never outlives its container. Used from the GUI thread only.
class DataPointListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;

    Q_INVOKABLE void addNewDataPoint();
    Q_INVOKABLE void deleteDataPoint(int row);
    Q_INVOKABLE void deleteAllDataPoints();

protected:
    DataPointListModel(QVector<QSharedPointer<DataPointContainerModel>> containers, int canId, int moduleId,
        DataPointContainerModel::Protocol protocol, QString newName);

    // The container of a valid row of this model, null otherwise.
    QSharedPointer<DataPointContainerModel> containerAt(const QModelIndex& index) const;
    // Sets a group flag and, when it is cleared, takes the data point out of every group of that kind. Where that is
    // refused (a group would come into a full unit's document) the flag stays, the user reads why, and the row's
    // value is announced again so that the view shows the flag kept.
    void setGroupFlag(const QModelIndex& index, int role, const QSharedPointer<DataPointContainerModel>& container,
        EventGroupModel::Type type, bool value);

    int canId;
    int moduleId;
    QVector<QSharedPointer<DataPointContainerModel>> containers;

private:
    static void tellRefusal(const QString& refusal);

    DataPointContainerModel::Protocol protocol;
    QString newName;
};
