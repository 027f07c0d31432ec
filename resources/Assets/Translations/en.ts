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
    <name>Configuration</name>
    <message>
        <source>#UnitConfigurationInvalid %1</source>
        <translation>Unit %1: the stored configuration is not a valid configuration</translation>
    </message>
    <message>
        <source>#UnitConfigurationWithoutCanId %1</source>
        <translation>Unit %1: the stored configuration names no CAN address</translation>
    </message>
    <message>
        <source>#UnitConfigurationCanIdInvalid %1 %2</source>
        <translation>Unit %1: the stored configuration names the CAN address %2, which is none from 0 to 30</translation>
    </message>
    <message>
        <source>#UnitConfigurationOfAnotherUnit %1 %2</source>
        <translation>Unit %1: the stored configuration is that of unit %2</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooManyModules %1 %2 %3</source>
        <translation>Unit %1: the stored configuration lists %2 modules, more than a unit holds (%3)</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooManyGroups %1 %2 %3</source>
        <translation>Unit %1: the stored configuration lists %2 event groups, more than the program reads (%3)</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooLarge %1 %2 %3</source>
        <translation>Unit %1: its configuration document would have %2 bytes, more than the program reads (%3)</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooManyDataPoints %1 %2 %3</source>
        <translation>Unit %1: the stored configuration lists %2 data points, more than the program reads (%3)</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointOfAnotherUnit %1 %2 %3</source>
        <translation>Unit %1, data point entry %2: the data point belongs to the CAN address %3</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooManyMembers %1 %2 %3 %4</source>
        <translation>Unit %1, event group entry %2: the group lists %3 members in one list, more than the program reads (%4)</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooManyRules %1 %2 %3 %4</source>
        <translation>Unit %1, event group entry %2: the group lists %3 time rules, more than the program reads (%4)</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooManyAddresses %1 %2 %3 %4</source>
        <translation>Unit %1, data point entry %2: the data point lists %3 addresses in one list, more than the program reads (%4)</translation>
    </message>
    <message>
        <source>#UnitConfigurationGroupListInvalid %1 %2 %3</source>
        <translation>Unit %1, event group entry %2: the group's %3 is not a list</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointListInvalid %1 %2 %3</source>
        <translation>Unit %1, data point entry %2: the data point's %3 is not a list</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleTypeUnknown %1 %2 %3</source>
        <translation>Unit %1, module entry %2: the module type %3 is unknown to this program</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleOfAnotherUnit %1 %2 %3</source>
        <translation>Unit %1, module entry %2: the module belongs to the CAN address %3</translation>
    </message>
    <message>
        <source>#UnitConfigurationCanAddressInvalid %1 %2 %3</source>
        <translation>Unit %1, module entry %2: the control unit's CAN address %3 is not the unit's own</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleIdTwice %1 %2 %3</source>
        <translation>Unit %1, module entry %2: the module id %3 is listed twice</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleItemTwice %1 %2 %3 %4 %5</source>
        <translation>Unit %1, module entry %2: the item %3 is given twice, as "%4" and as "%5"</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleIdInvalid %1 %2 %3</source>
        <translation>Unit %1, module entry %2: %3 is no module id of a unit (0 to 64 for the other modules; the power module 65 and the control unit 66, and only they)</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleIdOutOfOrder %1 %2 %3 %4</source>
        <translation>Unit %1, module entry %2: the module id %3 should be %4; a unit's modules are numbered 0, 1, 2 ... in the order of its module list</translation>
    </message>
    <message>
        <source>#UnitConfigurationWithoutControlUnit %1</source>
        <translation>Unit %1: the stored configuration holds no control unit</translation>
    </message>
    <message>
        <source>#UnitConfigurationGroupTypeUnknown %1 %2 %3</source>
        <translation>Unit %1, event group entry %2: the group type %3 is unknown to this program</translation>
    </message>
    <message>
        <source>#UnitConfigurationCountInvalid %1 %2</source>
        <translation>Unit %1: the stored configuration names %2 units, which is no count from 0 to 30</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleInvalid %1 %2 %3</source>
        <translation>Unit %1, module entry %2: the entry %3 is no module</translation>
    </message>
    <message>
        <source>#UnitConfigurationGroupInvalid %1 %2 %3</source>
        <translation>Unit %1, event group entry %2: the entry %3 is no event group</translation>
    </message>
    <message>
        <source>#UnitConfigurationSensorInvalid %1 %2 %3 %4</source>
        <translation>Unit %1, event group entry %2, sensor %3: the entry %4 is no sensor</translation>
    </message>
    <message>
        <source>#UnitConfigurationActuatorInvalid %1 %2 %3 %4</source>
        <translation>Unit %1, event group entry %2, actuator %3: the entry %4 is no actuator</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleKeyMissing %1 %2 %3</source>
        <translation>Unit %1, module entry %2: the key %3 every module is stored with is missing</translation>
    </message>
    <message>
        <source>#UnitConfigurationSensorKeyMissing %1 %2 %3 %4</source>
        <translation>Unit %1, event group entry %2, sensor %3: the key %4 every sensor is stored with is missing</translation>
    </message>
    <message>
        <source>#UnitConfigurationActuatorKeyMissing %1 %2 %3 %4</source>
        <translation>Unit %1, event group entry %2, actuator %3: the key %4 every actuator is stored with is missing</translation>
    </message>
    <message>
        <source>#UnitConfigurationSensorIdInvalid %1 %2 %3 %4 %5</source>
        <translation>Unit %1, event group entry %2, sensor %3: its %4 %5 is no whole number from 0 to 255</translation>
    </message>
    <message>
        <source>#UnitConfigurationActuatorIdInvalid %1 %2 %3 %4 %5</source>
        <translation>Unit %1, event group entry %2, actuator %3: its %4 %5 is no whole number from 0 to 255</translation>
    </message>
    <message>
        <source>#UnitConfigurationRuleInvalid %1 %2 %3 %4</source>
        <translation>Unit %1, event group entry %2, time rule %3: the entry %4 is no time rule</translation>
    </message>
    <message>
        <source>#UnitConfigurationGroupValueInvalid %1 %2 %3 %4</source>
        <translation>Unit %1, event group entry %2: its %3 %4 is no text</translation>
    </message>
    <message>
        <source>#UnitConfigurationRuleValueInvalid %1 %2 %3 %4 %5</source>
        <translation>Unit %1, event group entry %2, time rule %3: its %4 %5 is no value the rule takes</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointInvalid %1 %2 %3</source>
        <translation>Unit %1, data point entry %2: the entry %3 is no data point</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointIdInvalid %1 %2 %3</source>
        <translation>Unit %1, data point entry %2: the module id %3 is no whole number from 0 to 255</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointUiIdInvalid %1 %2 %3</source>
        <translation>Unit %1, data point entry %2: the identifier %3 is no whole number of 32 bits</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointUiIdTwice %1 %2 %3</source>
        <translation>Unit %1, data point entry %2: the identifier %3 is already that of an earlier data point</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointKeyMissing %1 %2 %3</source>
        <translation>Unit %1, data point entry %2: the key %3 every data point is stored with is missing</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointValueInvalid %1 %2 %3 %4</source>
        <translation>Unit %1, data point entry %2: the value %4 of its key %3 is not one a data point is stored with</translation>
    </message>
    <message>
        <source>#UnitConfigurationAddressInvalid %1 %2 %3 %4</source>
        <translation>Unit %1, data point entry %2, address %3: %4 is no whole number from 0 to 2147483647</translation>
    </message>
    <message>
        <source>#UnitConfigurationOutputAddressInvalid %1 %2 %3 %4</source>
        <translation>Unit %1, data point entry %2, output address %3: %4 is no whole number from 0 to 2147483647</translation>
    </message>
    <message>
        <source>#MetaDataUnreadable</source>
        <translation>The configuration stored on the control unit cannot be read</translation>
    </message>
    <message>
        <source>#MetaDataInvalid</source>
        <translation>The file stored on the control unit is not a valid configuration</translation>
    </message>
</context>
<context>
    <name>DataPointManager</name>
    <message>
        <source>#AddDataPoints</source>
        <translation>Adding data points</translation>
    </message>
</context>
<context>
    <name>EventGroupManager</name>
    <message>
        <source>#deletion failed!</source>
        <translation>Deletion failed!</translation>
    </message>
    <message>
        <source>#no event group found</source>
        <translation>no groups found</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>#The factory reset was not made: the CM parameters of CAN-ID %1 could not be read.</source>
        <translation>The factory reset was not made: the CM parameters of CAN-ID %1 could not be read. Nothing was written.</translation>
    </message>
    <message>
        <source>#The CAN addresses were not changed: the CM parameters of CAN-ID %1 could not be read.</source>
        <translation>The CAN addresses were not changed: the CM parameters of CAN-ID %1 could not be read. Nothing was written.</translation>
    </message>
    <message>
        <source>#UnitModuleTypeUnknown %1 %2</source>
        <translation>Unit %1 holds a module of type %2, which this program does not know. The unit was not read, and nothing is written to it.</translation>
    </message>
    <message>
        <source>#UnitModuleListEntryUnreadable %1 %2</source>
        <translation>Unit %1: entry %2 of the module list in its parameters cannot be read as a module. The unit was not read, and nothing is written to it.</translation>
    </message>
    <message>
        <source>#CMParameterNotAvailableForCanId</source>
        <translation>Control-module parameters not available for CAN id</translation>
    </message>
    <message>
        <source>#CreateModules</source>
        <translation>Creating modules</translation>
    </message>
    <message>
        <source>#DeserializingEventGroups</source>
        <translation>Reading event groups</translation>
    </message>
    <message>
        <source>#DeserializingMetaData</source>
        <translation>Reading the configuration document</translation>
    </message>
    <message>
        <source>#DeviceBusy</source>
        <translation>The control unit is still busy, please wait</translation>
    </message>
    <message>
        <source>#EndWritingPDUAddresses</source>
        <translation>Module parameters written</translation>
    </message>
    <message>
        <source>#EndWritingRAWData</source>
        <translation>Control unit files written</translation>
    </message>
    <message>
        <source>#FinishLoadingConfiguration</source>
        <translation>Configuration loaded</translation>
    </message>
    <message>
        <source>#FinishedFalshing</source>
        <translation>Firmware update finished</translation>
    </message>
    <message>
        <source>#GetInfo</source>
        <translation>Reading information:</translation>
    </message>
    <message>
        <source>#GetModuleParameter</source>
        <translation>Reading control-module parameters, CAN id </translation>
    </message>
    <message>
        <source>#IdentificationFailed</source>
        <translation>The connected control unit could not be identified</translation>
    </message>
    <message>
        <source>#LoadConfigurationCanId</source>
        <translation>Loading configuration, CAN id</translation>
    </message>
    <message>
        <source>#LoadMetaData</source>
        <translation>Loading the configuration document</translation>
    </message>
    <message>
        <source>#ModuleId</source>
        <translation>module id</translation>
    </message>
    <message>
        <source>#NoMetaDataAvailable</source>
        <translation>No configuration document available</translation>
    </message>
    <message>
        <source>#MetaDataRefused</source>
        <translation>Damaged configuration not read; modules taken from the parameters of control unit</translation>
    </message>
    <message>
        <source>#ReadingConfigurationFailed</source>
        <translation>Reading the configuration failed</translation>
    </message>
    <message>
        <source>#RestartConnectedDevice</source>
        <translation>Restarting the connected control unit</translation>
    </message>
    <message>
        <source>#SaveRawData</source>
        <translation>Transferring files</translation>
    </message>
    <message>
        <source>#SetModuleInfo</source>
        <translation>Reading module information</translation>
    </message>
    <message>
        <source>#StartReadingMetaData</source>
        <translation>Configuration document received</translation>
    </message>
    <message>
        <source>#StartWritingPDUAddresses</source>
        <translation>Writing module parameters, CAN id</translation>
    </message>
    <message>
        <source>#StartWritingRAWData</source>
        <translation>Building the control unit files</translation>
    </message>
    <message>
        <source>#StopLiveData</source>
        <translation>Stopping live data</translation>
    </message>
    <message>
        <source>#StopMonitoring</source>
        <translation>Stopping connection monitoring</translation>
    </message>
    <message>
        <source>#WriteCMParams</source>
        <translation>Writing control-module parameters</translation>
    </message>
    <message>
        <source>#WriteMainCFile</source>
        <translation>Writing the program</translation>
    </message>
    <message>
        <source>#WriteMetaFile</source>
        <translation>Writing the configuration document</translation>
    </message>
    <message>
        <source>#WriteTimerFile</source>
        <translation>Writing the timer file</translation>
    </message>
    <message>
        <source>#WritingConfigurationFailed</source>
        <translation>Writing the configuration failed</translation>
    </message>
    <message>
        <source>#checkModuleCompositionFrom</source>
        <translation>Checking the module composition</translation>
    </message>
    <message>
        <source>#saveDefaultConfiguration</source>
        <translation>Writing the factory configuration</translation>
    </message>
    <message>
        <source>error while reading occured</source>
        <translation>An error occurred while reading</translation>
    </message>
    <message>
        <source>error while writing occured</source>
        <translation>An error occurred while writing</translation>
    </message>
    <message>
        <source>#FirmwareIsPlaceholder</source>
        <translation>This program carries no real firmware for this module: the update was not started.</translation>
    </message>
    <message>
        <source>#FirmwareTooLarge</source>
        <translation>The firmware image is larger than the module's memory: the update was not started.</translation>
    </message>
    <message>
        <source>#FirmwareUpdateNotSupported</source>
        <translation>Firmware updates are not supported over this connection; connect the control unit by USB.</translation>
    </message>
    <message>
        <source>#FirmwareFlashError</source>
        <translation>Firmware update failed</translation>
    </message>
    <message>
        <source>#FirmwareNotUpdated</source>
        <translation>The module does not report the new firmware version: the firmware was not updated</translation>
    </message>
    <message>
        <source>#GetNewFirmware</source>
        <translation>Loading the new firmware</translation>
    </message>
    <message>
        <source>#JumpToBootloader</source>
        <translation>Starting the bootloader</translation>
    </message>
    <message>
        <source>#FlashControlModule</source>
        <translation>Updating the control module</translation>
    </message>
    <message>
        <source>#EraseFlash</source>
        <translation>Erasing the flash memory</translation>
    </message>
    <message>
        <source>#WriteNewFlash</source>
        <translation>Writing the new firmware</translation>
    </message>
    <message>
        <source>#processing</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>#Flash</source>
        <translation>Updating </translation>
    </message>
    <message>
        <source>#OveridePage0</source>
        <translation>Clearing the first page</translation>
    </message>
    <message>
        <source>#FlashFile</source>
        <translation>Writing the program</translation>
    </message>
    <message>
        <source>#EEPFile</source>
        <translation>Writing the EEPROM data</translation>
    </message>
    <message>
        <source>#WriteNewFlashFinished</source>
        <translation>The new firmware has been written</translation>
    </message>
    <message>
        <source>#handleSuccessfulFlash</source>
        <translation>Firmware update successful</translation>
    </message>
    <message>
        <source>#ProcessedFirmwareUpdate</source>
        <translation>Firmware transferred, completing the update</translation>
    </message>
    <message>
        <source>#RestartModule</source>
        <translation>Restarting the module</translation>
    </message>
    <message>
        <source>maximum processing count reached - go on with work</source>
        <translation>Maximum processing time reached</translation>
    </message>
    <message>
        <source>#PasswordInvalid</source>
        <translation>The password must consist of an even number of hexadecimal digits (0-9, A-F).</translation>
    </message>
    <message>
        <source>#PasswordSaved</source>
        <translation>Password saved</translation>
    </message>
    <message>
        <source>#SavePasswordFailed</source>
        <translation>The password could not be saved on every control unit</translation>
    </message>
    <message>
        <source>#UnitRefusedFile %1 %2</source>
        <translation>Control unit %1 did not store the file "%2".</translation>
    </message>
    <message>
        <source>#SavePasswordOnlyOnUnits %1</source>
        <translation>The password could not be saved on every control unit. These control units now hold the new password: %1</translation>
    </message>
    <message>
        <source>#SavePasswordNextUnit</source>
        <translation>Saving the password on the next control unit</translation>
    </message>
    <message>
        <source>#SaveWifiSettingsFailed</source>
        <translation>The Wi-Fi settings could not be saved</translation>
    </message>
    <message>
        <source>#PreparingSystemtime</source>
        <translation>Preparing the system time</translation>
    </message>
    <message>
        <source>#setSystemTime</source>
        <translation>Setting the system time of control unit</translation>
    </message>
    <message>
        <source>#setSystemTimeNearlyFinished</source>
        <translation>System time set, restarting</translation>
    </message>
    <message>
        <source>#SetSystemTimeFailed</source>
        <translation>The system time could not be set</translation>
    </message>
    <message>
        <source>#SaveMaintenanceFailed</source>
        <translation>The maintenance date could not be saved</translation>
    </message>
    <message>
        <source>#FormatFailed</source>
        <translation>Formatting the file system failed</translation>
    </message>
    <message>
        <source>#GetLiveLog</source>
        <translation>Reading the event log</translation>
    </message>
    <message>
        <source>#GetLiveLogFailed</source>
        <translation>The event log could not be read</translation>
    </message>
    <message>
        <source>#ReadReportMetaDataFailed</source>
        <translation>The report cover data could not be read from the control unit</translation>
    </message>
    <message>
        <source>#SaveReportMetaDataFailed</source>
        <translation>The report cover data could not be saved on the control unit</translation>
    </message>
    <message>
        <source>#TriggerEvent</source>
        <translation>Triggering an event on</translation>
    </message>
    <message>
        <source>#StartTeachDriveLineFrom</source>
        <translation>Teaching the drive line of</translation>
    </message>
    <message>
        <source>#Teach driveline moduleId %1 finished</source>
        <translation>Teaching the drive line of module %1 finished</translation>
    </message>
    <message>
        <source>#Teach driveline moduleId %1 maybe failed</source>
        <translation>Teaching the drive line of module %1 may have failed</translation>
    </message>
    <message>
        <source>#RestartDevice</source>
        <translation>Restarting the control unit</translation>
    </message>
    <message>
        <source>#GotLiveDatas</source>
        <translation>Live data read</translation>
    </message>
    <message>
        <source>#MetaDataAnsweredLate</source>
        <translation>the unit sent its stored configuration too late to be read</translation>
    </message>
    <message>
        <source>#StoredConfigurationOfUnit %1 %2</source>
        <translation>Unit %1: %2</translation>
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
    <name>MetaModule</name>
    <message>
        <source>#ControlUnit</source>
        <translation>Controlunit</translation>
    </message>
