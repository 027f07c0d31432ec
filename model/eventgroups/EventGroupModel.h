#pragma once

#include "model/eventgroups/ISerializable.h"
#include "model/modules/ITvSensorActuator.h"
#include "model/modules/SensorActuator.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QVariantList>
#include <QVector>

#include <functional>

class StandardModuleModel;

// Common base of the event groups (SHEV, vent, weather, notification, KNX). Its kind enum is used by the module
// model, the sensors and the actuators: every element names the one kind of group it may join.
//
// A group holds its members as the very objects its modules hold; it never copies them.
class EventGroupModel : public QObject, public ISerializable
{
    Q_OBJECT
    Q_INTERFACES(ISerializable)

public:
    enum Type : int
    {
        SHEV = 1,
        VENT = 2,
        WEATHER = 3,
        NOTIFICATION = 5,
        NONE = 6,
        KNX = 7,
    };
    Q_ENUM(Type)

    // Ids of the group properties and commands exchanged between the group controllers and the views.
    enum ConfigItems : int
    {
        OPEN = 1,
        DESCRIPTION = 2,
        TITLE = 3,
        PRIORITY = 4,
        OPEN_DELAY = 5,
        CLOSE_DELAY = 6,
        TYPE = 7,
        SENSOR_ACTUATOR = 8,
        CLOSE_AFTER = 9,
        CREATE_ACTUATOR = 36,
        CREATE_DATAPOINT_SENSOR = 38,
        CREATE_DATAPOINT_ACTUATOR = 39,
        DESTROY_SENSOR = 11,
        DESTROY_ACTUATOR = 37,
        DESTROY_DATAPOINT_SENSOR = 40,
        DESTROY_DATAPOINT_ACTUATOR = 41,
        ENABLE_SENSORS = 12,
        DISABLE_SENSORS = 13,
        GET_SENSORS = 14,
        STANDARD_MODE = 33,
        NOT_STANDARD_MODE = 34,
        SHEV_IS_CLOSE_WHEN_RESET = 15,
        SHEV_IS_DIRECTION_INVERTED = 16,
        SHEV_CAN_ACTIVATE_SHEV = 17,
        SHEV_CAN_RESET_SHEV = 18,
        VENT_CAN_OPEN_WINDOW = 20,
        VENT_CAN_CLOSE_WINDOW = 21,
        VENT_CLOSING_SPEED = 23,
        VENT_CLOSING_STREAK = 24,
        VENT_IS_KANTRIX_SILENT_MODE = 25,
        VENT_OPENING_SPEED = 26,
        VENT_OPENING_STREAK = 27,
        VENT_KANTRIX_STREAK = 28,
        VENT_IS_DIRECTION_INVERTED = 35,
        WEATHER_CLOSING_STREAK = 29,
        WEATHER_CLOSING_SPEED = 30,
        WEATHER_IS_DIRECTION_INVERTED = 10,
        NOTIFICATION_IS_SWITCHING_DIRECTION_INVERTED = 31,
        NOTIFICATION_DELAY = 32,
        LOAD_DATA = 176,
        LOAD_SENSORS_ACTUATORS = 177,
    };
    Q_ENUM(ConfigItems)

    // A stored group holds at most this many members per list; the check of a stored configuration refuses more.
    static constexpr int maxMembers = 4096;

    explicit EventGroupModel(QString name);
    explicit EventGroupModel(QObject* parent = nullptr);

    // Key text of a kind ("SHEV", "VENT", ...); empty for a value without key.
    static QString typeKey(int type);

    void deserialize(QVariantMap map) override;
    QVariantMap serialize() override;

    int getUiId() const;
    void setUiId(int uiId);
    int getIndex() const;
    void setIndex(int index);

    bool containsAnySensorOfTypes(QVector<SensorActuator::Type> types) const;

public slots:
    EventGroupModel::Type getType() const;
    QString getName() const;
    void setName(QString name);
    QString getDescription() const;
    void setDescription(QString description);
    int getPriority() const;
    void setPriority(int priority);
    int getOpenDelay() const;
    void setOpenDelay(int openDelay);
    int getCloseDelay() const;
    void setCloseDelay(int closeDelay);
    // Whether the group holds its calls back by a delay: the program starts a delay timer of its own for it on each
    // unit whose inputs start it.
    virtual bool isDelayed() const;

    QVector<SharedSensorActuator> getSensors() const;
    QVector<SharedSensorActuator> getActuators() const;
    void setSensors(QVector<SharedSensorActuator> sensors);
    void setActuators(QVector<SharedSensorActuator> actuators);

