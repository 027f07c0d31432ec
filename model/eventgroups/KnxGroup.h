#pragma once

#include "model/eventgroups/EventGroupModel.h"

// Group on the building's KNX bus. Putting a drive module's output into a KNX group hands the module to KNX
// (operation mode KNX_MODE); the module returns to standard operation once no KNX group holds any of its outputs.
// Both happen on every edit of the membership, whoever makes it (a cell, a row or a column of the matrix), as the
// group's addActuator and removeActuator override the base's; reading a document switches nothing. Where the module
// keeps its mode (the switch refused at a bound), the output does not join either, and lastRefusal says why.
class KnxGroup : public EventGroupModel
{
    Q_OBJECT

public:
    explicit KnxGroup(QString name);

    using EventGroupModel::removeActuator;
    bool addActuator(SharedSensorActuator actuator) override;
    void removeActuator(SharedSensorActuator actuator) override;
    // Hands the output's drive module to KNX, as an add does; addActuator and the group's controller (whose view
    // has put the output in already) use it. False where the module keeps its mode: an output that has just joined
    // (joined) leaves again through the base's removal, so no switch back is tried, and lastRefusal says why.
    bool handModuleToKnx(const SharedSensorActuator& output, bool joined);

    void deserialize(QVariantMap map) override;
    QVariantMap serialize() override;

    static bool isDriveModuleType(int moduleType);
};