</context>
<context>
    <name>ModuleController</name>
    <message>
        <source>#ControlUnit</source>
        <translation>Controlunit</translation>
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
    <name>SensorTests</name>
    <message>
        <source>#TestInputs</source>
        <translation>Test inputs</translation>
    </message>
    <message>
        <source>#TestInputsHint</source>
        <translation>A button sends the control unit a short event of that input: the unit acts as if the input had switched.</translation>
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
<context>
    <name>QTranslator</name>
    <message>
        <source>#Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>#FirmwareVersion</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>#FirmwareDate</source>
        <translation>Firmware date</translation>
    </message>
    <message>
        <source>#AvailableFirmwareVersion</source>
        <translation>Available firmware version</translation>
    </message>
    <message>
        <source>#AvailableFirmwareDate</source>
        <translation>Available firmware date</translation>
    </message>
    <message>
        <source>#HardwareRevision</source>
        <translation>Hardware revision</translation>
    </message>
    <message>
        <source>#PmeCount</source>
        <translation>Number of power modules</translation>
    </message>
    <message>
        <source>#BatteryType</source>
        <translation>Battery type</translation>
    </message>
    <message>
        <source>#ChargerContantPower1</source>
        <translation>Charger constant current 1</translation>
    </message>
    <message>
        <source>#ChargerContantPower2</source>
        <translation>Charger constant current 2</translation>
    </message>
    <message>
        <source>#DurationChargePhase</source>
        <translation>Duration of the charge phase</translation>
    </message>
    <message>
        <source>#BatteryMonitoring</source>
        <translation>Battery monitoring</translation>
    </message>
    <message>
        <source>#PowerSupplyMonitoring</source>
        <translation>Power supply monitoring</translation>
    </message>
    <message>
        <source>#PowerFailureBehavior</source>
        <translation>Behaviour on power failure</translation>
    </message>
    <message>
        <source>#BatteryFailureBehavior</source>
        <translation>Behaviour on battery failure</translation>
    </message>
    <message>
        <source>#PowerFailureDelay</source>
        <translation>Power failure delay</translation>
    </message>
    <message>
        <source>#SmokeDetectorLineReset</source>
        <translation>Smoke detector line reset</translation>
    </message>
    <message>
        <source>#BguEmgOpenSurveillance</source>
        <translation>Monitoring of the emergency open break-glass unit</translation>
    </message>
    <message>
        <source>#BguEmgCloseSurveillance</source>
        <translation>Monitoring of the emergency close break-glass unit</translation>
    </message>
    <message>
        <source>#SDLine1Surveillance</source>
        <translation>Smoke detector line 1 monitoring</translation>
    </message>
    <message>
        <source>#SDLine2Surveillance</source>
        <translation>Smoke detector line 2 monitoring</translation>
    </message>
    <message>
        <source>#AlarmReset</source>
        <translation>Alarm reset</translation>
    </message>
    <message>
        <source>#AlarmResetDuration</source>
        <translation>Alarm reset duration</translation>
    </message>
    <message>
        <source>#CM_EMG_CLOSE_DEADMAN</source>
        <translation>Emergency close in dead-man mode</translation>
    </message>
    <message>
        <source>#BMZSignalLine1</source>
        <translation>Fire alarm panel signal line 1</translation>
    </message>
    <message>
        <source>#BMZSignalLine2</source>
        <translation>Fire alarm panel signal line 2</translation>
    </message>
    <message>
        <source>#MaintenanceDateTime</source>
        <translation>Maintenance date and time</translation>
    </message>
    <message>
        <source>#FailreFlashing</source>
        <translation>Failure LED flashing</translation>
    </message>
    <message>
        <source>#BlockVentilation</source>
        <translation>Block ventilation</translation>
    </message>
    <message>
        <source>#CMFlashingLED</source>
        <translation>Control module flashing LED</translation>
    </message>
    <message>
        <source>#VentModeOpenBtn</source>
        <translation>Vent mode of the open button</translation>
    </message>
    <message>
        <source>#VentModeCloseBtn</source>
        <translation>Vent mode of the close button</translation>
    </message>
    <message>
        <source>#RestorLowerPrios</source>
        <translation>Restore lower priorities</translation>
    </message>
    <message>
        <source>#OnDelay</source>
        <translation>Switch-on delay</translation>
    </message>
    <message>
        <source>#TurnDelay</source>
        <translation>Reversing delay</translation>
    </message>
    <message>
        <source>#OffDelay</source>
        <translation>Switch-off delay</translation>
    </message>
    <message>
        <source>#AllowedWindDirection</source>
        <translation>Allowed wind direction</translation>
    </message>
    <message>
        <source>#NotContact1Mode</source>
        <translation>Notification contact 1 mode</translation>
    </message>
    <message>
        <source>#NotContact1Open</source>
        <translation>Notification contact 1 open</translation>
    </message>
    <message>
        <source>#NotContact1Close</source>
        <translation>Notification contact 1 close</translation>
    </message>
    <message>
        <source>#NotContact1Inverted</source>
        <translation>Notification contact 1 inverted</translation>
    </message>
    <message>
        <source>#NotContact2Mode</source>
        <translation>Notification contact 2 mode</translation>
    </message>
    <message>
        <source>#NotContact2Open</source>
        <translation>Notification contact 2 open</translation>
    </message>
    <message>
        <source>#NotContact2Close</source>
        <translation>Notification contact 2 close</translation>
    </message>
    <message>
        <source>#NotContact2Inverted</source>
        <translation>Notification contact 2 inverted</translation>
    </message>
    <message>
        <source>#IgnoreLockInputAfter</source>
        <translation>Ignore lock input after</translation>
    </message>
    <message>
        <source>#Retriggering</source>
        <translation>Retriggering</translation>
    </message>
    <message>
        <source>#ShevRuntime</source>
        <translation>SHEV run time</translation>
    </message>
    <message>
        <source>#OperationMode</source>
        <translation>Operation mode</translation>
    </message>
    <message>
        <source>#DGBDuration</source>
        <translation>Gas pressure spring duration</translation>
    </message>
    <message>
        <source>#VentRuntime</source>
        <translation>Vent run time</translation>
    </message>
    <message>
        <source>#MODULE_BLOCKING</source>
        <translation>Module blocking</translation>
    </message>
    <message>
        <source>#GROUP_BLOCKING</source>
        <translation>Group blocking</translation>
    </message>
    <message>
        <source>#StrokeEvaluation</source>
        <translation>Stroke evaluation</translation>
    </message>
    <message>
        <source>#UseAnalogInput</source>
        <translation>Use analog input</translation>
    </message>
    <message>
        <source>#Lower</source>
        <translation>Lower limit</translation>
    </message>
    <message>
        <source>#Higher</source>
        <translation>Upper limit</translation>
    </message>
    <message>
        <source>#Hyseresis</source>
        <translation>Hysteresis</translation>
    </message>
    <message>
        <source>#Stroke1</source>
        <translation>Stroke 1</translation>
    </message>
    <message>
        <source>#Stroke2</source>
        <translation>Stroke 2</translation>
    </message>
    <message>
        <source>#Stroke3</source>
        <translation>Stroke 3</translation>
    </message>
    <message>
        <source>#Stroke4</source>
        <translation>Stroke 4</translation>
    </message>
    <message>
        <source>#Stroke5</source>
        <translation>Stroke 5</translation>
    </message>
    <message>
        <source>#Stroke6</source>
        <translation>Stroke 6</translation>
    </message>
    <message>
        <source>#Rel1SwitchingBehaviour</source>
        <translation>Relay 1 switching behaviour</translation>
    </message>
    <message>
        <source>#Rel2SwitchingBehaviour</source>
        <translation>Relay 2 switching behaviour</translation>
    </message>
    <message>
        <source>#Rel3SwitchingBehaviour</source>
        <translation>Relay 3 switching behaviour</translation>
    </message>
    <message>
        <source>#Rel4SwitchingBehaviour</source>
        <translation>Relay 4 switching behaviour</translation>
    </message>
    <message>
        <source>#Rel5SwitchingBehaviour</source>
        <translation>Relay 5 switching behaviour</translation>
    </message>
    <message>
        <source>#Rel6SwitchingBehaviour</source>
        <translation>Relay 6 switching behaviour</translation>
    </message>
    <message>
        <source>#Rel1SignalBehavior</source>
        <translation>Relay 1 signal behaviour</translation>
    </message>
    <message>
        <source>#Rel2SignalBehavior</source>
        <translation>Relay 2 signal behaviour</translation>
    </message>
    <message>
        <source>#Rel3SignalBehavior</source>
        <translation>Relay 3 signal behaviour</translation>
    </message>
    <message>
        <source>#Rel4SignalBehavior</source>
        <translation>Relay 4 signal behaviour</translation>
    </message>
    <message>
        <source>#Rel5SignalBehavior</source>
        <translation>Relay 5 signal behaviour</translation>
    </message>
    <message>
        <source>#Rel6SignalBehavior</source>
        <translation>Relay 6 signal behaviour</translation>
    </message>
    <message>
        <source>#Rel1TimerDuration</source>
        <translation>Relay 1 timer duration</translation>
    </message>
    <message>
        <source>#Rel2TimerDuration</source>
        <translation>Relay 2 timer duration</translation>
    </message>
    <message>
        <source>#Rel3TimerDuration</source>
        <translation>Relay 3 timer duration</translation>
    </message>
    <message>
        <source>#Rel4TimerDuration</source>
        <translation>Relay 4 timer duration</translation>
    </message>
    <message>
        <source>#Rel5TimerDuration</source>
        <translation>Relay 5 timer duration</translation>
    </message>
    <message>
        <source>#Rel6TimerDuration</source>
        <translation>Relay 6 timer duration</translation>
    </message>
    <message>
        <source>#WindSensor</source>
        <translation>Wind sensor</translation>
    </message>
    <message>
        <source>#RainSensor</source>
        <translation>Rain sensor</translation>
    </message>
    <message>
        <source>#UseWindDirectionIndicator</source>
        <translation>Use wind direction indicator</translation>
    </message>
    <message>
        <source>#HighThreshold</source>
        <translation>High threshold</translation>
    </message>
    <message>
        <source>#MiddleThreshold</source>
        <translation>Middle threshold</translation>
    </message>
    <message>
        <source>#LowerThreshold</source>
        <translation>Lower threshold</translation>
    </message>
    <message>
        <source>#Deactivate</source>
        <translation>Deactivated</translation>
    </message>
    <message>
        <source>#TevarinSensor</source>
        <translation>Tevarin sensor</translation>
    </message>
    <message>
        <source>#ClosingContact</source>
        <translation>Closing contact</translation>
    </message>
    <message>
        <source>#Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>#ShowFailure</source>
        <translation>Show failure</translation>
    </message>
    <message>
        <source>#ShowFailureAndTriggerShev</source>
        <translation>Show failure and trigger SHEV</translation>
    </message>
    <message>
        <source>#ShowFailureAndEvaluateSmokeDetectors</source>
        <translation>Show failure and evaluate smoke detectors</translation>
    </message>
    <message>
        <source>#NoChanges</source>
        <translation>No changes</translation>
    </message>
    <message>
        <source>#CloseWindows</source>
        <translation>Close windows</translation>
    </message>
    <message>
        <source>#OpenWindows</source>
        <translation>Open windows</translation>
    </message>
    <message>
        <source>#WindspeedLow</source>
        <translation>Wind speed low</translation>
    </message>
    <message>
        <source>#WindspeedMiddle</source>
        <translation>Wind speed middle</translation>
    </message>
    <message>
        <source>#WindspeedHigh</source>
        <translation>Wind speed high</translation>
    </message>
    <message>
        <source>#CollectedSignal</source>
        <translation>Collected signal</translation>
    </message>
    <message>
        <source>#LastWins</source>
        <translation>Last wins</translation>
    </message>
    <message>
        <source>#TimedSignal</source>
        <translation>Timed signal</translation>
    </message>
    <message>
        <source>#PermanentSignal</source>
        <translation>Permanent signal</translation>
    </message>
    <message>
        <source>#SelfSustain</source>
        <translation>Self-sustaining</translation>
    </message>
    <message>
        <source>#SelfSustainWithStop</source>
        <translation>Self-sustaining with stop</translation>
    </message>
    <message>
        <source>#Deadman</source>
        <translation>Dead-man</translation>
    </message>
    <message>
        <source>#ImpulseGenerator</source>
        <translation>Impulse generator</translation>
    </message>
    <message>
        <source>#BguCloseReset</source>
        <translation>Reset by the close break-glass unit</translation>
    </message>
    <message>
        <source>#FrontButtonDoesReset</source>
        <translation>Reset by the front button</translation>
    </message>
    <message>
        <source>#BguCloseAndFrontButtonDoesReset</source>
        <translation>Reset by the close break-glass unit and the front button</translation>
    </message>
    <message>
        <source>#ShevResetImmediately</source>
        <translation>Reset SHEV immediately</translation>
    </message>
    <message>
        <source>#Shev10SecOverride</source>
        <translation>SHEV 10 s override</translation>
    </message>
    <message>
        <source>#Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>#MagneticClamp</source>
        <translation>Magnetic clamp</translation>
    </message>
    <message>
        <source>#GasPressure</source>
        <translation>Gas pressure spring</translation>
    </message>
    <message>
        <source>#PowerSavingMode</source>
        <translation>Power saving mode</translation>
    </message>
    <message>
        <source>#CloseAllWindows</source>
        <translation>Close all windows</translation>
    </message>
    <message>
        <source>#OpenAllWindows</source>
        <translation>Open all windows</translation>
    </message>
    <message>
        <source>#AllowVentilation</source>
        <translation>Allow ventilation</translation>
    </message>
    <message>
        <source>#CloseVentilation</source>
        <translation>Close ventilation</translation>
    </message>
    <message>
        <source>#OpenVentilation</source>
        <translation>Open ventilation</translation>
    </message>
    <message>
        <source>#StandardLED</source>
        <translation>Standard LED</translation>
    </message>
    <message>
        <source>#Alternative</source>
        <translation>Alternative</translation>
    </message>
    <message>
        <source>#Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>#Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>#Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>#Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>#Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>#Overview</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>#Modules</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>#ControlUnit</source>
        <translation>Control unit</translation>
    </message>
    <message>
        <source>#CommonValues</source>
        <translation>Common values</translation>
    </message>
    <message>
        <source>#LEDs</source>
        <translation>LEDs</translation>
    </message>
    <message>
        <source>#OperationLed</source>
        <translation>Operation LED</translation>
    </message>
    <message>
        <source>#FailureLed</source>
        <translation>Failure LED</translation>
    </message>
    <message>
        <source>#AlarmLed</source>
        <translation>Alarm LED</translation>
    </message>
    <message>
        <source>#Inputs</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>#Sensors</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>#ExternLeds</source>
        <translation>External LEDs</translation>
    </message>
    <message>
        <source>#ControlVoltage</source>
        <translation>Control voltage</translation>
    </message>
    <message>
        <source>#StateVentSwitch</source>
        <translation>State of the vent switch</translation>
    </message>
    <message>
        <source>#State1</source>
        <translation>State 1</translation>
    </message>
    <message>
        <source>#Cycles1</source>
        <translation>Cycles 1</translation>
    </message>
    <message>
        <source>#State2</source>
        <translation>State 2</translation>
    </message>
    <message>
        <source>#Cycles2</source>
        <translation>Cycles 2</translation>
    </message>
    <message>
        <source>#State3</source>
        <translation>State 3</translation>
    </message>
    <message>
        <source>#Cycles3</source>
        <translation>Cycles 3</translation>
    </message>
    <message>
        <source>#MetaData</source>
        <translation>Meta data</translation>
    </message>
    <message>
        <source>#AlaramState</source>
        <translation>Alarm state</translation>
    </message>
    <message>
        <source>#CanId</source>
        <translation>CAN id</translation>
    </message>
    <message>
        <source>#MaxCanId</source>
        <translation>Highest CAN id</translation>
    </message>
    <message>
        <source>#Battery</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>#PowerSupply</source>
        <translation>Power supply</translation>
    </message>
    <message>
        <source>#VoltagePowerSupply</source>
        <translation>Power supply voltage</translation>
    </message>
    <message>
        <source>#PowerSupplyLed</source>
        <translation>Power supply LED</translation>
    </message>
    <message>
        <source>#BatteryLed</source>
        <translation>Battery LED</translation>
    </message>
    <message>
        <source>#Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>#VoltageBattery</source>
        <translation>Battery voltage</translation>
    </message>
    <message>
        <source>#PowerBattery</source>
        <translation>Battery power</translation>
    </message>
    <message>
        <source>#StatusPowerSupply</source>
        <translation>Power supply status</translation>
    </message>
    <message>
        <source>#StatusBattery</source>
        <translation>Battery status</translation>
    </message>
    <message>
        <source>#StateBguEmgOpen</source>
        <translation>State of the emergency open break-glass unit</translation>
    </message>
    <message>
        <source>#SmokeDetectorLine1</source>
        <translation>Smoke detector line 1</translation>
    </message>
    <message>
        <source>#SmokeDetectorLine2</source>
        <translation>Smoke detector line 2</translation>
    </message>
    <message>
        <source>#StateBguEmgClose</source>
        <translation>State of the emergency close break-glass unit</translation>
    </message>
    <message>
        <source>#StateResetBtn</source>
        <translation>State of the reset button</translation>
    </message>
    <message>
        <source>#Relay</source>
        <translation>Relay</translation>
    </message>
    <message>
        <source>#StateNotificationContact</source>
        <translation>State of the notification contact</translation>
    </message>
    <message>
        <source>#OpenLED</source>
        <translation>Open LED</translation>
    </message>
    <message>
        <source>#CloseLED</source>
        <translation>Close LED</translation>
    </message>
    <message>
        <source>#WiringState</source>
        <translation>Wiring state</translation>
    </message>
    <message>
        <source>#LsineMonitoring</source>
        <translation>Line monitoring</translation>
    </message>
    <message>
        <source>#NotificationContact1</source>
        <translation>Notification contact 1</translation>
    </message>
    <message>
        <source>#NotificationContact2</source>
        <translation>Notification contact 2</translation>
    </message>
    <message>
        <source>#DriveLine</source>
        <translation>Drive line</translation>
    </message>
    <message>
        <source>#Cycles</source>
        <translation>Cycles</translation>
    </message>
    <message>
        <source>#StateDriveLine</source>
        <translation>State of the drive line</translation>
    </message>
    <message>
        <source>#Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>#AnalogInpupt1</source>
        <translation>Analog input 1</translation>
    </message>
    <message>
        <source>#AnalogInpupt2</source>
        <translation>Analog input 2</translation>
    </message>
    <message>
        <source>#Devices</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>#Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>#CurrentDriveLineVoltage</source>
        <translation>Current drive line voltage</translation>
    </message>
    <message>
        <source>#State4</source>
        <translation>State 4</translation>
    </message>
    <message>
        <source>#Cycles4</source>
        <translation>Cycles 4</translation>
    </message>
    <message>
        <source>#State5</source>
        <translation>State 5</translation>
    </message>
    <message>
        <source>#Cycles5</source>
        <translation>Cycles 5</translation>
    </message>
    <message>
        <source>#State6</source>
        <translation>State 6</translation>
    </message>
    <message>
        <source>#Cycles6</source>
        <translation>Cycles 6</translation>
    </message>
    <message>
        <source>#WindLed</source>
        <translation>Wind LED</translation>
    </message>
    <message>
        <source>#RainLed</source>
        <translation>Rain LED</translation>
    </message>
    <message>
        <source>#Rain</source>
        <translation>Rain</translation>
    </message>
    <message>
        <source>#WindSpeed</source>
        <translation>Wind speed</translation>
    </message>
    <message>
        <source>#CurrentWindDirection</source>
        <translation>Current wind direction</translation>
    </message>
    <message>
        <source>#ControlWinddirection</source>
        <translation>Controlling wind direction</translation>
    </message>
    <message>
        <source>#Unavailable</source>
        <translation>Unavailable</translation>
    </message>
    <message>
        <source>#SuppliedInBatteryMode</source>
        <translation>Supplied in battery mode</translation>
    </message>
    <message>
        <source>#notSuppliedInBatteryMode</source>
        <translation>Not supplied in battery mode</translation>
    </message>
    <message>
        <source>#None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>#PulseGenerator</source>
        <translation>Pulse generator</translation>
    </message>
    <message>
        <source>#AnalogInput1</source>
        <translation>Analog input 1</translation>
    </message>
    <message>
        <source>#AnalogInput2</source>
        <translation>Analog input 2</translation>
    </message>
    <message>
        <source>#AnalogInput3</source>
        <translation>Analog input 3</translation>
    </message>
    <message>
        <source>#AnalogInput4</source>
        <translation>Analog input 4</translation>
    </message>
    <message>
        <source>#AnalogInput5</source>
        <translation>Analog input 5</translation>
    </message>
    <message>
        <source>#AnalogInput6</source>
        <translation>Analog input 6</translation>
    </message>
    <message>
        <source>#OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>#ShortCircuit</source>
        <translation>Short circuit</translation>
    </message>
    <message>
        <source>#DeepDischarge</source>
        <translation>Deep discharge</translation>
    </message>
    <message>
        <source>#Missing</source>
        <translation>Missing</translation>
    </message>
    <message>
        <source>#LoadManDefect</source>
        <translation>Charge controller defective</translation>
    </message>
    <message>
        <source>#On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>#ErrorSup</source>
        <translation>Supply error</translation>
    </message>
    <message>
        <source>#ErrorCl1</source>
        <translation>Closing line 1 error</translation>
    </message>
    <message>
        <source>#ErrorCl2</source>
        <translation>Closing line 2 error</translation>
    </message>
    <message>
        <source>#ErrorRel</source>
        <translation>Relay error</translation>
    </message>
    <message>
        <source>#Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>#Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>#Stopped</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>#Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>#MovingOpen</source>
        <translation>Moving open</translation>
    </message>
    <message>
        <source>#MovingClose</source>
        <translation>Moving closed</translation>
    </message>
    <message>
        <source>#Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>#No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>#AllFree</source>
        <translation>All free</translation>
    </message>
    <message>
        <source>#NW</source>
        <translation>NW</translation>
    </message>
    <message>
        <source>#W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>#SW</source>
        <translation>SW</translation>
    </message>
    <message>
        <source>#S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>#SE</source>
        <translation>SE</translation>
    </message>
    <message>
        <source>#E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>#NE</source>
        <translation>NE</translation>
    </message>
    <message>
        <source>#N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>#BGU</source>
        <translation>Break-glass unit</translation>
    </message>
    <message>
        <source>#SD1</source>
        <translation>Smoke detector 1</translation>
    </message>
    <message>
        <source>#SD2</source>
        <translation>Smoke detector 2</translation>
    </message>
    <message>
        <source>#Priority</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>#InvertedDirection</source>
        <translation>Inverted direction</translation>
    </message>
    <message>
        <source>#CanActivateShev</source>
        <translation>Can activate SHEV</translation>
    </message>
    <message>
        <source>#OpenDelay</source>
        <translation>Open delay</translation>
    </message>
    <message>
        <source>#CanResetShev</source>
        <translation>Can reset SHEV</translation>
    </message>
    <message>
        <source>#CloseWhenReset</source>
        <translation>Close when reset</translation>
    </message>
    <message>
        <source>#CloseDelay</source>
        <translation>Close delay</translation>
    </message>
    <message>
        <source>#BGUOpenFailure</source>
        <translation>Break-glass unit open failure</translation>
    </message>
    <message>
        <source>#BGUResetFailure</source>
        <translation>Break-glass unit reset failure</translation>
    </message>
    <message>
        <source>#SD1Fault</source>
        <translation>Smoke detector 1 fault</translation>
    </message>
    <message>
        <source>#SD2Fault</source>
        <translation>Smoke detector 2 fault</translation>
    </message>
    <message>
        <source>#Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>#Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>#Failure</source>
        <translation>Failure</translation>
    </message>
    <message>
        <source>#Stroke</source>
        <translation>Stroke</translation>
    </message>
    <message>
        <source>#BatteryFailure</source>
        <translation>Battery failure</translation>
    </message>
    <message>
        <source>#PowerFailure</source>
        <translation>Power failure</translation>
    </message>
    <message>
        <source>#delay</source>
        <translation>delay</translation>
    </message>
    <message>
        <source>#automation</source>
        <translation>automation</translation>
    </message>
    <message>
        <source>#NONE</source>
        <translation>NONE</translation>
    </message>
    <message>
        <source>#OPEN</source>
        <translation>OPEN</translation>
    </message>
    <message>
        <source>#CLOSE</source>
        <translation>CLOSE</translation>
    </message>
    <message>
        <source>#RESET</source>
        <translation>RESET</translation>
    </message>
    <message>
        <source>#Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>#Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>#Mar</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>#Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>#May</source>
        <translation>May</translation>
    </message>
    <message>
        <source>#Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>#Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>#Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>#Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>#Oct</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>#Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>#Dec</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>#Mo</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>#Di</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>#Mi</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>#Do</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>#Fr</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>#Sa</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>#So</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>#o&apos;clock</source>
        <translation>o&apos;clock</translation>
    </message>
    <message>
        <source>#ShevGroups</source>
        <translation>SHEV groups</translation>
    </message>
    <message>
        <source>#VentGroups</source>
        <translation>Vent groups</translation>
    </message>
    <message>
        <source>#WeatherGroups</source>
        <translation>Weather groups</translation>
    </message>
    <message>
        <source>#NotificationGroups</source>
        <translation>Notification groups</translation>
    </message>
    <message>
        <source>#KnxGroups</source>
        <translation>KNX groups</translation>
    </message>
    <message>
        <source>#Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>#CanOpenWindows</source>
        <translation>Can open windows</translation>
    </message>
    <message>
        <source>#OpenStrok</source>
        <translation>Opening stroke</translation>
    </message>
    <message>
        <source>#OpenSpeed</source>
        <translation>Opening speed</translation>
    </message>
    <message>
        <source>#CanCloseWindows</source>
        <translation>Can close windows</translation>
    </message>
    <message>
        <source>#CloseStrok</source>
        <translation>Closing stroke</translation>
    </message>
    <message>
        <source>#CloseSpeed</source>
        <translation>Closing speed</translation>
    </message>
    <message>
        <source>#Outp</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>#LowThreshold</source>
        <translation>Low threshold</translation>
    </message>
    <message>
        <source>#Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>#KnxGroup</source>
        <translation>KNX group</translation>
    </message>
    <message>
        <source>#BlockSensor</source>
        <translation>Blocking sensor</translation>
    </message>
    <message>
        <source>#CanFailure</source>
        <translation>CAN failure</translation>
    </message>
    <message>
        <source>#AnalogInput</source>
        <translation>Analog input</translation>
    </message>
    <message>
        <source>#BusBGUFailure</source>
        <translation>Bus break-glass unit failure</translation>
    </message>
    <message>
        <source>#DataPoints</source>
        <translation>Data points</translation>
    </message>
    <message>
        <source>#BusBgu</source>
        <translation>Bus break-glass unit</translation>
    </message>
    <message>
        <source>#BusCan</source>
        <translation>CAN bus</translation>
    </message>
    <message>
        <source>#BusKnx</source>
        <translation>KNX bus</translation>
    </message>
    <message>
        <source>#Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>#SmokeDetector</source>
        <translation>Smoke detector</translation>
    </message>
    <message>
        <source>#ShevGroup</source>
        <translation>SHEV group</translation>
    </message>
    <message>
        <source>#VentGroup</source>
        <translation>Vent group</translation>
    </message>
    <message>
        <source>#WeatherGroup</source>
        <translation>Weather group</translation>
    </message>
    <message>
        <source>#NotificationGroup</source>
        <translation>Notification group</translation>
    </message>
    <message>
        <source>#Addresses</source>
        <translation>Addresses</translation>
    </message>
    <message>
        <source>#InputAddresses</source>
        <translation>Input addresses</translation>
    </message>
    <message>
        <source>#OutputAddresses</source>
        <translation>Output addresses</translation>
    </message>
    <message>
        <source>#CreatedOn</source>
        <translation>Created on</translation>
    </message>
    <message>
        <source>#VersionNo</source>
        <translation>Version no.</translation>
    </message>
    <message>
        <source>#Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>#From</source>
        <translation>of</translation>
    </message>
    <message>
        <source>#CustomerData</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>#ConstructorData</source>
        <translation>Constructor</translation>
    </message>
    <message>
        <source>#ObjectData</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>#ServiceDate</source>
        <translation>Service date</translation>
    </message>
    <message>
        <source>#ServiceRepresentative</source>
        <translation>Service representative</translation>
    </message>
    <message>
        <source>#UserSignedIn</source>
        <translation>Signed-in user</translation>
    </message>
    <message>
        <source>#ERROR: Logtext missing!</source>
        <translation>ERROR: log text missing!</translation>
    </message>
    <message>
        <source>#CM+ startup V%1.%2.%3</source>
        <translation>Control module started, firmware V%1.%2.%3</translation>
    </message>
    <message>
        <source>#WATCHDOG RESET!!!</source>
        <translation>WATCHDOG RESET!</translation>
    </message>
    <message>
        <source>#RTOS Malloc fail!!!</source>
        <translation>Operating system: memory allocation failed!</translation>
    </message>
    <message>
        <source>#TASK STACK CORRUPTED!</source>
        <translation>Task stack corrupted!</translation>
    </message>
    <message>
        <source>#UPS fault!</source>
        <translation>UPS fault!</translation>
    </message>
    <message>
        <source>#UPS ok</source>
        <translation>UPS OK</translation>
    </message>
    <message>
        <source>#ETH ll_init failure!</source>
        <translation>Ethernet initialisation failed!</translation>
    </message>
    <message>
        <source>#IP from DHCP: %1.%2.%3.%4</source>
        <translation>IP from DHCP: %1.%2.%3.%4</translation>
    </message>
    <message>
        <source>#DHCP timeout, static IP: %1.%2.%3.%4</source>
        <translation>DHCP timeout, static IP: %1.%2.%3.%4</translation>
    </message>
    <message>
        <source>#Couldn&apos;t open or buffer the ethcfg.jsn file!</source>
        <translation>Could not open or read the file ethcfg.jsn!</translation>
    </message>
    <message>
        <source>#Write CM-Params: malloc failed!</source>
        <translation>Writing the control module parameters: memory allocation failed!</translation>
    </message>
    <message>
        <source>#hubf_setestr_fkt(): not enough heap...</source>
        <translation>hubf_setestr_fkt(): not enough memory</translation>
    </message>
    <message>
        <source>#ID %1: power save switch off</source>
        <translation>Module %1: power saving switched off</translation>
    </message>
    <message>
        <source>#ID %1: couldn&apos;t set selector!</source>
        <translation>Module %1: could not set the selector!</translation>
    </message>
    <message>
        <source>#ID %1: couldn&apos;t reset selector!</source>
        <translation>Module %1: could not reset the selector!</translation>
    </message>
    <message>
        <source>#mbf_querysystem(): konfig present, %1 IOM&apos;s are missing!</source>
        <translation>System query: configuration present, %1 input/output modules are missing!</translation>
    </message>
    <message>
        <source>#WM %1: wind %2</source>
        <translation>Weather module %1: wind %2</translation>
    </message>
    <message>
        <source>#WM %1: no wind %2</source>
        <translation>Weather module %1: no wind %2</translation>
    </message>
    <message>
        <source>#WM %1: rain</source>
        <translation>Weather module %1: rain</translation>
    </message>
    <message>
        <source>#WM %1: no rain</source>
        <translation>Weather module %1: no rain</translation>
    </message>
    <message>
        <source>#Power good!</source>
        <translation>Power supply good!</translation>
    </message>
    <message>
        <source>#Power Fail!</source>
        <translation>Power failure!</translation>
    </message>
    <message>
        <source>#Battery Fail!</source>
        <translation>Battery failure!</translation>
    </message>
    <message>
        <source>#No IOM, starting Test...</source>
        <translation>No input/output modules, starting the test...</translation>
    </message>
    <message>
        <source>#Boottime %1 ms</source>
        <translation>Boot time %1 ms</translation>
    </message>
    <message>
        <source>#PicoC has ended...</source>
        <translation>The application program has ended...</translation>
    </message>
    <message>
        <source>#ID %1: WRG missing!</source>
        <translation>Module %1: wind direction indicator missing!</translation>
    </message>
    <message>
        <source>#RVS250 fault %1</source>
        <translation>Bus signalling system fault %1</translation>
    </message>
    <message>
        <source>#RVS250 ok</source>
        <translation>Bus signalling system OK</translation>
    </message>
    <message>
        <source>#ID %1: RWA-LZM-Stop</source>
        <translation>Module %1: SHEV run time elapsed, stopped</translation>
    </message>
    <message>
        <source>#ID %1: LZM-Stop</source>
        <translation>Module %1: run time elapsed, stopped</translation>
    </message>
    <message>
        <source>#ID %1: auto-close</source>
        <translation>Module %1: automatic close</translation>
    </message>
    <message>
        <source>#Malloc-Fail timer struct member %1!</source>
        <translation>Memory allocation failed for timer entry %1!</translation>
    </message>
    <message>
        <source>#Couldn&apos;t open or buffer the timer list file!</source>
        <translation>Could not open or read the timer list file!</translation>
    </message>
    <message>
        <source>#Delay timer %1 not available!</source>
        <translation>Delay timer %1 not available!</translation>
    </message>
    <message>
        <source>#Couldn&apos;t open or buffer the wificfg file!</source>
        <translation>Could not open or read the Wi-Fi configuration file!</translation>
    </message>
    <message>
        <source>#WiFi Server enabled, IP %1.%2.%3.%4, Port %5</source>
        <translation>Wi-Fi server enabled, IP %1.%2.%3.%4, port %5</translation>
    </message>
    <message>
        <source>#Wifi: couldn&apos;t enable server: %1</source>
        <translation>Wi-Fi: could not enable the server: %1</translation>
    </message>
    <message>
        <source>#Wifi: couldn&apos;t disable server: %1</source>
        <translation>Wi-Fi: could not disable the server: %1</translation>
    </message>
    <message>
        <source>#CAN: asciitx failure!</source>
        <translation>CAN: text transmission failed!</translation>
    </message>
    <message>
        <source>#canf_tx_pcmsg: Queue Failure!</source>
        <translation>canf_tx_pcmsg: queue failure!</translation>
    </message>
    <message>
        <source>#canf_sendframe: Queue Failure!</source>
        <translation>canf_sendframe: queue failure!</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: process running!</source>
        <translation>canf_rdfile_wrusb: process running!</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: Queue Fail!</source>
        <translation>canf_rdfile_wrusb: queue failure!</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: Queue 2/3 Fail!</source>
        <translation>canf_rdfile_wrusb: queue 2/3 failure!</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: Queue 3/3 Fail!</source>
        <translation>canf_rdfile_wrusb: queue 3/3 failure!</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: receive 1 timeout!</source>
        <translation>canf_rdfile_wrusb: receive 1 timed out!</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: receive 2 timeout!</source>
        <translation>canf_rdfile_wrusb: receive 2 timed out!</translation>
    </message>
    <message>
        <source>#canf_send_multi: Queue 0 Fail!</source>
        <translation>canf_send_multi: queue 0 failure!</translation>
    </message>
    <message>
        <source>#canf_send_multi: process running!</source>
        <translation>canf_send_multi: process running!</translation>
    </message>
    <message>
        <source>#canf_send_multi: Queue %1 Fail!</source>
        <translation>canf_send_multi: queue %1 failure!</translation>
    </message>
    <message>
        <source>#canfi_rec_pcframe: error!</source>
        <translation>canfi_rec_pcframe: error!</translation>
    </message>
    <message>
        <source>#iniShevGroup mallocFail!!</source>
        <translation>SHEV group initialisation: memory allocation failed!</translation>
    </message>
    <message>
        <source>#iniVhevGroup mallocFail!!</source>
        <translation>Vent group initialisation: memory allocation failed!</translation>
    </message>
    <message>
        <source>#iniWeatherGroup mallocFail!!</source>
        <translation>Weather group initialisation: memory allocation failed!</translation>
    </message>
    <message>
        <source>#iniNotifiGroup mallocFail!!</source>
        <translation>Notification group initialisation: memory allocation failed!</translation>
    </message>
    <message>
        <source>#FWUPDATE requested, no flash needed!</source>
        <translation>Firmware update requested, no flashing needed!</translation>
    </message>
    <message>
        <source>#FWUPDATE requested, flashing...</source>
        <translation>Firmware update requested, flashing...</translation>
    </message>
    <message>
        <source>#ID %1: Powersupply or Driveline fault!</source>
        <translation>Module %1: power supply or drive line fault!</translation>
    </message>
    <message>
        <source>#ID %1, vent command: close</source>
        <translation>Module %1, vent command: close</translation>
    </message>
    <message>
        <source>#ID %1, vent command: open</source>
        <translation>Module %1, vent command: open</translation>
    </message>
    <message>
        <source>#ID %1, vent command: stop</source>
        <translation>Module %1, vent command: stop</translation>
    </message>
    <message>
        <source>#ID %1, mk1: %2</source>
        <translation>Module %1, notification contact 1: %2</translation>
    </message>
    <message>
        <source>#ID %1, mk2: %2</source>
        <translation>Module %1, notification contact 2: %2</translation>
    </message>
    <message>
        <source>#ID %1: AN1</source>
        <translation>Module %1: analog input 1</translation>
    </message>
    <message>
        <source>#ID %1: AN2</source>
        <translation>Module %1: analog input 2</translation>
    </message>
    <message>
        <source>#ID %1, threshold %2: %3</source>
        <translation>Module %1, threshold %2: %3</translation>
    </message>
    <message>
        <source>#ID %1, open position: %2</source>
        <translation>Module %1, open position: %2</translation>
    </message>
    <message>
        <source>#ID %1, closed position: %2</source>
        <translation>Module %1, closed position: %2</translation>
    </message>
    <message>
        <source>#ID %1: reset pushed</source>
        <translation>Module %1: reset button pressed</translation>
    </message>
    <message>
        <source>#ID %1: HSE Alarm!</source>
        <translation>Module %1: break-glass unit alarm!</translation>
    </message>
    <message>
        <source>#ID %1: RM1 Alarm!</source>
        <translation>Module %1: smoke detector 1 alarm!</translation>
    </message>
    <message>
        <source>#ID %1: RM2 Alarm!</source>
        <translation>Module %1: smoke detector 2 alarm!</translation>
    </message>
    <message>
        <source>#ID %1: Alarm reset!</source>
        <translation>Module %1: alarm reset!</translation>
    </message>
    <message>
        <source>#ID %1, HSE fault: %2</source>
        <translation>Module %1, break-glass unit fault: %2</translation>
    </message>
    <message>
        <source>#ID %1, RM1 fault: %2</source>
        <translation>Module %1, smoke detector 1 fault: %2</translation>
    </message>
    <message>
        <source>#ID %1, RM2 fault: %2</source>
        <translation>Module %1, smoke detector 2 fault: %2</translation>
    </message>
    <message>
        <source>#ID %1, NZ fault: %2</source>
        <translation>Module %1, emergency close fault: %2</translation>
    </message>
    <message>
        <source>#Service state: %1</source>
        <translation>Service state: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open or buffer the mqtt.jsn file!</source>
        <translation>Could not open or read the file mqtt.jsn!</translation>
    </message>
    <message>
        <source>CAN Filewrite TMO %1!</source>
        <translation>CAN file write timed out %1!</translation>
    </message>
    <message>
        <source>canf_send_ping: Queue Fail!</source>
        <translation>canf_send_ping: queue failure!</translation>
    </message>
    <message>
        <source>JSON CAN receive failure %1!</source>
        <translation>JSON CAN receive failure %1!</translation>
    </message>
    <message>
        <source>CAN rec multi fail %1!</source>
        <translation>CAN multi-frame receive failed %1!</translation>
    </message>
    <message>
        <source>JSON Par len fault: %1!</source>
        <translation>JSON parameter length fault: %1!</translation>
    </message>
    <message>
        <source>CAN rec multi: no data!</source>
        <translation>CAN multi-frame receive: no data!</translation>
    </message>
    <message>
        <source>TEST %1: %2</source>
        <translation>Test %1: %2</translation>
    </message>
    <message>
        <source>CAN rec multi: malloc fail!</source>
        <translation>CAN multi-frame receive: memory allocation failed!</translation>
    </message>
    <message>
        <source>Sem deadlock %1!</source>
        <translation>Semaphore deadlock %1!</translation>
    </message>
    <message>
        <source>usbf_read_long() fault %1!</source>
        <translation>USB read fault %1!</translation>
    </message>
    <message>
        <source>ID %1, vent command: idle</source>
        <translation>Module %1, vent command: idle</translation>
    </message>
    <message>
        <source>Too many IM-K!</source>
        <translation>Too many KNX modules!</translation>
    </message>
    <message>
        <source>Too many KXM!</source>
        <translation>Too many drive-line modules!</translation>
    </message>
    <message>
        <source>Out of fb callback slots!</source>
        <translation>Out of feedback callback slots!</translation>
    </message>
    <message>
        <source>MQTT topic too large: %1</source>
        <translation>MQTT topic too long: %1</translation>
    </message>
    <message>
        <source>IP from DHCP: %1.%2.%3.%4</source>
        <translation>IP address from DHCP: %1.%2.%3.%4</translation>
    </message>
    <message>
        <source>Static IP address: %1.%2.%3.%4</source>
        <translation>Static IP address: %1.%2.%3.%4</translation>
    </message>
    <message>
        <source>Exception %1 occured!</source>
        <translation>Exception %1 occurred!</translation>
    </message>
    <message>
        <source>FC06 fault %1, cid %2</source>
        <translation>Function code 06 fault %1, CAN id %2</translation>
    </message>
    <message>
        <source>Event Group type %1 call with wrong module id: %2!</source>
        <translation>Event group type %1 called with a wrong module id: %2!</translation>
    </message>
    <message>
        <source>Shev group trigger prio %1 cmd %2</source>
        <translation>SHEV group triggered, priority %1, command %2</translation>
    </message>
    <message>
        <source>Event Queue full!</source>
        <translation>Event queue full!</translation>
    </message>
    <message>
        <source>WM %1 wind direction change: %2</source>
        <translation>Weather module %1 wind direction change: %2</translation>
    </message>
    <message>
        <source>WM %1 fault state: %2</source>
        <translation>Weather module %1 fault state: %2</translation>
    </message>
    <message>
        <source>#Actuators</source>
        <translation>Actuators</translation>
    </message>
