#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/TvActuator.h"

// The drive line of a drive module, once per kind of group.
class DriveLineActuator : public TvActuator
{
    Q_OBJECT

public:
    DriveLineActuator(char canId, char moduleId, int moduleType, int eventGroupType);
    DriveLineActuator();

    int eventGroupType() const override;
    SensorActuator::Type type() const override;
    QString uiId() const override;

    void deserialize(QVariantMap map) override;

private:
    int mEventGroupType = EventGroupModel::NONE;
};
