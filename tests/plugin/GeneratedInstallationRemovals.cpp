// Outputs taken out of the groups of a generated installation whose lowest unit's document is full.
#include "GeneratedInstallation.h"

#include "base/TvEvents.h"
#include "managers/DataPointManager.h"
#include "managers/EventGroupController.h"
#include "managers/EventGroupManager.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/DataPointContainerModel.h"
#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/StandardModuleModel.h"
#include "plugin/Configurator.h"
#include "plugin/MatrixModelFactory.h"
#include "plugin/ViewListModelFactory.h"

#include <QAbstractItemModel>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSignalSpy>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace GeneratedInstallation {

namespace {

using Group = EventGroupModel;

// The groups a unit's saved document keeps at the most.
constexpr int documentBound = 4096;
const QString fillerName = QStringLiteral("Filler of the lowest unit");

QVariant read(const QAbstractItemModel& model, int row, const QByteArray& role)
{
    return model.data(model.index(row, 0), model.roleNames().key(role, -1));
}

std::unique_ptr<QAbstractItemModel> outputCells(MatrixModelFactory& matrix, int canId, int moduleId, int uiId, int kind)
{
    QObject* made = matrix.getActuators(canId, moduleId, uiId, kind);
    auto* model = qobject_cast<QAbstractItemModel*>(made);
    if (model == nullptr) {
        delete made;
    }
    return std::unique_ptr<QAbstractItemModel>(model);
}

QString refusalShown(const QSignalSpy& messages)
{
    for (const QList<QVariant>& message : messages) {
        const QString text = message.value(0).toString();
        if (text.startsWith(QLatin1String("#UnitConfigurationTooManyGroups"))) {
            return text;
        }
    }
    return QString();
}

struct Removals
{
    Configurator& plugin;
    QList<QSharedPointer<Group>> fillers;
    QStringList found;
    int refused = 0;

    bool isFiller(const Group& group) const { return group.getName() == fillerName; }

    // The fillers' inputs. Not only the one each was made with: building a unit's document aligns every SHEV group
    // with its units' settings, and a unit that reports a failed break-glass unit adds that failure input to the
    // groups holding the unit's input.
    QList<QVector<SharedSensorActuator>> fillerInputs() const
    {
        QList<QVector<SharedSensorActuator>> inputs;
        for (const QSharedPointer<Group>& filler : fillers) {
            inputs.append(filler->getSensors());
        }
        return inputs;
    }

    // No filler lost an input it held before the edit.
    bool fillersKept(const QList<QVector<SharedSensorActuator>>& before) const
    {
        const QList<QVector<SharedSensorActuator>> after = fillerInputs();
        for (int i = 0; i < before.size(); ++i) {
            for (const SharedSensorActuator& input : before.at(i)) {
                if (!after.value(i).contains(input)) {
                    return false;
                }
            }
        }
        return true;
    }

    // The members of every group but the fillers, each as its stored text.
    QMap<int, QSet<QString>> members() const
    {
        QMap<int, QSet<QString>> result;
        for (const auto& controller : EventGroupManager::instance()->getEventGroupControllers()) {
            const QSharedPointer<Group> group = controller->getModel();
            if (isFiller(*group)) {
                continue;
            }
            QSet<QString>& held = result[controller->getUiId()];
            const QVariantMap stored = group->serialize();
            for (const QString& list : { QStringLiteral("sensors"), QStringLiteral("actuators") }) {
                for (const QVariant& member : stored.value(list).toList()) {
                    held.insert(list
                        + QString::fromUtf8(
                            QJsonDocument(QJsonObject::fromVariantMap(member.toMap())).toJson(QJsonDocument::Compact)));
                }
            }
        }
        return result;
    }

    // The drive modules in KNX operation, as "unit;module".
    static QSet<QString> knxModules()
    {
        QSet<QString> modules;
        const auto all = ModuleManager::instance()->getAllModules();
        for (auto unit = all.cbegin(); unit != all.cend(); ++unit) {
            for (const auto& module : unit.value()) {
                if (module->getConfigItem(StandardModuleModel::DM_OPERATION_MODE).toInt()
                    == StandardModuleModel::KNX_MODE) {
                    modules.insert(QStringLiteral("%1;%2").arg(int(unit.key())).arg(int(module->getModuleId())));
                }
            }
        }
        return modules;
    }