</context>
<context>
    <name>StandardModuleModel</name>
    <message>
        <source>#ControlUnit</source>
        <translation>Controlunit</translation>
    </message>
</context>
<context>
    <name>ModuleManager</name>
    <message>
        <source>#AddModules</source>
        <translation>Add modules</translation>
    </message>
    <message>
        <source>#CanIdAlreadyInUse</source>
        <translation>CAN-ID already in use</translation>
    </message>
</context>
<context>
    <name>Pelto</name>
    <message>
        <source>#CancelLoading</source>
        <translation>Cancel loading</translation>
    </message>
    <message>
        <source>#StartVirtualDevice</source>
        <translation>Start virtual device</translation>
    </message>
    <message>
        <source>#StartPlugin</source>
        <translation>Start Plugin</translation>
    </message>
    <message>
        <source>#StartSearchingControlUnit</source>
        <translation>Start searching for control units</translation>
    </message>
    <message>
        <source>#ShowStartOptionsForProduct</source>
        <translation>Show start options for product</translation>
    </message>
    <message>
        <source>#CheckingForUpdates</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>#DownloadingUpdate</source>
        <translation>Downloading update</translation>
    </message>
    <message>
        <source>#InstallUpdate</source>
        <translation>Install update</translation>
    </message>
    <message>
        <source>#QuitApplication</source>
        <translation>The application is quit</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>#AboutText</source>
        <translation>Commissioning and configuration tool for window drive control units.</translation>
    </message>
    <message>
        <source>#Build</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>#Version</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>BootloaderNotice</name>
    <message>
        <source>#CM+ is in bootloader mode.
The firmware may be damaged.
Please restart the CM+ or perform a firmware update.</source>
        <translation>CM+ is in bootloader mode.
The firmware may be damaged.
Please restart the CM+ or perform a firmware update.</translation>
    </message>
    <message>
        <source>#Restart CM+</source>
        <translation>Restart CM+</translation>
    </message>
    <message>
        <source>#Update CM+</source>
        <translation>Update CM+</translation>
    </message>
</context>
<context>
    <name>CompanyHeader</name>
    <message>
        <source>#HINT_ABOUT</source>
        <translation>About Pelto</translation>
    </message>
    <message>
        <source>#HINT_CHECK_FOR_UPDATES</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>#HINT_USER_SETTINGS</source>
        <translation>User settings</translation>
    </message>
</context>
<context>
    <name>HeaderBar</name>
    <message>
        <source>#HINT_BACK_BUTTON</source>
        <translation>Back to the product selection</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>#PleaseWait</source>
        <translation>Please wait …</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>#AnnouncementText</source>
        <translation>This version of Pelto is being replaced by a successor program and will no longer be developed once the successor is released. You can find the new version on our download page.</translation>
    </message>
    <message>
        <source>#AnnouncementTitle</source>
        <translation>About this version</translation>
    </message>
    <message>
        <source>#Are you sure you want to close the software?</source>
        <translation>Do you want to end the commissioning and return to the start page? Results that have not been taken will be lost.</translation>
    </message>
    <message>
        <source>#CM Parameters of CAN-ID %1 could not be loaded. The process was canceled.</source>
        <translation>CM Parameters of CAN-ID %1 could not be loaded. The process was canceled.</translation>
    </message>
    <message>
        <source>#CM+ Firmware is not up to date. 
If you do not update, the system cannot function properly. 
Do you want to update it?</source>
        <translation>CM+ Firmware is not up to date. 
If you do not update, the system cannot function properly. 
Do you want to update it?</translation>
    </message>
    <message>
        <source>#Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>#ChooseProduct</source>
        <translation>Choose a product</translation>
    </message>
    <message>
        <source>#ChooseProductDescription</source>
        <translation>Choose the control unit you want to commission, configure or view.</translation>
    </message>
    <message>
        <source>#Do you want to leave the software? All unsaved changes will be lost.</source>
        <translation>Do you want to return to the start page? All unsaved changes will be lost.</translation>
    </message>
    <message>
        <source>#Error while read CM+ parameters. Please try to format the CM+ or try to update CM+ firmware.</source>
        <translation>Error while read CM+ parameters. Please try to format the CM+ or try to update CM+ firmware.</translation>
    </message>
    <message>
        <source>#FirmwareUpdateRequired</source>
        <translation>The firmware is not up to date. A firmware update is required. Do you want to run it now?</translation>
    </message>
    <message>
        <source>#Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>#KLV5200plusDescription</source>
        <translation>Configure, commission and service a control unit</translation>
    </message>
    <message>
        <source>#KLV5200plusView</source>
        <translation>KLV5200plus View</translation>
    </message>
    <message>
        <source>#KLV5200plusViewDescription</source>
        <translation>View the state and information of a control unit</translation>
    </message>
    <message>
        <source>#OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>#OpenDownloadPage</source>
        <translation>Open the download page</translation>
    </message>
    <message>
        <source>#TQ5Description</source>
        <translation>Configure a TQ5 controller</translation>
    </message>
    <message>
        <source>#The module composition of the file and the physically module composition do not match!</source>
        <translation>The module composition of the file and the physically module composition do not match!</translation>
    </message>
    <message>
        <source>#The used connection doesn't support a firmware update.
Please use a USB connection to update the firmware.</source>
        <translation>The used connection doesn't support a firmware update.
Please use a USB connection to update the firmware.</translation>
    </message>
    <message>
        <source>#Update CM+</source>
        <translation>Update CM+</translation>
    </message>
    <message>
        <source>#VKSToolDescription</source>
        <translation>Guided commissioning</translation>
    </message>
    <message>
        <source>#SaveAnyway</source>
        <translation>Save anyway</translation>
    </message>
