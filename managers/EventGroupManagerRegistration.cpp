// Registering groups: one group the user adds, or all the groups of a read (a unit's documents, a file, a backup,
// the default groups of a unit), and the priority numbering that follows.
#include "managers/EventGroupManager.h"

#include "managers/KnxGroupController.h"
#include "managers/NotificationGroupController.h"
#include "managers/ShevGroupController.h"
#include "managers/VentGroupController.h"
#include "managers/WeatherGroupController.h"

#include <algorithm>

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
    // a cost that grows with the number of groups rather than its square. The registration test asks isSameGroup
    // only of the registered groups of the model's ui id (it never matches another), found in an index by ui id. The
    // numbering runs once at the end: it depends only on the vectors' order, and the registration test does not
    // read the priorities it sets.
    QHash<int, QVector<EventGroupModel*>> byUiId;
    QHash<const EventGroupModel*, int> indexedUiId;
    const auto index = [&byUiId, &indexedUiId](EventGroupModel* model) {
        const auto indexed = indexedUiId.constFind(model);
        if (indexed != indexedUiId.constEnd()) {
            if (indexed.value() == model->getUiId()) {
                return;
            }
            // A controller made anew over a registered model gives it its own ui id.
            byUiId[indexed.value()].removeOne(model);
        }
        byUiId[model->getUiId()].append(model);
        indexedUiId.insert(model, model->getUiId());
    };
    for (const QSharedPointer<EventGroupController>& registered : getEventGroupControllers()) {
        if (!registered->getModel().isNull()) {
            index(registered->getModel().data());
        }
    }
    bool added = false;
    for (const QSharedPointer<EventGroupModel>& model : groups) {
        if (model.isNull()) {
            continue;
        }
        const QSharedPointer<EventGroupController> controller = controllerFor(model);
        if (controller.isNull()) {
            continue;
        }
        if (indexedUiId.contains(model.data())) {
            index(model.data());
        }
        const QVector<EventGroupModel*> sameUiId = byUiId.value(model->getUiId());
        if (std::any_of(sameUiId.cbegin(), sameUiId.cend(),
                [&model](const EventGroupModel* registered) { return registered->isSameGroup(*model); })) {
            continue;
        }
        store(model->getType(), controller);
        index(model.data());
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