    // Whether a member, as its stored text, is an output of one of the modules.
    static bool outputOf(const QString& member, const QSet<QString>& modules)
    {
        const QString list = QStringLiteral("actuators");
        if (!member.startsWith(list)) {
            return false;
        }
        const QJsonObject stored = QJsonDocument::fromJson(member.mid(list.size()).toUtf8()).object();
        return modules.contains(QStringLiteral("%1;%2")
                                    .arg(stored.value(QStringLiteral("cId")).toInt())
                                    .arg(stored.value(QStringLiteral("mId")).toInt()));
    }

    // The groups the lowest unit's saved document holds, by the rule of the documents: a vent group stands in every
    // unit's, a group with inputs in its inputs' units', one without inputs in its outputs' units', one without
    // members in the lowest unit's.
    static int lowestDocument(char lowest)
    {
        int count = 0;
        for (const auto& group : EventGroupManager::instance()->getEventGroups()) {
            const auto onLowest = [lowest](const QVector<SharedSensorActuator>& list) {
                return std::any_of(list.cbegin(), list.cend(),
                    [lowest](const SharedSensorActuator& member) { return member->canId() == lowest; });
            };
            const bool stands = group->getType() == Group::VENT
                || (group->getSensors().isEmpty() ? group->getActuators().isEmpty() || onLowest(group->getActuators())
                                                  : onLowest(group->getSensors()));
            count += stands ? 1 : 0;
        }
        return count;
    }

    // One edit that takes members out: refused at the bound, it takes nothing out (an add of the same click may
    // stand), where it adds nothing it changes nothing at all, and the user reads why; otherwise taken is asked
    // whether the members are out. Either way the lowest unit's document stays within its bound. True when refused.
    bool check(const QString& what, char lowest, const std::function<void()>& edit, const std::function<bool()>& taken)
    {
        const auto leftOut = [this](const Group& group) { return isFiller(group); };
        const QStringList before = canonical(leftOut);
        const QMap<int, QSet<QString>> membersBefore = members();
        const QList<QVector<SharedSensorActuator>> fillersBefore = fillerInputs();
        const QSet<QString> knxBefore = knxModules();
        QSignalSpy messages(&plugin, &Configurator::newStatusMessage);
        edit();
        const QString refusal = refusalShown(messages);
        if (!refusal.isEmpty()) {
            ++refused;
            const QMap<int, QSet<QString>> membersAfter = members();
            // A KNX group's output that the same click added and kept hands its drive module to KNX, which takes
            // the module's drive lines out of the vent and weather groups: that comes of the add that stood.
            const QSet<QString> handedToKnx = knxModules() - knxBefore;
            bool tookOut = !fillersKept(fillersBefore);
            for (auto group = membersBefore.cbegin(); group != membersBefore.cend(); ++group) {
                for (const QString& member : group.value() - membersAfter.value(group.key())) {
                    tookOut = tookOut || !outputOf(member, handedToKnx);
                }
            }
            if (tookOut) {
                found << what + QStringLiteral(": refused (%1), and took members out").arg(refusal);
            } else if (membersAfter == membersBefore && canonical(leftOut) != before) {
                found << what + QStringLiteral(": refused (%1), added nothing, and changed something").arg(refusal);
            }
        } else if (!taken()) {
            found << what + QStringLiteral(": neither refused nor taken out");
        }
        if (lowestDocument(lowest) > documentBound) {
            found << what + QStringLiteral(": the lowest unit's document holds %1 groups").arg(lowestDocument(lowest));
        }
        return !refusal.isEmpty();
    }
};

// The output cells of the group's row of that module that hold a member of the group (relay outputs of a vent
// group, set by their multi-state value, are left to the row and the column).
QList<int> heldCells(MatrixModelFactory& matrix, int canId, int moduleId, int uiId, int kind)
{
    QList<int> cells;
    const auto model = outputCells(matrix, canId, moduleId, uiId, kind);
    for (int cell = 0; model && cell < model->rowCount(); ++cell) {
        if (read(*model, cell, "enabled").toBool() && read(*model, cell, "checked").toBool()
            && !read(*model, cell, "multiple_check").toBool()) {
            cells << cell;
        }
    }
    return cells;
}

} // namespace

