#pragma once

#include "managers/TvController.h"
#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/ITvSensorActuator.h"

#include <QSharedPointer>
#include <QVariant>

// Serves one event group to its view: pushes the group's values and writes the view's edits back into the group.
// The subclasses add the values of their group kind.
class EventGroupController : public TvController
{
    Q_OBJECT

public:
    explicit EventGroupController(QSharedPointer<EventGroupModel> model);

    QSharedPointer<EventGroupModel> getModel() const;
    void reset();
    void checkControlUnitUsage(char canId);
    void loadData() override;

    virtual void applyUiChange(int item, QVariant value);
    virtual void updateUi();

signals:
    void checkSensorActuatorUsage(SharedSensorActuator actuator);
    void checkSensorActuatorUsageGlobal();
    void controlUnitUsage(int canId, bool isEmpty, int uiId);

public slots:
    void onPropertyChanged(QVariant propertyValue) override;

protected:
    // Update packet of a group value; groups belong to no single module.
    void push(int item, const QVariant& value);
    void setDelay(int item, int delay);

    QSharedPointer<EventGroupModel> model;
    bool isOpen = false;
};
