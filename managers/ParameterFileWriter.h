#pragma once

#include "model/modules/StandardModuleModel.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QSharedPointer>
#include <QVector>

// Writes the two parameter texts of a control unit's control module from its modules: the control-module parameter
// file ("sc.jsn", also "syscfg.jsn" on the SD card) and the module parameter text ("pdua.jsn"). Compact JSON with
// the members in ascending key order, in Latin-1; and the packed date-time word they carry. The module registry hands
// them out, and the link to the unit writes them.
class ParameterFileWriter
{
public:
    // Configuration item -> the controller's parameter number, per module type; items in ascending order, which is
    // the order the module parameter text and the parameter writes of a module walk them.
    using ParameterNumbers = QMap<StandardModuleModel::ConfigItems, int>;
    static const QMap<StandardModuleModel::ModuleType, ParameterNumbers> moduleParameterNumbers;

    ParameterFileWriter() = delete;

    // The control-module parameter file of one control unit.
    static QByteArray cmParameters(
        QVector<QSharedPointer<StandardModuleModel>> modules, char canId, char canIdsCount, char dataPointCanId);
    // The "cmconf1" flag word before the power module's parameter word is ORed in.
    static int cmConf1(QVector<QSharedPointer<StandardModuleModel>> modules);
    // The module parameter text: one member "M<module id>" per module whose type has parameter numbers.
    static QByteArray moduleParameters(QVector<QSharedPointer<StandardModuleModel>> modules);

    // 32 bits: second 0-5, minute 6-11, hour 12-16, day 17-21, month 22-25, year - 2000 in 26-31. From 2032 on the
    // word is negative.
    static int packDateTime(QDateTime dateTime);
    // The date part of a packed word at midnight; a null date-time when the fields make no valid date.
    static QDateTime unpackDate(int packedDateTime);
};
