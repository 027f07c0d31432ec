// The control units in the views and the virtual control units that a user builds offline.

#include "plugin/Configurator.h"

#include <QRandomGenerator64>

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
    int count = 0;
    for (auto unit = units.cbegin(); unit != units.cend() && count == 0; ++unit) {
        for (const QSharedPointer<ModuleController>& controller : unit.value()) {
            if (controller->getModel()->getType() == StandardModuleModel::MM) {
                count = controller->getModel()->getConfigItem(StandardModuleModel::MM_CAN_LAST_ADDRESS).toInt();
                break;
            }
        }
    }
    if (units.isEmpty()) {
        return;
    }
    // Every unit that is there, at whatever CAN id it holds (a lone unit may sit at its local address below any last
    // address), and in an installation of several each address up to the last one that holds no unit, as missing.
    QList<char> canIds = units.keys();
    for (int id = 1; count >= 2 && id <= count; ++id) {
        if (!canIds.contains(static_cast<char>(id))) {
            canIds.append(static_cast<char>(id));
        }
    }
    for (char canId : sortCanIds(canIds)) {
        if (units.contains(canId)) {
            fillControlUnitOf(canId, units.value(canId), false, isVirtual);
        } else {
            emit fillControlUnit(canId, freshUiId(), QString(), QList<int>(), isVirtual, true, false, false, false);
        }
    }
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
        emit fillControlUnit(canId, controller->getUiId(), model->getModuleName(), modules->getImkIds(canId), isVirtual,
            false, modules->containsModuleOfType(canId, StandardModuleModel::WM),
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
    const int existing = modules->getAllModules().size();
    if (existing >= maxControlUnits) {
        emit controlUnitMaxReached(true);
        return;
    }
    emit controlUnitMaxReached(false);

    const char newCanId = static_cast<char>(existing == 0 ? 0 : existing + 1);
    if (existing == 1) {
        // A lone unit holds CAN id 0; beside a second one it becomes unit 1.
        modules->changeCanId(0, 1, 1, false);
        emit changeCanIdInUi(1, 0, 2);
    }
    QVector<int> types;
    for (const QVariant& type : moduleTypes) {
        types.append(type.toInt());
    }
    modules->createModules(newCanId, newCanId, types);

    const int units = modules->getAllModules().size();
    modules->setCanIdsCount(static_cast<char>(units > 1 ? units : 0));
    emit controlUnitMaxReached(units >= maxControlUnits);
    if (ConfigurationCheckService* checks = ConfigurationCheckService::instance()) {
        checks->clear();
    }
    if (DataPointManager* dataPoints = DataPointManager::instance()) {
        // The data points follow unit 0 when it is renumbered.
        for (const QSharedPointer<DataPointContainerModel>& container : dataPoints->getDataPoints()) {
            if (existing > 0 && container->getCanId() == 0) {
                container->setCanId(1);
            }
        }
    }
    EventGroupManager* groups = EventGroupManager::instance();
    if (withDefaultGroups && groups) {
        groups->addEventGroups(Configuration::createDefaultEventGroups(modules->getModules(newCanId)));
    }
    pushControlUnit(newCanId, true, false, 0);
    modules->loadDataOfAllModules();
    emit clearMessageBox();
    onHardwareEventHappened(TvEvents::CONFIGURATION_LOADED, QVariant(static_cast<int>(newCanId)));
}
