#pragma once

#include "picoc/PicoCEventGroup.h"

// The definition of a notification group: its relay outputs, KNX outputs and inputs, and whether the switching
// direction is inverted (P). Notification groups drive no windows, so there is no drive-line section.
class PicoCEventGroupNotification : public PicoCEventGroup
{
    Q_OBJECT

public:
    PicoCEventGroupNotification(QSharedPointer<EventGroupModel> group, char canId);

    void createDefinition() override;
    QString getActuatorSections(int type) override;
};
