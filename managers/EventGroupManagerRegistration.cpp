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
    // a cost that grows with the number of groups rather than its square. The registration test asks isSameGroup
    // only of the registered groups of the model's ui id (it never matches another), found in an index by ui id. The
    // numbering runs once at the end: it depends only on the vectors' order, and the registration test does not
    // read the priorities it sets.
    const QVector<QSharedPointer<EventGroupController>> before = getEventGroupControllers();
    // The registered models under the ui id each had when it was indexed; one that a new controller gave another id
    // is indexed under that too, and isSameGroup, which compares the ids as they are now, passes over the old entry.
    QMultiHash<int, EventGroupModel*> byUiId;
    byUiId.reserve(before.size() + groups.size());
    for (const QSharedPointer<EventGroupController>& registered : before) {
        if (!registered->getModel().isNull()) {
            byUiId.insert(registered->getModel()->getUiId(), registered->getModel().data());
        }
    }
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
        // The controller gives the model its own ui id.
        const QSharedPointer<EventGroupController> controller = controllerFor(model);
        if (controller.isNull()) {
            continue;
        }
        if (model->getUiId() != uiIdBefore && byUiId.contains(uiIdBefore, model.data())) {
            byUiId.insert(model->getUiId(), model.data());
        }
        bool registered = false;
        for (auto same = byUiId.constFind(model->getUiId());
             same != byUiId.constEnd() && same.key() == model->getUiId() && !registered; ++same) {
            registered = same.value()->isSameGroup(*model);
        }
        if (registered) {
            continue;
        }
        store(model->getType(), controller);
        byUiId.insert(model->getUiId(), model.data());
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
