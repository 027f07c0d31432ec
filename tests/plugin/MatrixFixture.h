#pragma once

#include "managers/DataPointManager.h"
#include "managers/EventGroupManager.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/DataPointContainerModel.h"
#include "plugin/MatrixModelFactory.h"

#include <QAbstractItemModel>
#include <QScopedPointer>
#include <QVariant>

// Two control units with real registries: unit 1 lists its own module, its power module, a sensor module (id 0),
// a drive module (id 1) and a relay module (id 2); unit 2 its own module, its power module and a KNX module (id 0).
// One group of every kind is registered.
class MatrixFixture
{
public:
    using Type = StandardModuleModel::ModuleType;

    static constexpr int sm = 0;
    static constexpr int dm = 1;
    static constexpr int rm = 2;
    static constexpr int imk = 0;
    static constexpr int header = 100;

    MatrixFixture()
    {
        modules.reset(new ModuleManager(nullptr));
        modules->createModules(1, 2, { Type::MM, Type::PM, Type::SM, Type::DM, Type::RM6 });
        modules->createModules(2, 2, { Type::MM, Type::PM, Type::IMK });
        groups.reset(new EventGroupManager(nullptr));
        for (EventGroupModel::Type kind : { EventGroupModel::SHEV, EventGroupModel::VENT, EventGroupModel::WEATHER,
                 EventGroupModel::NOTIFICATION, EventGroupModel::KNX }) {
            groups->createEventGroup(kind);
        }
        points.reset(new DataPointManager(nullptr));
    }

    ~MatrixFixture()
    {
        points.reset();
        groups.reset();
        modules.reset();
        DataPointManager::setInstance(nullptr);
        EventGroupManager::setInstance(nullptr);
        ModuleManager::setInstance(nullptr);
    }

    QSharedPointer<EventGroupController> controllerOf(EventGroupModel::Type kind) const
    {
        return groups->getEventGroupControllersOfType(kind).value(0);
    }
    int groupId(EventGroupModel::Type kind) const { return controllerOf(kind)->getUiId(); }
    QSharedPointer<EventGroupModel> group(EventGroupModel::Type kind) const { return controllerOf(kind)->getModel(); }
    QSharedPointer<StandardModuleModel> module(int canId, int moduleId) const
    {
        return modules->getModule(static_cast<char>(canId), static_cast<char>(moduleId));
    }

    // A data point of the module, flagged for the given kinds, with or without input and output addresses.
    QSharedPointer<DataPointContainerModel> addPoint(int canId, int moduleId,
        DataPointContainerModel::Protocol protocol, const QString& name, const QVector<EventGroupModel::Type>& kinds,
        bool inputs, bool outputs)
    {
        const auto container
            = points->addContainer(static_cast<char>(canId), static_cast<char>(moduleId), protocol, name)->getModel();
        container->clearAddresses();
        if (inputs) {
            container->addAddress(3);
        }
        if (outputs) {
            container->addOutputAddress(4);
        }
        container->setIsShev(kinds.contains(EventGroupModel::SHEV));
        container->setIsVent(kinds.contains(EventGroupModel::VENT));
        container->setIsWeather(kinds.contains(EventGroupModel::WEATHER));
        container->setIsNotification(kinds.contains(EventGroupModel::NOTIFICATION));
        return container;
    }

    // The model of one row, owned by the caller as the QML engine would own it.
    QAbstractItemModel* sensors(int canId, int moduleId, EventGroupModel::Type kind)
    {
        return qobject_cast<QAbstractItemModel*>(factory.getSensors(canId, moduleId, groupId(kind), kind));
    }
    QAbstractItemModel* actuators(int canId, int moduleId, EventGroupModel::Type kind)
    {
        return qobject_cast<QAbstractItemModel*>(factory.getActuators(canId, moduleId, groupId(kind), kind));
    }

    static QVariant read(const QAbstractItemModel& model, int row, const QByteArray& role)
    {
        return model.data(model.index(row, 0), model.roleNames().key(role, -1));
    }
    static bool write(QAbstractItemModel& model, int row, const QByteArray& role, const QVariant& value)
    {
        return model.setData(model.index(row, 0), value, model.roleNames().key(role, -1));
    }
    // The first row whose cell starts with the code; -1 when there is none.
    static int rowOfCode(const QAbstractItemModel& model, int code)
    {
        for (int row = 0; row < model.rowCount(); ++row) {
            const auto codes = read(model, row, "types").value<QVector<int>>();
            if (!codes.isEmpty() && codes.first() == code) {
                return row;
            }
        }
        return -1;
    }

    QScopedPointer<ModuleManager> modules;
    QScopedPointer<EventGroupManager> groups;
    QScopedPointer<DataPointManager> points;
    MatrixModelFactory factory;
};