</context>
<context>
    <name>PopUpOk</name>
    <message>
        <source>#OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PopUpOkAndCancel</name>
    <message>
        <source>#Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>#OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>#Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>#Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>#Install</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>#NewVersionAvailable</source>
        <translation>New version available:</translation>
    </message>
    <message>
        <source>#UpdateDownloading</source>
        <translation>Downloading the update …</translation>
    </message>
    <message>
        <source>#UpdateError</source>
        <translation>Update failed</translation>
    </message>
    <message>
        <source>#UpdateReady</source>
        <translation>The update is ready to install. Pelto will be replaced; please close the program afterwards.</translation>
    </message>
    <message>
        <source>#VersionUpToDate</source>
        <translation>Pelto is up to date.</translation>
    </message>
    <message>
        <source>#downloadFailed</source>
        <translation>The download failed.</translation>
    </message>
    <message>
        <source>#downloadUncomplete</source>
        <translation>The download is incomplete.</translation>
    </message>
    <message>
        <source>#noConnection</source>
        <translation>No connection to the update server.</translation>
    </message>
    <message>
        <source>#noJSON</source>
        <translation>The update information from the server is invalid.</translation>
    </message>
    <message>
        <source>#updateCorrupt</source>
        <translation>The update is incomplete or damaged and will not be installed.</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>#Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>#Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>#UserSettings</source>
        <translation>User settings</translation>
    </message>
</context>
<context>
    <name>PeltoFileDialog</name>
    <message>
        <source>#ChooseFile</source>
        <translation>Choose a file</translation>
    </message>
</context>
<context>
    <name>DisconnectedMissingOverlay</name>
    <message>
        <source>#Disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>#Missing</source>
        <translation>Missing</translation>
    </message>
</context>
<context>
    <name>TvControlPanel</name>
    <message>
        <source>#HINT_CREATE_ON_SD_CARD</source>
        <translation>Create the files for the control unit's SD card</translation>
    </message>
    <message>
        <source>#HINT_LOAD_FROM_UNIT</source>
        <translation>Load the configuration from the control unit</translation>
    </message>
    <message>
        <source>#HINT_REPORT</source>
        <translation>Create a PDF report</translation>
    </message>
    <message>
        <source>#HINT_SAVE_TO_FILE_BUTTON</source>
        <translation>Save the configuration as a file</translation>
    </message>
    <message>
        <source>#HINT_SAVE_TO_UNIT</source>
        <translation>Write the configuration to the control unit</translation>
    </message>
    <message>
        <source>#LoadFromUnit</source>
        <translation>Load from unit</translation>
    </message>
    <message>
        <source>#Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>#SDCard</source>
        <translation>SD card</translation>
    </message>
    <message>
        <source>#SaveToFile</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>#SaveToUnit</source>
        <translation>Save to unit</translation>
    </message>
</context>
<context>
    <name>TvErrorScreen</name>
    <message>
        <source>#Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>SensorActuatorListModel</name>
    <message>
        <source>#Addresses</source>
        <translation>Addresses</translation>
    </message>
    <message>
        <source>#Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>ShevSensorListModel</name>
    <message>
        <source>#HINT_BGU_SENSOR</source>
        <translation>BGU</translation>
    </message>
    <message>
        <source>#HINT_SD1_SENSOR</source>
        <translation>smoke detector line 1</translation>
    </message>
    <message>
        <source>#HINT_SD2_SENSOR</source>
        <translation>smoke detector line 2</translation>
    </message>
    <message>
        <source>#HINT_DRIVELINE_FAILURE_SENSOR</source>
        <translation>drive line failure</translation>
    </message>
</context>
<context>
    <name>WeatherSensorListModel</name>
    <message>
        <source>#HINT_RAIN_SENSOR</source>
        <translation>rain</translation>
    </message>
    <message>
        <source>#HINT_WIND_LOW_SENSOR</source>
        <translation>wind low threshold</translation>
    </message>
    <message>
        <source>#HINT_WIND_MIDDLE_SENSOR</source>
        <translation>wind middle threshold</translation>
    </message>
    <message>
        <source>#HINT_WIND_HIGH_SENSOR</source>
        <translation>wind high threshold</translation>
    </message>
    <message>
        <source>#HINT_BLOCK_SENSOR_1</source>
        <translation>Lock contact 1 is used as a lock sensor</translation>
    </message>
    <message>
        <source>#HINT_BLOCK_SENSOR_2</source>
        <translation>Lock contact 2 is used as a lock sensor</translation>
    </message>
</context>
<context>
    <name>VentSensorListModel</name>
    <message>
        <source>#HINT_VENT_SWITCH_SENSOR</source>
        <translation>vent switch</translation>
    </message>
    <message>
        <source>#HINT_BLOCK_SENSOR_1</source>
        <translation>Lock contact 1 is used as a lock sensor</translation>
    </message>
    <message>
        <source>#HINT_BLOCK_SENSOR_2</source>
        <translation>Lock contact 2 is used as a lock sensor</translation>
    </message>
</context>
<context>
    <name>NotificationSensorListModel</name>
    <message>
        <source>#EmergencyOpenFailure</source>
        <translation>Emergency open failure</translation>
    </message>
    <message>
        <source>#EmergencyResetFailure</source>
        <translation>Emergency close failure</translation>
    </message>
    <message>
        <source>#SmokeDetectorOneFailure</source>
        <translation>Smoke detector 1 failure</translation>
    </message>
    <message>
        <source>#SmokeDetectorTwoFailure</source>
        <translation>Smoke detector 2 failure</translation>
    </message>
    <message>
        <source>#DrivelineFailure</source>
        <translation>Driveline failure</translation>
    </message>
    <message>
        <source>#BusBGUFailure</source>
        <translation>BusHSE error</translation>
    </message>
    <message>
        <source>#Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>#NotificationOneFailure</source>
        <translation>Notification contact 1</translation>
    </message>
    <message>
        <source>#NotificationTwoFailure</source>
        <translation>Notification contact 2</translation>
    </message>
    <message>
        <source>#BatteryFailure</source>
        <translation>Battery failure</translation>
    </message>
    <message>
        <source>#PowerSupplyFailure</source>
        <translation>Blackout</translation>
    </message>
    <message>
        <source>#CANFailure</source>
        <translation>CAN failure</translation>
    </message>
    <message>
        <source>#IDMStrokeEvaluation</source>
        <translation>IDM stroke evaluation</translation>
    </message>
    <message>
        <source>#Stroke %1</source>
        <translation>Stroke %1</translation>
    </message>
</context>
<context>
    <name>KnxSensorListModel</name>
    <message>
        <source>#knxGroupLine</source>
        <translation>KNX line</translation>
    </message>
</context>
<context>
    <name>ActuatorListModel</name>
    <message>
        <source>#HINT_DRIVELINE_ACTUATOR</source>
        <translation>drive line</translation>
    </message>
    <message>
        <source>#HINT_RELAY_1_ACTUATOR</source>
        <translation>relay 1</translation>
    </message>
    <message>
        <source>#HINT_RELAY_2_ACTUATOR</source>
        <translation>relay 2</translation>
    </message>
    <message>
        <source>#HINT_RELAY_3_ACTUATOR</source>
        <translation>relay 3</translation>
    </message>
    <message>
        <source>#HINT_RELAY_4_ACTUATOR</source>
        <translation>relay 4</translation>
    </message>
    <message>
        <source>#HINT_RELAY_5_ACTUATOR</source>
        <translation>relay 5</translation>
    </message>
    <message>
        <source>#HINT_RELAY_6_ACTUATOR</source>
        <translation>relay 6</translation>
    </message>
</context>
<context>
    <name>TQ5Device</name>
    <message>
        <source>#DeviceProbing</source>
        <translation>Checking the device</translation>
    </message>
    <message>
        <source>#Device.ChangeMode</source>
        <translation>Changing the device's mode</translation>
    </message>
    <message>
        <source>#Device.Mode</source>
        <translation>Device mode</translation>
    </message>
    <message>
        <source>#driveInfosReceived</source>
        <translation>Drive lines taught in</translation>
    </message>
    <message>
        <source>#Firmware.FlashStarting</source>
        <translation>Starting the firmware update</translation>
    </message>
    <message>
        <source>#Firmware.FlashError</source>
        <translation>The firmware image cannot be used: the update was not started.</translation>
    </message>
    <message>
        <source>#Flash</source>
        <translation>Flashing</translation>
    </message>
    <message>
        <source>#Firmware.Erase</source>
        <translation>Erasing the flash memory</translation>
    </message>
    <message>
        <source>#Firmware.Size</source>
        <translation>Firmware size in bytes</translation>
    </message>
    <message>
        <source>#Firmware.Flash</source>
        <translation>Writing the firmware</translation>
    </message>
    <message>
        <source>#Firmware.Flashed</source>
        <translation>Bytes written</translation>
    </message>
    <message>
        <source>#Firmware.FlashFinished</source>
        <translation>Firmware update finished</translation>
    </message>
    <message>
        <source>#Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>#FirmwareIsPlaceholder</source>
        <translation>This program holds no real firmware for this device: the update was not started.</translation>
    </message>
</context>
<context>
    <name>TQ5DeviceManager</name>
    <message>
        <source>#StopCurrentHardwareAccesses</source>
        <translation>Stopping current device accesses</translation>
    </message>
    <message>
        <source>#CurrentHardwareAccessesStopped</source>
        <translation>Current device accesses stopped</translation>
    </message>
    <message>
        <source>#LoadConfiguration</source>
        <translation>Loading the configuration</translation>
    </message>
    <message>
        <source>RestartFailed!</source>
        <translation>Restart failed!</translation>
    </message>
    <message>
        <source>#OtherDeviceFound</source>
        <translation>Another TQ5 than before was found: its own configuration is read.</translation>
    </message>
</context>
<context>
    <name>TQ5Model</name>
    <message>
        <source>#Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>#Closed</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>#Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>#Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>TQ5FirmwareManager</name>
    <message>
        <source>#FirmwareInfo</source>
        <translation>firmware information</translation>
    </message>
    <message>
        <source>#Name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>#Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>#Date</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>PrintManager</name>
    <message>
        <source>#SortConfigurations</source>
        <translation>Sort configurations</translation>
    </message>
    <message>
        <source>#SetTitle</source>
        <translation>Set title</translation>
    </message>
    <message>
        <source>#CalculatePageCount</source>
        <translation>Calculate page number</translation>
    </message>
    <message>
        <source>#FillCoverSheet</source>
        <translation>Fill cover sheet</translation>
    </message>
    <message>
        <source>#WriteModuleConstructions</source>
        <translation>Write module structure</translation>
    </message>
    <message>
        <source>#WriteModules</source>
        <translation>Write module data</translation>
    </message>
    <message>
        <source>#WriteDataPoints</source>
        <translation>Write data points</translation>
    </message>
    <message>
        <source>#WriteEventGroups</source>
        <translation>Write event groups</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>#SpecificValues</source>
        <translation>Specific values</translation>
    </message>
</context>
<context>
    <name>ReportCoverSheetInputs</name>
    <message>
        <source>#ProjectName</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>#CustomerData</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>#ConstructorData</source>
        <translation>Constructor</translation>
    </message>
    <message>
        <source>#ObjectData</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>#ServiceDate</source>
        <translation>Service date</translation>
    </message>
    <message>
        <source>#ServiceRepresentative</source>
        <translation>Service representative</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>#MetaDataIncomplete</source>
        <translation>The configuration stored on the control unit arrived incomplete or damaged</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>#GroupsOfUnitNotRead %1</source>
        <translation>%1. The event groups of this control unit could not be read; its modules were taken from its parameters.</translation>
    </message>
    <message>
        <source>#ReplaceUnreadGroupsQuestion %1</source>
        <translation>The event groups of control unit %1 could not be read. Saving replaces the event groups stored on the unit with those shown here. Save anyway?</translation>
    </message>
    <message>
        <source>#SaveFileWithoutUnreadGroupsQuestion %1</source>
        <translation>The event groups of control unit %1 could not be read. The file will not contain them. Save the file anyway?</translation>
    </message>
    <message>
        <source>#BackupWithoutUnreadGroupsQuestion %1</source>
        <translation>The event groups of control unit %1 could not be read. The backup will not contain them, and restoring it would replace them on the unit. Save the backup anyway?</translation>
    </message>
    <message>
        <source>#SdCardSetWithoutUnreadGroupsQuestion %1</source>
        <translation>The event groups of control unit %1 could not be read. With this SD-card set the unit replaces the event groups it stores with those shown here. Write the set anyway?</translation>
    </message>
    <message>
        <source>#SavedWithoutGroupsOfUnits %1</source>
        <translation>Saved without the event groups of control unit %1: they could not be read from the unit.</translation>
    </message>
    <message>
        <source>#DeviceRemovedNotSaved</source>
        <translation>The connection to the control unit was lost. The edited configuration could not be saved automatically, so it stays in the views: mend it and save it to a file. Reason:</translation>
    </message>
    <message>
        <source>#ControlUnitFoundReadAfterSave</source>
        <translation>The control unit was found again. It is read once the edited configuration is saved to a file, so that reading it does not replace the only copy of the edits.</translation>
    </message>
    <message>
        <source>#DeviceRemovedNothingKept</source>
        <translation>The connection to the control unit was lost before its configuration was read. There is no configuration to keep.</translation>
    </message>
    <message>
        <source>#SaveToFileNoUnit</source>
        <translation>The configuration was not saved to the file: there is no control unit to save.</translation>
    </message>
    <message>
        <source>#SaveToFileNumbering</source>
        <translation>The configuration was not saved to the file: the CAN addresses of the control units do not fit the last CAN address of the installation.</translation>
    </message>
    <message>
        <source>#SaveToFileUnit</source>
        <translation>The configuration was not saved to the file: this control unit cannot be stored as it is:</translation>
    </message>
    <message>
        <source>#SaveToFileNotWritten</source>
        <translation>The configuration was not saved: this file could not be written:</translation>
    </message>
    <message>
        <source>#SaveToFileTooLarge</source>
        <translation>The configuration was not saved: the file would be larger than the program can load again. Remove groups or members and save again.</translation>
    </message>
    <message>
        <source>#SaveToFileValueNotStorable %1</source>
        <translation>The configuration was not saved: the value at %1 is of a kind a configuration file does not hold, so the file could not be loaded again.</translation>
    </message>
    <message>
        <source>#SaveToFileKeyRepeated %1 %2</source>
        <translation>The configuration was not saved: the key %2 would stand twice at %1, so the file could not be loaded again.</translation>
    </message>
    <message>
        <source>#SaveToFileNotReadable %1</source>
        <translation>The configuration was not saved: the file could not be loaded again (%1).</translation>
    </message>
    <message>
        <source>#SaveToFileNoDevice</source>
        <translation>The configuration was not saved to the file: no control unit is connected to read it from.</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>#FileNotMoved</source>
        <translation>Could not move the file to</translation>
    </message>
    <message>
        <source>#3 IMKs were recognized! A maximum of 2 IMKs are supported per control unit. The perfect functionality of the control unit and the software cannot be guaranteed with 3 IMKs.</source>
        <translation>3 IMKs were recognized! A maximum of 2 IMKs are supported per control unit. The perfect functionality of the control unit and the software cannot be guaranteed with 3 IMKs.</translation>
    </message>
    <message>
        <source>#CanId</source>
        <translation>CAN-ID</translation>
    </message>
    <message>
        <source>#CheckPassword</source>
        <translation>Check password</translation>
    </message>
    <message>
        <source>#ControlUnitFound</source>
        <translation>Control unit found</translation>
    </message>
    <message>
        <source>#ControlUnitLoaded</source>
        <translation>Control unit loaded</translation>
    </message>
    <message>
        <source>#ControlUnitMissing</source>
        <translation>Control unit missing</translation>
    </message>
    <message>
        <source>#DeviceRemoved</source>
        <translation>Device Removed</translation>
    </message>
    <message>
        <source>#EndCreatingPDF</source>
        <translation>Creating PDF file finished</translation>
    </message>
    <message>
        <source>#EndRestoreBackup</source>
        <translation>Restore backup finished</translation>
    </message>
    <message>
        <source>#ErrorCreatingPDF</source>
        <translation>Error while creating PDF file</translation>
    </message>
    <message>
        <source>#FirmwareUpdateFinished</source>
        <translation>Firmware update finished</translation>
    </message>
    <message>
        <source>#Format Finished</source>
        <translation>format finished</translation>
    </message>
    <message>
        <source>#GetCurrentConfiguration</source>
        <translation>Collecting the current configuration</translation>
    </message>
    <message>
        <source>#GetLiveDatas</source>
        <translation>Get live data</translation>
    </message>
    <message>
        <source>#GotCurrentConfiguration</source>
        <translation>Current configuration collected</translation>
    </message>
    <message>
        <source>#InitializeConfigurator</source>
        <translation>Initialize Configurator</translation>
    </message>
    <message>
        <source>#InitializeVKSTool</source>
        <translation>Initialize commissioning tool</translation>
    </message>
    <message>
        <source>#InitializeVirtualDevice</source>
        <translation>Initialize virtual device</translation>
    </message>
    <message>
        <source>#LogDeleted</source>
        <translation>Log deleted</translation>
    </message>
    <message>
        <source>#LogDeletedFailed</source>
        <translation>Deleting the log files failed</translation>
    </message>
    <message>
        <source>#MaintenanceSaved</source>
        <translation>maintenance time saved</translation>
    </message>
    <message>
        <source>#PasswordDeleted</source>
        <translation>Password deleted</translation>
    </message>
    <message>
        <source>#SystemTimeSynchronized</source>
        <translation>system time synchronized</translation>
    </message>
    <message>
        <source>#The module configuration was changed. All eventgroups are deleted.</source>
        <translation>The module configuration was changed. All eventgroups are deleted.</translation>
    </message>
    <message>
        <source>#connectionErrorOccured</source>
        <translation>A connection error occurred</translation>
    </message>
    <message>
        <source>#deleteManagerInstances</source>
        <translation>Releasing the configuration data</translation>
    </message>
    <message>
        <source>#deletedManagerInstances</source>
        <translation>Configuration data released</translation>
    </message>
    <message>
        <source>#StartSavingConfigurationToFile</source>
        <translation>Saving configuration to file started</translation>
    </message>
    <message>
        <source>#EndSavingConfigurationToFile</source>
        <translation>Saving configuration to file finished</translation>
    </message>
    <message>
        <source>#StartLoadConfigurationsFromFile</source>
        <translation>Loading configurations from file started</translation>
    </message>
    <message>
        <source>#DeserializingMetaData</source>
        <translation>Reading the configuration document</translation>
    </message>
    <message>
        <source>#ConfigurationFileUnreadable</source>
        <translation>The file is no readable configuration file; the current configuration was kept.</translation>
    </message>
    <message>
        <source>#ConfigurationFileKeyRepeated %1</source>
        <translation>(the file names the key %1 twice)</translation>
    </message>
    <message>
        <source>#LoadConfigurationFromFile</source>
        <translation>Load configuration from file</translation>
    </message>
    <message>
        <source>#FunctionNotAvailableYet</source>
        <translation>This function is not available in this version yet.</translation>
    </message>
    <message>
        <source>#StartLoadConfigFromUnit</source>
        <translation>Loading configuration from unit started</translation>
    </message>
    <message>
        <source>#ResetConfigurationFromUnit</source>
        <translation>Reset configuration of unit</translation>
    </message>
    <message>
        <source>#loadConnectedControlUnitModules</source>
        <translation>Load modules of the connected control unit</translation>
    </message>
    <message>
        <source>#SavingConfigurations</source>
        <translation>Saving configurations</translation>
    </message>
    <message>
        <source>#SavingCancelled</source>
        <translation>Saving cancelled</translation>
    </message>
    <message>
        <source>#UnitLockedByPassword</source>
        <translation>The control unit is protected by a password: enter the password first.</translation>
    </message>
    <message>
        <source>#PasswordNotDeleted</source>
        <translation>The password could not be deleted on every control unit.</translation>
    </message>
    <message>
        <source>#PasswordMustBeHexadecimal</source>
        <translation>Password not saved: it may only contain the digits 0-9 and the letters a-f, in pairs.</translation>
    </message>
    <message>
        <source>#SavePassword</source>
        <translation>Saving password</translation>
    </message>
    <message>
        <source>#DeletePassword</source>
        <translation>Deleting password</translation>
    </message>
    <message>
        <source>#StartWritingWifiSettings</source>
        <translation>Writing Wi-Fi settings started</translation>
    </message>
    <message>
        <source>#StopLiveData</source>
        <translation>Stopping live data</translation>
    </message>
    <message>
        <source>#SynchronizeSystemTime</source>
        <translation>Synchronizing system time</translation>
    </message>
    <message>
        <source>#ExportLogFile</source>
        <translation>Exporting log file</translation>
    </message>
    <message>
        <source>#ExportLogFileFailed</source>
        <translation>The log file could not be written.</translation>
    </message>
    <message>
        <source>#FormatFileSystem</source>
        <translation>Formatting file system</translation>
    </message>
    <message>
        <source>#StartCreatingPDF</source>
        <translation>Creating PDF file started</translation>
    </message>
    <message>
        <source>#OpenAssemblyInstructions</source>
        <translation>Open assembly instructions</translation>
    </message>
    <message>
        <source>#VariantViewNotAvailable</source>
        <translation>This variant's view is not part of this version yet; the configurator's view is shown.</translation>
    </message>
    <message>
        <source>#DeviceBusy</source>
        <translation>The control unit is still busy, please wait</translation>
    </message>
    <message>
        <source>#RequestValuesIncomplete</source>
        <translation>The request was not carried out: its values are incomplete.</translation>
    </message>
    <message>
        <source>#NoUnitConnected</source>
        <translation>No control unit is connected: nothing was sent to it.</translation>
    </message>
    <message>
        <source>#UnitNotBackAfterConfigurationWritten</source>
        <translation>The configuration was written to the control unit, but the control unit did not come back after its restart.</translation>
    </message>
    <message>
        <source>#UnitNotBackAfterFormat</source>
        <translation>The file system of the control unit was formatted, but the control unit did not come back after its restart.</translation>
    </message>
    <message>
        <source>#UnitNotBackAfterWifiWritten</source>
        <translation>The Wi-Fi settings were written to the control unit, but the control unit did not come back after its restart.</translation>
    </message>
    <message>
        <source>#UnitNotBackAfterSystemTimeSet</source>
        <translation>The system time was set on the control unit, but the control unit did not come back after its restart.</translation>
    </message>
    <message>
        <source>#UnitNotBackAfterMaintenanceSaved</source>
        <translation>The maintenance date was written to the control unit, but the control unit did not come back after its restart.</translation>
    </message>
    <message>
        <source>#creatingScript</source>
        <translation>Creating the SD card files</translation>
    </message>
    <message>
        <source>#StartRestoreBackup</source>
        <translation>Restore backup started</translation>
    </message>
    <message>
        <source>#RestoreBackupCompositionDiffers</source>
        <translation>The modules of the control units differ from the backup. Nothing was written.</translation>
    </message>
    <message>
        <source>#SaveRefusedUnitMissing %1</source>
        <translation>Not saved: control unit %1 did not answer the last read. Load the configuration from the units again first.</translation>
    </message>
    <message>
        <source>#SaveRefusedUnitParametersNotRead %1</source>
        <translation>Not saved: the control-module parameters of control unit %1 could not be read in the last read, so the modules it holds are not known for certain. Load the configuration from the units again first.</translation>
    </message>
    <message>
        <source>#ImportedUnitAddressTaken %1</source>
        <translation>Not written: the configuration file holds its own control unit %1 at this address, with its groups and members. Give this unit the address of the file&apos;s unit it was configured from, or an address the file does not use.</translation>
    </message>
    <message>
        <source>#NoUnitRead</source>
        <translation>No control unit was read. Load the configuration from the units first.</translation>
    </message>
    <message>
        <source>#RestoreBackupUnitNotInFile %1</source>
        <translation>The backup holds no configuration for control unit %1. Nothing was written.</translation>
    </message>
    <message>
        <source>#The log has no entries.</source>
        <translation>The log has no entries.</translation>
    </message>
    <message>
        <source>#The backup was not restored: the CM parameters of CAN-ID %1 could not be read.</source>
        <translation>The backup was not restored: the CM parameters of CAN-ID %1 could not be read. Nothing was written.</translation>
    </message>
    <message>
        <source>#SdCardSetNotWritten</source>
        <translation>SD card files not written completely:</translation>
    </message>
    <message>
        <source>#SdCardFileNotWritten</source>
        <translation>File could not be written:</translation>
    </message>
    <message>
        <source>#StartFirmwareUpdate</source>
        <translation>Firmware update started</translation>
    </message>
    <message>
        <source>#ModuleId</source>
        <translation>Module ID</translation>
    </message>
    <message>
        <source>#StartAllFirmwareUpdate</source>
        <translation>Firmware update of all modules started</translation>
    </message>
    <message>
        <source>#AllFirmwareUpToDate</source>
        <translation>The firmware of all modules is up to date</translation>
    </message>
