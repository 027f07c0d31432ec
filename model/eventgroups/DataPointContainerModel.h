#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/eventgroups/ISerializable.h"
#include "model/modules/ITvSensorActuator.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVector>

// One data point of a field bus that a control unit listens to or drives: a bus-detector point or a KNX point of
// a KNX module. For every group kind the user ticks it creates one data-point sensor (and, for KNX with output
// addresses, one data-point actuator) and hands it to the module that hosts the point.
class DataPointContainerModel : public QObject, public ISerializable
{
    Q_OBJECT
    Q_INTERFACES(ISerializable)

public:
    enum Properties : int
    {
        NAME = 0,
        DESCRIPTION = 1,
        MODE = 2,
        GROUP = 3,
        ADDRESSES = 4,
        OUTPUT_ADDRESSES = 5,
        IS_SHEV = 6,
        IS_VENT = 7,
        IS_WEATHER = 8,
        IS_NOTIFICATION = 9,
        VENT_SWITCH_MODE = 10,
        IMPULSE = 11,
        CONTINIOUS = 12,
    };
    Q_ENUM(Properties)

    enum Protocol : int
    {
        BUS_DETECTOR = 0,
        BUS_CAN = 1,
        BUS_KNX = 2,
    };
    Q_ENUM(Protocol)

    enum Type : int
    {
        NONE = 0,
        BUS_BGU = 1,
        SMOKEDETECTOR = 2,
    };
    Q_ENUM(Type)

    // A stored container holds at most this many addresses per list; the check of a stored configuration refuses
    // more.
    static constexpr int maxStoredAddresses = 256;

    DataPointContainerModel(char canId, char moduleId, uint protocol, QString name, uint uiId);
    explicit DataPointContainerModel(QObject* parent = nullptr);

    void addAddress(uint address);
    void addOutputAddress(uint address);
    void clearAddresses();
    void clearOutputAddresses();
    void removeAddress(int index);
    void removeOutputAddress(int index);
    void setAddress(int index, uint address);
    void setOutputAddress(int index, uint address);
    QVector<uint> getAddresses() const;
    QVector<uint> getOutputAddresses() const;
    QString getAddressesAsString() const;
    QString getOutputAddressesAsString() const;
    int getMaxAddresses() const;
    // The addresses a data point may hold: 1 up to the maximum, which is also the most addresses it lists (30 on
    // the bus, 24 for KNX). The address field accepts these and the configuration check reports any other.
    bool isAddressInRange(uint address) const;

    void setIsShev(bool isShev);
    void setIsVent(bool isVent);
    void setIsWeather(bool isWeather);
    void setIsNotification(bool isNotification);
    bool isShev() const;
    bool isVent() const;
    bool isWeather() const;
    bool isNotification() const;
    bool isInEventGroup(EventGroupModel::Type type) const;

    char getCanId() const;
    void setCanId(char canId);
    char getModuleId() const;
    QString getName() const;
    void setName(QString name);
    QString getDescription() const;
    void setDescription(QString description);
    int getMode() const;
    void setMode(const int& mode);
    int getProtocol() const;
    int getUiId() const;
    int getVentSwitchMode() const;
    void setVentSwitchMode(const int& ventSwitchMode);

    void deserialize(QVariantMap map) override;
    QVariantMap serialize() override;

private:
    void synchronizeGroups();
    void createGroupEntries(EventGroupModel::Type type);
    void dropGroupEntries(EventGroupModel::Type type);

    QString mDescription;
    QString mName;
    int mUiId = 0;
    int mMaxAddresses = 0;
    char mCanId = 0;
    char mModuleId = 0;
    int mMode = NONE;
    int mVentSwitchMode = IMPULSE;
    int mProtocol = BUS_DETECTOR;
    bool mIsShev = false;
    bool mIsVent = false;
    bool mIsWeather = false;
    bool mIsNotification = false;
    QVector<uint> mAddresses;
    QVector<uint> mOutputAddresses;
    // Which group kinds already have their data-point element; the module owns the elements.
    QHash<int, SharedSensorActuator> mGroupSensors;
    QHash<int, SharedSensorActuator> mGroupActuators;
};
