/*
 * Files module controllers under the CAN id of their unit and answers look-ups, edits and
 * discovery from that one hash. Readers take a copy of the hash, of one unit's controllers or of
 * its keys under the guard, then walk the copy with the guard released, so models and signals are
 * free to call back in. Walks that change settings go through the sorted CAN ids, while writes to
 * the hash take the guard briefly. Removing a unit or clearing the registry stops live polling
 * first, and changing a CAN id ends in the same removal and renumbering. Building a unit from its
 * parameters yields plain models, which enter the hash only once they are wrapped in controllers
 * and added.
 */
#include "managers/ModuleManager.h"

#include "base/Bytes.h"
#include "managers/LiveDataPoller.h"
#include "managers/ModuleController.h"
#include "managers/ModuleListRows.h"
#include "managers/ParameterFileWriter.h"
#include "managers/UnitComposition.h"
#include "model/modules/SensorActuator.h"

#include <QMetaEnum>
#include <QThread>
#include <QtDebug>
#include <algorithm>
#include <cmath>

// The poller gets a callback instead of a list, so it sees the modules registered at the time it
// asks. The poller is declared before the mutex and the hash and is therefore built before them:
// the callback must not run during its construction.
ModuleManager::ModuleManager(QObject* parent)
    : QObject(parent)
    , mLiveDataPoller(new LiveDataPoller([this] { return liveDataModules(); }, this))
{
    // Passes the poller's request on as the registry's own signal, so a receiver connects to the
    // registry and need not know the poller.
    connect(mLiveDataPoller, &LiveDataPoller::getLiveData, this, &ModuleManager::getLiveData);
}

ModuleManager::~ModuleManager()
{
    std::lock_guard locker(mStoreLock);
    mModuleControllers.clear();
}

ModuleManager* ModuleManager::instance()
{
    return ProcessSingleton<ModuleManager>::instance();
}

// Both singletons are set together. If only one were changed, code asking for the concrete class
// and code asking for the interface would work on different registries.
void ModuleManager::setInstance(ModuleManager* manager)
{
    ProcessSingleton<ModuleManager>::setInstance(manager);
    ProcessSingleton<IModuleRegistry>::setInstance(manager);
}

// Registering and removing ------------------------------------------------------------------------------------------

void ModuleManager::addModule(char canId, QSharedPointer<ModuleController> controller, int index)
{
    if (controller.isNull()) {
        return;
    }
    // A controller made by a thread-pool task must not stay tied to a pool thread that may end.
    if (controller->thread() != thread() && controller->thread() == QThread::currentThread()) {
        // Qt lets an object be moved only from the thread it lives in, which is why the condition
        // also asks that the controller belong to the current thread. A controller living in some
        // third thread is left where it is.
        controller->moveToThread(thread());
    }
    // The unique flag keeps a controller that is added again, for instance after being removed and
    // put back, from raising the signal twice. The direct flag makes the relay run at once in the
    // emitting thread.
    connect(controller.data(), &ModuleController::refreshMatrix, this, &ModuleManager::refreshMatrix,
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::UniqueConnection));

    std::lock_guard locker(mStoreLock);
    auto unit = mModuleControllers.find(canId);
    if (unit == mModuleControllers.end()) {
        // The first module of a unit creates the entry, and the index is ignored because there is
        // nothing to place it against.
        mModuleControllers.insert(canId, ControllerVector { controller });
        return;
    }
    // An index equal to the size is still a valid insert position. With three modules, 0 to 3
    // insert at that place, while -1 or 4 append; callers that want the end pass -1.
    if (index < 0 || index > unit->size()) {
        unit->append(controller);
    } else {
        unit->insert(index, controller);
    }
}

