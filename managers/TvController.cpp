#include "managers/TvController.h"

#include "model/modules/SensorActuatorCommon.h"

#include <QHash>
#include <QRandomGenerator>
#include <QVariantList>
#include <mutex>

namespace {

// Ids held by living controllers, with the number of holders: a loaded file may repeat an id it carries.
std::mutex idsLock;
QHash<int, int> idsInUse;

} // namespace

TvController::TvController(QObject* parent)
    : QObject(parent)
    , uiId(reserveUiId([] { return QRandomGenerator::global()->generate(); }))
{
}

TvController::~TvController()
{
    releaseUiId(uiId);
}

int TvController::reserveUiId(const std::function<quint32()>& draw)
{
    std::lock_guard locker(idsLock);
    int id = 0;
    // Ids are looked up across all registries, so 0 (no id) and an id already held must never come out.
    while (id == 0 || idsInUse.contains(id)) {
        // The product of two draws, wrapped to 32 bits.
        const quint32 first = draw();
        const quint32 second = draw();
        id = static_cast<int>(first * second);
    }
    idsInUse.insert(id, 1);
    return id;
}

void TvController::releaseUiId(int id)
{
    std::lock_guard locker(idsLock);
    auto held = idsInUse.find(id);
    if (held == idsInUse.end()) {
        return;
    }
    if (--held.value() <= 0) {
        idsInUse.erase(held);
    }
}

bool TvController::isUiIdInUse(int id)
{
    std::lock_guard locker(idsLock);
    return idsInUse.contains(id);
}

void TvController::adoptUiId(int adoptedUiId)
{
    if (adoptedUiId == uiId) {
        return;
    }
    {
        std::lock_guard locker(idsLock);
        ++idsInUse[adoptedUiId];
    }
    releaseUiId(uiId);
    uiId = adoptedUiId;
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
