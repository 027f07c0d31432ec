/*
 * Builds the module's actuator list once, in the constructor, and packs the per-relay settings
 * into five parameter words. A relay's settings are addressed as the R1 item plus an index from 0
 * to 5, so the six entries of each item group must stay consecutive and in relay order.
 */
#include "model/modules/RelayModule.h"

#include "model/modules/SimpleRelayActuator.h"

RelayModule::RelayModule(QString name, char moduleId, char canId)
    : StandardModuleModel(name, moduleId, canId)
{
    relayCount = 6;
    type = RM6;
    setDefaults();

    const int moduleType = type;
    for (int output = 1; output <= relayCount; ++output) {
        actuators += SimpleRelayActuator::forOutput(canId, moduleId, moduleType, output);
    }
    // The power-saving signal has an output number beyond the relays, so it carries the plain RELAY code.
    actuators.append(SharedSensorActuator(new SimpleRelayActuator(canId, moduleId, moduleType, relayCount + 1,
        EventGroupModel::NOTIFICATION, SimpleRelayActuator::POWER_SAVING_MODE)));
}

void RelayModule::setDefaults()
{
    StandardModuleModel::setDefaults();
    for (int relay = 0; relay < 6; ++relay) {
        specificValues.insert(static_cast<ConfigItems>(R1_SWITCHING_BEHAVIOUR + relay), int(LAST_WINS));
    }
    for (int relay = 0; relay < 6; ++relay) {
        specificValues.insert(static_cast<ConfigItems>(R1_SIGNAL_BEHAVIOUR + relay), int(PERMANENT));
    }
    for (int relay = 0; relay < 6; ++relay) {
        specificValues.insert(static_cast<ConfigItems>(R1_TIMER_DURATION + relay), 0);
    }
}

QVector<int> RelayModule::encodeParameterWords()
{
    int w0 = 0;
    for (int relay = 0; relay < 6; ++relay) {
        const bool collected = specificInt(static_cast<ConfigItems>(R1_SWITCHING_BEHAVIOUR + relay)) == COLLECTED;
        // With relays 1 and 3 collected, bits 0 and 2 are set and the word is 5.
        w0 = setBit(w0, static_cast<ushort>(1 << relay), collected);
    }
    auto timer = [this](int relay) { return specificInt(static_cast<ConfigItems>(R1_TIMER_DURATION + relay)); };
    // Two timers share a word, relays 1 and 2 in the second word and so on; the fifth word is
    // constant.
    return { w0, packBytes(timer(0), timer(1)), packBytes(timer(2), timer(3)), packBytes(timer(4), timer(5)), 0xFFFF };
}