void ModuleManager::addModules(char canId, ModuleVector modules)
{
    emit newStatusMessage(tr("#AddModules"));
    char nextModuleId = 0;
    for (const QSharedPointer<StandardModuleModel>& module : qAsConst(modules)) {
        if (module.isNull()) {
            continue;
        }
        const char moduleId = module->getModuleId();
        // Only the two fixed ids are kept; the rest are numbered from 0 in list order on each
        // call, and null entries use up no number. Modules with the ids 66, 4, 65, 9 end up as 66,
        // 0, 65, 1.
        if (moduleId != powerModuleId && moduleId != controlUnitModuleId) {
            module->setModuleId(nextModuleId++);
        }
        addModule(canId, QSharedPointer<ModuleController>::create(module), -1);
    }
}

// Returns the position the module had, which can be handed to addModule as the index to put a
// replacement in the same place, or -1 when the unit or module is not registered. Removing the
// last module leaves the unit registered with an empty list.
int ModuleManager::removeModule(char canId, char moduleId)
{
    std::lock_guard locker(mStoreLock);
    auto unit = mModuleControllers.find(canId);
    if (unit == mModuleControllers.end()) {
        return -1;
    }
    for (int position = 0; position < unit->size(); ++position) {
        if (unit->at(position)->getModuleId() == moduleId) {
            unit->remove(position);
            return position;
        }
    }
    return -1;
}

void ModuleManager::removeControlUnit(char canId, char loneUnitCanId, bool renumber)
{
    // Polling ends before the unit goes, so that no request is sent to a unit that is no longer
    // there. The call stays outside the guard because the poller's module callback locks the same
    // mutex, which is not recursive.
    stopLiveData();
    // Has to be read before the removal, since the unit being removed may be the one with the
    // highest CAN id or the highest stored count.
    const int lastBefore = lastCanAddress();
    {
        std::lock_guard locker(mStoreLock);
        mModuleControllers.remove(canId);
    }
    if (!renumber) {
        return;
    }

    const QVector<char> remaining = sortedCanIds();
    if (remaining.isEmpty()) {
        return;
    }
    // Ascending order: each unit moves down into the CAN id that the removed unit or its predecessor has just
    // freed. Units that did not answer a read keep their place in the numbering: a gap stays a gap, one lower.
    for (char unitCanId : remaining) {
        if (Bytes::signedByte(unitCanId) <= Bytes::signedByte(canId)) {
            continue;
        }
        if (auto controlUnit = firstControlUnitModule(controllersOf(unitCanId))) {
            controlUnit->setConfigItem(StandardModuleModel::MM_CAN_ADDRESS, Bytes::signedByte(unitCanId) - 1, false);
        }
    }
    // The ids are read again because the loop has moved units. Example: units 1, 2 and 4 with a
    // stored count of 5, unit 1 removed. Unit 2 becomes 1 and unit 4 becomes 3, and the last
    // address is max(5 - 1, 3) = 4, so the missing units stay accounted for.
    const QVector<char> moved = sortedCanIds();
    const int last = std::max(lastBefore - 1, static_cast<int>(Bytes::signedByte(moved.last())));
    // Units 1 and 2 with a count of 2, unit 2 removed: one unit remains and the last address is
    // max(2 - 1, 1) = 1, so it takes the lone CAN id and the count becomes 0. If the count had
    // been 3, the result would be 2 and the unit would keep its number, as another unit is still
    // expected.
    if (moved.size() == 1 && last <= 1) {
        if (auto controlUnit = firstControlUnitModule(controllersOf(moved.first()))) {
            controlUnit->setConfigItem(StandardModuleModel::MM_CAN_ADDRESS, Bytes::signedByte(loneUnitCanId), true);
        }
        setCanIdsCount(0);
        return;
    }
    setCanIdsCount(static_cast<char>(last));
}

void ModuleManager::clear()
{
    // An empty registry returns here without touching the poller.
    if (store().isEmpty()) {
        return;
    }
    stopLiveData();
    std::lock_guard locker(mStoreLock);
    mModuleControllers.clear();
}

// CAN ids -------------------------------------------------------------------------------------------------------------

