/*
 * Stateless helpers from which the names, identifiers and maps of sensors and actuators are
 * composed. An id byte has two spellings here: signed digits in maps and base names, and a single
 * character inside some names. Since equality compares names and identifiers, a change to either
 * spelling also changes which elements count as equal.
 */
#include "model/modules/SensorActuatorCommon.h"

#include "base/Bytes.h"
#include "model/modules/StandardModuleModel.h"

#include <QMetaEnum>
#include <QStringList>

QString SensorActuatorCommon::typeKey(int type)
{
    return QString::fromLatin1(QMetaEnum::fromType<SensorActuator::Type>().valueToKey(type));
}

QString SensorActuatorCommon::baseName(int moduleType, char moduleId)
{
    return StandardModuleModel::moduleTypeKey(moduleType) + QString::number(signedByte(moduleId));
}

QChar SensorActuatorCommon::idCharacter(int code)
{
    // A negative char arrives sign-extended; the mask turns -56 back into 200 before the range
    // checks.
    const int byte = code & 0xFF;
    if (byte < 0x20) {
        return QChar(0x2400 + byte);
    }
    // The picture of the delete code does not follow the 0x2400 offset, so it needs its own case.
    if (byte == 0x7F) {
        return QChar(0x2421);
    }
    if (byte < 0xA0 && byte > 0x7F) {
        return QChar(QChar::ReplacementCharacter);
    }
    return QChar(byte);
}

int SensorActuatorCommon::signedByte(char value)
{
    return Bytes::signedByte(value);
}

char SensorActuatorCommon::lowByte(int value)
{
    return static_cast<char>(static_cast<unsigned char>(value & 0xFF));
}

uint SensorActuatorCommon::readUiId(const QVariant& value)
{
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    if (ok) {
        // Keeps the low 32 bits, so -1 and 4294967295 both give 0xFFFFFFFF.
        return static_cast<uint>(static_cast<qulonglong>(number) & 0xFFFFFFFFu);
    }
    // Texts such as "3000000000.0" or numbers stored as doubles by a JSON round trip.
    const double asDouble = value.toDouble(&ok);
    // The bounds keep the conversion to an integer defined and also reject NaN, for which both
    // comparisons are false.
    if (ok && asDouble >= -2147483648.0 && asDouble <= 4294967295.0) {
        return static_cast<uint>(static_cast<qulonglong>(static_cast<qlonglong>(asDouble)) & 0xFFFFFFFFu);
    }
    // An unreadable value cannot be told apart from a stored 0.
    return 0;
}

bool SensorActuatorCommon::equals(const ITvSensorActuator& self, const SharedSensorActuator& other)
{
    if (other.isNull()) {
        return false;
    }
    // State takes part, so the same input in two different states is unequal.
    return self.moduleType() == other->moduleType() && self.canId() == other->canId()
        && self.moduleId() == other->moduleId() && self.state() == other->state()
        && self.eventGroupType() == other->eventGroupType() && self.type() == other->type()
        && self.name() == other->name() && self.uiId() == other->uiId();
}

QVariantMap SensorActuatorCommon::baseMap(const ITvSensorActuator& element)
{
    QVariantMap map;
    map.insert(QStringLiteral("st8"), static_cast<int>(element.state()));
    map.insert(QStringLiteral("saT"), static_cast<int>(element.type()));
    map.insert(QStringLiteral("egT"), element.eventGroupType());
    map.insert(QStringLiteral("cId"), signedByte(element.canId()));
    map.insert(QStringLiteral("mId"), signedByte(element.moduleId()));
    map.insert(QStringLiteral("modT"), element.moduleType());
    map.insert(QStringLiteral("uiId"), element.uiId());
    return map;
}

QString SensorActuatorCommon::memberPart(const QString& uiId)
{
    const int slash = uiId.indexOf(QLatin1Char('/'));
    if (slash < 0) {
        return uiId;
    }
    // After the slash: unit, module, output, group kind and function. The older form without unit and module
    // ("26/" output ";" [kind ";"] function) is left as it is.
    const QStringList fields = uiId.mid(slash + 1).split(QLatin1Char(';'));
    // The older form has two or three fields, so five fields identify the full one.
    if (fields.size() != 5) {
        return uiId;
    }
    return uiId.left(slash + 1) + fields.mid(2).join(QLatin1Char(';'));
}
