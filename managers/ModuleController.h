#pragma once

#include "managers/EventGroupManager.h"
#include "managers/TvController.h"
#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/StandardModuleModel.h"

#include <QHash>
#include <QPair>
#include <QSharedPointer>
#include <QVector>

#include <functional>

// The controller of one module model: pushes its items to the module's view and stores the view's edits with
// their effects on the event groups.
class ModuleController : public TvController
{
    Q_OBJECT

public:
    explicit ModuleController(QSharedPointer<StandardModuleModel> model);

    QSharedPointer<StandardModuleModel> getModel() const;
    char getModuleId() const;
    // The model's CAN id (for the control unit, its address item).
    char getCanId() const;

    // Pushes one item of the module to the view and returns the value pushed; -1 and nothing pushed for an item the
    // module does not hold. A control unit's name is pushed as the views show it, as loadData pushes it.
    QVariant pushConfigItem(int item);

    // Common items, then specific items, each in ascending item order.
    void loadData() override;

    // A control unit's name as the views show it: a default name (a catalogue's, or the one a unit built from its
    // parameters gets) in the UI language, any other name as it is. The views and the report (PrintManager) both
    // name units by this rule.
    static QString shownControlUnitName(const QString& name);
    // The default control-unit name of one of the six catalogues, or the one a unit built from its parameters gets.
    static bool isDefaultControlUnitName(const QString& name);
    // The default control-unit name in the UI language.
    static QString defaultControlUnitName();

    // Stores a setting in modules of one unit unless it would have the unit's program need more timer numbers than
    // its runtime carries; then every module keeps its value. A setting that leaves inputs of the modules unused goes
    // as changeLeavingInputs has it. Returns the refusal, or an empty text.
    static QString storeSetting(char canId, const QVector<QSharedPointer<StandardModuleModel>>& modules,
        StandardModuleModel::ConfigItems item, const QVariant& value);

    // Stores a change packet [item, value] as the view's edit does, with its effects on the groups. False when the
    // module keeps its value: one it does not take, or a change refused at a bound of the units' documents or
    // programs. The reason of a refusal at the bound of the documents goes to refusal when given, for the caller to
    // tell with its own edit; with null the user is told.
    bool applyChange(const QVariantList& packet, QString* refusal);

    // Values a change gives a module's items.
    using ItemValues = QHash<StandardModuleModel::ConfigItems, QVariant>;
    using ModuleValues = QVector<QPair<QSharedPointer<StandardModuleModel>, ItemValues>>;
    // One item set to one value in each of the modules.
    static ModuleValues sameValue(const QVector<QSharedPointer<StandardModuleModel>>& modules,
        StandardModuleModel::ConfigItems item, const QVariant& value);
    // Whether the values leave any input of their modules unused (StandardModuleModel::inputsUnusedWith).
    static bool leavesInputsUnused(const ModuleValues& changes);
    // The one way of a change that leaves inputs of modules unused which a read of the modules stored so would not
    // make (a stroke set unused): first those inputs and the further members given are taken out of every group, all
    // of them or none, then change runs and the inputs leave their modules, as deleting a stroke takes its input
    // away. A group left without inputs stays. Refused at the bound of the units' documents, nothing changes and the
    // user is told why unless tellRefusal is false; the refusal is returned, else an empty text. Used by the modules'
    // form edits and settings (onPropertyChanged, storeSetting, ModuleManager::setModuleValue) and by module defaults
    // (ModuleManager).
    static QString changeLeavingInputs(const ModuleValues& changes,
        const QVector<EventGroupManager::MemberRemoval>& members, const std::function<void()>& change,
        bool tellRefusal);

public slots:
    void onPropertyChanged(QVariant propertyValue) override;

signals:
    // The matrix views must be rebuilt.
    void refreshMatrix(EventGroupModel::Type groupType = EventGroupModel::NONE);

private:
    void pushItem(StandardModuleModel::ConfigItems item, const QVariant& value);
    // The value as every push shows it: the control unit's name (its display name when cleared) through
    // shownControlUnitName, the rest as stored.
    QVariant shownValue(StandardModuleModel::ConfigItems item, const QVariant& value) const;
    // Sets the item through changeLeavingInputs, taking out also the members that the setting makes unavailable
    // (drive lines); false, with the setting shown as kept, where that is refused at the bound of
    // the units' documents. The refusal goes to refusal when given, for the caller to tell with its own edit; with
    // null the user is told.
    bool setLeavingGroups(StandardModuleModel::ConfigItems item, const QVariant& value,
        const QVector<EventGroupManager::MemberRemoval>& removals, QString* refusal);
    // Stores an edit of the view as storeSetting does; the view of a refused edit is shown the value kept.
    void storeEdit(StandardModuleModel::ConfigItems item, const QVariant& value);

    QSharedPointer<StandardModuleModel> model;
};