bool ModuleManager::changeCanId(char oldCanId, char newCanId, char loneUnitCanId, bool renumber)
{
    if (oldCanId == newCanId) {
        return false;
    }
    if (isRegistered(newCanId)) {
        // Filing the unit there would silently drop the unit that holds the CAN id now.
        qCritical() << "CAN id" << Bytes::signedByte(newCanId) << "is in use; unit" << Bytes::signedByte(oldCanId)
                    << "not moved";
        emit newStatusMessage(
            tr("#CanIdAlreadyInUse") + QLatin1Char(' ') + QString::number(Bytes::signedByte(newCanId)));
        return false;
    }

    // A copy of the list, so the models can be changed without holding the guard, and the
    // controllers stay alive while their old entry is dropped further down.
    const ControllerVector controllers = controllersOf(oldCanId);
    for (const QSharedPointer<ModuleController>& controller : controllers) {
        const QSharedPointer<StandardModuleModel> module = controller->getModel();
        if (module.isNull()) {
            continue;
        }
        module->setSensorsActuatorsCanId(newCanId);
        module->setCanId(newCanId);
    }
    // Without this check, an old CAN id that is not registered would file an empty unit under the
    // new one.
    if (isRegistered(oldCanId)) {
        std::lock_guard locker(mStoreLock);
        mModuleControllers.insert(newCanId, controllers);
    }
    // Comes after the unit is filed under its new CAN id, because the renumbering reads the
    // registry again. If the only unit were taken out first, the registry would look empty and the
    // renumbering would return before it set an address or a count.
    removeControlUnit(oldCanId, loneUnitCanId, renumber);
    return true;
}

// Writes the count into the control-unit module of each unit and reports it per CAN id. A unit
// without such a module is skipped and gets no signal.
void ModuleManager::setCanIdsCount(char count)
{
    for (char canId : sortedCanIds()) {
        if (auto controlUnit = firstControlUnitModule(controllersOf(canId))) {
            controlUnit->setConfigItem(StandardModuleModel::MM_CAN_LAST_ADDRESS, Bytes::signedByte(count), true);
            emit changeCanIdsCountInUi(canId, count);
        }
    }
}

// Takes the larger of the CAN ids and the stored counts. Units 1 and 2 holding a count of 5 give
// 5; a unit at 7 holding a count of 5 gives 7; an empty registry gives 0.
int ModuleManager::lastCanAddress() const
{
    int last = 0;
    for (char canId : sortedCanIds()) {
        last = std::max(last, static_cast<int>(Bytes::signedByte(canId)));
        if (auto controlUnit = firstControlUnitModule(controllersOf(canId))) {
            last = std::max(last, controlUnit->getConfigItem(StandardModuleModel::MM_CAN_LAST_ADDRESS).toInt());
        }
    }
    return last;
}

// Look-ups ------------------------------------------------------------------------------------------------------------

QSharedPointer<StandardModuleModel> ModuleManager::getModule(char canId, char moduleId) const
{
    const QSharedPointer<ModuleController> controller = getModuleController(canId, moduleId);
    return controller.isNull() ? QSharedPointer<StandardModuleModel>() : controller->getModel();
}

bool ModuleManager::changeModuleProperty(char canId, char moduleId, const QVariantList& change, QString* refusal)
{
    const QSharedPointer<ModuleController> controller = getModuleController(canId, moduleId);
    // An unregistered module returns false with the refusal text left unwritten, so false does not
    // imply that there is a text to show.
    if (controller.isNull()) {
        return false;
    }
    return controller->applyChange(change, refusal);
}

QSharedPointer<ModuleController> ModuleManager::getModuleController(char canId, char moduleId) const
{
    const ControllerVector controllers = controllersOf(canId);
    for (const QSharedPointer<ModuleController>& controller : controllers) {
        if (controller->getModuleId() == moduleId) {
            return controller;
        }
    }
    return QSharedPointer<ModuleController>();
}

ModuleManager::ModuleVector ModuleManager::getModules(char canId) const
{
    ModuleVector modules;
    const ControllerVector controllers = controllersOf(canId);
    modules.reserve(controllers.size());
    for (const QSharedPointer<ModuleController>& controller : controllers) {
        modules.append(controller->getModel());
    }
    return modules;
}

