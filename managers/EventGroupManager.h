#pragma once

#include "base/ProcessSingleton.h"
#include "managers/EventGroupController.h"
#include "managers/UnitDocumentGroups.h"
#include "model/eventgroups/EventGroupModel.h"
#include "model/eventgroups/IEventGroupRegistry.h"
#include "model/modules/ITvSensorActuator.h"
#include "model/modules/StandardModuleModel.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QVariantList>
#include <QVector>

// The process-wide registry of the event groups of every loaded control unit, held through their controllers in
// one vector per group kind, and the list model of all groups for QML.
//
// The registry lives in the GUI thread. Operations that callers start on the thread pool hand themselves back to
// the registry's thread, so the store is never changed or walked from two threads.
class EventGroupManager : public QAbstractListModel, public IEventGroupRegistry
{
    Q_OBJECT

public:
    explicit EventGroupManager(QObject* parent);
    ~EventGroupManager() override;

    static EventGroupManager* instance();
    static void setInstance(EventGroupManager* manager);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void addEventGroup(EventGroupModel::Type type, QSharedPointer<EventGroupController> controller);
    // Each model wrapped in a controller of its kind and added as addEventGroup adds it; every read's groups come
    // this way, at a cost that grows linearly with their number.
    void addEventGroups(QList<QSharedPointer<EventGroupModel>> groups);
    // Adds groups the program makes (defaults, the groups of a new unit) one after the other and stops before the
    // first that a unit's saved document would not keep, telling why; false when it stopped.
    bool addNewEventGroups(QList<QSharedPointer<EventGroupModel>> groups);
    QSharedPointer<EventGroupController> createEventGroup(EventGroupModel::Type type);
    void deleteEventGroup(int uiId);
    void deleteEventGroup(int uiId, EventGroupModel::Type type);
    void deleteAllEventGroupsOfType(EventGroupModel::Type type);
    void deleteEventGroupsOfControlUnit(char canId);
    void moveEventGroup(int uiId, int delta, EventGroupModel::Type type);
    void clear();
    void updatePriorities();
    bool isEventGroupRegistered(QSharedPointer<EventGroupController> controller) const;
    static void sortByPriority(QList<QSharedPointer<EventGroupModel>>& groups);
    // Same name, ui id, kind, priority and members (compared as the registration test does).
    static bool isEventGroupInList(
        QSharedPointer<EventGroupModel> group, const QList<QSharedPointer<EventGroupModel>>& groups);

    QSharedPointer<EventGroupController> getEventGroupController(int uiId) const;
    QVector<QSharedPointer<EventGroupController>> getEventGroupControllersOfType(EventGroupModel::Type type) const;
    QVector<QSharedPointer<EventGroupController>> getEventGroupControllers() const;
    // Virtual, like the sensor query, so that a test registry can stand in for this one.
    QList<QSharedPointer<EventGroupModel>> getEventGroups() const override;
    QList<QSharedPointer<EventGroupModel>> getEventGroupsOfCanId(char canId) const;
    // The group's name as the group lists show it: its own, or for a group without one the kind's default name and
    // the group's place in the kind's list.
    QString shownName(const QSharedPointer<EventGroupModel>& group) const;

    Q_INVOKABLE QObject* getAutomationRules(int eventGroupId);
    Q_INVOKABLE bool addAutomationRuleTo(int eventGroupId);

    // Membership.
    // True when nothing was added: every member was held already, of another kind, or refused. A refusal at a
    // bound of the units' documents or programs, the first of the call, goes to refusal when one is given.
    bool addSensorsToEventGroup(int uiId, QVector<SharedSensorActuator> sensors, QString* refusal = nullptr);
    bool addActuatorsToEventGroup(int uiId, QVector<SharedSensorActuator> actuators, QString* refusal = nullptr);
    bool addRelaysToEventGroup(int uiId, QVector<SharedSensorActuator> relays, QString* refusal = nullptr);
    // Whether the group holds that relay output: matched by type, unit, module and output number.
    static bool containsRelay(const EventGroupModel& group, const SharedSensorActuator& relay);
    // Members to take out of one group.
    struct MemberRemoval
    {
        QSharedPointer<EventGroupModel> group;
        QVector<SharedSensorActuator> sensors;
        QVector<SharedSensorActuator> actuators;
    };
    // Takes the members out of their groups on the lists alone (no kind's coupling to its modules runs, as a
    // module's setting or a deleted data point takes them out), all of them or none: refused when a group would
    // then stand in a unit's document that keeps no group more, every group that moves counted. The refusal, or
    // empty. A group may be named more than once.
    QString takeOutOfGroups(const QVector<MemberRemoval>& removals);
    // What removeSensorsFromGroups and removeActuatorsFromGroups take out, for a caller that takes out more at once.
    QVector<MemberRemoval> sensorRemovals(
        char canId, char moduleId, SensorActuator::Type sensorType, EventGroupModel::Type groupType) const;
    QVector<MemberRemoval> actuatorRemovals(
        char canId, char moduleId, SensorActuator::Type actuatorType, EventGroupModel::Type groupType) const;
    // Both refused as takeOutOfGroups is; the refusal, or empty.
    QString removeSensorsFromGroups(
        char canId, char moduleId, SensorActuator::Type sensorType, EventGroupModel::Type groupType);
    // Every group of the kind, whatever unit its sensors sit on: a drive line whose module can no longer serve
    // the kind must leave a group on another unit too, or the matrix would hide a membership still written to it.
    QString removeActuatorsFromGroups(
        char canId, char moduleId, SensorActuator::Type actuatorType, EventGroupModel::Type groupType);
    QList<int> removeControlUnitFromGroups(char canId);
    QList<int> deleteIncompleteEventGroups();
    // A deleted data point, or one taken out of a kind, leaves the groups as takeOutOfGroups takes members out; the
    // refusal, or empty (also when the call was handed to the registry's thread, as for a deleted unit's points).
    QString removeDataPointFromGroup(QSharedPointer<EventGroupModel>& group, int uiId);
    QString removeDataPointFromAllGroups(int uiId);
    QString removeDataPointFromGroupsOfType(int uiId, EventGroupModel::Type groupType);

