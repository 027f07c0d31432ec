#pragma once

#include "managers/TvController.h"
#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/ITvSensorActuator.h"

#include <QSharedPointer>
#include <QVariant>

#include <functional>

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
    // An edit of the view was not kept, and why, for the user to read.
    void editRefused(QString refusal);

public slots:
    void onPropertyChanged(QVariant propertyValue) override;

protected:
    // Update packet of a group value; groups belong to no single module.
    void push(int item, const QVariant& value);
    void setDelay(int item, int delay);
    // After an edit that may have the programs of the group's units start a timer more: when a unit's numbers no
    // longer fit what its runtime carries, every write of the unit would be refused, so the edit is taken back and
    // the view is shown the value kept. Whether it was taken back.
    bool takenBackPastTimerNumbers(int item, const QVariant& kept, const std::function<void()>& takeBack);

    QSharedPointer<EventGroupModel> model;
    bool isOpen = false;
};