QHash<char, ModuleManager::ModuleVector> ModuleManager::getAllModules() const
{
    QHash<char, ModuleVector> all;
    for (char canId : sortedCanIds()) {
        all.insert(canId, getModules(canId));
    }
    return all;
}

QHash<char, ModuleManager::ControllerVector> ModuleManager::getModuleControllers() const
{
    return store();
}

// Leaves out units whose list is empty, which exist once their last module has been removed. The
// look-ups returning a hash per CAN id still list them.
QMap<char, ModuleManager::ControllerVector> ModuleManager::getSortedModuleControllers() const
{
    QMap<char, ControllerVector> sorted;
    const Store units = store();
    for (auto unit = units.cbegin(); unit != units.cend(); ++unit) {
        if (!unit->isEmpty()) {
            sorted.insert(unit.key(), unit.value());
        }
    }
    return sorted;
}

QHash<char, QVariantList> ModuleManager::getModuleTypesPerCanId() const
{
    QHash<char, QVariantList> types;
    const Store units = store();
    for (auto unit = units.cbegin(); unit != units.cend(); ++unit) {
        QVariantList list;
        for (const QSharedPointer<ModuleController>& controller : unit.value()) {
            list.append(static_cast<int>(controller->getModel()->getType()));
        }
        types.insert(unit.key(), list);
    }
    return types;
}

// Uses the same controller order as getModuleTypesPerCanId, so position n in both lists means the
// same module as long as the registry does not change between the two calls.
QHash<char, QVariantList> ModuleManager::getModuleUiIdsPerCanId() const
{
    QHash<char, QVariantList> uiIds;
    const Store units = store();
    for (auto unit = units.cbegin(); unit != units.cend(); ++unit) {
        QVariantList list;
        for (const QSharedPointer<ModuleController>& controller : unit.value()) {
            list.append(controller->getUiId());
        }
        uiIds.insert(unit.key(), list);
    }
    return uiIds;
}

QList<int> ModuleManager::getImkIds(char canId) const
{
    QList<int> ids;
    for (const QSharedPointer<StandardModuleModel>& module : getModules(canId)) {
        if (module->getType() == StandardModuleModel::IMK) {
            ids.append(Bytes::signedByte(module->getModuleId()));
        }
    }
    return ids;
}

bool ModuleManager::containsModuleOfType(char canId, StandardModuleModel::ModuleType type) const
{
    const Store units = store();
    for (auto unit = units.cbegin(); unit != units.cend(); ++unit) {
        // The CAN id 31 stands for all units here, so the filter is skipped and the search covers
        // the whole registry.
        if (canId != anyCanId && unit.key() != canId) {
            continue;
        }
        for (const QSharedPointer<ModuleController>& controller : unit.value()) {
            if (controller->getModel()->getType() == type) {
                return true;
            }
        }
    }
    return false;
}

bool ModuleManager::isDriveLineSelectable(int groupType, char canId, char moduleId) const
{
    const QSharedPointer<StandardModuleModel> module = getModule(canId, moduleId);
    if (module.isNull()) {
        return false;
    }
    // The operation mode limits drive modules only; any other registered module can be chosen for
    // every group type.
    if (!StandardModuleModel::isDriveModuleType(module->getType())) {
        return true;
    }
    const int operationMode = module->getConfigItem(StandardModuleModel::DM_OPERATION_MODE).toInt();
    // A drive module in KNX_MODE can be chosen for SHEV, NOTIFICATION and KNX groups but not for
    // VENT or WEATHER, while one in STANDARD mode fits all five. A group type not listed here
    // refuses drive modules.
    switch (groupType) {
    case EventGroupModel::SHEV:
    case EventGroupModel::NOTIFICATION:
        return true;
    case EventGroupModel::VENT:
    case EventGroupModel::WEATHER:
        return operationMode == StandardModuleModel::STANDARD;
    case EventGroupModel::KNX:
        return operationMode == StandardModuleModel::KNX_MODE || operationMode == StandardModuleModel::STANDARD;
    default:
        return false;
    }
}

