// Registering groups: one group the user adds, or all the groups of a read (a unit's documents, a file, a backup,
// the default groups of a unit), and the priority numbering that follows.
#include "managers/EventGroupManager.h"

#include "managers/KnxGroupController.h"
#include "managers/NotificationGroupController.h"
#include "managers/ShevGroupController.h"
#include "managers/VentGroupController.h"
#include "managers/WeatherGroupController.h"

#include <QHash>
#include <QMultiHash>

QSharedPointer<EventGroupController> EventGroupManager::controllerFor(const QSharedPointer<EventGroupModel>& model)
{
    switch (model->getType()) {
    case EventGroupModel::SHEV:
        return QSharedPointer<EventGroupController>(new ShevGroupController(model));
    case EventGroupModel::VENT:
        return QSharedPointer<EventGroupController>(new VentGroupController(model));
    case EventGroupModel::WEATHER:
        return QSharedPointer<EventGroupController>(new WeatherGroupController(model));
    case EventGroupModel::NOTIFICATION:
        return QSharedPointer<EventGroupController>(new NotificationGroupController(model));
    case EventGroupModel::KNX:
        return QSharedPointer<EventGroupController>(new KnxGroupController(model));
    default:
        return QSharedPointer<EventGroupController>();
    }
}

void EventGroupManager::addEventGroup(EventGroupModel::Type type, QSharedPointer<EventGroupController> controller)
{
    if (isEventGroupRegistered(controller)) {
        return;
    }
    store(type, controller);
    updatePriorities();
}

void EventGroupManager::store(EventGroupModel::Type type, const QSharedPointer<EventGroupController>& controller)
{
    if (controller.isNull()) {
        return;
    }
    if (auto* vector = vectorOf(type)) {
        vector->append(controller);
    }
    connect(controller.data(), &EventGroupController::checkSensorActuatorUsage, this,
        qOverload<SharedSensorActuator>(&EventGroupManager::onCheckSensorActuatorUsage), Qt::UniqueConnection);
    connect(controller.data(), &EventGroupController::checkSensorActuatorUsageGlobal, this,
        qOverload<>(&EventGroupManager::onCheckSensorActuatorUsage), Qt::UniqueConnection);
    connect(controller.data(), &EventGroupController::controlUnitUsage, this, &EventGroupManager::controlUnitUsage,
        Qt::UniqueConnection);
    connect(controller.data(), &EventGroupController::editRefused, this, &EventGroupManager::newStatusMessage,
        Qt::UniqueConnection);
}

void EventGroupManager::addEventGroups(QList<QSharedPointer<EventGroupModel>> groups)
{
    // The groups, their order, priorities and connections come out as adding each with addEventGroup leaves them, at
    // a cost that grows with the number of groups rather than its square. The numbering runs once at the end: it
    // depends only on the vectors' order, and the registration test does not read the priorities it sets.
    //
    // The registration test needs no walk either. A model's new controller gives it an id that no living controller
    // holds, and isSameGroup compares the ids, so a registered group is the same as the model only when it is the
    // model itself, or when it is a model whose id is not its controller's ("stale": one given an id since, as a
    // model wrapped anew is). The stale ones are few and kept by id. Whether the model itself is registered needs
    // asking only when it carried an id before its new controller (a read's models carry none); that is looked up
    // by the id in an index of the registry, made the first time it is needed.
    QMultiHash<int, EventGroupModel*> stale;
    for (const QSharedPointer<EventGroupController>& registered : getEventGroupControllers()) {
        const QSharedPointer<EventGroupModel> model = registered->getModel();
        if (!model.isNull() && model->getUiId() != registered->getUiId()) {
            stale.insert(model->getUiId(), model.data());
        }
    }
    QMultiHash<int, EventGroupModel*> byControllerId;
    bool indexed = false;
    const auto isRegistered = [&](EventGroupModel* model, int uiIdBefore) {
        if (stale.contains(uiIdBefore, model)) {
            return true;
        }
        if (uiIdBefore == 0) {
            return false;
        }
        if (!indexed) {
            for (const QSharedPointer<EventGroupController>& registered : getEventGroupControllers()) {
                if (!registered->getModel().isNull()) {
                    byControllerId.insert(registered->getUiId(), registered->getModel().data());
                }
            }
            indexed = true;
        }
        return byControllerId.contains(uiIdBefore, model);
    };
    // Each kind's vector grown once to what the read may add: growing it step by step moves it again and again.
    QHash<int, int> ofKind;
    for (const QSharedPointer<EventGroupModel>& model : groups) {
        if (!model.isNull()) {
            ++ofKind[model->getType()];
        }
    }
    for (auto kind = ofKind.constBegin(); kind != ofKind.constEnd(); ++kind) {
        if (auto* vector = vectorOf(static_cast<EventGroupModel::Type>(kind.key()))) {
            vector->reserve(vector->size() + kind.value());
        }
    }
    bool added = false;
    for (const QSharedPointer<EventGroupModel>& model : groups) {
        if (model.isNull()) {
            continue;
        }
        const int uiIdBefore = model->getUiId();
        // The controller gives the model its own id.
        const QSharedPointer<EventGroupController> controller = controllerFor(model);
        if (controller.isNull()) {
            continue;
        }
        bool registered = isRegistered(model.data(), uiIdBefore);
        for (auto same = stale.constFind(model->getUiId());
             same != stale.constEnd() && same.key() == model->getUiId() && !registered; ++same) {
            registered = same.value()->isSameGroup(*model);
        }
        if (registered) {
            // Turned away, the model keeps the id of the controller that goes with it.
            stale.insert(model->getUiId(), model.data());
            continue;
        }
        store(model->getType(), controller);
        if (indexed) {
            byControllerId.insert(controller->getUiId(), model.data());
        }
        added = true;
    }
    if (added) {
        updatePriorities();
    }
}

void EventGroupManager::updatePriorities()
{
    const int nV = ventGroups.size();
    const int nW = weatherGroups.size();
    const int nS = shevGroups.size();
    auto number = [](const QVector<QSharedPointer<EventGroupController>>& vector, int first) {
        for (int i = 0; i < vector.size(); ++i) {
            if (!vector.at(i)->getModel().isNull()) {
                vector.at(i)->getModel()->setPriority(first - i);
            }
        }
    };
    number(ventGroups, nV);
    number(weatherGroups, nW + nV + 1);
    number(shevGroups, nS + nV + nW + 2);
}

bool EventGroupManager::isEventGroupRegistered(QSharedPointer<EventGroupController> controller) const
{
    if (controller.isNull() || controller->getModel().isNull()) {
        return false;
    }
    const QSharedPointer<EventGroupModel> n = controller->getModel();
    // Every kind's vector in turn, without joining them for each group added.
    for (const auto* vector : { &knxGroups, &notificationGroups, &ventGroups, &weatherGroups, &shevGroups }) {
        for (const auto& registered : *vector) {
            const QSharedPointer<EventGroupModel> m = registered->getModel();
            if (!m.isNull() && m->isSameGroup(*n)) {
                return true;
            }
        }
    }
    return false;
}
