<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BlockingSensor</name>
    <message>
        <source>#blockc</source>
        <translation>capteur de blocage</translation>
    </message>
</context>
<context>
    <name>BreakingGlassUnitCloseSensor</name>
    <message>
        <source>#breakglassunit</source>
        <translation>Déclencheur manuel</translation>
    </message>
</context>
<context>
    <name>BreakingGlassUnitOpenFaultSensor</name>
    <message>
        <source>#breakglassunit</source>
        <translation>Déclencheur manuel</translation>
    </message>
</context>
<context>
    <name>BreakingGlassUnitOpenSensor</name>
    <message>
        <source>#breakglassunit</source>
        <translation>Déclencheur manuel</translation>
    </message>
</context>
<context>
    <name>BreakingGlassUnitResetFaultSensor</name>
    <message>
        <source>#breakglassunit</source>
        <translation>Déclencheur manuel</translation>
    </message>
</context>
<context>
    <name>BusBGUFailureSensor</name>
    <message>
        <source>#busBguFailure</source>
        <translation>Erreur BusHSE</translation>
    </message>
</context>
<context>
    <name>CANFailureSensor</name>
    <message>
        <source>#canFailure</source>
        <translation>Panne CAN</translation>
    </message>
</context>
<context>
    <name>KantrixActuator</name>
    <message>
        <source>#element</source>
        <translation>Élément</translation>
    </message>
</context>
<context>
    <name>KantrixVentSwitchCloseSensor</name>
    <message>
        <source>#switch</source>
        <translation>Interrupteur</translation>
    </message>
</context>
<context>
    <name>KantrixVentSwitchOpenSensor</name>
    <message>
        <source>#switch</source>
        <translation>Interrupteur</translation>
    </message>
</context>
<context>
    <name>NotificationContactSensor</name>
    <message>
        <source>#nfc</source>
        <translation>CS</translation>
    </message>
</context>
<context>
    <name>ResetSwitchSensor</name>
    <message>
        <source>#resetSwitch</source>
        <translation>Bouton de réinitialisation</translation>
    </message>
</context>
<context>
    <name>SmokeDetectorFaultSensor</name>
    <message>
        <source>#sdl</source>
        <translation>LDF</translation>
    </message>
    <message>
        <source>#fault</source>
        <translation>Défaut</translation>
    </message>
</context>
<context>
    <name>SmokeDetectorSensor</name>
    <message>
        <source>#sdl</source>
        <translation>LDF</translation>
    </message>
</context>
</TS>