QString ModuleManager::moduleTypeName(StandardModuleModel::ModuleType type)
{
    switch (type) {
    case StandardModuleModel::DM:
        return QStringLiteral("DM");
    case StandardModuleModel::SM:
        return QStringLiteral("SM");
    case StandardModuleModel::PM:
        return QStringLiteral("PM");
    case StandardModuleModel::DMX:
        return QStringLiteral("DMX");
    case StandardModuleModel::WM:
        return QStringLiteral("WM");
    case StandardModuleModel::RM6:
        return QStringLiteral("RM6");
    case StandardModuleModel::IMK:
        return QStringLiteral("IMK");
    case StandardModuleModel::IDM:
        return QStringLiteral("IDM");
    case StandardModuleModel::KXM:
        return QStringLiteral("KXM");
    case StandardModuleModel::ACVM:
        return QStringLiteral("ACVM");
    case StandardModuleModel::ACDM:
        return QStringLiteral("ACDM");
    case StandardModuleModel::CM:
        return QStringLiteral("CM+");
    case StandardModuleModel::CCC:
        return QStringLiteral("CCC");
    // Types without a case, MM among them, give a null string; code that creates control-unit
    // modules therefore supplies its own name.
    default:
        return QString();
    }
}

// Values and defaults -------------------------------------------------------------------------------------------------

void ModuleManager::setModuleValue(
    char canId, QVariantList moduleTypes, bool allControlUnits, int configItem, QVariant value)
{
    // The value may be a password, so a refusal names the item only.
    if (!QMetaEnum::fromType<StandardModuleModel::ConfigItems>().valueToKey(configItem)) {
        qCritical() << "refused configuration item" << configItem;
        return;
    }
    QVector<int> types;
    for (const QVariant& type : qAsConst(moduleTypes)) {
        types.append(type.toInt());
    }
    const auto item = static_cast<StandardModuleModel::ConfigItems>(configItem);
    for (char unitCanId : sortedCanIds()) {
        if (!allControlUnits && unitCanId != canId) {
            continue;
        }
        QVector<QSharedPointer<StandardModuleModel>> modules;
        for (const QSharedPointer<StandardModuleModel>& module : getModules(unitCanId)) {
            if (types.contains(module->getType())) {
                modules.append(module);
            }
        }
        // Each unit on its own: a unit whose program the setting would take past its timer numbers keeps it.
        if (modules.isEmpty()) {
            continue;
        }
        // Worked out before the value is stored, and used only if storing it returned an empty
        // text, which counts as success.
        const bool leaves = ModuleController::leavesInputsUnused(ModuleController::sameValue(modules, item, value));
        if (ModuleController::storeSetting(unitCanId, modules, item, value).isEmpty() && leaves) {
            // The matrix no longer offers the inputs the setting left unused.
            emit refreshMatrix(EventGroupModel::NONE);
        }
    }
}

bool ModuleManager::loadModulesDefaults(char canId)
{
    return loadDefaults(controllersOf(canId));
}

// Has no CAN id parameter: id 3 with type DM picks that module in each unit that has one. All of
// them go into a single loadDefaults call, so a refusal leaves every one of them unchanged.
bool ModuleManager::loadModuleDefaults(int moduleId, StandardModuleModel::ModuleType type)
{
    ControllerVector chosen;
    for (char canId : sortedCanIds()) {
        for (const QSharedPointer<ModuleController>& controller : controllersOf(canId)) {
            const QSharedPointer<StandardModuleModel> module = controller->getModel();
            if (Bytes::signedByte(module->getModuleId()) == moduleId && module->getType() == type) {
                chosen.append(controller);
            }
        }
    }
    return loadDefaults(chosen);
}