    // Queries.
    bool isSensorUsedInGroupType(EventGroupModel::Type type, SharedSensorActuator sensor) const override;
    bool groupContainsActuator(SharedSensorActuator actuator, EventGroupModel::Type type, int uiId) const;
    // Whether a KNX group other than the one with that ui id holds any output of that module.
    bool knxGroupHoldsModuleOutput(char canId, char moduleId, int uiId) const override;
    QString refusalToAddInput(const EventGroupModel& group, char canId) const override;
    QList<char> documentUnitsOf(const EventGroupModel& group) const override;
    QString refusalToMove(const EventGroupModel& group, const QList<char>& unitsBefore) const override;
    QString timerNumberRefusal(const EventGroupModel& group) const override;
    // Shows the user why an edit was refused at a bound of the units' documents or programs, as a status message
    // (the plug-in relays it): the matrix cells and the rule list tell it as the matrix rows and columns do. Nothing
    // for an empty text.
    void tellRefusal(const QString& refusal);
    // The groups of the registry counted per unit's saved document.
    UnitDocumentGroups documentGroups() const;
    int countGroupsUsing(char canId, char moduleId, QVector<int> types, EventGroupModel::Type groupType) const;
    int countGroupsUsingDataPoint(char canId, char moduleId, uint uiId, QVector<int> types) const;
    static bool containsMatchingMember(char canId, char moduleId, QVector<int> types,
        QVector<SharedSensorActuator> members, EventGroupModel::Type groupType);

    // Defaults.
    void loadEventGroupDefaults(char canId, QVector<QSharedPointer<StandardModuleModel>> modules);
    void loadAllEventGroupDefaults(QHash<char, QVector<QSharedPointer<StandardModuleModel>>> modules);
    void loadEventGroupDefaultsOfType(
        EventGroupModel::Type type, QHash<char, QVector<QSharedPointer<StandardModuleModel>>> modules);

    // The controller of the group's kind, as the registry makes it for a read's groups.
    static QSharedPointer<EventGroupController> controllerFor(const QSharedPointer<EventGroupModel>& model);

signals:
    void sensorActuatorUsageToCheckService(int count, int canId, int moduleId,
        StandardModuleModel::ModuleType moduleType, QString info, QVariantList eventgroups, int outputId, QString type);
    void controlUnitUsage(int canId, bool isEmpty, int uiId);
    void eventGroupTypeReady(EventGroupModel::Type type);
    void newStatusMessage(QString message);

public slots:
    void onCheckSensorActuatorUsage(SharedSensorActuator sensorActuator);
    void onCheckSensorActuatorUsage();

private:
    // Appends the controller to its kind's vector and connects it, without the registration test or numbering.
    void store(EventGroupModel::Type type, const QSharedPointer<EventGroupController>& controller);
    bool holds(const EventGroupModel& group) const;
    static MemberRemoval dataPointRemoval(const QSharedPointer<EventGroupModel>& group, int uiId);
    QString removeDataPointFrom(const QList<QSharedPointer<EventGroupModel>>& groups, int uiId);
    QVector<QSharedPointer<EventGroupController>>* vectorOf(EventGroupModel::Type type);
    const QVector<QSharedPointer<EventGroupController>>* vectorOf(EventGroupModel::Type type) const;
    static QList<QSharedPointer<EventGroupModel>> defaultGroupsOrdered(
        const QHash<char, QVector<QSharedPointer<StandardModuleModel>>>& modules);

    QVector<QSharedPointer<EventGroupController>> shevGroups;
    QVector<QSharedPointer<EventGroupController>> weatherGroups;
    QVector<QSharedPointer<EventGroupController>> ventGroups;
    QVector<QSharedPointer<EventGroupController>> notificationGroups;
    QVector<QSharedPointer<EventGroupController>> knxGroups;

    ProcessSingleton<EventGroupManager> mSingleton { this };
    ProcessSingleton<IEventGroupRegistry> mRegistrySingleton { this };
};
