#pragma once

#include "model/modules/ITvSensorActuator.h"

#include <QString>
#include <QVariantMap>

// What the sensor and the actuator base share: the identity keys of the map form, the equality rule and the
// pieces their names and identifiers are made of.
class SensorActuatorCommon
{
public:
    SensorActuatorCommon() = delete;

    // Key text of a type code (the first declared key for 25); empty for a code without key.
    static QString typeKey(int type);
    // Module-type key followed by the module id as a signed decimal, e.g. "DM3".
    static QString baseName(int moduleType, char moduleId);
    // The character whose Latin-1 code is the given byte. Names embed ids this way; a control code becomes its
    // printable picture (U+2400 block, or U+FFFD for the C1 range) so no name carries a control character into a
    // report, a view or a generated file.
    static QChar idCharacter(int code);

    // Ids are single bytes; maps and identifiers show them as signed decimals (a byte of 200 is -56).
    static int signedByte(char value);
    static char lowByte(int value);
    // Reads a 32-bit data-point identifier from its text (signed, as written) or from a number; both signed and
    // unsigned spellings of the same 32 bits give the same value.
    static uint readUiId(const QVariant& value);

    static bool equals(const ITvSensorActuator& self, const SharedSensorActuator& other);

    // The part of an identifier that tells an element from the others of its module. A relay output's identifier
    // ("85/2;0;1;1;4") also names its unit and module, which a stored member names in its own "cId" and "mId" and
    // which change when the unit or the module moves: "85/2;0;1;1;4" gives "85/1;1;4". Every other form names
    // neither and is returned as it is.
    static QString memberPart(const QString& uiId);

    // The seven keys every sensor and actuator writes.
    static QVariantMap baseMap(const ITvSensorActuator& element);
};