</context>
<context>
    <name>TQ5StatusViewModel</name>
    <message>
        <source>#Driveline</source>
        <translation>Driveline</translation>
    </message>
    <message>
        <source>#SwitchInput</source>
        <translation>Switch input</translation>
    </message>
    <message>
        <source>#On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>#Off</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>BaseReport</name>
    <message>
        <source>#createdOn</source>
        <translation>Created on</translation>
    </message>
    <message>
        <source>#versionNo</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>#page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>#from</source>
        <translation>of</translation>
    </message>
    <message>
        <source>#userSignedIn</source>
        <translation>Signed-in user</translation>
    </message>
    <message>
        <source>#customer</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>#constructor</source>
        <translation>Contractor</translation>
    </message>
    <message>
        <source>#object</source>
        <translation>Building</translation>
    </message>
    <message>
        <source>#serviceDate</source>
        <translation>Service date</translation>
    </message>
    <message>
        <source>#serviceRepresentative</source>
        <translation>Service representative</translation>
    </message>
    <message>
        <source>#DeleteFileError</source>
        <translation>The existing file cannot be removed: the report was not written.</translation>
    </message>
    <message>
        <source>#OpenFileError</source>
        <translation>The report file cannot be opened for writing.</translation>
    </message>
    <message>
        <source>#ReportFinished</source>
        <translation>Report finished</translation>
    </message>
</context>
<context>
    <name>TQ5Report</name>
    <message>
        <source>#ConfigurationAuthor</source>
        <translation>Configuration saved by</translation>
    </message>
    <message>
        <source>#Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>#Product</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>#SerialNumber</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>#Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>#Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>#CoreConfiguration</source>
        <translation>General settings</translation>
    </message>
    <message>
        <source>#OperatingMode</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>#IntelligentMode</source>
        <translation>Intelligent mode</translation>
    </message>
    <message>
        <source>#StandardMode</source>
        <translation>Standard mode</translation>
    </message>
    <message>
        <source>#LON</source>
        <translation>LON</translation>
    </message>
    <message>
        <source>#KNX</source>
        <translation>KNX</translation>
    </message>
    <message>
        <source>#CoreStates</source>
        <translation>Device state</translation>
    </message>
    <message>
        <source>#Voltage</source>
        <translation>Supply voltage</translation>
    </message>
    <message>
        <source>#CompositeError</source>
        <translation>Collective fault</translation>
    </message>
    <message>
        <source>#Undervoltage</source>
        <translation>Undervoltage</translation>
    </message>
    <message>
        <source>#BusError</source>
        <translation>Bus error</translation>
    </message>
    <message>
        <source>#LK3Errors</source>
        <translation>LK3 communication errors</translation>
    </message>
    <message>
        <source>#SwitcherStates</source>
        <translation>Switch inputs</translation>
    </message>
    <message>
        <source>#DrivelineStates</source>
        <translation>Drive lines</translation>
    </message>
    <message>
        <source>#Driveline</source>
        <translation>Driveline</translation>
    </message>
    <message>
        <source>#Control</source>
        <translation>Drive line</translation>
    </message>
    <message>
        <source>#DriveStopTime</source>
        <translation>Run time to open</translation>
    </message>
    <message>
        <source>#AutoCloseTime</source>
        <translation>Automatic closing after</translation>
    </message>
    <message>
        <source>#VentilationDisabled</source>
        <translation>Ventilation only via the bus</translation>
    </message>
    <message>
        <source>#StartStop</source>
        <translation>Start-stop</translation>
    </message>
    <message>
        <source>#DriveOffTime</source>
        <translation>Supply off after</translation>
    </message>
    <message>
        <source>#Switchers</source>
        <translation>Switch inputs</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>#HINT_SAVE_TO_FILE_BUTTON_TQ5</source>
        <translation>Save configuration as TQ5 file</translation>
    </message>
    <message>
        <source>#HINT_SAVE_TO_FILE_BUTTON_KLV5KP</source>
        <translation>Saves the configuration of all control units to a Q7 file.</translation>
    </message>
    <message>
        <source>#There was an error creating the PDF.Please restart the control unit.</source>
        <translation>There was an error creating the PDF. Please restart the control unit.</translation>
    </message>
    <message>
        <source>#There was an error creating the Q7 file.Please restart the control unit.</source>
        <translation>There was an error creating the Q7 file. Please restart the control unit.</translation>
    </message>
    <message>
        <source>#When saving an error has occurred.Please restart the control unit.</source>
        <translation>An error occurred while saving. Please restart the control unit.</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>#Configure</source>
        <translation>Configure</translation>
    </message>
    <message>
        <source>#ControlUnit</source>
        <translation>Control unit</translation>
    </message>
    <message>
        <source>#CreateBackup</source>
        <translation>Create backup</translation>
    </message>
    <message>
        <source>#FactoryResetQuestion</source>
        <translation>All settings of the TQ5 will be reset to the factory settings and transmitted to the device. Continue?</translation>
    </message>
    <message>
        <source>#FactorySettings</source>
        <translation>Factory settings</translation>
    </message>
    <message>
        <source>#HINT_CONFIGURE_TQ5</source>
        <translation>Read and configure the TQ5 found</translation>
    </message>
    <message>
        <source>#HINT_FACTORY_SETTINGS_TQ5</source>
        <translation>Reset the TQ5 to its factory settings</translation>
    </message>
    <message>
        <source>#HINT_VIRTUAL_DEVICE</source>
        <translation>Work on a virtual TQ5 without a device</translation>
    </message>
    <message>
        <source>#RestoreBackup</source>
        <translation>Restore backup</translation>
    </message>
    <message>
        <source>#SearchingControlUnit</source>
        <translation>Searching for the control unit …</translation>
    </message>
    <message>
        <source>#Transmit</source>
        <translation>Transmit</translation>
    </message>
    <message>
        <source>#TransmitBackupQuestion</source>
        <translation>This backup will be transmitted to the TQ5 and replace its configuration:</translation>
    </message>
    <message>
        <source>#VirtualDevice</source>
        <translation>Virtual device</translation>
    </message>
    <message>
        <source>#Are you sure you want to save this settings?</source>
        <translation>Are you sure you want to save these settings?</translation>
    </message>
    <message>
        <source>#Control unit secured.</source>
        <translation>Control unit secured.</translation>
    </message>
    <message>
        <source>#CreateConfiguration</source>
        <translation>Create configuration</translation>
    </message>
    <message>
        <source>#DeleteAllEventgroupsAndRestoreDefaultEventGroups</source>
        <translation>Delete all groups and restore the default groups?</translation>
    </message>
    <message>
        <source>#FirmwareUpdate</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>#Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>#FormatFailed</source>
        <translation>Formatting failed.</translation>
    </message>
    <message>
        <source>#HINT_CREATE_ON_SD_CARD</source>
        <translation>Writes the configuration's files for the SD card into a folder.</translation>
    </message>
    <message>
        <source>#It takes up to 30 seconds to find a USB connection</source>
        <translation>It takes up to 30 seconds to find a USB connection</translation>
    </message>
    <message>
        <source>#Password deleted.</source>
        <translation>Password deleted.</translation>
    </message>
    <message>
        <source>#Password not deleted.</source>
        <translation>Password not deleted.</translation>
    </message>
    <message>
        <source>#Password save. Control unit secured.</source>
        <translation>Password saved. Control unit secured.</translation>
    </message>
    <message>
        <source>#Password not saved.</source>
        <translation>Password not saved.</translation>
    </message>
    <message>
        <source>#Please restarting the control unit through seperating the device from all power supplies</source>
        <translation>Please restart the control unit by disconnecting it from all power supplies</translation>
    </message>
    <message>
        <source>#SureToFormatTheCMFileSystem?</source>
        <translation>Are you sure you want to format the control module's file system?</translation>
    </message>
    <message>
        <source>#The passwords do not match.</source>
        <translation>The passwords do not match.</translation>
    </message>
    <message>
        <source>#View Configuration</source>
        <translation>View configuration</translation>
    </message>
    <message>
        <source>#createOnSDCard</source>
        <translation>Create on SD card</translation>
    </message>
</context>
<context>
    <name>TQ5Config</name>
    <message>
        <source>#ConfigItem</source>
        <translation>Basic settings</translation>
    </message>
    <message>
        <source>#ConfigItemDescription</source>
        <translation>Operating mode and network interfaces</translation>
    </message>
    <message>
        <source>#HINT_KNX</source>
        <translation>Use the KNX interface</translation>
    </message>
    <message>
        <source>#HINT_LON</source>
        <translation>Use the LON interface</translation>
    </message>
    <message>
        <source>#HINT_UseNetworkInterface</source>
        <translation>Control the TQ5 through a network interface</translation>
    </message>
    <message>
        <source>#HINT_syncDrivesButton</source>
        <translation>Teach in the drives of all six drive lines</translation>
    </message>
    <message>
        <source>#IntelligentMode</source>
        <translation>Intelligent mode (S12)</translation>
    </message>
    <message>
        <source>#KNX</source>
        <translation>KNX</translation>
    </message>
    <message>
        <source>#LON</source>
        <translation>LON</translation>
    </message>
    <message>
        <source>#OperatingMode</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>#StandardMode</source>
        <translation>Standard mode</translation>
    </message>
    <message>
        <source>#UseNetworkInterface</source>
        <translation>Use network interface</translation>
    </message>
    <message>
        <source>#syncDrivesButton</source>
        <translation>Teach in drive lines</translation>
    </message>
</context>
<context>
    <name>TQ5Configurator</name>
    <message>
        <source>#AutoCloseTime</source>
        <translation>Ventilation time</translation>
    </message>
    <message>
        <source>#BackupDiscarded</source>
        <translation>Backup discarded, nothing transmitted</translation>
    </message>
    <message>
        <source>#ConfigurationLoaded</source>
        <translation>Configuration loaded</translation>
    </message>
    <message>
        <source>#ConfigurationNotConfirmed</source>
        <translation>The configuration read back from the device does not match the one sent</translation>
    </message>
    <message>
        <source>#ConfigurationNotLoaded</source>
        <translation>The file holds no readable TQ5 configuration; nothing was changed</translation>
    </message>
    <message>
        <source>#ConfigurationNotReadFromDevice</source>
        <translation>The configuration could not be read from the device</translation>
    </message>
    <message>
        <source>#ConfigurationNotStored</source>
        <translation>The configuration could not be saved</translation>
    </message>
    <message>
        <source>#BackupNotCreated</source>
        <translation>No backup was created: the configuration could not be read from the device</translation>
    </message>
    <message>
        <source>#ConfigurationNotTransmitted</source>
        <translation>The configuration could not be transmitted</translation>
    </message>
    <message>
        <source>#ConfigurationStored</source>
        <translation>Configuration saved</translation>
    </message>
    <message>
        <source>#ConfigurationTransmitted</source>
        <translation>Configuration transmitted</translation>
    </message>
    <message>
        <source>#ControlItem</source>
        <translation>Drive line</translation>
    </message>
    <message>
        <source>#ControlUnitFound</source>
        <translation>TQ5 found</translation>
    </message>
    <message>
        <source>#ControlUnitLoaded</source>
        <translation>TQ5 read</translation>
    </message>
    <message>
        <source>#ControlUnitMissing</source>
        <translation>TQ5 no longer connected</translation>
    </message>
    <message>
        <source>#DrivelineOffTime</source>
        <translation>Drive line switch-off time</translation>
    </message>
    <message>
        <source>#DrivelineStopTime</source>
        <translation>Ventilation runtime</translation>
    </message>
    <message>
        <source>#EndCreatingPDF</source>
        <translation>PDF report created</translation>
    </message>
    <message>
        <source>#ErrorCreatingPDF</source>
        <translation>The PDF report could not be created</translation>
    </message>
    <message>
        <source>#FirmwareMissing</source>
        <translation>No firmware for the TQ5 available</translation>
    </message>
    <message>
        <source>#FirmwareNotUpdated</source>
        <translation>The TQ5 firmware was not updated</translation>
    </message>
    <message>
        <source>#InitializeConfigurator</source>
        <translation>Starting the TQ5 configurator</translation>
    </message>
    <message>
        <source>#InitializeEmulator</source>
        <translation>Starting the virtual TQ5</translation>
    </message>
    <message>
        <source>#IntelligentMode</source>
        <translation>Intelligent mode (S12)</translation>
    </message>
    <message>
        <source>#Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>#On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>#OpenAssemblyInstructions</source>
        <translation>Opening the assembly instructions:</translation>
    </message>
    <message>
        <source>#OperatingMode</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>#Reset</source>
        <translation>TQ5 read again</translation>
    </message>
    <message>
        <source>#ResetInstances</source>
        <translation>Closing the TQ5 connection</translation>
    </message>
    <message>
        <source>#RestartNotConfirmed</source>
        <translation>The TQ5 did not come back after the restart</translation>
    </message>
    <message>
        <source>#Restarted</source>
        <translation>TQ5 restarted</translation>
    </message>
    <message>
        <source>#Restarting</source>
        <translation>Restarting the TQ5</translation>
    </message>
    <message>
        <source>#StandardMode</source>
        <translation>Standard mode</translation>
    </message>
    <message>
        <source>#StartCreatingPDF</source>
        <translation>Creating the PDF report</translation>
    </message>
    <message>
        <source>#StartStop</source>
        <translation>Start/stop</translation>
    </message>
    <message>
        <source>#VentilationDisabled</source>
        <translation>Ventilation disabled</translation>
    </message>
    <message>
        <source>#gettingDriveInfo</source>
        <translation>Teaching in the drive lines</translation>
    </message>
</context>
<context>
    <name>TQ5Control</name>
    <message>
        <source>#AutoCloseTime</source>
        <translation>Ventilation time</translation>
    </message>
    <message>
        <source>#ControlItem</source>
        <translation>Drive line</translation>
    </message>
    <message>
        <source>#ControlItemDescription</source>
        <translation>Runtimes and options of the drive line</translation>
    </message>
    <message>
        <source>#DrivelineOffTime</source>
        <translation>Drive line switch-off time</translation>
    </message>
    <message>
        <source>#DrivelineStopTime</source>
        <translation>Ventilation runtime</translation>
    </message>
    <message>
        <source>#HINT_AutoCloseTime</source>
        <translation>Minutes after which the drive line closes by itself</translation>
    </message>
    <message>
        <source>#HINT_DrivelineOffTime</source>
        <translation>Seconds after which the drive line's supply switches off</translation>
    </message>
    <message>
        <source>#HINT_DrivelineStopTime</source>
        <translation>Seconds the drive line runs towards open when ventilating</translation>
    </message>
    <message>
        <source>#HINT_StartStop</source>
        <translation>One press starts the run, the next one stops it</translation>
    </message>
    <message>
        <source>#HINT_UseAutoCloseTime</source>
        <translation>Close the drive line by itself after a ventilation time</translation>
    </message>
    <message>
        <source>#HINT_UseDrivelineStopTime</source>
        <translation>Run towards open only for a runtime when ventilating</translation>
    </message>
    <message>
        <source>#HINT_VentilationDisabled</source>
        <translation>Block ventilation commands for this drive line</translation>
    </message>
    <message>
        <source>#StartStop</source>
        <translation>Start/stop</translation>
    </message>
    <message>
        <source>#UseAutoCloseTime</source>
        <translation>Use ventilation time</translation>
    </message>
    <message>
        <source>#UseDrivelineStopTime</source>
        <translation>Use ventilation runtime</translation>
    </message>
    <message>
        <source>#VentilationDisabled</source>
        <translation>Ventilation disabled</translation>
    </message>
    <message>
        <source>#min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>#sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>#sec.</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>TQ5Header</name>
    <message>
        <source>#AssemblyInstructions</source>
        <translation>Assembly instructions</translation>
    </message>
    <message>
        <source>#FirmwareFlash</source>
        <translation>Update firmware</translation>
    </message>
    <message>
        <source>#KNXAssemblyInstructions</source>
        <translation>KNX assembly instructions</translation>
    </message>
    <message>
        <source>#SerialNumber</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>#Version</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>TQ5Navigation</name>
    <message>
        <source>#HINT_TQ5_CONFIGURATION</source>
        <translation>General settings for the TQ5</translation>
    </message>
    <message>
        <source>#HINT_VENT_CONFIGURATION</source>
        <translation>Assignment of the drive lines to the button inputs</translation>
    </message>
</context>
<context>
    <name>TQ5Status</name>
    <message>
        <source>#BusError</source>
        <translation>Bus error</translation>
    </message>
    <message>
        <source>#CompositeError</source>
        <translation>Composite error</translation>
    </message>
    <message>
        <source>#LK3Errors</source>
        <translation>LK3 errors</translation>
    </message>
    <message>
        <source>#Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>#StatusItem</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>#StatusItemDescription</source>
        <translation>Live data of the TQ5</translation>
    </message>
    <message>
        <source>#Undervoltage</source>
        <translation>Undervoltage</translation>
    </message>
    <message>
        <source>#Voltage</source>
        <translation>Voltage</translation>
    </message>
</context>
<context>
    <name>TQ5Switcher</name>
    <message>
        <source>#driveline clamp %1</source>
        <translation>Drive line terminal %1</translation>
    </message>
    <message>
        <source>#switcher input clamp X%1</source>
        <translation>Button input terminal X%1</translation>
    </message>
</context>
<context>
    <name>SHEVEventGroupModel</name>
    <message>
        <source>#Shevgroup</source>
        <translation>Shevgroup</translation>
    </message>
</context>
<context>
    <name>VentEventGroupModel</name>
    <message>
        <source>#Ventgroup</source>
        <translation>Ventgroup</translation>
    </message>
</context>
<context>
    <name>WeatherEventGroupModel</name>
    <message>
        <source>#Weathergroup</source>
        <translation>Weathergroup</translation>
    </message>
</context>
<context>
    <name>NotificationEventGroupModel</name>
    <message>
        <source>#Notificationgroup</source>
        <translation>Notificationgroup</translation>
    </message>
</context>
<context>
    <name>KnxEventGroupModel</name>
    <message>
        <source>#Knxgroup</source>
        <translation>Knxgroup</translation>
    </message>
</context>
<context>
    <name>VentSwitchOptions</name>
    <message>
        <source>#SelfSustain</source>
        <translation>Self-sustaining</translation>
    </message>
    <message>
        <source>#Deadman</source>
        <translation>Dead-man</translation>
    </message>
    <message>
        <source>#ImpulseGenerator</source>
        <translation>Impulse generator</translation>
    </message>
    <message>
        <source>#StopOnSecondPress</source>
        <translation>Stop on second press</translation>
    </message>
</context>
<context>
    <name>AssemblyButton</name>
    <message>
        <source>#AssemblyInstructions</source>
        <translation>Assembly instructions</translation>
    </message>
    <message>
        <source>#HINT_ASSEMBLY_INSTRUCTIONS</source>
        <translation>Opens the assembly instructions of the control unit as a PDF document.</translation>
    </message>
</context>
<context>
    <name>PasswordFoldingBox</name>
    <message>
        <source>#Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>#Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>#PasswordHexDigitsOnly</source>
        <translation>The password may only contain the digits 0-9 and the letters a-f, in pairs (an even number of characters).</translation>
    </message>
    <message>
        <source>#PleaseEnterYourPassword</source>
        <translation>Please enter your password</translation>
    </message>
    <message>
        <source>#PleaseEnterYourPasswordAgain</source>
        <translation>Please enter your password again</translation>
    </message>
    <message>
        <source>#Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>#The passwords do not match.</source>
        <translation>The passwords do not match.</translation>
    </message>
