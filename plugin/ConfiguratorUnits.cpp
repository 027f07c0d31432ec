// The control units in the views and the virtual control units that a user builds offline.

#include "plugin/Configurator.h"

#include <QRandomGenerator64>

#include <algorithm>

#include "link/Device.h"
#include "managers/ConfigurationCheckService.h"
#include "managers/DataPointManager.h"
#include "managers/EventGroupManager.h"
#include "managers/ModuleController.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/Configuration.h"
#include "model/eventgroups/DataPointContainerModel.h"

namespace {

// A unit without modules has no controller whose id the views could use; it gets a random one of its own.
int freshUiId()
{
    const quint32 first = static_cast<quint32>(QRandomGenerator64::global()->generate());
    const quint32 second = static_cast<quint32>(QRandomGenerator64::global()->generate());
    return static_cast<int>(first * second);
}

} // namespace

void Configurator::pushControlUnits(bool isVirtual)
{
    ModuleManager* modules = ModuleManager::instance();
    if (!modules) {
        return;
    }
    const QHash<char, ModuleManager::ControllerVector> units = modules->getModuleControllers();
    if (units.isEmpty()) {
        return;
    }
    // Every unit that is there, at whatever CAN id it holds (a lone unit may sit at its local address below any last
    // address), and in an installation of several each address up to the last one that holds no unit, as missing.
    QList<char> canIds = units.keys();
    canIds.append(missingUnits());
    for (char canId : sortCanIds(canIds)) {
        if (units.contains(canId)) {
            fillControlUnitOf(canId, units.value(canId), false, isVirtual);
        } else {
            emit fillControlUnit(canId, freshUiId(), QString(), QList<int>(), isVirtual, true, false, false, false);
        }
    }
}

QList<char> Configurator::missingUnits() const
{
    QList<char> missing;
    ModuleManager* modules = ModuleManager::instance();
    if (!modules) {
        return missing;
    }
    const QHash<char, ModuleManager::ControllerVector> units = modules->getModuleControllers();
    const int count = getCanIdsCount();
    for (int id = 1; count >= 2 && id <= count; ++id) {
        if (!units.contains(static_cast<char>(id)) || units.value(static_cast<char>(id)).isEmpty()) {
            missing.append(static_cast<char>(id));
        }
    }
    return missing;
}

QList<char> Configurator::unitsWithoutParameters() const
{
    QList<char> units;
    ModuleManager* modules = ModuleManager::instance();
    if (!device || !modules) {
        return units;
    }
    // A unit the model does not hold is missing, and refused as that.
    const QHash<char, ModuleManager::ControllerVector> held = modules->getModuleControllers();
    for (char canId : device->unitsWithoutParameters()) {
        if (!held.value(canId).isEmpty()) {
            units.append(canId);
        }
    }
    return units;
}

void Configurator::fillControlUnitOf(
    char canId, QVector<QSharedPointer<ModuleController>> controllers, bool isMissing, bool isVirtual)
{
    if (isMissing) {
        emit fillControlUnit(canId, freshUiId(), QString(), QList<int>(), isVirtual, true, false, false, false);
        return;
    }
    ModuleManager* modules = ModuleManager::instance();
    if (!modules) {
        return;
    }
    for (const QSharedPointer<ModuleController>& controller : controllers) {
        const QSharedPointer<StandardModuleModel> model = controller->getModel();
        if (model->getType() != StandardModuleModel::MM) {
            continue;
        }
        emit fillControlUnit(canId, controller->getUiId(),
            ModuleController::shownControlUnitName(model->getModuleName()), modules->getImkIds(canId), isVirtual, false,
            modules->containsModuleOfType(canId, StandardModuleModel::WM),
            modules->containsModuleOfType(canId, StandardModuleModel::IMK),
            modules->containsModuleOfType(canId, StandardModuleModel::IDM));
        return;
    }
}

void Configurator::createVirtualControlUnit(QVariantList moduleTypes, bool withDefaultGroups)
{
    ModuleManager* modules = ModuleManager::instance();
    if (!modules) {
        return;
    }
    const QList<char> held = modules->getAllModules().keys();
    // A lone unit at 0 becomes unit 1 beside a second one. Otherwise the new unit comes after the last CAN address
    // and after every unit held: units that did not answer a read keep their places, and no two units share one.
    const bool loneUnitAtZero = held.size() == 1 && held.first() == 0;
    const int lastBefore = modules->lastCanAddress();
    // The views show a box for each address up to the count as the units hold it, missing or not.
    const int countBefore = getCanIdsCount();
    const int newId = held.isEmpty() ? 0 : loneUnitAtZero ? 2 : lastBefore + 1;
    if (newId > maxControlUnits) {
        emit controlUnitMaxReached(true);
        return;
    }
    emit controlUnitMaxReached(false);

    const char newCanId = static_cast<char>(newId);
    if (loneUnitAtZero) {
        modules->changeCanId(0, 1, 1, false);
        emit changeCanIdInUi(1, 0, 2);
    }
    QVector<int> types;
    for (const QVariant& type : moduleTypes) {
        types.append(type.toInt());
    }
    modules->createModules(newCanId, newCanId, types);

    modules->setCanIdsCount(newCanId);
    emit controlUnitMaxReached(newId >= maxControlUnits);
    if (ConfigurationCheckService* checks = ConfigurationCheckService::instance()) {
        checks->clear();
    }
    if (DataPointManager* dataPoints = DataPointManager::instance()) {
        // The data points follow unit 0 when it is renumbered.
        for (const QSharedPointer<DataPointContainerModel>& container : dataPoints->getDataPoints()) {
            if (loneUnitAtZero && container->getCanId() == 0) {
                container->setCanId(1);
            }
        }
    }
    EventGroupManager* groups = EventGroupManager::instance();
    if (withDefaultGroups && groups) {
        groups->addNewEventGroups(Configuration::createDefaultEventGroups(modules->getModules(newCanId)));
    }
    // Addresses that enter the numbering only now, below the new unit and not held, are shown as missing.
    const int shownBefore = countBefore >= 2 ? countBefore : 0;
    for (int id = std::max(1, shownBefore + 1); id < newId; ++id) {
        if (!held.contains(static_cast<char>(id)) && !(loneUnitAtZero && id == 1)) {
            emit initializeControlUnit(id, newId, QVariantList(), true);
            emit fillControlUnit(id, freshUiId(), QString(), QList<int>(), true, true, false, false, false);
        }
    }
    pushControlUnit(newCanId, true, false, 0);
    modules->loadDataOfAllModules();
    emit clearMessageBox();
    onHardwareEventHappened(TvEvents::CONFIGURATION_LOADED, QVariant(static_cast<int>(newCanId)));
}