bool ModuleManager::loadAllModulesDefaults()
{
    // Collected into one list instead of one call per unit; otherwise a refusal in a later unit
    // would come after earlier units had already taken their defaults.
    ControllerVector all;
    for (char canId : sortedCanIds()) {
        all += controllersOf(canId);
    }
    return loadDefaults(all);
}

bool ModuleManager::loadDefaults(const ControllerVector& controllers)
{
    // Defaults that set strokes unused leave their inputs unused: all of them are taken out of the groups at once
    // before any module takes its defaults, or, refused, none does.
    ModuleController::ModuleValues changes;
    // Pairs each model with the values it is about to take, without applying them, so the effect
    // on the groups can be judged first.
    for (const QSharedPointer<ModuleController>& controller : controllers) {
        changes.append({ controller->getModel(), controller->getModel()->defaultValues() });
    }
    const bool leaves = ModuleController::leavesInputsUnused(changes);
    const QString refusal = ModuleController::changeLeavingInputs(
        changes, {},
        [&controllers] {
            for (const QSharedPointer<ModuleController>& controller : controllers) {
                // The lambda holds the controller list by reference, so it is valid only while
                // this call is running and must not be kept for later.
                controller->getModel()->setDefaults();
            }
        },
        true);
    if (!refusal.isEmpty()) {
        return false;
    }
    // The controllers reload only after the defaults are in the models, and the matrix is
    // refreshed last.
    for (const QSharedPointer<ModuleController>& controller : controllers) {
        controller->loadData();
    }
    if (leaves) {
        emit refreshMatrix(EventGroupModel::NONE);
    }
    return true;
}

void ModuleManager::loadDataOfAllModules()
{
    for (char canId : sortedCanIds()) {
        for (const QSharedPointer<ModuleController>& controller : controllersOf(canId)) {
            controller->loadData();
        }
    }
}

// Module discovery and parameter files --------------------------------------------------------------------------------

ModuleManager::ModuleVector ModuleManager::createModulesFromCmParams(char canId, char canIdsCount, QVariantMap cmParams)
{
    ModuleVector modules;
    const QVector<QVector<int>> rows = ModuleListRows::read(cmParams.value(QStringLiteral("modconf")));

    // The control unit comes first, then the power module if there is one, then the rows in list
    // order. The id look-up below depends on this order.
    modules.append(StandardModuleModel::createModule(
        StandardModuleModel::MM, QStringLiteral("ControlUnit"), controlUnitModuleId, canId, canIdsCount));

    if (cmParams[QStringLiteral("pminfo")].toInt() == 1) {
        QSharedPointer<StandardModuleModel> powerModule = StandardModuleModel::createModule(
            StandardModuleModel::PM, QStringLiteral("PM"), powerModuleId, canId, canIdsCount);
        powerModule->applyParameterWords({ cmParams[QStringLiteral("cmconf1")].toInt() });
        modules.append(powerModule);
    }

    // The rows are the last entries of the announced list; each module under the id that list gives it.
    QVector<int> types;
    for (const QSharedPointer<StandardModuleModel>& module : qAsConst(modules)) {
        types << module->getType();
    }
    for (const QVector<int>& row : rows) {
        types << row.at(0);
    }
    const UnitComposition::Entries entries = UnitComposition::fromTypes(types);
    // Skips the entries of the modules created above: it starts at 2 with a power module and at 1
    // without. This needs fromTypes to return one entry per type in the same order, because each
    // row takes its id purely by position.
    int entry = modules.size();
    for (const QVector<int>& row : rows) {
        const auto type = static_cast<StandardModuleModel::ModuleType>(row.at(0));
        const char moduleId = static_cast<char>(entries.at(entry++).moduleId);
        QSharedPointer<StandardModuleModel> module
            = StandardModuleModel::createModule(type, moduleTypeName(type), moduleId, canId, canIdsCount);
        // Column 0 of a row is the module type; the remaining columns are the module's parameter
        // words.
        module->applyParameterWords(row.mid(1, ModuleListRows::rowSize - 1));
        modules.append(module);
    }
    return modules;
}

