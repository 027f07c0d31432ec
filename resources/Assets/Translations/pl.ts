<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>BlockingSensor</name>
    <message>
        <source>#blockc</source>
        <translation>czujnik blokady</translation>
    </message>
</context>
<context>
    <name>BreakingGlassUnitCloseSensor</name>
    <message>
        <source>#breakglassunit</source>
        <translation>Przycisk pożarowy</translation>
    </message>
</context>
<context>
    <name>BreakingGlassUnitOpenFaultSensor</name>
    <message>
        <source>#breakglassunit</source>
        <translation>Przycisk pożarowy</translation>
    </message>
</context>
<context>
    <name>BreakingGlassUnitOpenSensor</name>
    <message>
        <source>#breakglassunit</source>
        <translation>Przycisk pożarowy</translation>
    </message>
</context>
<context>
    <name>BreakingGlassUnitResetFaultSensor</name>
    <message>
        <source>#breakglassunit</source>
        <translation>Przycisk pożarowy</translation>
    </message>
</context>
<context>
    <name>BusBGUFailureSensor</name>
    <message>
        <source>#busBguFailure</source>
        <translation>Błąd BusHSE</translation>
    </message>
</context>
<context>
    <name>CANFailureSensor</name>
    <message>
        <source>#canFailure</source>
        <translation>Awaria CAN</translation>
    </message>
</context>
<context>
    <name>KantrixActuator</name>
    <message>
        <source>#element</source>
        <translation>Element</translation>
    </message>
</context>
<context>
    <name>KantrixVentSwitchCloseSensor</name>
    <message>
        <source>#switch</source>
        <translation>Przełącznik</translation>
    </message>
</context>
<context>
    <name>KantrixVentSwitchOpenSensor</name>
    <message>
        <source>#switch</source>
        <translation>Przełącznik</translation>
    </message>
</context>
<context>
    <name>NotificationContactSensor</name>
    <message>
        <source>#nfc</source>
        <translation>KS</translation>
    </message>
</context>
<context>
    <name>ResetSwitchSensor</name>
    <message>
        <source>#resetSwitch</source>
        <translation>Przycisk resetu</translation>
    </message>
</context>
<context>
    <name>SmokeDetectorFaultSensor</name>
    <message>
        <source>#sdl</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>#fault</source>
        <translation>Usterka</translation>
    </message>
</context>
<context>
    <name>SmokeDetectorSensor</name>
    <message>
        <source>#sdl</source>
        <translation>LCD</translation>
    </message>
</context>
</TS>
