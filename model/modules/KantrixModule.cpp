/*
 * Builds the fixed sensor and actuator lists of the module once, in the constructor, and supplies
 * its default items and parameter words. The type and the defaults are set first, then each switch
 * gives an open and a close sensor, each element one actuator per group kind, and the relay
 * outputs follow. Encoding reads the same timer items that the defaults fill in.
 */
#include "model/modules/KantrixModule.h"

#include "model/modules/KantrixActuator.h"
#include "model/modules/KantrixVentSwitchCloseSensor.h"
#include "model/modules/KantrixVentSwitchOpenSensor.h"
#include "model/modules/SimpleRelayActuator.h"

KantrixModule::KantrixModule(QString name, char moduleId, char canId)
    : StandardModuleModel(name, moduleId, canId)
{
    type = KXM;
    elementCount = 30;
    switchCount = 4;
    setDefaults();

    // The type must already be KXM here, since the sensors and actuators below are all given this
    // copy.
    const int moduleType = type;
    for (int s = 1; s <= switchCount; ++s) {
        sensors.append(SharedSensorActuator(new KantrixVentSwitchOpenSensor(canId, moduleId, moduleType, s)));
        sensors.append(SharedSensorActuator(new KantrixVentSwitchCloseSensor(canId, moduleId, moduleType, s)));
    }
    for (EventGroupModel::Type kind : { EventGroupModel::VENT, EventGroupModel::WEATHER }) {
        for (int e = 1; e <= elementCount; ++e) {
            actuators.append(SharedSensorActuator(new KantrixActuator(canId, moduleId, moduleType, e, kind)));
        }
    }
    actuators += SimpleRelayActuator::forOutputsByUse(canId, moduleId, moduleType, relayCount);
}

void KantrixModule::setDefaults()
{
    StandardModuleModel::setDefaults();
    specificValues.insert(KXM_EXPECTED_WINDOW_COUNT, 0);
    specificValues.insert(KXM_POWER_MANAGEMENT, 3);
    // Four switches, each with its behaviour and its open and close self-sustain flags.
    for (int s = 0; s < 4; ++s) {
        // Each switch takes three consecutive enumerators, so the third switch (s = 2) starts at
        // offset 6 and its flags sit at 7 and 8; reordering the enum would break this.
        const int behaviour = KXM_VENTILATION_SWITCHE_ONE_BEHAVIOR + 3 * s;
        specificValues.insert(static_cast<ConfigItems>(behaviour), 0);
        specificValues.insert(static_cast<ConfigItems>(behaviour + 1), true);
        specificValues.insert(static_cast<ConfigItems>(behaviour + 2), true);
    }
    specificValues.insert(R1_SWITCHING_BEHAVIOUR, int(LAST_WINS));
    specificValues.insert(R1_SIGNAL_BEHAVIOUR, int(PERMANENT));
    specificValues.insert(R1_TIMER_DURATION, 0);
    specificValues.insert(R2_SWITCHING_BEHAVIOUR, int(LAST_WINS));
    specificValues.insert(R2_SIGNAL_BEHAVIOUR, int(PERMANENT));
    specificValues.insert(R2_TIMER_DURATION, 0);
}

QVector<int> KantrixModule::encodeParameterWords()
{
    return { 0, packBytes(specificInt(R1_TIMER_DURATION), specificInt(R2_TIMER_DURATION)), 0, 0, 0 };
}
