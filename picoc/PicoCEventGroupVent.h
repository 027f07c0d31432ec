#pragma once

#include "picoc/PicoCEventGroup.h"

// The definition of a vent group: drive lines, relays, KNX outputs and inputs, and the parameters priority,
// opening and closing speed and stroke (P).
class PicoCEventGroupVent : public PicoCEventGroup
{
    Q_OBJECT

public:
    PicoCEventGroupVent(QSharedPointer<EventGroupModel> group, char canId);

    void createDefinition() override;
    QString getParameterSection();
};