</context>
<context>
    <name>WifiSettingsFoldingBox</name>
    <message>
        <source>#Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>#Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>#ActivateWifi</source>
        <translation>Activate Wi-Fi</translation>
    </message>
    <message>
        <source>#HINT_ACTIVATE_WIFI</source>
        <translation>Switches the control unit&apos;s Wi-Fi access point on or off. The control unit restarts after the settings are saved.</translation>
    </message>
    <message>
        <source>#Password too short</source>
        <translation>Password too short</translation>
    </message>
    <message>
        <source>#Passwords do not match</source>
        <translation>Passwords do not match</translation>
    </message>
    <message>
        <source>#SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>#SSID too long</source>
        <translation>SSID too long</translation>
    </message>
    <message>
        <source>#WifiSettings</source>
        <translation>Wi-Fi settings</translation>
    </message>
    <message>
        <source>#max20Characters</source>
        <translation>(max. 20 characters)</translation>
    </message>
    <message>
        <source>#min8Characters</source>
        <translation>(min. 8 characters)</translation>
    </message>
</context>
<context>
    <name>InstallationPasswordOverlay</name>
    <message>
        <source>#The passwords do not match.</source>
        <translation>The passwords do not match.</translation>
    </message>
</context>
<context>
    <name>PasswordOverlay</name>
    <message>
        <source>#PleaseEnterYourPassword</source>
        <translation>Please enter your password</translation>
    </message>
    <message>
        <source>#OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MaintenanceFoldingBox</name>
    <message>
        <source>#Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>#ActivateMaintenance?</source>
        <translation>Activate maintenance?</translation>
    </message>
    <message>
        <source>#HINT_CM_MAINTENANCE_DATE_TIME</source>
        <translation>The day on which the control unit reports that maintenance is due.</translation>
    </message>
    <message>
        <source>#HINT_CM_MAINTENANCE_ENABLED</source>
        <translation>When switched on, the control unit reminds of the maintenance on the chosen day.</translation>
    </message>
    <message>
        <source>#Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>#No date selected</source>
        <translation>No date selected</translation>
    </message>
</context>
<context>
    <name>CanAddressesFoldingBox</name>
    <message>
        <source>#Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>#CanAddresses</source>
        <translation>CAN addresses</translation>
    </message>
    <message>
        <source>#HINT_MM_CAN_ADDRESS</source>
        <translation>The CAN address of this control unit within the installation (0 for a single control unit).</translation>
    </message>
    <message>
        <source>#HINT_MM_CAN_LAST_ADDRESS</source>
        <translation>The highest CAN address of the installation, which is the number of connected control units (0 for a single control unit).</translation>
    </message>
    <message>
        <source>#lastAddress</source>
        <translation>Last address</translation>
    </message>
    <message>
        <source>#localAddress</source>
        <translation>Local address</translation>
    </message>
</context>
<context>
    <name>SystemTimeFoldingBox</name>
    <message>
        <source>#DateAndTime</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>#HINT_MM_CONSIDER_ENERGY_SAVING_TIME</source>
        <translation>The control unit switches between summer and winter time by itself.</translation>
    </message>
    <message>
        <source>#UseSummerTime?</source>
        <translation>Use summer time?</translation>
    </message>
</context>
<context>
    <name>LogFoldingBox</name>
    <message>
        <source>#Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>#DeleteLog</source>
        <translation>Delete log</translation>
    </message>
    <message>
        <source>#Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>#ExportLog</source>
        <translation>Export log</translation>
    </message>
    <message>
        <source>#HINT_MM_LOGFILTER</source>
        <translation>Chooses which entries the control unit writes to its event log: information and above, alarms and errors, or errors only.</translation>
    </message>
    <message>
        <source>#Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>#Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>#LogFilter</source>
        <translation>Log filter</translation>
    </message>
    <message>
        <source>#ReadLog</source>
        <translation>Read log</translation>
    </message>
</context>
<context>
    <name>MessageFoldingBox</name>
    <message>
        <source>#Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>#BusAddressOutOfRange</source>
        <translation>Bus detector address the unit does not accept (1 to 30)</translation>
    </message>
    <message>
        <source>#RulesWithoutInputs</source>
        <translation>Vent groups whose automation rules run on no control unit (give each an input)</translation>
    </message>
    <message>
        <source>#KnxInputAddressOutOfRange</source>
        <translation>KNX input address the unit does not accept (1 to 24)</translation>
    </message>
    <message>
        <source>#KnxOutputAddressOutOfRange</source>
        <translation>KNX output address the unit does not accept (1 to 24)</translation>
    </message>
    <message>
        <source>#Address</source>
        <translation>address</translation>
    </message>
</context>
<context>
    <name>FactorySettingsButton</name>
    <message>
        <source>#FactorySettings</source>
        <translation>Factory settings</translation>
    </message>
    <message>
        <source>#SureToMakeFactoryReset?</source>
        <translation>Are you sure you want to reset the control unit to its factory settings?</translation>
    </message>
</context>
<context>
    <name>BackupButtons</name>
    <message>
        <source>#CreateBackup</source>
        <translation>Create backup</translation>
    </message>
    <message>
        <source>#RestoreBackup</source>
        <translation>Restore backup</translation>
    </message>
    <message>
        <source>#RestoreBackupCanId</source>
        <translation>Restore backup, CAN ID</translation>
    </message>
    <message>
        <source>#RestoreBackupCanIdAll</source>
        <translation>Restore backup of all CAN IDs</translation>
    </message>
</context>
<context>
    <name>TvFirmwareUpdateRow</name>
    <message>
        <source>#Module</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>#Update</source>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>LoadConfigurationButton</name>
    <message>
        <source>#CreateConfiguration</source>
        <translation>Create configuration</translation>
    </message>
    <message>
        <source>#View Configuration</source>
        <translation>View configuration</translation>
    </message>
</context>
<context>
    <name>VirtualDeviceButton</name>
    <message>
        <source>#VirtualDevice</source>
        <translation>Virtual device</translation>
    </message>
</context>
<context>
    <name>TvModule</name>
    <message>
        <source>#MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>#PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>#SM</source>
        <translation>SM</translation>
    </message>
    <message>
        <source>#DM</source>
        <translation>DM</translation>
    </message>
    <message>
        <source>#DMX</source>
        <translation>DMX</translation>
    </message>
    <message>
        <source>#IDM</source>
        <translation>IDM</translation>
    </message>
    <message>
        <source>#ACVM</source>
        <translation>ACVM</translation>
    </message>
    <message>
        <source>#ACDM</source>
        <translation>ACDM</translation>
    </message>
    <message>
        <source>#WM</source>
        <translation>WM</translation>
    </message>
    <message>
        <source>#RM6</source>
        <translation>RM6</translation>
    </message>
    <message>
        <source>#IMK</source>
        <translation>IMK</translation>
    </message>
    <message>
        <source>#KXM</source>
        <translation>KXM</translation>
    </message>
    <message>
        <source>#CM</source>
        <translation>CM+</translation>
    </message>
    <message>
        <source>#Module</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>#ModuleId</source>
        <translation>Module ID</translation>
    </message>
</context>
<context>
    <name>TvModuleVirtualDevice</name>
    <message>
        <source>#RemoveModule</source>
        <translation>Remove module</translation>
    </message>
</context>
<context>
    <name>ConfiguratorView</name>
    <message>
        <source>#ViewPartNotAvailable</source>
        <translation>This area is not part of this version yet.</translation>
    </message>
</context>
<context>
    <name>ControlUnit</name>
    <message>
        <source>#CUSTOM_NAMES_CONTROL_UNIT</source>
        <translation>Click the name to give the control unit a name of your own (at most 25 characters).</translation>
    </message>
    <message>
        <source>#ControlUnit</source>
        <translation>Controlunit</translation>
    </message>
    <message>
        <source>#DeleteVirtualControlUnit</source>
        <translation>Delete virtual control unit</translation>
    </message>
    <message>
        <source>#Delete this virtual control unit with all its modules and groups?</source>
        <translation>Delete this virtual control unit with all its modules and groups?</translation>
    </message>
    <message>
        <source>#FirmwareUpdates</source>
        <translation>Firmware updates</translation>
    </message>
    <message>
        <source>#Saving</source>
        <translation>Saving</translation>
    </message>
</context>
<context>
    <name>VirtualDevice</name>
    <message>
        <source>#SM</source>
        <translation>SM</translation>
    </message>
    <message>
        <source>#DM</source>
        <translation>DM</translation>
    </message>
    <message>
        <source>#DMX</source>
        <translation>DMX</translation>
    </message>
    <message>
        <source>#IDM</source>
        <translation>IDM</translation>
    </message>
    <message>
        <source>#ACVM</source>
        <translation>ACVM</translation>
    </message>
    <message>
        <source>#WM</source>
        <translation>WM</translation>
    </message>
    <message>
        <source>#RM6</source>
        <translation>RM6</translation>
    </message>
    <message>
        <source>#IMK</source>
        <translation>IMK</translation>
    </message>
    <message>
        <source>#AddModule</source>
        <translation>Add module</translation>
    </message>
    <message>
        <source>#AddVirtualDeviceToComposite</source>
        <translation>Add a virtual control unit to the installation</translation>
    </message>
    <message>
        <source>#Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>#LoadWithDefaultConfiguration</source>
        <translation>Load with default configuration</translation>
    </message>
    <message>
        <source>#LoadWithoutDefaultConfiguration</source>
        <translation>Load without default configuration</translation>
    </message>
</context>
<context>
    <name>ConfiguratorViewBaseKLV5200Plus</name>
    <message>
        <source>#DeleteAllEventgroupsAndRestoreDefaultEventGroups</source>
        <translation>Delete all groups and restore the default groups?</translation>
    </message>
    <message>
        <source>#DeviceRemoved</source>
        <translation>The connection to the control unit was lost. The configuration was kept; do you want to save it to a file?</translation>
    </message>
    <message>
        <source>#SaveToFile</source>
        <translation>Save to file</translation>
    </message>
</context>
<context>
    <name>TvSidebar</name>
    <message>
        <source>#HINT_ADD_NEW_GROUP</source>
        <translation>Add a new group</translation>
    </message>
    <message>
        <source>#LoadConfigFromFile</source>
        <translation>Load configuration from file</translation>
    </message>
</context>
<context>
    <name>TvNavigation</name>
    <message>
        <source>#DeleteAllGroups</source>
        <translation>Delete all groups</translation>
    </message>
    <message>
        <source>#HINT_KNX_ICON</source>
        <translation>KNX groups</translation>
    </message>
    <message>
        <source>#HINT_MODULE_ICON</source>
        <translation>Control units and modules</translation>
    </message>
    <message>
        <source>#HINT_NOTIFICATION_ICON</source>
        <translation>Notification groups</translation>
    </message>
    <message>
        <source>#HINT_SHEV_ICON</source>
        <translation>SHEV groups</translation>
    </message>
    <message>
        <source>#HINT_VENT_ICON</source>
        <translation>Ventilation groups</translation>
    </message>
    <message>
        <source>#HINT_WEATHER_ICON</source>
        <translation>Weather groups</translation>
    </message>
    <message>
        <source>#LoadAllEventGroupDefaults</source>
        <translation>Load the default groups of every type</translation>
    </message>
    <message>
        <source>#LoadControlUnitDefaults</source>
        <translation>Load the control unit's defaults</translation>
    </message>
    <message>
        <source>#LoadKNXGroupDefaults</source>
        <translation>Load the default KNX groups</translation>
    </message>
    <message>
        <source>#LoadModulesDefaults</source>
        <translation>Load the modules' defaults</translation>
    </message>
    <message>
        <source>#LoadNOTIFICATIONGroupDefaults</source>
        <translation>Load the default notification groups</translation>
    </message>
    <message>
        <source>#LoadSHEVGroupDefaults</source>
        <translation>Load the default SHEV groups</translation>
    </message>
    <message>
        <source>#LoadVENTGroupDefaults</source>
        <translation>Load the default ventilation groups</translation>
    </message>
    <message>
        <source>#LoadWEATHERGroupDefaults</source>
        <translation>Load the default weather groups</translation>
    </message>
</context>
<context>
    <name>ConfigurationForm</name>
    <message>
        <source>#Wink</source>
        <translation>Flash module LEDs</translation>
    </message>
</context>
<context>
    <name>DriveBehaviour</name>
    <message>
        <source>#AllowedWindDirections</source>
        <translation>Allowed wind directions</translation>
    </message>
    <message>
        <source>#BuildingControlSystem</source>
        <translation>Building control system</translation>
    </message>
    <message>
        <source>#DriveLine</source>
        <translation>Drive line</translation>
    </message>
    <message>
        <source>#GasPressure</source>
        <translation>Gas pressure</translation>
    </message>
    <message>
        <source>#IgnoreBlockingContactAfter</source>
        <translation>Ignore blocking contact after</translation>
    </message>
    <message>
        <source>#KnxMode</source>
        <translation>KNX mode</translation>
    </message>
    <message>
        <source>#MagneticClamp</source>
        <translation>Magnetic clamp</translation>
    </message>
    <message>
        <source>#OperationMode</source>
        <translation>Operation mode</translation>
    </message>
    <message>
        <source>#RestoreLowerPriorities</source>
        <translation>Restore lower priorities</translation>
    </message>
    <message>
        <source>#Retriggering</source>
        <translation>Retriggering</translation>
    </message>
    <message>
        <source>#SmokeExhaust</source>
        <translation>Smoke exhaust</translation>
    </message>
    <message>
        <source>#Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>#VentSwitchClose</source>
        <translation>Vent switch close</translation>
    </message>
    <message>
        <source>#VentSwitchOpen</source>
        <translation>Vent switch open</translation>
    </message>
    <message>
        <source>#VentSwitches</source>
        <translation>Vent switches</translation>
    </message>
    <message>
        <source>#s</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>DriveModuleConfiguration</name>
    <message>
        <source>#BlockContact1</source>
        <translation>Blocking contact 1</translation>
    </message>
    <message>
        <source>#BlockContact2</source>
        <translation>Blocking contact 2</translation>
    </message>
    <message>
        <source>#ControlVoltage</source>
        <translation>Control voltage</translation>
    </message>
    <message>
        <source>#DriveLineMonitoring</source>
        <translation>Drive line monitoring</translation>
    </message>
    <message>
        <source>#GasPressurePulse</source>
        <translation>Gas pressure pulse</translation>
    </message>
    <message>
        <source>#NumberOfCycles</source>
        <translation>Number of cycles</translation>
    </message>
    <message>
        <source>#OffDelay</source>
        <translation>Switch-off time</translation>
    </message>
    <message>
        <source>#OnDelay</source>
        <translation>Start delay</translation>
    </message>
    <message>
        <source>#RunningTimes</source>
        <translation>Running times</translation>
    </message>
    <message>
        <source>#ShevRuntime</source>
        <translation>Running time on alarm</translation>
    </message>
    <message>
        <source>#StateDriveLine</source>
        <translation>Drive line state</translation>
    </message>
    <message>
        <source>#StateSwitch</source>
        <translation>Vent switch state</translation>
    </message>
    <message>
        <source>#TurnDelay</source>
        <translation>Reversing delay</translation>
    </message>
    <message>
        <source>#VentRuntime</source>
        <translation>Ventilation running time</translation>
    </message>
    <message>
        <source>#WiringState</source>
        <translation>Wiring state</translation>
    </message>
    <message>
        <source>#s</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>IntelligentDriveModuleConfiguration</name>
    <message>
        <source>#AnalogInput</source>
        <translation>Analog input</translation>
    </message>
    <message>
        <source>#AnalogInput1</source>
        <translation>Analog input 1</translation>
    </message>
    <message>
        <source>#AnalogInput2</source>
        <translation>Analog input 2</translation>
    </message>
    <message>
        <source>#ControlVoltage</source>
        <translation>Control voltage</translation>
    </message>
    <message>
        <source>#CurrentDriveLineState</source>
        <translation>Drive line state</translation>
    </message>
    <message>
        <source>#CurrentDriveLineVoltage</source>
        <translation>Drive line voltage</translation>
    </message>
    <message>
        <source>#Devices</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>#Hysteresis</source>
        <translation>Hysteresis</translation>
    </message>
    <message>
        <source>#LowerThreshold</source>
        <translation>Lower threshold</translation>
    </message>
    <message>
        <source>#Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>#SignalInput1</source>
        <translation>Signal input 1</translation>
    </message>
    <message>
        <source>#SignalInput2</source>
        <translation>Signal input 2</translation>
    </message>
    <message>
        <source>#State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>#Stroke %1</source>
        <translation>Stroke %1</translation>
    </message>
    <message>
        <source>#StrokeEvaluation</source>
        <translation>Stroke evaluation</translation>
    </message>
    <message>
        <source>#TeachDriveLine</source>
        <translation>Teach drive line</translation>
    </message>
    <message>
        <source>#UpperThreshold</source>
        <translation>Upper threshold</translation>
    </message>
    <message>
        <source>#UseAnalogInput</source>
        <translation>Use analog input</translation>
    </message>
    <message>
        <source>#UseStrokeEvaluation</source>
        <translation>Use stroke evaluation</translation>
    </message>
    <message>
        <source>#V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>#VentSwitch</source>
        <translation>Vent switch</translation>
    </message>
    <message>
        <source>#WiringsState</source>
        <translation>Wiring state</translation>
    </message>
</context>
<context>
    <name>ItemWindDirections</name>
    <message>
        <source>#East</source>
        <translation>East</translation>
    </message>
    <message>
        <source>#North</source>
        <translation>North</translation>
    </message>
    <message>
        <source>#NorthEast</source>
        <translation>North-east</translation>
    </message>
    <message>
        <source>#NorthWest</source>
        <translation>North-west</translation>
    </message>
    <message>
        <source>#South</source>
        <translation>South</translation>
    </message>
    <message>
        <source>#SouthEast</source>
        <translation>South-east</translation>
    </message>
    <message>
        <source>#SouthWest</source>
        <translation>South-west</translation>
    </message>
    <message>
        <source>#West</source>
        <translation>West</translation>
    </message>
</context>
<context>
    <name>KantrixModuleConfiguration</name>
    <message>
        <source>#Behaviour</source>
        <translation>Behaviour</translation>
    </message>
    <message>
        <source>#ClosingSelfSustains</source>
        <translation>Closing self-sustains</translation>
    </message>
    <message>
        <source>#Elements</source>
        <translation>Elements</translation>
    </message>
    <message>
        <source>#ExpectedWindowCount</source>
        <translation>Expected number of windows</translation>
    </message>
    <message>
        <source>#OpeningSelfSustains</source>
        <translation>Opening self-sustains</translation>
    </message>
    <message>
        <source>#PowerManagement</source>
        <translation>Power management</translation>
    </message>
    <message>
        <source>#VentSwitch %1</source>
        <translation>Vent switch %1</translation>
    </message>
</context>
<context>
    <name>KnxModuleConfiguration</name>
    <message>
        <source>#AnalogInput1</source>
        <translation>Analog input 1</translation>
    </message>
    <message>
        <source>#AnalogInputFive</source>
        <translation>Analog input 5</translation>
    </message>
    <message>
        <source>#AnalogInputFour</source>
        <translation>Analog input 4</translation>
    </message>
    <message>
        <source>#AnalogInputSix</source>
        <translation>Analog input 6</translation>
    </message>
    <message>
        <source>#AnalogInputThree</source>
        <translation>Analog input 3</translation>
    </message>
    <message>
        <source>#AnalogInputTwo</source>
        <translation>Analog input 2</translation>
    </message>
    <message>
        <source>#ControlVoltage</source>
        <translation>Control voltage</translation>
    </message>
    <message>
        <source>#CyclesRelay1</source>
        <translation>Cycles relay 1</translation>
    </message>
    <message>
        <source>#CyclesRelay2</source>
        <translation>Cycles relay 2</translation>
    </message>
    <message>
        <source>#CyclesRelay3</source>
        <translation>Cycles relay 3</translation>
    </message>
    <message>
        <source>#StateRelay1</source>
        <translation>State relay 1</translation>
    </message>
    <message>
        <source>#StateRelay2</source>
        <translation>State relay 2</translation>
    </message>
    <message>
        <source>#StateRelay3</source>
        <translation>State relay 3</translation>
    </message>
</context>
<context>
    <name>LiveValues</name>
    <message>
        <source>#LiveData</source>
        <translation>Live data</translation>
    </message>
</context>
<context>
    <name>NotificationContact</name>
    <message>
        <source>#Blocking</source>
        <translation>Blocks</translation>
    </message>
    <message>
        <source>#BlocksClosing</source>
        <translation>Blocks closing</translation>
    </message>
    <message>
        <source>#BlocksOpening</source>
        <translation>Blocks opening</translation>
    </message>
    <message>
        <source>#GroupBlocking</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>#Inverted</source>
        <translation>Inverted</translation>
    </message>
    <message>
        <source>#ModuleBlocking</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>#NotificationContact %1</source>
        <translation>Notification contact %1</translation>
    </message>
