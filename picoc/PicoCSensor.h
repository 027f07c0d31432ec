#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/SensorActuator.h"
#include "picoc/PicoCGroupFacts.h"

#include <QHash>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <initializer_list>

class PicoCCodeWriter;
class PicoCCommand;
class StandardModuleModel;

// One event bit of one module type in a module's event function: the modules on which a sensor with that bit takes
// part and, per module, the event groups it commands. Writes the statements that answer the event: the event and
// state tests, the group calls with their commands, the LED and delay feedback, and for KNX data points the poll of
// the KNX telegrams.
class PicoCSensor : public QObject
{
    Q_OBJECT

public:
    enum VentLock : int
    {
        UNLOCK = 0,
        OPEN_LOCK = 1,
        CLOSE_LOCK = 2,
        LOCK = 3
    };
    Q_ENUM(VentLock)

    PicoCSensor(QObject* parent, SensorActuator::Type type);
    explicit PicoCSensor(QObject* parent);

    void addModuleGroup(QSharedPointer<StandardModuleModel> module, QSharedPointer<EventGroupModel> group);
    // The facts about groups this sensor reads and adds to; the sensors of one program share one set. A sensor
    // starts with a set of its own.
    void setGroupFacts(QSharedPointer<PicoCGroupFacts> facts) { groupFacts = std::move(facts); }
    int getEventBit() const { return eventBit; }
    int getType() const { return type; }

    // Sensor event body. The statements as nodes owned by this sensor, or written to a writer.
    QVector<PicoCCommand*> createStatements(bool useElseIf, char canIdsCount);
    void writeStatements(PicoCCodeWriter& out, bool useElseIf, char canIdsCount);
    QVector<QString> createStateCondition() const;
    QVector<PicoCCommand*> createActiveCommands(char canIdsCount);
    QVector<PicoCCommand*> createReleaseCommands();
    bool isReleaseWanted(EventGroupModel::Type groupType, int moduleId) const;
    QString createBlockingCondition(QSharedPointer<EventGroupModel> group, char canIdsCount);

    // Group calls and commands: the statements (without ";") that answer the event for one group on one module.
    QStringList createGroupCall(
        int moduleId, QSharedPointer<EventGroupModel> group, SensorActuator::Type sensorType, bool isRelease);
    QString commandArgument(int moduleId, int defaultCommand, EventGroupModel::Type groupType,
        SensorActuator::Type sensorType, bool isRelease, bool isDirectionInverted) const;
    QString openToggle(int moduleId) const;
    QString closeToggle(int moduleId) const;
    QString ventReleaseCommand(int moduleId, int defaultCommand) const;
    static QString groupVariable(EventGroupModel::Type groupType, QString number);
    QString createSetAllDms(int moduleId, EventGroupModel::Type groupType, bool isRelease, QString command) const;
    int ventLock(int moduleId, EventGroupModel::Type groupType, bool isRelease) const;

    // LED and delay feedback.
    void createDelayFeedback(QStringList& out, QSharedPointer<EventGroupModel> group, SensorActuator::Type sensorType,
        bool isRelease, int moduleId);
    void createSetDel(QStringList& out, int delay, int groupIndex, int delayKind, QString ledStatement);
    void createModuleLeds(
        QStringList& out, QHash<int, QVector<int>> sensorModules, bool isRelease, bool skipSingleModule);
    void createModuleLeds(QStringList& out, PicoCGroupFacts::Facts& facts, bool isRelease, bool skipSingleModule);

    // KNX poll: the case blocks of one KNX module, concatenated.
    QString createKnxCases(int moduleId);

    // The program's array of last vent commands per module id holds this many entries.
    static constexpr int lastCommandSize = 50;

private:
    // One statement of a case, run under a condition where one is given.
    struct CaseItem
    {
        QString text;
        QString condition;
    };
    // The statements of the case of one module id.
    struct ModuleCase
    {
        int moduleId = 0;
        QVector<CaseItem> items;
    };
    // The cases of the event and of its end, in ascending module id; modules without a statement have no case.
    QVector<ModuleCase> activeCases(char canIdsCount);
    QVector<ModuleCase> releaseCases();
    // "switch(idx){...}" over the cases; nothing without a case. Statements that call one of the groups whose
    // letters are given go first in each case.
    static void writeSwitch(PicoCCodeWriter& out, const QVector<ModuleCase>& cases, QLatin1String letters);
    void writeKnxPoll(PicoCCodeWriter& out);
    PicoCGroupFacts::Facts& factsOf(const QSharedPointer<EventGroupModel>& group);
    // The same with the group's facts looked up by the caller, which reads them too.
    QStringList createGroupCall(int moduleId, const QSharedPointer<EventGroupModel>& group,
        PicoCGroupFacts::Facts& facts, SensorActuator::Type sensorType, bool isRelease);
    QString blockingCondition(
        const QSharedPointer<EventGroupModel>& group, PicoCGroupFacts::Facts& facts, char canIdsCount);
    QVector<int> sortedModuleIds() const;
    int moduleItem(int moduleId, int item) const;
    bool moduleFlag(int moduleId, int item) const;
    bool isDriveModule(int moduleId) const;
    static bool fitsLastCommand(int moduleId);
    static bool isOneOf(int value, std::initializer_list<int> values);
    // Whether the list names one sensor module only, whose own LED needs no group feedback.
    static bool isSingleModule(const QHash<int, QVector<int>>& sensorModules);
    static void appendModuleLeds(QStringList& out, const QVector<PicoCGroupFacts::LedModules>& leds, bool isRelease);

    int eventBit = 0;
    QHash<int, QVector<QSharedPointer<EventGroupModel>>> moduleGroups;
    QHash<int, QSharedPointer<StandardModuleModel>> modules;
    // By module id, what the group calls ask of a module's class, worked out when the module is added.
    enum ModuleKind : int
    {
        SENSOR_MODULE = 1,
        DRIVE_MODULE = 2
    };
    QHash<int, int> moduleKinds;
    int type = SensorActuator::NONE;

    // Made on first use when no shared set was given.
    QSharedPointer<PicoCGroupFacts> groupFacts;
};
