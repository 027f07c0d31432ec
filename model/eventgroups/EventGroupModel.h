#pragma once

#include "ISerializable.h"

#include <QObject>
#include <QString>

// Common base of the event groups (SHEV, vent, weather, notification, KNX). Its kind enum is used by the module
// model, the sensors and the actuators: every element names the one kind of group it may join.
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

    explicit EventGroupModel(QString name);
    explicit EventGroupModel(QObject* parent = nullptr);

    // Key text of a kind ("SHEV", "VENT", ...); empty for a value without key.
    static QString typeKey(int type);

    void deserialize(QVariantMap map) override;
    QVariantMap serialize() override;

public slots:
    EventGroupModel::Type getType() const;
    QString getName() const;
    void setName(QString name);

protected:
    Type mType = NONE;
    QString mName;
};
