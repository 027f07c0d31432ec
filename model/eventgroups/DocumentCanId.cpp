#include "model/eventgroups/DocumentCanId.h"

#include "model/modules/ConfigItemRange.h"

namespace DocumentCanId {

bool read(const QVariant& value, char* canId)
{
    // The range check takes a number written as text as well; a document's identity is a number.
    if (value.userType() == QMetaType::QString || value.userType() == QMetaType::QByteArray
        || !ConfigItemRange::fits(StandardModuleModel::MM_CAN_ADDRESS, value)) {
        return false;
    }
    if (canId) {
        *canId = static_cast<char>(value.toInt());
    }
    return true;
}

} // namespace DocumentCanId