QVector<int> ModuleManager::getModuleTypesFromCmParams(QVariantMap cmParams)
{
    // No parameters at all give an empty list, which differs from a unit that has answered but
    // lists no modules: that one gives a list holding just MM.
    if (cmParams.isEmpty()) {
        return QVector<int>();
    }
    // The power module only where the unit announces one: a unit without it would otherwise be compared with a
    // power module it does not have.
    QVector<int> types { StandardModuleModel::MM };
    if (cmParams[QStringLiteral("pminfo")].toInt() == 1) {
        types.append(StandardModuleModel::PM);
    }
    for (const QVector<int>& row : ModuleListRows::read(cmParams.value(QStringLiteral("modconf")))) {
        types.append(row.at(0));
    }
    return types;
}

void ModuleManager::createModule(
    char canId, char canIdsCount, char moduleId, StandardModuleModel::ModuleType type, int index)
{
    QSharedPointer<StandardModuleModel> module;
    // The power module and the control unit have fixed ids, so the moduleId argument is ignored
    // for these two types.
    if (type == StandardModuleModel::PM) {
        module = StandardModuleModel::createModule(type, QStringLiteral("PM"), powerModuleId, canId, canIdsCount);
    } else if (type == StandardModuleModel::MM) {
        module = StandardModuleModel::createModule(type, QString(), controlUnitModuleId, canId, canIdsCount);
    } else {
        module = StandardModuleModel::createModule(type, moduleTypeName(type), moduleId, canId, canIdsCount);
    }
    addModule(canId, QSharedPointer<ModuleController>::create(module), index);
}

void ModuleManager::createModules(char canId, char canIdsCount, QVector<int> moduleTypes)
{
    // The ids come from the composition of the whole list, and -1 appends each module, so the
    // stored order follows the entries.
    for (const UnitComposition::Entry& entry : UnitComposition::fromTypes(moduleTypes)) {
        createModule(canId, canIdsCount, static_cast<char>(entry.moduleId),
            static_cast<StandardModuleModel::ModuleType>(entry.type), -1);
    }
}

QByteArray ModuleManager::buildCmParamsJson(ModuleVector modules, char canId, char canIdsCount, char dataPointCanId)
{
    return ParameterFileWriter::cmParameters(modules, canId, canIdsCount, dataPointCanId);
}

QByteArray ModuleManager::buildModuleParamsJson(ModuleVector modules)
{
    return ParameterFileWriter::moduleParameters(modules);
}

void ModuleManager::deleteStrokeSensor(char canId, char moduleId, int stroke)
{
    const QSharedPointer<StandardModuleModel> module = getModule(canId, moduleId);
    if (module.isNull()) {
        qCritical() << "Module not found" << Bytes::signedByte(canId) << Bytes::signedByte(moduleId);
        return;
    }
    if (module->getType() != StandardModuleModel::IDM) {
        qCritical().noquote() << "module not IDM, instead is" << StandardModuleModel::moduleTypeKey(module->getType());
        return;
    }
    // Only the six stroke inputs: another number would name a sensor type that is no stroke input.
    SharedSensorActuator sensor;
    // Stroke 1 gives STROKE_INPUT_ONE - 1 + 1, the first input, and stroke 6 the value five above
    // it, so the six enum values must stay consecutive. Any other number leaves the sensor null
    // and ends in the same message as a sensor the module does not have.
    if (stroke >= 1 && stroke <= 6) {
        sensor = module->getSensor(EventGroupModel::NOTIFICATION,
            static_cast<SensorActuator::Type>(SensorActuator::STROKE_INPUT_ONE - 1 + stroke));
    }
    if (sensor.isNull()) {
        qCritical() << "strokesensor was not found in module" << stroke;
        return;
    }
    module->deleteSensor(sensor);
}

// Live data -----------------------------------------------------------------------------------------------------------

void ModuleManager::startLiveData()
{
    mLiveDataPoller->startAll();
}

