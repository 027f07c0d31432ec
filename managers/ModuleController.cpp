#include "managers/ModuleController.h"

#include "base/HandedOverCall.h"
#include "managers/ConfigurationCheckService.h"
#include "managers/EventGroupManager.h"

#include <QMetaObject>
#include <QVariantList>

#include <algorithm>

namespace {

constexpr int controlUnitModuleId = 66;

QList<StandardModuleModel::ConfigItems> sortedItems(const QHash<StandardModuleModel::ConfigItems, QVariant>& values)
{
    QList<StandardModuleModel::ConfigItems> items = values.keys();
    std::sort(items.begin(), items.end());
    return items;
}

} // namespace

ModuleController::ModuleController(QSharedPointer<StandardModuleModel> model)
    : TvController(nullptr)
    , model(std::move(model))
{
}

QSharedPointer<StandardModuleModel> ModuleController::getModel() const
{
    return model;
}

char ModuleController::getModuleId() const
{
    return model ? model->getModuleId() : char(0);
}

char ModuleController::getCanId() const
{
    return model ? model->getCanId() : char(0);
}

QVariant ModuleController::pushConfigItem(int item)
{
    if (!model) {
        return QVariant(-1);
    }
    const auto configItem = static_cast<StandardModuleModel::ConfigItems>(item);
    if (!model->getCommonValues().contains(configItem) && !model->getSpecificValues().contains(configItem)) {
        return QVariant(-1);
    }
    const QVariant value = shownValue(configItem, model->getConfigItem(configItem));
    pushItem(configItem, value);
    return value;
}

void ModuleController::loadData()
{
    if (!model) {
        return;
    }
    for (StandardModuleModel::ConfigItems item : sortedItems(model->getCommonValues())) {
        pushItem(item, shownValue(item, model->getConfigItem(item)));
    }
    for (StandardModuleModel::ConfigItems item : sortedItems(model->getSpecificValues())) {
        pushItem(item, model->getConfigItem(item));
    }
}

bool ModuleController::isDefaultControlUnitName(const QString& name)
{
    static const QStringList defaults = { QStringLiteral("设备"), QStringLiteral("Zentrale"),
        QStringLiteral("Controlunit"), QStringLiteral("contrôle central"), QStringLiteral("Centrala"),
        QStringLiteral("Блок управления"), QStringLiteral("ControlUnit") };
    return defaults.contains(name);
}

QString ModuleController::defaultControlUnitName()
{
    return tr("#ControlUnit");
}

QString ModuleController::shownControlUnitName(const QString& name)
{
    return isDefaultControlUnitName(name) ? defaultControlUnitName() : name;
}

QVariant ModuleController::shownValue(StandardModuleModel::ConfigItems item, const QVariant& value) const
{
    if (item == StandardModuleModel::NAME && model->getModuleId() == controlUnitModuleId) {
        // A cleared name shows as the unit's display name (the default name and the CAN id), as the sidebar's
        // first fill and the matrix show it.
        return shownControlUnitName(value.toString().isEmpty() ? model->getModuleName() : value.toString());
    }
    return value;
}

void ModuleController::onPropertyChanged(QVariant propertyValue)
{
    applyChange(propertyValue.toList(), nullptr);
}

bool ModuleController::applyChange(const QVariantList& packet, QString* refusal)
{
    if (packet.size() < 2 || !model) {
        return false;
    }
    const int item = packet.at(0).toInt();
    const QVariant value = packet.at(1);
    EventGroupManager* groups = EventGroupManager::instance();
    const char canId = model->getCanId();
    const char moduleId = model->getModuleId();
    const auto configItem = static_cast<StandardModuleModel::ConfigItems>(item);
    // A value the module refuses changes nothing, neither the item nor the groups it would empty.
    if (item != StandardModuleModel::LOAD_DATA && !model->acceptsValue(configItem, value)) {
        return false;
    }

    switch (item) {
    case StandardModuleModel::DM_OPERATION_MODE: {
        const int mode = value.toInt();
        QVector<EventGroupManager::MemberRemoval> removals;
        if (mode != StandardModuleModel::STANDARD && groups) {
            removals = groups->actuatorRemovals(canId, moduleId, SensorActuator::DRIVE_LINE, EventGroupModel::VENT)
                + groups->actuatorRemovals(canId, moduleId, SensorActuator::DRIVE_LINE, EventGroupModel::WEATHER);
            if (mode == StandardModuleModel::MAGNETIC_CLAMP || mode == StandardModuleModel::GAS_PRESSURE) {
                removals += groups->actuatorRemovals(canId, moduleId, SensorActuator::DRIVE_LINE, EventGroupModel::KNX);
            }
        }
        if (setLeavingGroups(configItem, value, removals, refusal)) {
            emit refreshMatrix(EventGroupModel::NONE);
        }
        break;
    }
    case StandardModuleModel::DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE:
    case StandardModuleModel::DM_NOTIFICATION_CONTACT_2_BLOCKING_MODE: {
        // A contact blocking its module leaves its blocking inputs unused (inputsUnusedWith), which leave the
        // groups with it.
        setLeavingGroups(configItem, value, {}, refusal);
        break;
    }
    case StandardModuleModel::LOAD_DATA:
        // Asynchronous and in this object's thread: the model is never read from another thread, and the pushes
        // keep their order. A controller destroyed before then pushes nothing.
        ThreadHandOff::post(this, [this] { loadData(); });
        break;
    default:
        storeEdit(configItem, value);
        break;
    }
    return item == StandardModuleModel::LOAD_DATA || model->getConfigItem(configItem) == value;
}

