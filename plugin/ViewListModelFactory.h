#pragma once

#include "managers/IViewListModelFactory.h"

// The list models of the automation, data-point and address views, made for the registries on behalf of QML.
class ViewListModelFactory : public IViewListModelFactory
{
public:
    // Puts the one factory in place for the registries. Start-up and tests call it before a view asks for a model;
    // calling it again puts the same factory back.
    static void install();

    QObject* createAutomationListModel(QSharedPointer<Vent> vent) const override;
    QObject* createKnxDataPointListModel(
        QVector<QSharedPointer<DataPointContainerModel>> containers, int canId, int moduleId) const override;
    QObject* createBusBguDataPointListModel(
        QVector<QSharedPointer<DataPointContainerModel>> containers, int canId, int moduleId) const override;
    QObject* createAddressListModel(QSharedPointer<DataPointContainerModel> container, bool isInput) const override;

private:
    ViewListModelFactory() = default;
};
