/*
 * Lets type, group kind and name differ from object to object, held as members and answered
 * through the overridden getters instead of being fixed by the class.
 */
#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/TvActuator.h"

// Output of a KNX data-point container; its identifier is the container's ui id.
class DataPointActuator : public TvActuator
{
    Q_OBJECT

public:
    DataPointActuator(
        char canId, char moduleId, int moduleType, int eventGroupType, SensorActuator::Type type, uint uiId);
    DataPointActuator();

    int eventGroupType() const override;
    SensorActuator::Type type() const override;
    QString name() const override;
    QString uiId() const override;

    void deserialize(QVariantMap map) override;
    QVariantMap serialize() override;

private:
    int mEventGroupType = EventGroupModel::NONE;
    SensorActuator::Type mType = SensorActuator::KNX_DATA_POINT_ACTUATOR;
    QString mName = QString();
    // Held unsigned but given out signed by uiId(): 4294967295 becomes "-1".
    uint mUiId = 0;
};
