/*
 * Sets up six group inputs and two sets of relay actuators, then turns the relay items into
 * parameter words. The first word holds one bit per relay for collected switching, the next two
 * hold the timers, and the last two are fixed at 0xFFFF. The signal behaviour gets a default but
 * is not encoded.
 */
#include "model/modules/KnxModule.h"

#include "model/modules/KnxSensor.h"
#include "model/modules/SimpleRelayActuator.h"

KnxModule::KnxModule(QString name, char moduleId, char canId)
    : StandardModuleModel(name, moduleId, canId)
{
    setDefaults();
    type = IMK;

    const int moduleType = type;
    for (int n = 1; n <= 6; ++n) {
        sensors.append(SharedSensorActuator(new KnxSensor(canId, moduleId, moduleType, n, EventGroupModel::KNX,
            static_cast<KnxSensor::Type>(KnxSensor::KNX_GROUP_ONE + n - 1))));
    }
    actuators += SimpleRelayActuator::forOutputsByUse(canId, moduleId, moduleType, relayCount);
    for (int output = 1; output <= relayCount; ++output) {
        actuators.append(SharedSensorActuator(new SimpleRelayActuator(
            canId, moduleId, moduleType, output, EventGroupModel::KNX, SimpleRelayActuator::NONE)));
    }
}

void KnxModule::setDefaults()
{
    StandardModuleModel::setDefaults();
    for (int relay = 0; relay < relayCount; ++relay) {
        // R1 to R3 must be consecutive enumerators within each of the three item kinds, as the
        // relay index is added to the R1 item.
        specificValues.insert(static_cast<ConfigItems>(R1_SWITCHING_BEHAVIOUR + relay), int(LAST_WINS));
        specificValues.insert(static_cast<ConfigItems>(R1_SIGNAL_BEHAVIOUR + relay), int(PERMANENT));
        specificValues.insert(static_cast<ConfigItems>(R1_TIMER_DURATION + relay), 0);
    }
}

QVector<int> KnxModule::encodeParameterWords()
{
    int w0 = 0;
    for (int relay = 0; relay < relayCount; ++relay) {
        const bool collected = specificInt(static_cast<ConfigItems>(R1_SWITCHING_BEHAVIOUR + relay)) == COLLECTED;
        // Relay index 2 uses mask 4, so collected switching on the first and third relays gives w0
        // = 5.
        w0 = setBit(w0, static_cast<ushort>(1 << relay), collected);
    }
    const int w1 = packBytes(specificInt(R1_TIMER_DURATION), specificInt(R2_TIMER_DURATION));
    // The third timer has a word of its own but is a byte like the others.
    const int w2 = packBytes(specificInt(R3_TIMER_DURATION), 0);
    return { w0, w1, w2, 0xFFFF, 0xFFFF };
}
