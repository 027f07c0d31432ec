#pragma once

#include "managers/EventGroupManager.h"
#include "managers/TvController.h"
#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/StandardModuleModel.h"

#include <QSharedPointer>
#include <QVector>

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
    // its runtime carries; then every module keeps its value. Returns the refusal, or an empty text.
    static QString storeSetting(char canId, const QVector<QSharedPointer<StandardModuleModel>>& modules,
        StandardModuleModel::ConfigItems item, const QVariant& value);

    // Stores a change packet [item, value] as the view's edit does, with its effects on the groups. False when the
    // module keeps its value: one it does not take, or a change refused at a bound of the units' documents or
    // programs. The reason of a refusal at the bound of the documents goes to refusal when given, for the caller to
    // tell with its own edit; with null the user is told.
    bool applyChange(const QVariantList& packet, QString* refusal);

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
    // Takes the members out of the groups that a setting of the module makes unavailable; false, with the setting
    // shown as kept and the refusal given to refusal (or, with null, told the user), where that is refused at the
    // bound of the units' documents.
    bool keepsGroupsBound(EventGroupManager& groups, const QVector<EventGroupManager::MemberRemoval>& removals,
        StandardModuleModel::ConfigItems item, QString* refusal);
    // Stores an edit of the view as storeSetting does; the view of a refused edit is shown the value kept.
    void storeEdit(StandardModuleModel::ConfigItems item, const QVariant& value);

    QSharedPointer<StandardModuleModel> model;
};
