<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>BlockingSensor</name>
    <message>
        <source>#blockc</source>
        <translation>датчик блокировки</translation>
    </message>
</context>
<context>
    <name>BreakingGlassUnitCloseSensor</name>
    <message>
        <source>#breakglassunit</source>
        <translation>Ручной извещатель</translation>
    </message>
</context>
<context>
    <name>BreakingGlassUnitOpenFaultSensor</name>
    <message>
        <source>#breakglassunit</source>
        <translation>Ручной извещатель</translation>
    </message>
</context>
<context>
    <name>BreakingGlassUnitOpenSensor</name>
    <message>
        <source>#breakglassunit</source>
        <translation>Ручной извещатель</translation>
    </message>
</context>
<context>
    <name>BreakingGlassUnitResetFaultSensor</name>
    <message>
        <source>#breakglassunit</source>
        <translation>Ручной извещатель</translation>
    </message>
</context>
<context>
    <name>BusBGUFailureSensor</name>
    <message>
        <source>#busBguFailure</source>
        <translation>Ошибка BusHSE</translation>
    </message>
</context>
<context>
    <name>CANFailureSensor</name>
    <message>
        <source>#canFailure</source>
        <translation>Сбой CAN</translation>
    </message>
</context>
<context>
    <name>KantrixActuator</name>
    <message>
        <source>#element</source>
        <translation>Элемент</translation>
    </message>
</context>
<context>
    <name>KantrixVentSwitchCloseSensor</name>
    <message>
        <source>#switch</source>
        <translation>Выключатель</translation>
    </message>
</context>
<context>
    <name>KantrixVentSwitchOpenSensor</name>
    <message>
        <source>#switch</source>
        <translation>Выключатель</translation>
    </message>
</context>
<context>
    <name>NotificationContactSensor</name>
    <message>
        <source>#nfc</source>
        <translation>СК</translation>
    </message>
</context>
<context>
    <name>ResetSwitchSensor</name>
    <message>
        <source>#resetSwitch</source>
        <translation>Кнопка сброса</translation>
    </message>
</context>
<context>
    <name>SmokeDetectorFaultSensor</name>
    <message>
        <source>#sdl</source>
        <translation>ЛДИ</translation>
    </message>
    <message>
        <source>#fault</source>
        <translation>Неисправность</translation>
    </message>
</context>
<context>
    <name>SmokeDetectorSensor</name>
    <message>
        <source>#sdl</source>
        <translation>ЛДИ</translation>
    </message>
</context>
</TS>