void ModuleManager::startLiveDataOfModule(char canId, char moduleId)
{
    mLiveDataPoller->startModule(canId, moduleId);
}

bool ModuleManager::stopLiveData()
{
    return mLiveDataPoller->stop();
}

LiveDataPoller* ModuleManager::liveDataPoller() const
{
    return mLiveDataPoller;
}

void ModuleManager::updateLiveData()
{
    mLiveDataPoller->updateLiveData();
}

void ModuleManager::requestNextLiveData()
{
    mLiveDataPoller->requestNextLiveData();
}

void ModuleManager::onLiveDataChanged(char canId, char moduleId, QVariantMap liveData)
{
    const QSharedPointer<ModuleController> controller = getModuleController(canId, moduleId);
    if (controller.isNull()) {
        return;
    }
    // One reply may give several messages; each is emitted on the controller of that module alone,
    // so other modules' views are not disturbed.
    for (const QVariantList& message : LiveDataPoller::sectionMessages(canId, moduleId, liveData)) {
        emit controller->changeProperty(QStringLiteral("mUpdateData"), message);
    }
}

QVector<QPair<char, char>> ModuleManager::liveDataModules() const
{
    QVector<QPair<char, char>> modules;
    // Works on one copy of the store, not on a new look-up per unit, so the list describes a
    // single moment even if units change meanwhile.
    const Store units = store();
    QList<char> canIds = units.keys();
    std::sort(canIds.begin(), canIds.end(), [](char a, char b) { return Bytes::signedByte(a) < Bytes::signedByte(b); });
    for (char canId : canIds) {
        for (const QSharedPointer<ModuleController>& controller : units.value(canId)) {
            // The pair is the module id first and the CAN id second, the reverse of the parameter
            // order used by the look-ups. Unit 0 with modules 66 and 0 followed by unit 1 with
            // module 66 gives (66, 0), (0, 0), (66, 1).
            modules.append(qMakePair(controller->getModuleId(), canId));
        }
    }
    return modules;
}

// Store -----------------------------------------------------------------------------------------------------------

ModuleManager::Store ModuleManager::store() const
{
    std::lock_guard locker(mStoreLock);
    // Qt containers share their data until one side is written to, so this copy is cheap, and a
    // later change to the registry does not alter what the caller is walking through.
    return mModuleControllers;
}

ModuleManager::ControllerVector ModuleManager::controllersOf(char canId) const
{
    std::lock_guard locker(mStoreLock);
    // An unregistered CAN id and a unit without modules both give an empty list; isRegistered
    // tells them apart.
    return mModuleControllers.value(canId);
}

bool ModuleManager::isRegistered(char canId) const
{
    std::lock_guard locker(mStoreLock);
    return mModuleControllers.contains(canId);
}

QVector<char> ModuleManager::sortedCanIds() const
{
    QVector<char> canIds;
    {
        std::lock_guard locker(mStoreLock);
        canIds.reserve(mModuleControllers.size());
        for (auto unit = mModuleControllers.cbegin(); unit != mModuleControllers.cend(); ++unit) {
            canIds.append(unit.key());
        }
    }
    // Plain char is signed on some platforms and unsigned on others, so the comparison goes
    // through signedByte: a byte of -1 sorts before 0 on both. The guard is already released, as
    // only the local list is sorted.
    std::sort(canIds.begin(), canIds.end(), [](char a, char b) { return Bytes::signedByte(a) < Bytes::signedByte(b); });
    return canIds;
}

// Gives a null pointer when the unit has no MM module, so callers must test the result before
// writing a CAN address or count through it.
QSharedPointer<StandardModuleModel> ModuleManager::firstControlUnitModule(const ControllerVector& controllers)
{
    for (const QSharedPointer<ModuleController>& controller : controllers) {
        const QSharedPointer<StandardModuleModel> module = controller->getModel();
        if (!module.isNull() && module->getType() == StandardModuleModel::MM) {
            return module;
        }
    }
    return QSharedPointer<StandardModuleModel>();
}
