#pragma once

#include <QVariantMap>
#include <QtPlugin>

// Every persistent model object is written to and read from a QVariantMap; the maps become JSON ("meta.txt")
// or travel through a QDataStream (saved configuration files).
//
// Readers take each key with the map's index operator, so an absent key reads as 0, false or empty, never as the
// constructor's default. Writers write every key every time.
class ISerializable
{
public:
    virtual void deserialize(QVariantMap map) = 0;
    virtual QVariantMap serialize() = 0;

protected:
    // Objects are destroyed as what they really are (QObject subclasses, owned by shared pointers), never through
    // this interface.
    ~ISerializable() = default;
};

Q_DECLARE_INTERFACE(ISerializable, "ISerializable/1.0")