bool ModuleController::setLeavingGroups(StandardModuleModel::ConfigItems item, const QVariant& value,
    const QVector<EventGroupManager::MemberRemoval>& removals, QString* refusal)
{
    // A weather group whose only inputs were the module's blocking inputs, or one without inputs whose only outputs
    // were its drive lines, would come into another unit's document, which may keep no group more: the setting is
    // refused then, the view is shown the value kept, and the user reads why.
    const QString found = changeLeavingInputs(
        sameValue({ model }, item, value), removals, [this, item, value] { model->setConfigItem(item, value, true); },
        refusal == nullptr);
    if (found.isEmpty()) {
        return true;
    }
    if (refusal != nullptr) {
        *refusal = found;
    }
    pushItem(item, model->getConfigItem(item));
    return false;
}

void ModuleController::storeEdit(StandardModuleModel::ConfigItems item, const QVariant& value)
{
    const QVariant before = model->getConfigItem(item);
    const bool leaves = leavesInputsUnused(sameValue({ model }, item, value));
    if (!storeSetting(model->getCanId(), { model }, item, value).isEmpty()) {
        // The view shows the value kept.
        pushItem(item, before);
    } else if (leaves) {
        // The matrix no longer offers the inputs.
        emit refreshMatrix(EventGroupModel::NONE);
    }
}

QString ModuleController::storeSetting(char canId, const QVector<QSharedPointer<StandardModuleModel>>& modules,
    StandardModuleModel::ConfigItems item, const QVariant& value)
{
    QVector<QVariant> before;
    for (const QSharedPointer<StandardModuleModel>& module : modules) {
        before.append(module->getConfigItem(item));
    }
    const auto change = [&] {
        for (const QSharedPointer<StandardModuleModel>& module : modules) {
            module->setConfigItem(item, value, true);
        }
    };
    // A unit's address moves the unit with its groups, so its program keeps its numbers; a value the modules hold
    // already changes nothing.
    if (item == StandardModuleModel::MM_CAN_ADDRESS
        || std::all_of(before.cbegin(), before.cend(), [&value](const QVariant& held) { return held == value; })) {
        change();
        return QString();
    }
    const ModuleValues changes = sameValue(modules, item, value);
    if (leavesInputsUnused(changes)) {
        // Such a setting only takes inputs out of the unit's program, which then needs no timer number more.
        return changeLeavingInputs(changes, {}, change, true);
    }
    // A setting can have the unit's program hear an input that starts a delay timer: one more than the unit's
    // runtime carries would have every write of the unit refused, so the setting stays as it was.
    return ConfigurationCheckService::settingRefusal(canId, change, [&] {
        for (int i = 0; i < modules.size(); ++i) {
            modules.at(i)->setConfigItem(item, before.at(i), true);
        }
    });
}

ModuleController::ModuleValues ModuleController::sameValue(const QVector<QSharedPointer<StandardModuleModel>>& modules,
    StandardModuleModel::ConfigItems item, const QVariant& value)
{
    ModuleValues changes;
    for (const QSharedPointer<StandardModuleModel>& module : modules) {
        changes.append({ module, { { item, value } } });
    }
    return changes;
}

bool ModuleController::leavesInputsUnused(const ModuleValues& changes)
{
    return std::any_of(changes.cbegin(), changes.cend(),
        [](const auto& change) { return !change.first->inputsUnusedWith(change.second).isEmpty(); });
}

QString ModuleController::changeLeavingInputs(const ModuleValues& changes,
    const QVector<EventGroupManager::MemberRemoval>& members, const std::function<void()>& change, bool tellRefusal)
{
    EventGroupManager* groups = EventGroupManager::instance();
    QVector<QVector<SharedSensorActuator>> unused;
    QVector<EventGroupManager::MemberRemoval> removals = members;
    for (const auto& [module, values] : changes) {
        unused.append(module->inputsUnusedWith(values));
        if (groups == nullptr) {
            continue;
        }
        // Through the checked take-out, as deleting a stroke takes its input out.
        for (const SharedSensorActuator& input : unused.last()) {
            removals += groups->sensorRemovals(module->getCanId(), module->getModuleId(), input->type(),
                static_cast<EventGroupModel::Type>(input->eventGroupType()));
        }
    }
    if (groups != nullptr) {
        const QString refusal = groups->takeOutOfGroups(removals);
        if (!refusal.isEmpty()) {
            if (tellRefusal) {
                groups->tellRefusal(refusal);
            }
            return refusal;
        }
    }
    change();
    // The inputs leave their modules as deleting a stroke takes its input away, so the matrix no longer offers
    // them; ticking the stroke again makes the input anew.
    for (int i = 0; i < changes.size(); ++i) {
        const QSharedPointer<StandardModuleModel>& module = changes.at(i).first;
        for (const SharedSensorActuator& input : unused.at(i)) {
            if (module->getSensors().contains(input)) {
                module->deleteSensor(input);
            }
        }
    }
    return QString();
}

void ModuleController::pushItem(StandardModuleModel::ConfigItems item, const QVariant& value)
{
    emit changeProperty(QStringLiteral("mUpdateData"),
        createUpdatePacket(static_cast<int>(item), value, model->getModuleId(), model->getCanId()));
}
