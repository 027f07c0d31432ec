#pragma once

#include "model/modules/StandardModuleModel.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QVariantMap>
#include <QVector>

// Writer and reader of the small JSON texts exchanged with a control unit's control module: the control-module
// parameter file ("sc.jsn", also "syscfg.jsn" on the SD card), the module parameter text ("pdua.jsn"), the packed
// date-time word and the plain JSON conversions the other controller files use.
//
// Files for the control unit are compact JSON with their members in ascending key order; the two parameter texts
// are Latin-1.
class JsonInterpreter
{
    Q_GADGET

public:
    enum dataType : int
    {
        Integer = 0,
        Byte = 1,
        Boolean = 2,
        UShort = 3,
        Decimal = 4,
    };
    Q_ENUM(dataType)

    // Configuration item -> the controller's parameter number, per module type; items in ascending order, which is
    // the order the module parameter text and the parameter writes of a module walk them.
    using ParameterNumbers = QMap<StandardModuleModel::ConfigItems, int>;
    // The table of the parameter-file writer, under the name the write chain knows.
    static const QMap<StandardModuleModel::ModuleType, ParameterNumbers>& moduleParameterNumbers;

    JsonInterpreter() = delete;

    // The control-module parameter file of one control unit.
    static QByteArray cmParameters(
        QVector<QSharedPointer<StandardModuleModel>> modules, char canId, char canIdsCount, char dataPointCanId);
    // The "cmconf1" flag word before the power module's parameter word is ORed in.
    static int cmConf1(QVector<QSharedPointer<StandardModuleModel>> modules);

    // 32 bits: second 0-5, minute 6-11, hour 12-16, day 17-21, month 22-25, year - 2000 in 26-31. From 2032 on the
    // word is negative.
    static int packDateTime(QDateTime dateTime);
    // The date part of a packed word at midnight; a null date-time when the fields make no valid date.
    static QDateTime unpackDate(int packedDateTime);

    // The module parameter text: one member "M<module id>" per module whose type has parameter numbers.
    static QByteArray moduleParameters(QVector<QSharedPointer<StandardModuleModel>> modules);

    static QByteArray fromVariant(QVariantMap map);
    static QByteArray fromVariantMap(QVariantMap map);
    // An empty map when the bytes are no JSON (logged) or hold an array (not logged).
    static QVariantMap toVariantMap(QByteArray json);
    // The same as the parsed object, for readers that take only some of its members.
    static QJsonObject toObject(const QByteArray& json);
};
