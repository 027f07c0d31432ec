#include "managers/TvController.h"

#include "model/modules/SensorActuatorCommon.h"

#include <QRandomGenerator>
#include <QVariantList>

TvController::TvController(QObject* parent)
    : QObject(parent)
{
    // The product of two draws, wrapped to 32 bits.
    const quint32 first = QRandomGenerator::global()->generate();
    const quint32 second = QRandomGenerator::global()->generate();
    uiId = static_cast<int>(first * second);
}

int TvController::getUiId() const
{
    return uiId;
}

void TvController::loadData() { }

QVariant TvController::createUpdatePacket(int item, QVariant value, char moduleId, char canId) const
{
    return QVariantList { item, value, SensorActuatorCommon::signedByte(canId),
        SensorActuatorCommon::signedByte(moduleId) };
}

void TvController::onPropertyChanged(QVariant propertyValue)
{
    Q_UNUSED(propertyValue)
}
