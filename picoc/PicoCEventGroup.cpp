#include "PicoCEventGroup.h"

#include "DataPointContainerModel.h"

QHash<int, QHash<int, QStringList>> PicoCEventGroup::knxGroupRegistry;
QHash<int, QVector<QSharedPointer<DataPointContainerModel>>> PicoCEventGroup::ventDataPointRegistry;
