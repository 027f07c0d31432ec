#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/TvSensor.h"

// Input of a bus or KNX data-point container; its identifier is the container's ui id.
class DataPointSensor : public TvSensor
{
    Q_OBJECT

public:
    DataPointSensor(
        char canId, char moduleId, int moduleType, int eventGroupType, SensorActuator::Type type, uint uiId);
    DataPointSensor();

    int eventGroupType() const override;
    SensorActuator::Type type() const override;
    QString name() const override;
    QString uiId() const override;

    void deserialize(QVariantMap map) override;
    QVariantMap serialize() override;

private:
    int mEventGroupType = EventGroupModel::NONE;
    SensorActuator::Type mType = SensorActuator::BUS_DATA_POINT;
    QString mName = QString();
    uint mUiId = 0;
};
