#pragma once

#include "picoc/PicoCEventGroup.h"

// The definition of a weather group: drive lines, relays, KNX outputs and inputs, and the parameters priority,
// closing speed and stroke (P).
class PicoCEventGroupWeather : public PicoCEventGroup
{
    Q_OBJECT

public:
    PicoCEventGroupWeather(QSharedPointer<EventGroupModel> group, char canId);

    void createDefinition() override;
    QString getParameterSection();
};