    bool addSensor(SharedSensorActuator sensor);
    // An input that the settings of its module imply beside an input of the same module in the group, added as the
    // unit's documents are built: the count of timer numbers that refuses a write counts it, and no adder's count
    // is asked (one may be under way, building the documents).
    bool addImpliedSensor(SharedSensorActuator sensor);
    // Whether the matrix offers sensors of this type to the group: its cell is enabled, and a click on the cell, its
    // row or its column may add them. Every kind takes every type unless it says otherwise.
    virtual bool isSensorTypeSelectable(int type) const;
    // An edit of the membership: a kind may couple it to the module (a KNX group switches a drive module's operation
    // mode), so every caller reaches the kind's own form. Reading a document, setActuators and removal by position
    // change the list only.
    virtual bool addActuator(SharedSensorActuator actuator);
    void removeSensor(SharedSensorActuator sensor);
    void removeSensor(int index);
    // The user's edit that takes members out, all of them or none: refused, and the group left as it was, when the
    // group then stands in a unit's document that keeps no group more (a group without inputs stands with its
    // outputs' units, one without members with the lowest unit). False when refused; true otherwise, also when the
    // group did not hold them. The outputs go through the kind's own removeActuator. Every edit of the user that
    // takes members out passes here: the matrix cells, rows and columns, a data point deleted or taken out of a
    // kind, a module setting that takes members out, a SHEV group's alarm switched off.
    bool takeOutMembers(const QVector<SharedSensorActuator>& sensors, const QVector<SharedSensorActuator>& actuators);
    bool takeOutSensor(SharedSensorActuator sensor);
    bool takeOutActuator(SharedSensorActuator actuator);
    // The user's edit that takes out every input of these types, refused as takeOutMembers is.
    bool takeOutSensorsOfTypes(const QVector<SensorActuator::Type>& types);
    // Why taking these members out would be refused, asked without changing the group (several groups are asked
    // one after the other with the others' members taken out on their lists alone); empty when it would not.
    QString refusalToTakeOut(const QVector<SharedSensorActuator>& sensors,
        const QVector<SharedSensorActuator>& actuators, const QList<char>& unitsBefore);
    // Takes the members out of the lists alone: no kind's coupling to its modules runs. For asking, not for edits.
    void dropFromLists(const QVector<SharedSensorActuator>& sensors, const QVector<SharedSensorActuator>& actuators);
    // Why the last add of a member or taking out of members was refused at a bound of the units' documents or
    // programs, as the check that refuses a write names it; empty when it was not refused there (a member the group
    // holds already, or one of another kind, is no refusal the user needs to read).
    QString lastRefusal() const { return mLastRefusal; }
    virtual void removeActuator(SharedSensorActuator actuator);
    void removeActuator(int index);
    bool containsSensor(SharedSensorActuator sensor) const;
    bool containsActuator(SharedSensorActuator actuator) const;

    bool equals(const EventGroupModel& other) const;
    // Whether the two are copies of one group: the same ui id, kind and members (each held as often) and the same
    // values the user set; the priority the registry numbers is no part of it.
    bool isSameGroup(const EventGroupModel& other) const;
    static bool isEventGroupInList(
        QSharedPointer<EventGroupModel> group, const QList<QSharedPointer<EventGroupModel>>& groups);

    static QSharedPointer<EventGroupModel> getNewModel(EventGroupModel::Type type, QString name);

    // Queries over the members.
    QHash<char, QVector<SharedSensorActuator>> getCanIdSortedSensors() const;
    QHash<char, QVector<SharedSensorActuator>> getCanIdSortedActuators() const;
    QVector<char> getAllInvolvedCanIds() const;
    QVariantList getAllInvolvedCanIdsAsList() const;
    bool isCan() const;
    bool containsAnySensorWithCanId(char canId) const;
    // Whether the saved document of that unit holds the group: a vent group is in every unit's document, any other
    // in the documents of the units of its inputs.
    bool isInDocumentOf(char canId) const;
    // Of the installation's units, those whose saved documents hold the group: a vent group every unit's, a group
    // with inputs its inputs' units'. A group the user has not given an input yet stands with its outputs' units, and
    // one without any member of a unit of the installation with the lowest unit, so that it is in some document and
    // comes back with the next read.
    QList<char> documentUnits(const QList<char>& units) const;
    SharedSensorActuator getActuator(int canId, int moduleId, SensorActuator::Type type) const;
    QVector<SharedSensorActuator> getSensorsFromType(QVector<SensorActuator::Type> types) const;
    QVector<SharedSensorActuator> getActuatorsFromType(QVector<SensorActuator::Type> types) const;
    QVector<SharedSensorActuator> getSensorsActuators() const;
    QList<QPair<char, char>> getSensorModIdsFromModuleType(QVector<int> types) const;
    void removeAllSensorsFromType(SensorActuator::Type type);
    void removeAllSensorsFromType(SensorActuator::Type type, char canId, int moduleId);
    void removeAllSensorsFromType(EventGroupModel::Type eventGroupType, SensorActuator::Type type, int moduleId);
    void removeAllActuatorsFromType(SensorActuator::Type type);
    void removeAllActuatorsFromType(SensorActuator::Type type, char canId, int moduleId);

protected:
    Type mType = NONE;
    QVector<SharedSensorActuator> mActuators;
    QVector<SharedSensorActuator> mSensors;
    QString mDescription;
    QString mName;
    int mPriority = 0;
    int mOpenDelay = 0;
    int mCloseDelay = 0;
    int mUiId = 0;
    int mIndex = 0;
    // What lastRefusal gives; a kind that refuses an edit of its own names its reason here.
    QString mLastRefusal;

private:
    // Refuses the change just made, which moved the group out of the documents of unitsBefore, when a document it
    // came into keeps no group more; restores the members then.
    bool keepsTheDocumentsBound(const QList<char>& unitsBefore, const QVector<SharedSensorActuator>& sensors,
        const QVector<SharedSensorActuator>& actuators);

    // Whether the sensor may join the group: of the group's kind, not held yet, within the stored form's bound.
    bool takesSensor(const SharedSensorActuator& sensor) const;
    void logUnresolvedMember(const char* kind, const QVariantMap& stored) const;
    void readSensors(const QVariantList& list);
    void readActuators(const QVariantList& list);
};

Q_DECLARE_METATYPE(QSharedPointer<EventGroupModel>)