</context>
<context>
    <name>PowerModuleConfiguration</name>
    <message>
        <source>#AllowVentilation</source>
        <translation>Allow ventilation</translation>
    </message>
    <message>
        <source>#Battery</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>#BatteryFailureBehaviour</source>
        <translation>On battery failure</translation>
    </message>
    <message>
        <source>#BatteryMonitoring</source>
        <translation>Battery monitoring</translation>
    </message>
    <message>
        <source>#BatteryStatus</source>
        <translation>Battery state</translation>
    </message>
    <message>
        <source>#BatteryType</source>
        <translation>Battery type</translation>
    </message>
    <message>
        <source>#ChargePhaseDuration</source>
        <translation>Charge phase duration</translation>
    </message>
    <message>
        <source>#ChargingCurrentOne</source>
        <translation>Charging current 1</translation>
    </message>
    <message>
        <source>#ChargingCurrentTwo</source>
        <translation>Charging current 2</translation>
    </message>
    <message>
        <source>#CloseAllWindows</source>
        <translation>Close all windows</translation>
    </message>
    <message>
        <source>#CloseVentilation</source>
        <translation>Close ventilation</translation>
    </message>
    <message>
        <source>#CloseWindows</source>
        <translation>Close windows</translation>
    </message>
    <message>
        <source>#Fuses</source>
        <translation>Fuses</translation>
    </message>
    <message>
        <source>#Monitoring</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>#NoChanges</source>
        <translation>No change</translation>
    </message>
    <message>
        <source>#OpenAllWindows</source>
        <translation>Open all windows</translation>
    </message>
    <message>
        <source>#OpenVentilation</source>
        <translation>Open ventilation</translation>
    </message>
    <message>
        <source>#OpenWindows</source>
        <translation>Open windows</translation>
    </message>
    <message>
        <source>#PmeCount</source>
        <translation>Number of PME modules</translation>
    </message>
    <message>
        <source>#PowerBattery</source>
        <translation>Battery current</translation>
    </message>
    <message>
        <source>#PowerFailureBehaviour</source>
        <translation>On mains failure</translation>
    </message>
    <message>
        <source>#PowerFailureDelay</source>
        <translation>Mains failure delay</translation>
    </message>
    <message>
        <source>#PowerSavingMode</source>
        <translation>Power saving mode</translation>
    </message>
    <message>
        <source>#PowerSupplyMonitoring</source>
        <translation>Mains monitoring</translation>
    </message>
    <message>
        <source>#Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>#VoltageBattery</source>
        <translation>Battery voltage</translation>
    </message>
    <message>
        <source>#VoltagePowerSupply</source>
        <translation>Power supply voltage</translation>
    </message>
    <message>
        <source>#s</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>RelayModuleConfiguration</name>
    <message>
        <source>#ControlVoltage</source>
        <translation>Control voltage</translation>
    </message>
    <message>
        <source>#CyclesRelay1</source>
        <translation>Cycles relay 1</translation>
    </message>
    <message>
        <source>#CyclesRelay2</source>
        <translation>Cycles relay 2</translation>
    </message>
    <message>
        <source>#CyclesRelay3</source>
        <translation>Cycles relay 3</translation>
    </message>
    <message>
        <source>#CyclesRelay4</source>
        <translation>Cycles relay 4</translation>
    </message>
    <message>
        <source>#CyclesRelay5</source>
        <translation>Cycles relay 5</translation>
    </message>
    <message>
        <source>#CyclesRelay6</source>
        <translation>Cycles relay 6</translation>
    </message>
    <message>
        <source>#StateRelay1</source>
        <translation>State relay 1</translation>
    </message>
    <message>
        <source>#StateRelay2</source>
        <translation>State relay 2</translation>
    </message>
    <message>
        <source>#StateRelay3</source>
        <translation>State relay 3</translation>
    </message>
    <message>
        <source>#StateRelay4</source>
        <translation>State relay 4</translation>
    </message>
    <message>
        <source>#StateRelay5</source>
        <translation>State relay 5</translation>
    </message>
    <message>
        <source>#StateRelay6</source>
        <translation>State relay 6</translation>
    </message>
</context>
<context>
    <name>RelaySettings</name>
    <message>
        <source>#Collected</source>
        <translation>Collected</translation>
    </message>
    <message>
        <source>#LastWins</source>
        <translation>Last wins</translation>
    </message>
    <message>
        <source>#Permanent</source>
        <translation>Permanent</translation>
    </message>
    <message>
        <source>#Relay %1</source>
        <translation>Relay %1</translation>
    </message>
    <message>
        <source>#ResetRelays</source>
        <translation>Reset relays</translation>
    </message>
    <message>
        <source>#SignalBehaviour</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>#SignalDuration</source>
        <translation>Signal duration</translation>
    </message>
    <message>
        <source>#SwitchingBehaviour</source>
        <translation>Switching</translation>
    </message>
    <message>
        <source>#Timed</source>
        <translation>Timed</translation>
    </message>
    <message>
        <source>#s</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>SensorModuleConfiguration</name>
    <message>
        <source>#AfterTenSeconds</source>
        <translation>After 10 seconds</translation>
    </message>
    <message>
        <source>#AlarmReset</source>
        <translation>Alarm reset</translation>
    </message>
    <message>
        <source>#AlarmResetBy</source>
        <translation>Alarm reset by</translation>
    </message>
    <message>
        <source>#AlarmResetTakesEffect</source>
        <translation>Reset takes effect</translation>
    </message>
    <message>
        <source>#BreakGlassUnitClose</source>
        <translation>Break-glass unit CLOSE</translation>
    </message>
    <message>
        <source>#BreakGlassUnitCloseAndFrontButton</source>
        <translation>Break-glass unit CLOSE and front button</translation>
    </message>
    <message>
        <source>#BreakGlassUnitOpen</source>
        <translation>Break-glass unit OPEN</translation>
    </message>
    <message>
        <source>#BreakGlassUnits</source>
        <translation>Break-glass units</translation>
    </message>
    <message>
        <source>#ControlVoltage</source>
        <translation>Control voltage</translation>
    </message>
    <message>
        <source>#EmergencyCloseDeadman</source>
        <translation>Emergency close as dead-man</translation>
    </message>
    <message>
        <source>#FailureLed</source>
        <translation>Failure LED</translation>
    </message>
    <message>
        <source>#FireAlarmPanelLineOne</source>
        <translation>Line 1 as fire alarm panel input</translation>
    </message>
    <message>
        <source>#FireAlarmPanelLineTwo</source>
        <translation>Line 2 as fire alarm panel input</translation>
    </message>
    <message>
        <source>#FrontButton</source>
        <translation>Front button</translation>
    </message>
    <message>
        <source>#Immediately</source>
        <translation>Immediately</translation>
    </message>
    <message>
        <source>#Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>#MaintenanceBlocksVentilation</source>
        <translation>Maintenance blocks ventilation</translation>
    </message>
    <message>
        <source>#MaintenanceDue</source>
        <translation>Maintenance due</translation>
    </message>
    <message>
        <source>#MaintenanceEnabled</source>
        <translation>Maintenance date active</translation>
    </message>
    <message>
        <source>#MaintenanceLed</source>
        <translation>Maintenance LED</translation>
    </message>
    <message>
        <source>#MaintenanceLedFlashes</source>
        <translation>Maintenance flashes an LED</translation>
    </message>
    <message>
        <source>#MaintenanceSwitchesContact</source>
        <translation>Maintenance switches the notification contact</translation>
    </message>
    <message>
        <source>#Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>#OperationLed</source>
        <translation>Operation LED</translation>
    </message>
    <message>
        <source>#ShowFailure</source>
        <translation>Show failure</translation>
    </message>
    <message>
        <source>#ShowFailureAndEvaluateSmokeDetectors</source>
        <translation>Show failure and evaluate smoke detectors</translation>
    </message>
    <message>
        <source>#ShowFailureAndTriggerShev</source>
        <translation>Show failure and trigger smoke exhaust</translation>
    </message>
    <message>
        <source>#SmokeDetectorLine1</source>
        <translation>Smoke detector line 1</translation>
    </message>
    <message>
        <source>#SmokeDetectorLine2</source>
        <translation>Smoke detector line 2</translation>
    </message>
    <message>
        <source>#SmokeDetectorResetBy</source>
        <translation>Smoke detectors reset by</translation>
    </message>
    <message>
        <source>#SmokeDetectors</source>
        <translation>Smoke detectors</translation>
    </message>
    <message>
        <source>#StateSwitches</source>
        <translation>Vent switch state</translation>
    </message>
    <message>
        <source>#SurveillanceEmergencyClose</source>
        <translation>Emergency close monitoring</translation>
    </message>
    <message>
        <source>#SurveillanceEmergencyOpen</source>
        <translation>Emergency open monitoring</translation>
    </message>
    <message>
        <source>#SurveillanceLineOne</source>
        <translation>Line 1 monitoring</translation>
    </message>
    <message>
        <source>#SurveillanceLineTwo</source>
        <translation>Line 2 monitoring</translation>
    </message>
    <message>
        <source>#UnitLog</source>
        <translation>Control unit event log</translation>
    </message>
    <message>
        <source>#VentSwitchClose</source>
        <translation>Vent switch close</translation>
    </message>
    <message>
        <source>#VentSwitchOpen</source>
        <translation>Vent switch open</translation>
    </message>
    <message>
        <source>#VentSwitches</source>
        <translation>Vent switches</translation>
    </message>
    <message>
        <source>#VoltageEmergencyClose</source>
        <translation>Emergency close voltage</translation>
    </message>
    <message>
        <source>#VoltageEmergencyOpen</source>
        <translation>Emergency open voltage</translation>
    </message>
    <message>
        <source>#VoltageSmokeDetectorOne</source>
        <translation>Smoke detector 1 voltage</translation>
    </message>
    <message>
        <source>#VoltageSmokeDetectorTwo</source>
        <translation>Smoke detector 2 voltage</translation>
    </message>
</context>
<context>
    <name>WeatherModuleConfiguration</name>
    <message>
        <source>#ClosingContact</source>
        <translation>Closing contact</translation>
    </message>
    <message>
        <source>#CurrentWindDirection</source>
        <translation>Current wind direction</translation>
    </message>
    <message>
        <source>#Deactivated</source>
        <translation>Deactivated</translation>
    </message>
    <message>
        <source>#HighThreshold</source>
        <translation>High threshold</translation>
    </message>
    <message>
        <source>#LowerThreshold</source>
        <translation>Lower threshold</translation>
    </message>
    <message>
        <source>#MainWindDirection</source>
        <translation>Main wind direction</translation>
    </message>
    <message>
        <source>#MiddleThreshold</source>
        <translation>Middle threshold</translation>
    </message>
    <message>
        <source>#Rain</source>
        <translation>Rain</translation>
    </message>
    <message>
        <source>#RainDetector</source>
        <translation>Rain detector</translation>
    </message>
    <message>
        <source>#RainSensor</source>
        <translation>Rain input</translation>
    </message>
    <message>
        <source>#Sensors</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>#SwitchOffDelay</source>
        <translation>Switch-off delay</translation>
    </message>
    <message>
        <source>#SwitchOnDelay</source>
        <translation>Switch-on delay</translation>
    </message>
    <message>
        <source>#WindDirectionSensor</source>
        <translation>Wind direction sensor fitted</translation>
    </message>
    <message>
        <source>#WindSensor</source>
        <translation>Wind input</translation>
    </message>
    <message>
        <source>#WindSpeed</source>
        <translation>Wind speed</translation>
    </message>
    <message>
        <source>#WindSpeedSensor</source>
        <translation>Wind speed sensor</translation>
    </message>
    <message>
        <source>#WindThresholds</source>
        <translation>Wind thresholds</translation>
    </message>
    <message>
        <source>#m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>#s</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>ActionRow</name>
    <message>
        <source>#Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>#Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>#Block</source>
        <translation>Block</translation>
    </message>
</context>
<context>
    <name>AddressList</name>
    <message>
        <source>#Add</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>Automation</name>
    <message>
        <source>#Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>#Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>#Mar</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>#Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>#May</source>
        <translation>May</translation>
    </message>
    <message>
        <source>#Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>#Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>#Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>#Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>#Oct</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>#Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>#Dec</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>#Mo</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>#Di</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>#Mi</source>
        <translation>We</translation>
    </message>
    <message>
        <source>#Do</source>
        <translation>Th</translation>
    </message>
    <message>
        <source>#Fr</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>#Sa</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>#So</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>#oclock</source>
        <translation>o'clock</translation>
    </message>
    <message>
        <source>#Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>#TimeToOpen</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>#Month</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>#WeekDay</source>
        <translation>Weekday</translation>
    </message>
</context>
<context>
    <name>BusBGUBus</name>
    <message>
        <source>#Usage</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>#BusBgu</source>
        <translation>Bus break-glass unit</translation>
    </message>
    <message>
        <source>#SmokeDetector</source>
        <translation>Smoke detector</translation>
    </message>
    <message>
        <source>#Vent</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>#Addresses</source>
        <translation>Addresses</translation>
    </message>
</context>
<context>
    <name>DataPointBox</name>
    <message>
        <source>#description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>#If you delete this data point, some groups may not work.</source>
        <translation>If you delete this data point, some groups may not work.</translation>
    </message>
</context>
<context>
    <name>DataPointView</name>
    <message>
        <source>#KNXAssemblyInstructions</source>
        <translation>KNX assembly instructions</translation>
    </message>
    <message>
        <source>#AddDataPoint</source>
        <translation>Add data point</translation>
    </message>
</context>
<context>
    <name>DelaySpinBox</name>
    <message>
        <source>#s</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>DescriptionBox</name>
    <message>
        <source>#description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>EventGroup</name>
    <message>
        <source>#ControlUnit</source>
        <translation>Control unit</translation>
    </message>
    <message>
        <source>#DeleteEventGroup</source>
        <translation>Delete group</translation>
    </message>
    <message>
        <source>#Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>#Automation</source>
        <translation>Automation</translation>
    </message>
    <message>
        <source>#ConfigureSensorsAndActuators</source>
        <translation>Assign sensors and actuators</translation>
    </message>
    <message>
        <source>#Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>EventGroupTutorial</name>
    <message>
        <source>Priorisierung</source>
        <translation>Priorities</translation>
    </message>
    <message>
        <source>Verschieben Sie die Gruppen, um ihre Priorität festzulegen: Je höher eine Gruppe in der Liste steht, desto höher ist ihre Priorität.</source>
        <translation>Move the groups to set their priority: the higher a group stands in the list, the higher its priority.</translation>
    </message>
    <message>
        <source>Zwischen den Gruppenarten gelten feste Prioritätsstufen: Brandgruppen stehen immer an erster Stelle, Lüftungsgruppen haben immer die niedrigste Priorität.</source>
        <translation>Fixed priority levels hold between the kinds of groups: fire groups always come first, ventilation groups always have the lowest priority.</translation>
    </message>
    <message>
        <source>Nutzungsindikatoren</source>
        <translation>Usage indicators</translation>
    </message>
    <message>
        <source>Die Nutzungsindikatoren zeigen, wie oft ein Sensor oder Aktor innerhalb einer Gruppenart verwendet wird. Verwendungen über Gruppenarten hinweg werden nicht angezeigt, außer bei KNX-Datenpunkten, deren Verwendung gruppenübergreifend angezeigt wird. Für Relaiskontakte steht diese Information im Meldungsfenster.</source>
        <translation>The usage indicators show how often a sensor or actuator is used within one kind of group. Uses across kinds of groups are not shown, except for KNX data points, whose use is shown across groups. For relay contacts this information is in the messages box.</translation>
    </message>
</context>
<context>
    <name>KNXDataPoint</name>
    <message>
        <source>#I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>#O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>#Usage</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>#Shev</source>
        <translation>SHEV</translation>
    </message>
    <message>
        <source>#Weather</source>
        <translation>Weather</translation>
    </message>
    <message>
        <source>#Vent</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>#Notify</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>#VentSwitchBehavior</source>
        <translation>Vent switch behaviour</translation>
    </message>
    <message>
        <source>#ImpulseGenerator</source>
        <translation>Impulse generator</translation>
    </message>
    <message>
        <source>#ContiniousSignal</source>
        <translation>Continuous signal</translation>
    </message>
    <message>
        <source>HINT_IMPULSE_GENERATOR</source>
        <translation>One impulse starts the movement, the next one stops it.</translation>
    </message>
    <message>
        <source>HINT_CONTINIOUS_SIGNAL</source>
        <translation>The movement lasts as long as the signal is present.</translation>
    </message>
    <message>
        <source>#InputAddresses</source>
        <translation>Input addresses</translation>
    </message>
    <message>
        <source>#OutputAddresses</source>
        <translation>Output addresses</translation>
    </message>
</context>
<context>
    <name>KnxGroup</name>
    <message>
        <source>#Knxgroup</source>
        <translation>Knxgroup</translation>
    </message>
</context>
<context>
    <name>MatrixView</name>
    <message>
        <source>#Sensors</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>#Actuators</source>
        <translation>Actuators</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>#Notificationgroup</source>
        <translation>Notificationgroup</translation>
    </message>
    <message>
        <source>#s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>#Delay</source>
        <translation>Delay</translation>
    </message>
</context>
<context>
    <name>SHEV</name>
    <message>
        <source>#Shevgroup</source>
        <translation>Shevgroup</translation>
    </message>
    <message>
        <source>#s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>#InvertDirection?</source>
        <translation>Invert direction?</translation>
    </message>
    <message>
        <source>#shevActivateOptions</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>#canActivateShev?</source>
        <translation>May trigger the alarm?</translation>
    </message>
    <message>
        <source>#openDelay</source>
        <translation>Opening delay</translation>
    </message>
    <message>
        <source>#Note: With certain cross-group sensor-actuator constellations in connection with an emergency open delay, it can happen that if emergency close was pressed before the emergency open command was executed, i.e. before the emergency open delay has expired, the original command is triggered, when its delay has expired.</source>
        <translation>Note: With certain cross-group sensor-actuator constellations in connection with an emergency open delay, it can happen that if emergency close was pressed before the emergency open command was executed, i.e. before the emergency open delay has expired, the original command is triggered, when its delay has expired.</translation>
    </message>
    <message>
        <source>#shevOptions</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>#resetShev?</source>
        <translation>May reset the alarm?</translation>
    </message>
    <message>
        <source>#closeWindows?</source>
        <translation>Close when reset?</translation>
    </message>
    <message>
        <source>#closeDelay</source>
        <translation>Closing delay</translation>
    </message>
    <message>
        <source>#Note: With certain cross-group sensor-actuator constellations in connection with an emergency close delay, it can happen that if emergency open was pressed before the emergency close command was executed, i.e. before the emergency close delay has expired, the original command is triggered, when its delay has expired.</source>
        <translation>Note: With certain cross-group sensor-actuator constellations in connection with an emergency close delay, it can happen that if emergency open was pressed before the emergency close command was executed, i.e. before the emergency close delay has expired, the original command is triggered, when its delay has expired.</translation>
    </message>
</context>
<context>
    <name>SpeedStrokeOptions</name>
    <message>
        <source>#stroke</source>
        <translation>Stroke</translation>
    </message>
    <message>
        <source>#speed</source>
        <translation>Speed</translation>
    </message>
</context>
<context>
    <name>TabulatedModuleConfigurationView</name>
    <message>
        <source>#Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>#Datapoints</source>
        <translation>Data points</translation>
    </message>
</context>
<context>
    <name>ValueRangeMonths</name>
    <message>
        <source>#Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>#Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>#Mar</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>#Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>#May</source>
        <translation>May</translation>
    </message>
    <message>
        <source>#Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>#Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>#Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>#Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>#Okt</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>#Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>#Dec</source>
        <translation>Dec</translation>
    </message>
</context>
<context>
    <name>Vent</name>
    <message>
        <source>#Ventgroup</source>
        <translation>Ventgroup</translation>
    </message>
    <message>
        <source>#s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>#InvertDirection?</source>
        <translation>Invert direction?</translation>
    </message>
    <message>
        <source>#OpeningOptions</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>#openWindow?</source>
        <translation>May open?</translation>
    </message>
    <message>
        <source>#openDelay</source>
        <translation>Opening delay</translation>
    </message>
    <message>
        <source>#Note: With certain cross-group sensor-actuator constellations in connection with an open delay, it can happen that if close was pressed before the open command was executed, i.e. before the open delay has expired, the original command is triggered, when its delay has expired.</source>
        <translation>Note: With certain cross-group sensor-actuator constellations in connection with an open delay, it can happen that if close was pressed before the open command was executed, i.e. before the open delay has expired, the original command is triggered, when its delay has expired.</translation>
    </message>
    <message>
        <source>#HINT_OPEN_SPEED</source>
        <translation>Opening speed in percent</translation>
    </message>
    <message>
        <source>#ClosingOptions</source>
        <translation>Closing</translation>
    </message>
    <message>
        <source>#closeWindow?</source>
        <translation>May close?</translation>
    </message>
    <message>
        <source>#closeDelay</source>
        <translation>Closing delay</translation>
    </message>
    <message>
        <source>#Note: With certain cross-group sensor-actuator constellations in connection with an close delay, it can happen that if open was pressed before the close command was executed, i.e. before the close delay has expired, the original command is triggered, when its delay has expired.</source>
        <translation>Note: With certain cross-group sensor-actuator constellations in connection with a close delay, it can happen that if open was pressed before the close command was executed, i.e. before the close delay has expired, the original command is triggered, when its delay has expired.</translation>
    </message>
    <message>
        <source>#HINT_CLOSE_SPEED</source>
        <translation>Closing speed in percent</translation>
    </message>
    <message>
        <source>#Automation</source>
        <translation>Automation</translation>
    </message>
    <message>
        <source>#AddAutomation</source>
        <translation>Add automation</translation>
    </message>
    <message>
        <source>#Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Weather</name>
    <message>
        <source>#Weathergroup</source>
        <translation>Weathergroup</translation>
    </message>
    <message>
        <source>#InvertDirection?</source>
        <translation>Invert direction?</translation>
    </message>
    <message>
        <source>#ClosingOptions</source>
        <translation>Closing</translation>
    </message>
</context>
<context>
    <name>WeekDays</name>
    <message>
        <source>#Mo</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>#Tu</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>#We</source>
        <translation>We</translation>
    </message>
    <message>
        <source>#Th</source>
        <translation>Th</translation>
    </message>
    <message>
        <source>#Fr</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>#Sa</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>#Su</source>
        <translation>Su</translation>
    </message>
</context>
<context>
    <name>CentralView</name>
    <message>
        <source>#Saving</source>
        <translation>Saving</translation>
    </message>
    <message>
        <source>#Loading</source>
        <translation>Loading</translation>
    </message>
