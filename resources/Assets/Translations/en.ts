<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>BlockingSensor</name>
    <message>
        <source>#blockc</source>
        <translation>block sensor</translation>
    </message>
</context>
<context>
    <name>BreakingGlassUnitCloseSensor</name>
    <message>
        <source>#breakglassunit</source>
        <translation>Breaking glass unit</translation>
    </message>
</context>
<context>
    <name>BreakingGlassUnitOpenFaultSensor</name>
    <message>
        <source>#breakglassunit</source>
        <translation>Breaking glass unit</translation>
    </message>
</context>
<context>
    <name>BreakingGlassUnitOpenSensor</name>
    <message>
        <source>#breakglassunit</source>
        <translation>Breaking glass unit</translation>
    </message>
</context>
<context>
    <name>BreakingGlassUnitResetFaultSensor</name>
    <message>
        <source>#breakglassunit</source>
        <translation>Breaking glass unit</translation>
    </message>
</context>
<context>
    <name>BusBGUFailureSensor</name>
    <message>
        <source>#busBguFailure</source>
        <translation>BusHSE error</translation>
    </message>
</context>
<context>
    <name>CANFailureSensor</name>
    <message>
        <source>#canFailure</source>
        <translation>CAN failure</translation>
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
        <translation>Switch</translation>
    </message>
</context>
<context>
    <name>KantrixVentSwitchOpenSensor</name>
    <message>
        <source>#switch</source>
        <translation>Switch</translation>
    </message>
</context>
<context>
    <name>NotificationContactSensor</name>
    <message>
        <source>#nfc</source>
        <translation>NFC</translation>
    </message>
</context>
<context>
    <name>ResetSwitchSensor</name>
    <message>
        <source>#resetSwitch</source>
        <translation>Reset switch</translation>
    </message>
</context>
<context>
    <name>SmokeDetectorFaultSensor</name>
    <message>
        <source>#sdl</source>
        <translation>SDL</translation>
    </message>
    <message>
        <source>#fault</source>
        <translation>Fault</translation>
    </message>
</context>
<context>
    <name>SmokeDetectorSensor</name>
    <message>
        <source>#sdl</source>
        <translation>SDL</translation>
    </message>
</context>
</TS>
