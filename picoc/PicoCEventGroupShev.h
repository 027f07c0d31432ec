#pragma once

#include "picoc/PicoCEventGroup.h"

class StandardModuleModel;

// The definition of a SHEV group: drive lines, relays, KNX outputs, the sensor and drive modules that raise the
// alarm (C), the bus-detector addresses (B) and the parameters priority and flags (P).
class PicoCEventGroupShev : public PicoCEventGroup
{
    Q_OBJECT

public:
    PicoCEventGroupShev(QSharedPointer<EventGroupModel> group, char canId);

    void createDefinition() override;
    QString getSensorSection() override;
    QString getBusDetectorSection();

    // Reset behaviour of a sensor module as the firmware reads it: one bit per setting.
    static int resetFlags(const QSharedPointer<StandardModuleModel>& module);

private:
    QString sensorSection(const MembersByCanId& sensorsByCanId, const QVector<char>& canIds);
    QString busDetectorSection(const MembersByCanId& sensorsByCanId, const QVector<char>& canIds);
};