</context>
<context>
    <name>ConfigurationPage</name>
    <message>
        <source>#Only control units with CAN-ID 0 of 0 can be found.</source>
        <translation>Only control units with CAN ID 0 of 0 can be found.</translation>
    </message>
    <message>
        <source>#Control unit %1 of %2</source>
        <translation>Control unit %1 of %2</translation>
    </message>
    <message>
        <source>#Connecting control unit %1 of %2</source>
        <translation>Connecting control unit %1 of %2</translation>
    </message>
    <message>
        <source>#Restoring factory settings</source>
        <translation>Restoring factory settings</translation>
    </message>
    <message>
        <source>#Connected to control unit %1 of %2</source>
        <translation>Connected to control unit %1 of %2</translation>
    </message>
    <message>
        <source>#Load File</source>
        <translation>Loading file</translation>
    </message>
    <message>
        <source>#Load configuration</source>
        <translation>Loading configuration</translation>
    </message>
    <message>
        <source>#Import configuration from file</source>
        <translation>Importing configuration from file</translation>
    </message>
    <message>
        <source>#The password is too short. It must be at least 8 characters long.</source>
        <translation>The password is too short. It must be at least 8 characters long.</translation>
    </message>
    <message>
        <source>#The password is too long. It must be at most 20 characters long.</source>
        <translation>The password is too long. It must be at most 20 characters long.</translation>
    </message>
    <message>
        <source>#The passwords do not match.</source>
        <translation>The passwords do not match.</translation>
    </message>
    <message>
        <source>#The loaded file has more control units than you selected. Please check the input.</source>
        <translation>The loaded file has more control units than you selected. Please check your input.</translation>
    </message>
    <message>
        <source>#The loaded file has less control units than you selected. If you continue you must select the right CAN-ID.</source>
        <translation>The loaded file has fewer control units than you selected. If you continue, you must select the right CAN ID.</translation>
    </message>
    <message>
        <source>#Updating Firmware</source>
        <translation>Updating firmware</translation>
    </message>
    <message>
        <source>#Updated Firmware</source>
        <translation>Firmware updated</translation>
    </message>
    <message>
        <source>#Restored factory settings</source>
        <translation>Factory settings restored</translation>
    </message>
    <message>
        <source>#Synchronizing system time</source>
        <translation>Synchronising system time</translation>
    </message>
    <message>
        <source>#Synchronized system time</source>
        <translation>System time synchronised</translation>
    </message>
    <message>
        <source>#This step did not finish. Please check the control unit and its connection, then go back and try again.</source>
        <translation>This step did not finish. Please check the control unit and its connection, then go back and try again.</translation>
    </message>
    <message>
        <source>#Please configure the control unit</source>
        <translation>Please configure the control unit</translation>
    </message>
    <message>
        <source>#CanId</source>
        <translation>CAN ID</translation>
    </message>
    <message>
        <source>#of</source>
        <translation>of</translation>
    </message>
    <message>
        <source>#PMECount</source>
        <translation>Power module extensions</translation>
    </message>
    <message>
        <source>#HINT_PM_PME_COUNT</source>
        <translation>The number of power module extensions connected to the power module.</translation>
    </message>
    <message>
        <source>#BatteryChargeInAh</source>
        <translation>Battery capacity in Ah</translation>
    </message>
    <message>
        <source>#HINT_PM_BATTERY_TYPE</source>
        <translation>The capacity of the batteries connected to the power module.</translation>
    </message>
    <message>
        <source>#WiFiPassword:</source>
        <translation>Wi-Fi password:</translation>
    </message>
    <message>
        <source>#Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>#Next</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>DocumentationPage</name>
    <message>
        <source>#Creating report failed</source>
        <translation>Creating the report failed</translation>
    </message>
    <message>
        <source>#Created PDF report</source>
        <translation>PDF report created</translation>
    </message>
    <message>
        <source>#Saving to file failed</source>
        <translation>Saving to file failed</translation>
    </message>
    <message>
        <source>#Control unit %1 of %2</source>
        <translation>Control unit %1 of %2</translation>
    </message>
    <message>
        <source>#Creating PDF report</source>
        <translation>Creating PDF report</translation>
    </message>
    <message>
        <source>#Creating Q7 file</source>
        <translation>Creating Q7 file</translation>
    </message>
    <message>
        <source>#Created Q7 file</source>
        <translation>Q7 file created</translation>
    </message>
    <message>
        <source>#Take results</source>
        <translation>Take results</translation>
    </message>
    <message>
        <source>#Go to Overview</source>
        <translation>Go to overview</translation>
    </message>
</context>
<context>
    <name>GeneralInfoPage</name>
    <message>
        <source>#What is the FA number? (optional)</source>
        <translation>What is the FA number? (optional)</translation>
    </message>
    <message>
        <source>#FaNumber</source>
        <translation>FA number</translation>
    </message>
    <message>
        <source>#How many control units should be configured?</source>
        <translation>How many control units should be configured?</translation>
    </message>
    <message>
        <source>#Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>#Next</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>LandingPage</name>
    <message>
        <source>#What do you want to do?</source>
        <translation>What do you want to do?</translation>
    </message>
    <message>
        <source>#ConfigureStandardControlUnit</source>
        <translation>Configure standard control unit</translation>
    </message>
    <message>
        <source>#ConfigureControlUnitWithFile</source>
        <translation>Configure control unit with a file</translation>
    </message>
    <message>
        <source>#DocumentControlUnit</source>
        <translation>Document control unit</translation>
    </message>
</context>
<context>
    <name>ModulePage</name>
    <message>
        <source>#Control unit %1 of %2</source>
        <translation>Control unit %1 of %2</translation>
    </message>
    <message>
        <source>#Construction of control unit %1 does not correspond to the construction from the loaded file.
 Expected construction of the modules:</source>
        <translation>The modules of control unit %1 do not match the modules of the loaded file.
 Modules the file expects:</translation>
    </message>
    <message>
        <source>#Search again</source>
        <translation>Search again</translation>
    </message>
</context>
<context>
    <name>SavingPage</name>
    <message>
        <source>#Saving control unit %1 of %2</source>
        <translation>Saving control unit %1 of %2</translation>
    </message>
    <message>
        <source>#Saved control unit %1 of %2</source>
        <translation>Control unit %1 of %2 saved</translation>
    </message>
    <message>
        <source>#Please plug in the next control unit and then press &apos;next&apos;</source>
        <translation>Please plug in the next control unit and then press &apos;Next&apos;</translation>
    </message>
    <message>
        <source>#Only control units with CAN-ID 0 of 0 can be found.</source>
        <translation>Only control units with CAN ID 0 of 0 can be found.</translation>
    </message>
    <message>
        <source>#Go to Overview</source>
        <translation>Go to overview</translation>
    </message>
    <message>
        <source>#Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>#Document configuration</source>
        <translation>Document configuration</translation>
    </message>
    <message>
        <source>#Back</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>ControlUnitOverview</name>
    <message>
        <source>#ControlUnit</source>
        <translation>Control unit</translation>
    </message>
</context>
<context>
    <name>DriveModuleGeneralInfo</name>
    <message>
        <source>#ControlVoltage</source>
        <translation>Control voltage</translation>
    </message>
    <message>
        <source>#WiringState</source>
        <translation>Wiring state</translation>
    </message>
    <message>
        <source>#BlockContact1</source>
        <translation>Blocking contact 1</translation>
    </message>
    <message>
        <source>#BlockContact2</source>
        <translation>Blocking contact 2</translation>
    </message>
    <message>
        <source>#DriveLineMonitoring</source>
        <translation>Drive line monitoring</translation>
    </message>
    <message>
        <source>#StateSwitch</source>
        <translation>Switch state</translation>
    </message>
    <message>
        <source>#StateDriveLine</source>
        <translation>Drive line state</translation>
    </message>
    <message>
        <source>#NumberOfCycles</source>
        <translation>Number of cycles</translation>
    </message>
</context>
<context>
    <name>GeneralInfo</name>
    <message>
        <source>#Inputs</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>#VentSwitches</source>
        <translation>Ventilation switches</translation>
    </message>
    <message>
        <source>#VentSwitchOpen</source>
        <translation>Ventilation switch open</translation>
    </message>
    <message>
        <source>#VentSwitchClose</source>
        <translation>Ventilation switch close</translation>
    </message>
    <message>
        <source>#F/W-Update</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>#installedFwVersion:</source>
        <translation>Installed firmware version</translation>
    </message>
    <message>
        <source>#installedFwDate:</source>
        <translation>Installed firmware date</translation>
    </message>
    <message>
        <source>#availableFwVersion:</source>
        <translation>Available firmware version</translation>
    </message>
    <message>
        <source>#availableFwDate:</source>
        <translation>Available firmware date</translation>
    </message>
    <message>
        <source>#The firmware update did not finish. Please check the connection and try again.</source>
        <translation>The firmware update did not finish. Please check the connection and try again.</translation>
    </message>
    <message>
        <source>#FirmwareUpdate</source>
        <translation>Firmware update</translation>
    </message>
</context>
<context>
    <name>IntelligentDriveModuleGeneralInfo</name>
    <message>
        <source>#ControlVoltage</source>
        <translation>Control voltage</translation>
    </message>
    <message>
        <source>#WiringsState</source>
        <translation>Wiring state</translation>
    </message>
    <message>
        <source>#VentSwitch</source>
        <translation>Ventilation switch</translation>
    </message>
    <message>
        <source>#SignalInput1</source>
        <translation>Signal input 1</translation>
    </message>
    <message>
        <source>#SignalInput2</source>
        <translation>Signal input 2</translation>
    </message>
    <message>
        <source>#AnalogInput1</source>
        <translation>Analog input 1</translation>
    </message>
    <message>
        <source>#AnalogInput2</source>
        <translation>Analog input 2</translation>
    </message>
    <message>
        <source>#DriveLine</source>
        <translation>Drive line</translation>
    </message>
    <message>
        <source>#CurrentDriveLineState</source>
        <translation>Current drive line state</translation>
    </message>
    <message>
        <source>#CurrentDriveLineVoltage</source>
        <translation>Current drive line voltage</translation>
    </message>
    <message>
        <source>#S12Status</source>
        <translation>S12 status</translation>
    </message>
    <message>
        <source>#State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>#Devices</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>#Position</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>KnxModuleGeneralInfo</name>
    <message>
        <source>#ControlVoltage</source>
        <translation>Control voltage</translation>
    </message>
    <message>
        <source>#AnalogInput1</source>
        <translation>Analog input 1</translation>
    </message>
    <message>
        <source>#AnalogInputTwo</source>
        <translation>Analog input 2</translation>
    </message>
    <message>
        <source>#AnalogInputThree</source>
        <translation>Analog input 3</translation>
    </message>
    <message>
        <source>#AnalogInputFour</source>
        <translation>Analog input 4</translation>
    </message>
    <message>
        <source>#AnalogInputFive</source>
        <translation>Analog input 5</translation>
    </message>
    <message>
        <source>#AnalogInputSix</source>
        <translation>Analog input 6</translation>
    </message>
    <message>
        <source>#StateRelay1</source>
        <translation>State relay 1</translation>
    </message>
    <message>
        <source>#StateRelay2</source>
        <translation>State relay 2</translation>
    </message>
    <message>
        <source>#StateRelay3</source>
        <translation>State relay 3</translation>
    </message>
    <message>
        <source>#CyclesRelay1</source>
        <translation>Cycles relay 1</translation>
    </message>
    <message>
        <source>#CyclesRelay2</source>
        <translation>Cycles relay 2</translation>
    </message>
    <message>
        <source>#CyclesRelay3</source>
        <translation>Cycles relay 3</translation>
    </message>
</context>
<context>
    <name>PowerModuleGeneralInfo</name>
    <message>
        <source>#BatteryPM</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>#PowerSupplyPM</source>
        <translation>Power supply</translation>
    </message>
    <message>
        <source>#VoltageBattery</source>
        <translation>Battery voltage</translation>
    </message>
    <message>
        <source>#VoltagePowerSupply</source>
        <translation>Supply voltage</translation>
    </message>
    <message>
        <source>#PowerBattery</source>
        <translation>Battery current</translation>
    </message>
    <message>
        <source>#BatteryCharge</source>
        <translation>Battery charge</translation>
    </message>
    <message>
        <source>#BatteryShortCircuit</source>
        <translation>Battery short circuit</translation>
    </message>
    <message>
        <source>#Fuses</source>
        <translation>Fuses</translation>
    </message>
    <message>
        <source>#Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>#Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>#No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>#ShortCircuit</source>
        <translation>Short circuit</translation>
    </message>
    <message>
        <source>#Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>#DeepDisc</source>
        <translation>Deep discharge</translation>
    </message>
    <message>
        <source>#Missing</source>
        <translation>Missing</translation>
    </message>
    <message>
        <source>#LoadManDefect</source>
        <translation>Charge controller defective</translation>
    </message>
    <message>
        <source>#Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>#MissingOrDefect</source>
        <translation>Missing or defective</translation>
    </message>
    <message>
        <source>#F1 missing</source>
        <translation>F1 missing</translation>
    </message>
    <message>
        <source>#F2 missing</source>
        <translation>F2 missing</translation>
    </message>
    <message>
        <source>#F1+F2 missing</source>
        <translation>F1 and F2 missing</translation>
    </message>
</context>
<context>
    <name>RelayModuleGeneralInfo</name>
    <message>
        <source>#ControlVoltage</source>
        <translation>Control voltage</translation>
    </message>
    <message>
        <source>#StateRelay1</source>
        <translation>State relay 1</translation>
    </message>
    <message>
        <source>#StateRelay2</source>
        <translation>State relay 2</translation>
    </message>
    <message>
        <source>#StateRelay3</source>
        <translation>State relay 3</translation>
    </message>
    <message>
        <source>#StateRelay4</source>
        <translation>State relay 4</translation>
    </message>
    <message>
        <source>#StateRelay5</source>
        <translation>State relay 5</translation>
    </message>
    <message>
        <source>#StateRelay6</source>
        <translation>State relay 6</translation>
    </message>
    <message>
        <source>#CyclesRelay1</source>
        <translation>Cycles relay 1</translation>
    </message>
    <message>
        <source>#CyclesRelay2</source>
        <translation>Cycles relay 2</translation>
    </message>
    <message>
        <source>#CyclesRelay3</source>
        <translation>Cycles relay 3</translation>
    </message>
    <message>
        <source>#CyclesRelay4</source>
        <translation>Cycles relay 4</translation>
    </message>
    <message>
        <source>#CyclesRelay5</source>
        <translation>Cycles relay 5</translation>
    </message>
    <message>
        <source>#CyclesRelay6</source>
        <translation>Cycles relay 6</translation>
    </message>
</context>
<context>
    <name>SensorModuleGeneralInfo</name>
    <message>
        <source>#ControlVoltage</source>
        <translation>Control voltage</translation>
    </message>
    <message>
        <source>#VoltageEmergencyOpen</source>
        <translation>Voltage emergency open</translation>
    </message>
    <message>
        <source>#VoltageSmokeDetectorOne</source>
        <translation>Voltage smoke detector line 1</translation>
    </message>
    <message>
        <source>#VoltageSmokeDetectorTwo</source>
        <translation>Voltage smoke detector line 2</translation>
    </message>
    <message>
        <source>#VoltageEmergencyClose</source>
        <translation>Voltage emergency close</translation>
    </message>
    <message>
        <source>#StateSwitches</source>
        <translation>Switch states</translation>
    </message>
</context>
<context>
    <name>VentSwitchRow</name>
    <message>
        <source>#SelfSustain</source>
        <translation>Self-holding</translation>
    </message>
    <message>
        <source>#Deadman</source>
        <translation>Dead man</translation>
    </message>
    <message>
        <source>#ImpulseGenerator</source>
        <translation>Pulse</translation>
    </message>
    <message>
        <source>#StopWithSecondPress</source>
        <translation>Stop with a second press</translation>
    </message>
</context>
<context>
    <name>WeatherModuleGeneralInfo</name>
    <message>
        <source>#Rain</source>
        <translation>Rain</translation>
    </message>
    <message>
        <source>#WindSpeed</source>
        <translation>Wind speed</translation>
    </message>
    <message>
        <source>#CurrentWindDirection</source>
        <translation>Current wind direction</translation>
    </message>
    <message>
        <source>#MainWindDirection</source>
        <translation>Main wind direction</translation>
    </message>
</context>
<context>
    <name>LiveModuleView</name>
    <message>
        <source>#Synchronize</source>
        <translation>Synchronise</translation>
    </message>
</context>
<context>
    <name>SuperModule</name>
    <message>
        <source>#BatteryOffDescription</source>
        <translation>Battery LED off: no battery is connected or the battery is empty.</translation>
    </message>
    <message>
        <source>#HINT_BATTERY_OFF</source>
        <translation>Check the battery connection and replace the battery if necessary.</translation>
    </message>
    <message>
        <source>#bslowBatteryDescription</source>
        <translation>Battery LED flashes slowly: the battery is weak.</translation>
    </message>
    <message>
        <source>#bfastBatteryDescription</source>
        <translation>Battery LED flashes fast: the battery is being charged.</translation>
    </message>
    <message>
        <source>#FailureOnDescription</source>
        <translation>Failure LED on: the module reports a fault.</translation>
    </message>
    <message>
        <source>#HINT_PM_FAILURE_ON</source>
        <translation>Check the mains supply, the battery and the fuses.</translation>
    </message>
    <message>
        <source>#HINT_CMSM_FAILURE_ON</source>
        <translation>Check the inputs, the smoke detectors and the manual call points.</translation>
    </message>
    <message>
        <source>#HINT_IACDMX_FAILURE_ON</source>
        <translation>Check the drive line, the drives and the line monitoring.</translation>
    </message>
    <message>
        <source>#HINT_RM6_FAILURE_ON</source>
        <translation>Check the relay outputs and their wiring.</translation>
    </message>
    <message>
        <source>#HINT_WM_FAILURE_ON</source>
        <translation>Check the weather sensors and their wiring.</translation>
    </message>
    <message>
        <source>#HINT_IMK_FAILURE_ON</source>
        <translation>Check the KNX bus connection of the module.</translation>
    </message>
    <message>
        <source>#bslowDescriptionFailure</source>
        <translation>Failure LED flashes slowly: a fault is present.</translation>
    </message>
    <message>
        <source>#HINT_BSLOW_PM_FAILURE</source>
        <translation>Check the battery and its charging state.</translation>
    </message>
    <message>
        <source>#HINT_BSLOW_CMSM_FAILURE</source>
        <translation>Check the wiring of the inputs and the line terminations.</translation>
    </message>
    <message>
        <source>#bfastDescriptionFailure</source>
        <translation>Failure LED flashes fast: a serious fault is present.</translation>
    </message>
    <message>
        <source>#HINT_BFAST_PM_FAILURE</source>
        <translation>Check the mains supply and the fuses of the power module.</translation>
    </message>
    <message>
        <source>#HINT_BFAST_CMSM_FAILURE</source>
        <translation>Check the smoke detector line and the wiring of the module.</translation>
    </message>
    <message>
        <source>#F0Description</source>
        <translation>Failure LED flashes briefly every 2 s (F0).</translation>
    </message>
    <message>
        <source>#F1Description</source>
        <translation>Failure LED flashes slowly with long pauses (F1).</translation>
    </message>
    <message>
        <source>#F2Description</source>
        <translation>Failure LED flashes 5 times, then pauses (F2).</translation>
    </message>
    <message>
        <source>#F3Description</source>
        <translation>Failure LED flashes 3 times, then pauses (F3).</translation>
    </message>
    <message>
        <source>#F4Description</source>
        <translation>Failure LED flashes 4 times, then pauses (F4).</translation>
    </message>
    <message>
        <source>#F5Description</source>
        <translation>Failure LED flashes once, then pauses (F5).</translation>
    </message>
    <message>
        <source>#F6Description</source>
        <translation>Failure LED flashes twice, then pauses (F6).</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F0</source>
        <translation>General fault of the control module; restart the control unit.</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F1</source>
        <translation>Smoke detector line fault; check detectors and wiring.</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F2</source>
        <translation>Manual call point line fault; check call points and wiring.</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F3</source>
        <translation>Drive line fault; check the drives and their wiring.</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F4</source>
        <translation>Supply fault; check mains supply and battery.</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F5</source>
        <translation>Communication fault on the module bus; check the bus wiring.</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F6</source>
        <translation>Configuration fault; load the configuration into the control unit again.</translation>
    </message>
    <message>
        <source>#AlarmOnDescription</source>
        <translation>Alarm LED on: an alarm has been triggered.</translation>
    </message>
    <message>
        <source>#HINT_CMSM_ALARM_ON</source>
        <translation>The smoke alarm is active; the windows open for smoke extraction.</translation>
    </message>
    <message>
        <source>#HINT_IACDMX_ALARM_ON</source>
        <translation>The drive line runs in alarm mode.</translation>
    </message>
    <message>
        <source>#bslowDescriptionAlarm</source>
        <translation>Alarm LED flashes slowly: an alarm is waiting to be reset.</translation>
    </message>
    <message>
        <source>#HINT_BSLOW_CMSM_ALARM</source>
        <translation>An alarm was triggered and is waiting to be reset.</translation>
    </message>
    <message>
        <source>#bfastDescriptionAlarm</source>
        <translation>Alarm LED flashes fast: an alarm is active.</translation>
    </message>
    <message>
        <source>#HINT_BFAST_CMSM_ALARM</source>
        <translation>An alarm is active; acknowledge it at the control unit.</translation>
    </message>
    <message>
        <source>#bfastOpenDescription</source>
        <translation>Open LED flashes fast: the drive line is opening.</translation>
    </message>
    <message>
        <source>#HINT_IACDMX_CMSM_OPEN</source>
        <translation>The drives are opening.</translation>
    </message>
    <message>
        <source>#bfastCloseDescription</source>
        <translation>Close LED flashes fast: the drive line is closing.</translation>
    </message>
    <message>
        <source>#HINT_IACDMX_CMSM_CLOSE</source>
        <translation>The drives are closing.</translation>
    </message>
    <message>
        <source>#ProgOnDescription</source>
        <translation>Programming LED on: the module can be addressed.</translation>
    </message>
    <message>
        <source>#HINT_IMK_PROG_ON</source>
        <translation>The module is in KNX programming mode.</translation>
    </message>
    <message>
        <source>#PowerSupplyOffDescription</source>
        <translation>Power supply LED off: no mains supply.</translation>
    </message>
    <message>
        <source>#HINT_POWER_SUPPLY_OFF</source>
        <translation>No mains supply; the unit runs on its battery.</translation>
    </message>
    <message>
        <source>#bslowPowerSupplyDescription</source>
        <translation>Power supply LED flashes slowly: the supply voltage is low.</translation>
    </message>
    <message>
        <source>#bfastPowerSupplyDescription</source>
        <translation>Power supply LED flashes fast: the mains supply is faulty.</translation>
    </message>
    <message>
        <source>#HINT_BFAST_POWER_SUPPLY</source>
        <translation>The mains supply is unstable; check the supply line.</translation>
    </message>
</context>
<context>
    <name>ViewLicenseCentralView</name>
    <message>
        <source>#The used connection doesn&apos;t support a firmware update.

                                    Please use a USB connection to update the firmware.</source>
        <translation>The connection in use doesn&apos;t support a firmware update.

                                    Please use a USB connection to update the firmware.</translation>
    </message>
    <message>
        <source>#GeneralInformations of %1</source>
        <translation>General information of %1</translation>
    </message>
</context>
<context>
    <name>TimerNumberCheck</name>
    <message>
        <source>#TimerNumbersBeyondLimit %1 %2 %3 %4</source>
        <translation>Control unit %1 needs %2 timer numbers for automation rules and %3 for delays; its program can take at most %4 of each. Remove automation rules or delays of its groups.</translation>
    </message>
</context>
</TS>
