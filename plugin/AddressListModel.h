#pragma once

#include "model/eventgroups/DataPointContainerModel.h"

#include <QAbstractListModel>
#include <QSharedPointer>

// The input addresses ("adr") or the output addresses ("oadr") of one data point for QML. Every call reads the
// container's live list; the container is shared with the data-point registry, so it stays valid even after the
// data point is deleted while a view still holds this model. Used from the GUI thread only.
class AddressListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles : int
    {
        AddressRole = 257,
    };

    AddressListModel(QSharedPointer<DataPointContainerModel> container, bool isInput);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void addAddress();
    Q_INVOKABLE void removeAddress(int row);
    Q_INVOKABLE void clear();
    Q_INVOKABLE QString getAddressPreview();

private:
    QVector<uint> addresses() const;
    bool isValidRow(const QModelIndex& index) const;

    QSharedPointer<DataPointContainerModel> container;
    bool isInput;
};