QStringList removalDifferences(Configurator& plugin, const QString& file)
{
    EventGroupManager* groups = EventGroupManager::instance();
    ModuleManager* modules = ModuleManager::instance();
    DataPointManager* dataPoints = DataPointManager::instance();
    if (!groups || !modules || !dataPoints) {
        return { QStringLiteral("no registries") };
    }
    // The data-point lists come from the views' factory, as the program installs it.
    ViewListModelFactory::install();
    Removals removals { plugin, {}, {} };
    QList<int> canIds;
    for (char canId : modules->getAllModules().keys()) {
        canIds.append(canId);
    }
    std::sort(canIds.begin(), canIds.end());
    const char lowest = static_cast<char>(canIds.first());
    MatrixModelFactory matrix;
    // Whatever the seed drew: a group of its own holding one output cell of the highest unit and nothing else, as the
    // user ticks it. It stands in the highest unit's document alone, and clearing the cell must be refused.
    bool ownGroup = false;
    int ownUiId = 0;
    for (int kind : { Group::SHEV, Group::NOTIFICATION, Group::WEATHER, Group::KNX }) {
        if (canIds.size() < 2) {
            break;
        }
        QSignalSpy added(&plugin, &Configurator::addNewEventGroup);
        plugin.uiEventHappened(TvEvents::USER_PRESSED_ADD_NEW_EVENTGROUP, kind);
        const int uiId = added.isEmpty() ? 0 : added.first().at(1).toInt();
        const auto controller = groups->getEventGroupController(uiId);
        if (!controller) {
            continue;
        }
        for (const auto& module : modules->getModules(static_cast<char>(canIds.last()))) {
            const auto cells = outputCells(matrix, canIds.last(), module->getModuleId(), uiId, kind);
            for (int cell = 0; cells && cell < cells->rowCount() && controller->getModel()->getActuators().isEmpty();
                 ++cell) {
                if (read(*cells, cell, "enabled").toBool() && !read(*cells, cell, "multiple_check").toBool()) {
                    cells->setData(cells->index(cell, 0), true, cells->roleNames().key("checked", -1));
                }
            }
        }
        if (!controller->getModel()->getActuators().isEmpty()) {
            ownGroup = true;
            ownUiId = uiId;
            break;
        }
        groups->deleteEventGroup(uiId);
    }
    QList<QPair<int, int>> kinds;
    for (const auto& controller : groups->getEventGroupControllers()) {
        kinds.append({ controller->getUiId(), int(controller->getModel()->getType()) });
    }
    // That group's clicks come first, while the document is full: another group's removal that is taken may move a
    // group out of the lowest unit's document and leave room for it.
    std::stable_partition(kinds.begin(), kinds.end(),
        [ownGroup, ownUiId](const QPair<int, int>& group) { return ownGroup && group.first == ownUiId; });

    // A data point of the highest unit, the only input of a SHEV group of its own: deleted, it would bring the
    // group into the lowest unit's document.
    int dataPoint = -1;
    if (canIds.size() > 1) {
        const char highest = static_cast<char>(canIds.last());
        const auto container = dataPoints->addContainer(highest, 0, DataPointContainerModel::BUS_DETECTOR, "HSE");
        container->getModel()->setIsShev(true);
        dataPoint = container->getUiId();
        const auto alone = groups->createEventGroup(Group::SHEV);
        alone->getModel()->setName(QStringLiteral("Data point alone"));
        for (const auto& sensor : modules->getModule(highest, 0)->getSensors()) {
            if (sensor->eventGroupType() == Group::SHEV && sensor->type() == SensorActuator::BUS_DATA_POINT
                && sensor->uiId() == QString::number(dataPoint)) {
                alone->getModel()->addSensor(sensor);
            }
        }
    }

    // The lowest unit's document filled to its bound with groups on an input of that unit, as a document read whole
    // leaves it.
    int held = 0;
    for (const auto& group : groups->getEventGroups()) {
        held += groups->documentUnitsOf(*group).contains(lowest) ? 1 : 0;
    }
    const auto input = modules->getModule(lowest, 0)->getSensor(Group::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN);
    for (int i = held; i < documentBound && input; ++i) {
        const auto filler = Group::getNewModel(Group::SHEV, fillerName);
        filler->setSensors({ input });
        removals.fillers.append(filler);
    }
    groups->addEventGroups(removals.fillers);

    // The data point first, while the document is full: a removal of another group's that is taken may leave room.
    bool listed = false;
    if (dataPoint >= 0) {
        const char highest = static_cast<char>(canIds.last());
        std::unique_ptr<QAbstractItemModel> points(
            qobject_cast<QAbstractItemModel*>(dataPoints->getBusBGUListModel(highest, 0)));
        const int rows = points ? points->rowCount() : 0;
        for (int row = 0; row < rows; ++row) {
            if (read(*points, row, "ui_id").toInt() != dataPoint) {
                continue;
            }
            listed = true;
            const bool refused = removals.check(
                QStringLiteral("data point %1 deleted").arg(dataPoint), lowest,
                [&] { QMetaObject::invokeMethod(points.get(), "deleteDataPoint", Q_ARG(int, row)); },
                [&] { return dataPoints->getDataPoint(uint(dataPoint)).isNull(); });
            // The group it alone kept out of the lowest unit's document is the one that must be refused.
            if (!refused && !removals.fillers.isEmpty()) {
                removals.found << QStringLiteral("data point %1 deleted: not refused").arg(dataPoint);
            }
        }
    }

    for (const auto& group : qAsConst(kinds)) {
        const auto controller = groups->getEventGroupController(group.first);
        if (!controller) {
            continue;
        }
        const QSharedPointer<Group> model = controller->getModel();
        // The modules and output types the group holds outputs of, as the user sees them in its matrix.
        QList<QPair<int, int>> outputModules;
        QSet<int> outputTypes;
        for (const auto& actuator : model->getActuators()) {
            const QPair<int, int> module { int(actuator->canId()), int(actuator->moduleId()) };
            if (!outputModules.contains(module)) {
                outputModules.append(module);
            }
            outputTypes.insert(actuator->type());
        }
        if (outputModules.isEmpty()) {
            continue;
        }
        // A cell of the first module: cleared.
        const QPair<int, int> first = outputModules.first();
        for (int cell : heldCells(matrix, first.first, first.second, group.first, group.second)) {
            const QString what = QStringLiteral("group %1, output cell %2 of unit %3 module %4 cleared")
                                     .arg(group.first)
                                     .arg(cell)
                                     .arg(first.first)
                                     .arg(first.second);
            removals.check(
                what, lowest,
                [&] {
                    const auto cells = outputCells(matrix, first.first, first.second, group.first, group.second);
                    if (cells) {
                        cells->setData(cells->index(cell, 0), false, cells->roleNames().key("checked", -1));
                    }
                },
                [&] {
                    const auto cells = outputCells(matrix, first.first, first.second, group.first, group.second);
                    return cells && !read(*cells, cell, "checked").toBool();
                });
        }
        // The row of the last module and an output column, each clicked twice: the click that empties them must
        // keep the bound.
        const QPair<int, int> last = outputModules.last();
        for (int click = 1; click <= 2; ++click) {
            const QString what = QStringLiteral("group %1, row of unit %2 module %3, click %4")
                                     .arg(group.first)
                                     .arg(last.first)
                                     .arg(last.second)
                                     .arg(click);
            removals.check(
                what, lowest,
                [&] {
                    plugin.uiEventHappened(
                        TvEvents::USER_PRESSED_MATRIX_ROW, QVariantList { last.first, last.second, group.first });
                },
                [] { return true; });
        }
        const int type = *std::min_element(outputTypes.cbegin(), outputTypes.cend());
        for (int click = 1; click <= 2; ++click) {
            const QString what
                = QStringLiteral("group %1, output column %2, click %3").arg(group.first).arg(type).arg(click);
            removals.check(
                what, lowest,
                [&] {
                    plugin.uiEventHappened(
                        TvEvents::USER_PRESSED_MATRIX_COLUMN, QVariantList { QVariantList { type }, group.first, 0 });
                },
                [] { return true; });
        }
    }

    if (dataPoint >= 0 && !listed) {
        removals.found << QStringLiteral("data point %1 not listed").arg(dataPoint);
    }
    if (ownGroup && !removals.fillers.isEmpty() && removals.refused == 0) {
        removals.found << QStringLiteral("no output taken out met the bound of the full document");
    }

    // Every document within its bound: the installation is saved to a file.
    QSignalSpy status(&plugin, &Configurator::updateControlUnitStatus);
    QSignalSpy messages(&plugin, &Configurator::newStatusMessage);
    plugin.saveConfigurationToFile(QUrl::fromLocalFile(file).toString(), false, true);
    bool saved = false;
    for (const QList<QVariant>& change : status) {
        saved = saved || change.value(1).value<MetaModule::Status>() == MetaModule::SAVING_TO_FILE_SUCCESS;
    }
    if (!saved) {
        QStringList texts;
        for (const QList<QVariant>& message : messages) {
            texts << message.value(0).toString();
        }
        removals.found << QStringLiteral("the installation was not saved: ") + texts.join('|');
    }
    return removals.found;
}

} // namespace GeneratedInstallation
