#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/StandardModuleModel.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class PicoCCodeWriter;
class PicoCCommand;
class PicoCGroupFacts;
class PicoCSensor;

// The event function of one module type of one control unit ("void ev_DM(char idx){...}"): collects the sensors of
// that module type that take part in event groups, adds the sensors that act without a user-made group
// (maintenance, battery and mains failure, drive-line failure), merges sensors that share an event bit and hands
// back the function body as a code tree.
class PicoCEvent : public QObject
{
    Q_OBJECT

public:
    // A sensor of the unit in a group, in the order of the groups and of their sensors.
    using Membership = QPair<SharedSensorActuator, QSharedPointer<EventGroupModel>>;
    using Memberships = QVector<Membership>;

    PicoCEvent(QList<QSharedPointer<EventGroupModel>> groups, QVector<QSharedPointer<StandardModuleModel>> modules,
        char canId, char canIdsCount, int moduleType);
    // The same, with the unit's group sensors of this module type already picked out of the groups by
    // membershipsByModuleType: the event functions of one unit walk the groups once between them.
    PicoCEvent(QList<QSharedPointer<EventGroupModel>> groups, QVector<QSharedPointer<StandardModuleModel>> modules,
        char canId, char canIdsCount, int moduleType, const Memberships& memberships);
    ~PicoCEvent() override;

    QVector<QString> getFunctionHead() const { return functionHead; }
    // Lets the sensors read and add to the given facts about groups, shared with the other event functions of the
    // program, instead of each working them out alone.
    void setGroupFacts(const QSharedPointer<PicoCGroupFacts>& facts);
    // The nodes of the function body, the sensors from the largest event bit down; empty without sensors.
    QVector<PicoCCommand*> getCommands();
    // The same function body written to a writer; nothing without sensors.
    void writeCommands(PicoCCodeWriter& out);

    // The group sensors on the given CAN id, by module type.
    static QHash<int, Memberships> membershipsByModuleType(
        const QList<QSharedPointer<EventGroupModel>>& groups, char canId);

private:
    void indexModules();
    void collectSensors(const Memberships& memberships);
    void addControlModuleSensors();
    void addPowerModuleSensors();
    void addDriveLineFailureSensors();
    void addSensor(SharedSensorActuator sensor, QSharedPointer<EventGroupModel> group);
    QSharedPointer<StandardModuleModel> getModule(int moduleId) const;

    int moduleType;
    QList<QSharedPointer<EventGroupModel>> groups;
    QVector<QSharedPointer<StandardModuleModel>> modules;
    // The first module of each id, for the lookups of every sensor.
    QHash<int, QSharedPointer<StandardModuleModel>> modulesById;
    QVector<PicoCSensor*> sensors;
    QVector<QString> functionHead;
    char canId;
    char canIdsCount;
};
