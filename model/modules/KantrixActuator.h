#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/TvActuator.h"

// One element of a Kantrix drive line, once for VENT and once for WEATHER groups.
class KantrixActuator : public TvActuator
{
    Q_OBJECT

public:
    KantrixActuator(char canId, char moduleId, int moduleType, int elementNumber, int eventGroupType);
    KantrixActuator();

    int eventGroupType() const override;
    SensorActuator::Type type() const override;
    QString name() const override;
    QString uiId() const override;

    void deserialize(QVariantMap map) override;
    QVariantMap serialize() override;

private:
    int mElementNumber = 0;
    int mEventGroupType = EventGroupModel::NONE;
};
