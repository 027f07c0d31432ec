#pragma once

#include "base/ProcessSingleton.h"

#include <QSharedPointer>
#include <QVector>
#include <QtDebug>

class DataPointContainerModel;
class QObject;
class Vent;

// Makes the list models that the registries hand to QML views. The models belong to the views' bridge above the
// registries; the bridge installs its factory here, so the registries create them without including it. Each
// model comes without parent: the QML engine that asked takes it over.
class IViewListModelFactory
{
public:
    virtual ~IViewListModelFactory() = default;

    // The factory in place, or null before the bridge installed one.
    static IViewListModelFactory* instance() { return ProcessSingleton<IViewListModelFactory>::instance(); }
    // The same, saying so when there is none: a view then gets no model.
    static IViewListModelFactory* required()
    {
        IViewListModelFactory* factory = instance();
        if (factory == nullptr) {
            qCritical() << "no list models: the view bridge is not set up";
        }
        return factory;
    }

    virtual QObject* createAutomationListModel(QSharedPointer<Vent> vent) const = 0;
    virtual QObject* createKnxDataPointListModel(
        QVector<QSharedPointer<DataPointContainerModel>> containers, int canId, int moduleId) const = 0;
    virtual QObject* createBusBguDataPointListModel(
        QVector<QSharedPointer<DataPointContainerModel>> containers, int canId, int moduleId) const = 0;
    virtual QObject* createAddressListModel(QSharedPointer<DataPointContainerModel> container, bool isInput) const = 0;
};
