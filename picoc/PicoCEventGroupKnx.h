#pragma once

#include "picoc/PicoCEventGroup.h"

// The definition of a KNX group: drive lines, relays, KNX outputs and the KNX group objects of each KNX module (K).
class PicoCEventGroupKnx : public PicoCEventGroup
{
    Q_OBJECT

public:
    PicoCEventGroupKnx(QSharedPointer<EventGroupModel> group, char canId);

    void createDefinition() override;
    QString getKnxGroupSection();
    // One K entry: the module id and the mask of its group objects, KNX_GROUP_ONE on bit 1.
    static QString getKnxGroupEntry(int moduleId, QVector<int> sensorTypes);
};
