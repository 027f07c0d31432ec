<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BlockingSensor</name>
    <message>
        <source>#blockc</source>
        <translation>Sperrkontakt</translation>
    </message>
</context>
<context>
    <name>BreakingGlassUnitCloseSensor</name>
    <message>
        <source>#breakglassunit</source>
        <translation>Handtaster</translation>
    </message>
</context>
<context>
    <name>BreakingGlassUnitOpenFaultSensor</name>
    <message>
        <source>#breakglassunit</source>
        <translation>Handtaster</translation>
    </message>
</context>
<context>
    <name>BreakingGlassUnitOpenSensor</name>
    <message>
        <source>#breakglassunit</source>
        <translation>Handtaster</translation>
    </message>
</context>
<context>
    <name>BreakingGlassUnitResetFaultSensor</name>
    <message>
        <source>#breakglassunit</source>
        <translation>Handtaster</translation>
    </message>
</context>
<context>
    <name>BusBGUFailureSensor</name>
    <message>
        <source>#busBguFailure</source>
        <translation>BusHSE-Fehler</translation>
    </message>
</context>
<context>
    <name>CANFailureSensor</name>
    <message>
        <source>#canFailure</source>
        <translation>CAN-Fehler</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>#UnitConfigurationInvalid %1</source>
        <translation>Zentrale %1: die gespeicherte Konfiguration ist keine gültige Konfiguration</translation>
    </message>
    <message>
        <source>#UnitConfigurationWithoutCanId %1</source>
        <translation>Zentrale %1: die gespeicherte Konfiguration nennt keine CAN-Adresse</translation>
    </message>
    <message>
        <source>#UnitConfigurationCanIdInvalid %1 %2</source>
        <translation>Zentrale %1: die gespeicherte Konfiguration nennt die CAN-Adresse %2, die keine von 0 bis 30 ist</translation>
    </message>
    <message>
        <source>#UnitConfigurationOfAnotherUnit %1 %2</source>
        <translation>Zentrale %1: die gespeicherte Konfiguration ist die der Zentrale %2</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooManyModules %1 %2 %3</source>
        <translation>Zentrale %1: die gespeicherte Konfiguration nennt %2 Module, mehr als eine Zentrale hat (%3)</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooManyGroups %1 %2 %3</source>
        <translation>Zentrale %1: die gespeicherte Konfiguration nennt %2 Ereignisgruppen, mehr als das Programm liest (%3)</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooLarge %1 %2 %3</source>
        <translation>Zentrale %1: das Konfigurationsdokument hätte %2 Bytes, mehr als das Programm liest (%3)</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooManyDataPoints %1 %2 %3</source>
        <translation>Zentrale %1: die gespeicherte Konfiguration nennt %2 Datenpunkte, mehr als das Programm liest (%3)</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointOfAnotherUnit %1 %2 %3</source>
        <translation>Zentrale %1, Datenpunkteintrag %2: der Datenpunkt gehört zur CAN-Adresse %3</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooManyMembers %1 %2 %3 %4</source>
        <translation>Zentrale %1, Ereignisgruppen-Eintrag %2: die Gruppe nennt %3 Mitglieder in einer Liste, mehr als das Programm liest (%4)</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooManyRules %1 %2 %3 %4</source>
        <translation>Zentrale %1, Ereignisgruppen-Eintrag %2: die Gruppe nennt %3 Zeitregeln, mehr als das Programm liest (%4)</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooManyAddresses %1 %2 %3 %4</source>
        <translation>Zentrale %1, Datenpunkteintrag %2: der Datenpunkt nennt %3 Adressen in einer Liste, mehr als das Programm liest (%4)</translation>
    </message>
    <message>
        <source>#UnitConfigurationGroupListInvalid %1 %2 %3</source>
        <translation>Zentrale %1, Ereignisgruppen-Eintrag %2: %3 der Gruppe ist keine Liste</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointListInvalid %1 %2 %3</source>
        <translation>Zentrale %1, Datenpunkteintrag %2: %3 des Datenpunkts ist keine Liste</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleTypeUnknown %1 %2 %3</source>
        <translation>Zentrale %1, Moduleintrag %2: der Modultyp %3 ist diesem Programm unbekannt</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleOfAnotherUnit %1 %2 %3</source>
        <translation>Zentrale %1, Moduleintrag %2: das Modul gehört zur CAN-Adresse %3</translation>
    </message>
    <message>
        <source>#UnitConfigurationCanAddressInvalid %1 %2 %3</source>
        <translation>Zentrale %1, Moduleintrag %2: die CAN-Adresse %3 der Zentrale ist nicht ihre eigene</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleIdTwice %1 %2 %3</source>
        <translation>Zentrale %1, Moduleintrag %2: die Modul-ID %3 kommt doppelt vor</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleItemTwice %1 %2 %3 %4 %5</source>
        <translation>Zentrale %1, Moduleintrag %2: die Einstellung %3 ist doppelt angegeben, als „%4“ und als „%5“</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleIdInvalid %1 %2 %3</source>
        <translation>Zentrale %1, Moduleintrag %2: %3 ist keine Modul-ID einer Zentrale (0 bis 64 für die übrigen Module; das Netzteilmodul 65 und die Zentrale selbst 66, und nur sie)</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleIdOutOfOrder %1 %2 %3 %4</source>
        <translation>Zentrale %1, Moduleintrag %2: die Modul-ID %3 müsste %4 sein; die Module einer Zentrale werden in der Reihenfolge ihrer Modulliste mit 0, 1, 2 ... nummeriert</translation>
    </message>
    <message>
        <source>#UnitConfigurationWithoutControlUnit %1</source>
        <translation>Zentrale %1: die gespeicherte Konfiguration enthält keine Zentrale</translation>
    </message>
    <message>
        <source>#UnitConfigurationGroupTypeUnknown %1 %2 %3</source>
        <translation>Zentrale %1, Ereignisgruppen-Eintrag %2: der Gruppentyp %3 ist diesem Programm unbekannt</translation>
    </message>
    <message>
        <source>#UnitConfigurationCountInvalid %1 %2</source>
        <translation>Zentrale %1: die gespeicherte Konfiguration nennt %2 Zentralen, was keine Anzahl von 0 bis 30 ist</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleInvalid %1 %2 %3</source>
        <translation>Zentrale %1, Moduleintrag %2: der Eintrag %3 ist kein Modul</translation>
    </message>
    <message>
        <source>#UnitConfigurationGroupInvalid %1 %2 %3</source>
        <translation>Zentrale %1, Ereignisgruppen-Eintrag %2: der Eintrag %3 ist keine Ereignisgruppe</translation>
    </message>
    <message>
        <source>#UnitConfigurationSensorInvalid %1 %2 %3 %4</source>
        <translation>Zentrale %1, Ereignisgruppen-Eintrag %2, Sensor %3: der Eintrag %4 ist kein Sensor</translation>
    </message>
    <message>
        <source>#UnitConfigurationActuatorInvalid %1 %2 %3 %4</source>
        <translation>Zentrale %1, Ereignisgruppen-Eintrag %2, Aktor %3: der Eintrag %4 ist kein Aktor</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleKeyMissing %1 %2 %3</source>
        <translation>Zentrale %1, Moduleintrag %2: der Schlüssel %3, mit dem jedes Modul gespeichert wird, fehlt</translation>
    </message>
    <message>
        <source>#UnitConfigurationSensorKeyMissing %1 %2 %3 %4</source>
        <translation>Zentrale %1, Ereignisgruppen-Eintrag %2, Sensor %3: der Schlüssel %4, mit dem jeder Sensor gespeichert wird, fehlt</translation>
    </message>
    <message>
        <source>#UnitConfigurationActuatorKeyMissing %1 %2 %3 %4</source>
        <translation>Zentrale %1, Ereignisgruppen-Eintrag %2, Aktor %3: der Schlüssel %4, mit dem jeder Aktor gespeichert wird, fehlt</translation>
    </message>
    <message>
        <source>#UnitConfigurationSensorIdInvalid %1 %2 %3 %4 %5</source>
        <translation>Zentrale %1, Ereignisgruppen-Eintrag %2, Sensor %3: sein %4 %5 ist keine ganze Zahl von 0 bis 255</translation>
    </message>
    <message>
        <source>#UnitConfigurationActuatorIdInvalid %1 %2 %3 %4 %5</source>
        <translation>Zentrale %1, Ereignisgruppen-Eintrag %2, Aktor %3: sein %4 %5 ist keine ganze Zahl von 0 bis 255</translation>
    </message>
    <message>
        <source>#UnitConfigurationRuleInvalid %1 %2 %3 %4</source>
        <translation>Zentrale %1, Ereignisgruppen-Eintrag %2, Zeitregel %3: der Eintrag %4 ist keine Zeitregel</translation>
    </message>
    <message>
        <source>#UnitConfigurationGroupValueInvalid %1 %2 %3 %4</source>
        <translation>Zentrale %1, Ereignisgruppen-Eintrag %2: sein Wert %3 %4 ist kein Text</translation>
    </message>
    <message>
        <source>#UnitConfigurationRuleValueInvalid %1 %2 %3 %4 %5</source>
        <translation>Zentrale %1, Ereignisgruppen-Eintrag %2, Zeitregel %3: ihr Wert %4 %5 ist keiner, den die Regel annimmt</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointInvalid %1 %2 %3</source>
        <translation>Zentrale %1, Datenpunkteintrag %2: der Eintrag %3 ist kein Datenpunkt</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointIdInvalid %1 %2 %3</source>
        <translation>Zentrale %1, Datenpunkteintrag %2: die Modul-ID %3 ist keine ganze Zahl von 0 bis 255</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointUiIdInvalid %1 %2 %3</source>
        <translation>Zentrale %1, Datenpunkteintrag %2: die Kennung %3 ist keine ganze Zahl mit 32 Bit</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointUiIdTwice %1 %2 %3</source>
        <translation>Zentrale %1, Datenpunkteintrag %2: die Kennung %3 gehört schon einem früheren Datenpunkt</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointKeyMissing %1 %2 %3</source>
        <translation>Zentrale %1, Datenpunkteintrag %2: der Schlüssel %3, mit dem jeder Datenpunkt gespeichert wird, fehlt</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointValueInvalid %1 %2 %3 %4</source>
        <translation>Zentrale %1, Datenpunkteintrag %2: der Wert %4 seines Schlüssels %3 ist keiner, mit dem ein Datenpunkt gespeichert wird</translation>
    </message>
    <message>
        <source>#UnitConfigurationAddressInvalid %1 %2 %3 %4</source>
        <translation>Zentrale %1, Datenpunkteintrag %2, Adresse %3: %4 ist keine ganze Zahl von 0 bis 2147483647</translation>
    </message>
    <message>
        <source>#UnitConfigurationOutputAddressInvalid %1 %2 %3 %4</source>
        <translation>Zentrale %1, Datenpunkteintrag %2, Ausgangsadresse %3: %4 ist keine ganze Zahl von 0 bis 2147483647</translation>
    </message>
    <message>
        <source>#MetaDataUnreadable</source>
        <translation>Die auf der Zentrale gespeicherte Konfiguration ist nicht lesbar</translation>
    </message>
    <message>
        <source>#MetaDataInvalid</source>
        <translation>Die auf der Zentrale gespeicherte Datei ist keine gültige Konfiguration</translation>
    </message>
</context>
<context>
    <name>DataPointManager</name>
    <message>
        <source>#AddDataPoints</source>
        <translation>Datenpunkte werden hinzugefügt</translation>
    </message>
</context>
<context>
    <name>EventGroupManager</name>
    <message>
        <source>#deletion failed!</source>
        <translation>Löschen fehlgeschlagen!</translation>
    </message>
    <message>
        <source>#no event group found</source>
        <translation>keine Gruppen gefunden</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>#The factory reset was not made: the CM parameters of CAN-ID %1 could not be read.</source>
        <translation>Die Werkseinstellungen wurden nicht wiederhergestellt: Die CM-Parameter der CAN-ID %1 konnten nicht gelesen werden. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>#The CAN addresses were not changed: the CM parameters of CAN-ID %1 could not be read.</source>
        <translation>Die CAN-Adressen wurden nicht geändert: Die CM-Parameter der CAN-ID %1 konnten nicht gelesen werden. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>#UnitModuleTypeUnknown %1 %2</source>
        <translation>Zentrale %1 enthält ein Modul vom Typ %2, den dieses Programm nicht kennt. Die Zentrale wurde nicht gelesen, und es wird nichts auf sie geschrieben.</translation>
    </message>
    <message>
        <source>#UnitModuleListEntryUnreadable %1 %2</source>
        <translation>Zentrale %1: Eintrag %2 der Modulliste in ihren Parametern kann nicht als Modul gelesen werden. Die Zentrale wurde nicht gelesen, und es wird nichts auf sie geschrieben.</translation>
    </message>
    <message>
        <source>#CMParameterNotAvailableForCanId</source>
        <translation>Steuermodulparameter nicht verfügbar für CAN-ID</translation>
    </message>
    <message>
        <source>#CreateModules</source>
        <translation>Module werden angelegt</translation>
    </message>
    <message>
        <source>#DeserializingEventGroups</source>
        <translation>Ereignisgruppen werden gelesen</translation>
    </message>
    <message>
        <source>#DeserializingMetaData</source>
        <translation>Konfigurationsdokument wird gelesen</translation>
    </message>
    <message>
        <source>#DeviceBusy</source>
        <translation>Die Zentrale ist noch beschäftigt, bitte warten</translation>
    </message>
    <message>
        <source>#EndWritingPDUAddresses</source>
        <translation>Modulparameter geschrieben</translation>
    </message>
    <message>
        <source>#EndWritingRAWData</source>
        <translation>Dateien der Zentrale geschrieben</translation>
    </message>
    <message>
        <source>#FinishLoadingConfiguration</source>
        <translation>Konfiguration geladen</translation>
    </message>
    <message>
        <source>#FinishedFalshing</source>
        <translation>Firmware-Aktualisierung abgeschlossen</translation>
    </message>
    <message>
        <source>#GetInfo</source>
        <translation>Informationen werden gelesen:</translation>
    </message>
    <message>
        <source>#GetModuleParameter</source>
        <translation>Steuermodulparameter werden gelesen, CAN-ID </translation>
    </message>
    <message>
        <source>#IdentificationFailed</source>
        <translation>Die angeschlossene Zentrale konnte nicht erkannt werden</translation>
    </message>
    <message>
        <source>#LoadConfigurationCanId</source>
        <translation>Konfiguration wird geladen, CAN-ID</translation>
    </message>
    <message>
        <source>#LoadMetaData</source>
        <translation>Konfigurationsdokument wird geladen</translation>
    </message>
    <message>
        <source>#ModuleId</source>
        <translation>Modul-ID</translation>
    </message>
    <message>
        <source>#NoMetaDataAvailable</source>
        <translation>Kein Konfigurationsdokument vorhanden</translation>
    </message>
    <message>
        <source>#MetaDataRefused</source>
        <translation>Beschädigte Konfiguration nicht gelesen; Module aus den Parametern übernommen, Zentrale</translation>
    </message>
    <message>
        <source>#ReadingConfigurationFailed</source>
        <translation>Lesen der Konfiguration fehlgeschlagen</translation>
    </message>
    <message>
        <source>#RestartConnectedDevice</source>
        <translation>Angeschlossene Zentrale wird neu gestartet</translation>
    </message>
    <message>
        <source>#SaveRawData</source>
        <translation>Dateien werden übertragen</translation>
    </message>
    <message>
        <source>#SetModuleInfo</source>
        <translation>Modulinformationen werden gelesen</translation>
    </message>
    <message>
        <source>#StartReadingMetaData</source>
        <translation>Konfigurationsdokument empfangen</translation>
    </message>
    <message>
        <source>#StartWritingPDUAddresses</source>
        <translation>Modulparameter werden geschrieben, CAN-ID</translation>
    </message>
    <message>
        <source>#StartWritingRAWData</source>
        <translation>Dateien der Zentrale werden erstellt</translation>
    </message>
    <message>
        <source>#StopLiveData</source>
        <translation>Live-Daten werden angehalten</translation>
    </message>
    <message>
        <source>#StopMonitoring</source>
        <translation>Verbindungsüberwachung wird angehalten</translation>
    </message>
    <message>
        <source>#WriteCMParams</source>
        <translation>Steuermodulparameter werden geschrieben</translation>
    </message>
    <message>
        <source>#WriteMainCFile</source>
        <translation>Programm wird geschrieben</translation>
    </message>
    <message>
        <source>#WriteMetaFile</source>
        <translation>Konfigurationsdokument wird geschrieben</translation>
    </message>
    <message>
        <source>#WriteTimerFile</source>
        <translation>Zeitschaltdatei wird geschrieben</translation>
    </message>
    <message>
        <source>#WritingConfigurationFailed</source>
        <translation>Schreiben der Konfiguration fehlgeschlagen</translation>
    </message>
    <message>
        <source>#checkModuleCompositionFrom</source>
        <translation>Modulbestückung wird geprüft</translation>
    </message>
    <message>
        <source>#saveDefaultConfiguration</source>
        <translation>Werkseinstellungen werden geschrieben</translation>
    </message>
    <message>
        <source>error while reading occured</source>
        <translation>Fehler beim Lesen aufgetreten</translation>
    </message>
    <message>
        <source>error while writing occured</source>
        <translation>Fehler beim Schreiben aufgetreten</translation>
    </message>
    <message>
        <source>#FirmwareIsPlaceholder</source>
        <translation>Dieses Programm enthält keine echte Firmware für dieses Modul: Das Update wurde nicht gestartet.</translation>
    </message>
    <message>
        <source>#FirmwareTooLarge</source>
        <translation>Das Firmware-Abbild ist größer als der Speicher des Moduls: Das Update wurde nicht gestartet.</translation>
    </message>
    <message>
        <source>#FirmwareUpdateNotSupported</source>
        <translation>Firmware-Updates sind über diese Verbindung nicht möglich; bitte die Zentrale über USB verbinden.</translation>
    </message>
    <message>
        <source>#FirmwareFlashError</source>
        <translation>Firmware-Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>#FirmwareNotUpdated</source>
        <translation>Das Modul meldet nicht die neue Firmware-Version: Die Firmware wurde nicht aktualisiert</translation>
    </message>
    <message>
        <source>#GetNewFirmware</source>
        <translation>Neue Firmware wird geladen</translation>
    </message>
    <message>
        <source>#JumpToBootloader</source>
        <translation>Bootloader wird gestartet</translation>
    </message>
    <message>
        <source>#FlashControlModule</source>
        <translation>Steuermodul wird aktualisiert</translation>
    </message>
    <message>
        <source>#EraseFlash</source>
        <translation>Flash-Speicher wird gelöscht</translation>
    </message>
    <message>
        <source>#WriteNewFlash</source>
        <translation>Neue Firmware wird geschrieben</translation>
    </message>
    <message>
        <source>#processing</source>
        <translation>In Bearbeitung</translation>
    </message>
    <message>
        <source>#Flash</source>
        <translation>Aktualisiere </translation>
    </message>
    <message>
        <source>#OveridePage0</source>
        <translation>Erste Seite wird gelöscht</translation>
    </message>
    <message>
        <source>#FlashFile</source>
        <translation>Programm wird geschrieben</translation>
    </message>
    <message>
        <source>#EEPFile</source>
        <translation>EEPROM-Daten werden geschrieben</translation>
    </message>
    <message>
        <source>#WriteNewFlashFinished</source>
        <translation>Die neue Firmware wurde geschrieben</translation>
    </message>
    <message>
        <source>#handleSuccessfulFlash</source>
        <translation>Firmware-Update erfolgreich</translation>
    </message>
    <message>
        <source>#ProcessedFirmwareUpdate</source>
        <translation>Firmware übertragen, Update wird abgeschlossen</translation>
    </message>
    <message>
        <source>#RestartModule</source>
        <translation>Modul wird neu gestartet</translation>
    </message>
    <message>
        <source>maximum processing count reached - go on with work</source>
        <translation>Maximale Bearbeitungszeit erreicht</translation>
    </message>
    <message>
        <source>#PasswordInvalid</source>
        <translation>Das Passwort muss aus einer geraden Anzahl hexadezimaler Ziffern (0-9, A-F) bestehen.</translation>
    </message>
    <message>
        <source>#PasswordSaved</source>
        <translation>Passwort gespeichert</translation>
    </message>
    <message>
        <source>#SavePasswordFailed</source>
        <translation>Das Passwort konnte nicht auf jeder Zentrale gespeichert werden</translation>
    </message>
    <message>
        <source>#UnitRefusedFile %1 %2</source>
        <translation>Die Zentrale %1 hat die Datei „%2“ nicht gespeichert.</translation>
    </message>
    <message>
        <source>#SavePasswordOnlyOnUnits %1</source>
        <translation>Das Passwort konnte nicht auf jeder Zentrale gespeichert werden. Diese Zentralen haben jetzt das neue Passwort: %1</translation>
    </message>
    <message>
        <source>#SavePasswordNextUnit</source>
        <translation>Passwort wird auf der nächsten Zentrale gespeichert</translation>
    </message>
    <message>
        <source>#SaveWifiSettingsFailed</source>
        <translation>Die WLAN-Einstellungen konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>#PreparingSystemtime</source>
        <translation>Systemzeit wird vorbereitet</translation>
    </message>
    <message>
        <source>#setSystemTime</source>
        <translation>Systemzeit wird gesetzt für Zentrale</translation>
    </message>
    <message>
        <source>#setSystemTimeNearlyFinished</source>
        <translation>Systemzeit gesetzt, Neustart folgt</translation>
    </message>
    <message>
        <source>#SetSystemTimeFailed</source>
        <translation>Die Systemzeit konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>#SaveMaintenanceFailed</source>
        <translation>Das Wartungsdatum konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>#FormatFailed</source>
        <translation>Formatieren des Dateisystems fehlgeschlagen</translation>
    </message>
    <message>
        <source>#GetLiveLog</source>
        <translation>Ereignisprotokoll wird gelesen</translation>
    </message>
    <message>
        <source>#GetLiveLogFailed</source>
        <translation>Das Ereignisprotokoll konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>#ReadReportMetaDataFailed</source>
        <translation>Die Deckblattdaten des Berichts konnten nicht von der Zentrale gelesen werden</translation>
    </message>
    <message>
        <source>#SaveReportMetaDataFailed</source>
        <translation>Die Deckblattdaten des Berichts konnten nicht auf der Zentrale gespeichert werden</translation>
    </message>
    <message>
        <source>#TriggerEvent</source>
        <translation>Ereignis wird ausgelöst auf</translation>
    </message>
    <message>
        <source>#StartTeachDriveLineFrom</source>
        <translation>Einlernen der Antriebslinie von</translation>
    </message>
    <message>
        <source>#Teach driveline moduleId %1 finished</source>
        <translation>Einlernen der Antriebslinie von Modul %1 abgeschlossen</translation>
    </message>
    <message>
        <source>#Teach driveline moduleId %1 maybe failed</source>
        <translation>Einlernen der Antriebslinie von Modul %1 möglicherweise fehlgeschlagen</translation>
    </message>
    <message>
        <source>#RestartDevice</source>
        <translation>Zentrale wird neu gestartet</translation>
    </message>
    <message>
        <source>#GotLiveDatas</source>
        <translation>Live-Daten gelesen</translation>
    </message>
    <message>
        <source>#MetaDataAnsweredLate</source>
        <translation>die Zentrale hat ihre gespeicherte Konfiguration zu spät gesendet, um gelesen zu werden</translation>
    </message>
    <message>
        <source>#StoredConfigurationOfUnit %1 %2</source>
        <translation>Zentrale %1: %2</translation>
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
        <translation>Schalter</translation>
    </message>
</context>
<context>
    <name>KantrixVentSwitchOpenSensor</name>
    <message>
        <source>#switch</source>
        <translation>Schalter</translation>
    </message>
</context>
<context>
    <name>MetaModule</name>
    <message>
        <source>#ControlUnit</source>
        <translation>Zentrale</translation>
    </message>
</context>
<context>
    <name>ModuleController</name>
    <message>
        <source>#ControlUnit</source>
        <translation>Zentrale</translation>
    </message>
</context>
<context>
    <name>NotificationContactSensor</name>
    <message>
        <source>#nfc</source>
        <translation>MK</translation>
    </message>
</context>
<context>
    <name>ResetSwitchSensor</name>
    <message>
        <source>#resetSwitch</source>
        <translation>Reset-Taster</translation>
    </message>
</context>
<context>
    <name>SensorTests</name>
    <message>
        <source>#TestInputs</source>
        <translation>Eingänge testen</translation>
    </message>
    <message>
        <source>#TestInputsHint</source>
        <translation>Eine Schaltfläche sendet der Zentrale ein kurzes Ereignis dieses Eingangs: Die Zentrale reagiert, als hätte der Eingang geschaltet.</translation>
    </message>
</context>
<context>
    <name>SmokeDetectorFaultSensor</name>
    <message>
        <source>#sdl</source>
        <translation>RML</translation>
    </message>
    <message>
        <source>#fault</source>
        <translation>Störung</translation>
    </message>
</context>
<context>
    <name>SmokeDetectorSensor</name>
    <message>
        <source>#sdl</source>
        <translation>RML</translation>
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
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>#FirmwareDate</source>
        <translation>Firmwaredatum</translation>
    </message>
    <message>
        <source>#AvailableFirmwareVersion</source>
        <translation>Verfügbare Firmwareversion</translation>
    </message>
    <message>
        <source>#AvailableFirmwareDate</source>
        <translation>Verfügbares Firmwaredatum</translation>
    </message>
    <message>
        <source>#HardwareRevision</source>
        <translation>Hardwarerevision</translation>
    </message>
    <message>
        <source>#PmeCount</source>
        <translation>Anzahl Energiemodule</translation>
    </message>
    <message>
        <source>#BatteryType</source>
        <translation>Batterietyp</translation>
    </message>
    <message>
        <source>#ChargerContantPower1</source>
        <translation>Ladegerät Konstantstrom 1</translation>
    </message>
    <message>
        <source>#ChargerContantPower2</source>
        <translation>Ladegerät Konstantstrom 2</translation>
    </message>
    <message>
        <source>#DurationChargePhase</source>
        <translation>Dauer der Ladephase</translation>
    </message>
    <message>
        <source>#BatteryMonitoring</source>
        <translation>Batterieüberwachung</translation>
    </message>
    <message>
        <source>#PowerSupplyMonitoring</source>
        <translation>Netzüberwachung</translation>
    </message>
    <message>
        <source>#PowerFailureBehavior</source>
        <translation>Verhalten bei Netzausfall</translation>
    </message>
    <message>
        <source>#BatteryFailureBehavior</source>
        <translation>Verhalten bei Batteriestörung</translation>
    </message>
    <message>
        <source>#PowerFailureDelay</source>
        <translation>Verzögerung Netzausfall</translation>
    </message>
    <message>
        <source>#SmokeDetectorLineReset</source>
        <translation>Rücksetzen der Rauchmelderlinie</translation>
    </message>
    <message>
        <source>#BguEmgOpenSurveillance</source>
        <translation>Überwachung Handtaster Notauf</translation>
    </message>
    <message>
        <source>#BguEmgCloseSurveillance</source>
        <translation>Überwachung Handtaster Notzu</translation>
    </message>
    <message>
        <source>#SDLine1Surveillance</source>
        <translation>Überwachung Rauchmelderlinie 1</translation>
    </message>
    <message>
        <source>#SDLine2Surveillance</source>
        <translation>Überwachung Rauchmelderlinie 2</translation>
    </message>
    <message>
        <source>#AlarmReset</source>
        <translation>Alarmrücksetzung</translation>
    </message>
    <message>
        <source>#AlarmResetDuration</source>
        <translation>Dauer der Alarmrücksetzung</translation>
    </message>
    <message>
        <source>#CM_EMG_CLOSE_DEADMAN</source>
        <translation>Notzu im Totmannbetrieb</translation>
    </message>
    <message>
        <source>#BMZSignalLine1</source>
        <translation>Signal Brandmeldezentrale Linie 1</translation>
    </message>
    <message>
        <source>#BMZSignalLine2</source>
        <translation>Signal Brandmeldezentrale Linie 2</translation>
    </message>
    <message>
        <source>#MaintenanceDateTime</source>
        <translation>Wartungsdatum und -uhrzeit</translation>
    </message>
    <message>
        <source>#FailreFlashing</source>
        <translation>Störungs-LED blinkt</translation>
    </message>
    <message>
        <source>#BlockVentilation</source>
        <translation>Lüftung sperren</translation>
    </message>
    <message>
        <source>#CMFlashingLED</source>
        <translation>Blinkende LED der Steuerzentrale</translation>
    </message>
    <message>
        <source>#VentModeOpenBtn</source>
        <translation>Lüftungsmodus Taste Auf</translation>
    </message>
    <message>
        <source>#VentModeCloseBtn</source>
        <translation>Lüftungsmodus Taste Zu</translation>
    </message>
    <message>
        <source>#RestorLowerPrios</source>
        <translation>Niedrigere Prioritäten wiederherstellen</translation>
    </message>
    <message>
        <source>#OnDelay</source>
        <translation>Einschaltverzögerung</translation>
    </message>
    <message>
        <source>#TurnDelay</source>
        <translation>Umschaltverzögerung</translation>
    </message>
    <message>
        <source>#OffDelay</source>
        <translation>Ausschaltverzögerung</translation>
    </message>
    <message>
        <source>#AllowedWindDirection</source>
        <translation>Zulässige Windrichtung</translation>
    </message>
    <message>
        <source>#NotContact1Mode</source>
        <translation>Meldekontakt 1 Modus</translation>
    </message>
    <message>
        <source>#NotContact1Open</source>
        <translation>Meldekontakt 1 Auf</translation>
    </message>
    <message>
        <source>#NotContact1Close</source>
        <translation>Meldekontakt 1 Zu</translation>
    </message>
    <message>
        <source>#NotContact1Inverted</source>
        <translation>Meldekontakt 1 invertiert</translation>
    </message>
    <message>
        <source>#NotContact2Mode</source>
        <translation>Meldekontakt 2 Modus</translation>
    </message>
    <message>
        <source>#NotContact2Open</source>
        <translation>Meldekontakt 2 Auf</translation>
    </message>
    <message>
        <source>#NotContact2Close</source>
        <translation>Meldekontakt 2 Zu</translation>
    </message>
    <message>
        <source>#NotContact2Inverted</source>
        <translation>Meldekontakt 2 invertiert</translation>
    </message>
    <message>
        <source>#IgnoreLockInputAfter</source>
        <translation>Sperreingang ignorieren nach</translation>
    </message>
    <message>
        <source>#Retriggering</source>
        <translation>Nachtriggern</translation>
    </message>
    <message>
        <source>#ShevRuntime</source>
        <translation>RWA-Laufzeit</translation>
    </message>
    <message>
        <source>#OperationMode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>#DGBDuration</source>
        <translation>Dauer Gasdruckfeder</translation>
    </message>
    <message>
        <source>#VentRuntime</source>
        <translation>Lüftungslaufzeit</translation>
    </message>
    <message>
        <source>#MODULE_BLOCKING</source>
        <translation>Modulsperre</translation>
    </message>
    <message>
        <source>#GROUP_BLOCKING</source>
        <translation>Gruppensperre</translation>
    </message>
    <message>
        <source>#StrokeEvaluation</source>
        <translation>Hubauswertung</translation>
    </message>
    <message>
        <source>#UseAnalogInput</source>
        <translation>Analogeingang verwenden</translation>
    </message>
    <message>
        <source>#Lower</source>
        <translation>Untergrenze</translation>
    </message>
    <message>
        <source>#Higher</source>
        <translation>Obergrenze</translation>
    </message>
    <message>
        <source>#Hyseresis</source>
        <translation>Hysterese</translation>
    </message>
    <message>
        <source>#Stroke1</source>
        <translation>Hub 1</translation>
    </message>
    <message>
        <source>#Stroke2</source>
        <translation>Hub 2</translation>
    </message>
    <message>
        <source>#Stroke3</source>
        <translation>Hub 3</translation>
    </message>
    <message>
        <source>#Stroke4</source>
        <translation>Hub 4</translation>
    </message>
    <message>
        <source>#Stroke5</source>
        <translation>Hub 5</translation>
    </message>
    <message>
        <source>#Stroke6</source>
        <translation>Hub 6</translation>
    </message>
    <message>
        <source>#Rel1SwitchingBehaviour</source>
        <translation>Relais 1 Schaltverhalten</translation>
    </message>
    <message>
        <source>#Rel2SwitchingBehaviour</source>
        <translation>Relais 2 Schaltverhalten</translation>
    </message>
    <message>
        <source>#Rel3SwitchingBehaviour</source>
        <translation>Relais 3 Schaltverhalten</translation>
    </message>
    <message>
        <source>#Rel4SwitchingBehaviour</source>
        <translation>Relais 4 Schaltverhalten</translation>
    </message>
    <message>
        <source>#Rel5SwitchingBehaviour</source>
        <translation>Relais 5 Schaltverhalten</translation>
    </message>
    <message>
        <source>#Rel6SwitchingBehaviour</source>
        <translation>Relais 6 Schaltverhalten</translation>
    </message>
    <message>
        <source>#Rel1SignalBehavior</source>
        <translation>Relais 1 Signalverhalten</translation>
    </message>
    <message>
        <source>#Rel2SignalBehavior</source>
        <translation>Relais 2 Signalverhalten</translation>
    </message>
    <message>
        <source>#Rel3SignalBehavior</source>
        <translation>Relais 3 Signalverhalten</translation>
    </message>
    <message>
        <source>#Rel4SignalBehavior</source>
        <translation>Relais 4 Signalverhalten</translation>
    </message>
    <message>
        <source>#Rel5SignalBehavior</source>
        <translation>Relais 5 Signalverhalten</translation>
    </message>
    <message>
        <source>#Rel6SignalBehavior</source>
        <translation>Relais 6 Signalverhalten</translation>
    </message>
    <message>
        <source>#Rel1TimerDuration</source>
        <translation>Relais 1 Zeitdauer</translation>
    </message>
    <message>
        <source>#Rel2TimerDuration</source>
        <translation>Relais 2 Zeitdauer</translation>
    </message>
    <message>
        <source>#Rel3TimerDuration</source>
        <translation>Relais 3 Zeitdauer</translation>
    </message>
    <message>
        <source>#Rel4TimerDuration</source>
        <translation>Relais 4 Zeitdauer</translation>
    </message>
    <message>
        <source>#Rel5TimerDuration</source>
        <translation>Relais 5 Zeitdauer</translation>
    </message>
    <message>
        <source>#Rel6TimerDuration</source>
        <translation>Relais 6 Zeitdauer</translation>
    </message>
    <message>
        <source>#WindSensor</source>
        <translation>Windsensor</translation>
    </message>
    <message>
        <source>#RainSensor</source>
        <translation>Regensensor</translation>
    </message>
    <message>
        <source>#UseWindDirectionIndicator</source>
        <translation>Windrichtungsgeber verwenden</translation>
    </message>
    <message>
        <source>#HighThreshold</source>
        <translation>Oberer Schwellwert</translation>
    </message>
    <message>
        <source>#MiddleThreshold</source>
        <translation>Mittlerer Schwellwert</translation>
    </message>
    <message>
        <source>#LowerThreshold</source>
        <translation>Unterer Schwellwert</translation>
    </message>
    <message>
        <source>#Deactivate</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>#TevarinSensor</source>
        <translation>Tevarin-Sensor</translation>
    </message>
    <message>
        <source>#ClosingContact</source>
        <translation>Schließerkontakt</translation>
    </message>
    <message>
        <source>#Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>#ShowFailure</source>
        <translation>Störung anzeigen</translation>
    </message>
    <message>
        <source>#ShowFailureAndTriggerShev</source>
        <translation>Störung anzeigen und RWA auslösen</translation>
    </message>
    <message>
        <source>#ShowFailureAndEvaluateSmokeDetectors</source>
        <translation>Störung anzeigen und Rauchmelder auswerten</translation>
    </message>
    <message>
        <source>#NoChanges</source>
        <translation>Keine Änderung</translation>
    </message>
    <message>
        <source>#CloseWindows</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>#OpenWindows</source>
        <translation>Fenster öffnen</translation>
    </message>
    <message>
        <source>#WindspeedLow</source>
        <translation>Windgeschwindigkeit niedrig</translation>
    </message>
    <message>
        <source>#WindspeedMiddle</source>
        <translation>Windgeschwindigkeit mittel</translation>
    </message>
    <message>
        <source>#WindspeedHigh</source>
        <translation>Windgeschwindigkeit hoch</translation>
    </message>
    <message>
        <source>#CollectedSignal</source>
        <translation>Sammelsignal</translation>
    </message>
    <message>
        <source>#LastWins</source>
        <translation>Letzter gewinnt</translation>
    </message>
    <message>
        <source>#TimedSignal</source>
        <translation>Zeitsignal</translation>
    </message>
    <message>
        <source>#PermanentSignal</source>
        <translation>Dauersignal</translation>
    </message>
    <message>
        <source>#SelfSustain</source>
        <translation>Selbsthaltung</translation>
    </message>
    <message>
        <source>#SelfSustainWithStop</source>
        <translation>Selbsthaltung mit Stopp</translation>
    </message>
    <message>
        <source>#Deadman</source>
        <translation>Totmann</translation>
    </message>
    <message>
        <source>#ImpulseGenerator</source>
        <translation>Impulsgeber</translation>
    </message>
    <message>
        <source>#BguCloseReset</source>
        <translation>Rücksetzen über Handtaster Zu</translation>
    </message>
    <message>
        <source>#FrontButtonDoesReset</source>
        <translation>Rücksetzen über Fronttaste</translation>
    </message>
    <message>
        <source>#BguCloseAndFrontButtonDoesReset</source>
        <translation>Rücksetzen über Handtaster Zu und Fronttaste</translation>
    </message>
    <message>
        <source>#ShevResetImmediately</source>
        <translation>RWA sofort zurücksetzen</translation>
    </message>
    <message>
        <source>#Shev10SecOverride</source>
        <translation>RWA 10 s übersteuerbar</translation>
    </message>
    <message>
        <source>#Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>#MagneticClamp</source>
        <translation>Haftmagnet</translation>
    </message>
    <message>
        <source>#GasPressure</source>
        <translation>Gasdruckfeder</translation>
    </message>
    <message>
        <source>#PowerSavingMode</source>
        <translation>Energiesparmodus</translation>
    </message>
    <message>
        <source>#CloseAllWindows</source>
        <translation>Alle Fenster schließen</translation>
    </message>
    <message>
        <source>#OpenAllWindows</source>
        <translation>Alle Fenster öffnen</translation>
    </message>
    <message>
        <source>#AllowVentilation</source>
        <translation>Lüftung erlauben</translation>
    </message>
    <message>
        <source>#CloseVentilation</source>
        <translation>Lüftung schließen</translation>
    </message>
    <message>
        <source>#OpenVentilation</source>
        <translation>Lüftung öffnen</translation>
    </message>
    <message>
        <source>#StandardLED</source>
        <translation>Standard-LED</translation>
    </message>
    <message>
        <source>#Alternative</source>
        <translation>Alternativ</translation>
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
        <translation>Fehler</translation>
    </message>
    <message>
        <source>#Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>#Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>#Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>#Modules</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>#ControlUnit</source>
        <translation>Steuerzentrale</translation>
    </message>
    <message>
        <source>#CommonValues</source>
        <translation>Allgemeine Werte</translation>
    </message>
    <message>
        <source>#LEDs</source>
        <translation>LEDs</translation>
    </message>
    <message>
        <source>#OperationLed</source>
        <translation>Betriebs-LED</translation>
    </message>
    <message>
        <source>#FailureLed</source>
        <translation>Störungs-LED</translation>
    </message>
    <message>
        <source>#AlarmLed</source>
        <translation>Alarm-LED</translation>
    </message>
    <message>
        <source>#Inputs</source>
        <translation>Eingänge</translation>
    </message>
    <message>
        <source>#Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>#ExternLeds</source>
        <translation>Externe LEDs</translation>
    </message>
    <message>
        <source>#ControlVoltage</source>
        <translation>Steuerspannung</translation>
    </message>
    <message>
        <source>#StateVentSwitch</source>
        <translation>Zustand Lüftungstaster</translation>
    </message>
    <message>
        <source>#State1</source>
        <translation>Zustand 1</translation>
    </message>
    <message>
        <source>#Cycles1</source>
        <translation>Zyklen 1</translation>
    </message>
    <message>
        <source>#State2</source>
        <translation>Zustand 2</translation>
    </message>
    <message>
        <source>#Cycles2</source>
        <translation>Zyklen 2</translation>
    </message>
    <message>
        <source>#State3</source>
        <translation>Zustand 3</translation>
    </message>
    <message>
        <source>#Cycles3</source>
        <translation>Zyklen 3</translation>
    </message>
    <message>
        <source>#MetaData</source>
        <translation>Metadaten</translation>
    </message>
    <message>
        <source>#AlaramState</source>
        <translation>Alarmzustand</translation>
    </message>
    <message>
        <source>#CanId</source>
        <translation>CAN-ID</translation>
    </message>
    <message>
        <source>#MaxCanId</source>
        <translation>Höchste CAN-ID</translation>
    </message>
    <message>
        <source>#Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>#PowerSupply</source>
        <translation>Netzversorgung</translation>
    </message>
    <message>
        <source>#VoltagePowerSupply</source>
        <translation>Spannung Netzteil</translation>
    </message>
    <message>
        <source>#PowerSupplyLed</source>
        <translation>Netz-LED</translation>
    </message>
    <message>
        <source>#BatteryLed</source>
        <translation>Batterie-LED</translation>
    </message>
    <message>
        <source>#Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>#VoltageBattery</source>
        <translation>Batteriespannung</translation>
    </message>
    <message>
        <source>#PowerBattery</source>
        <translation>Batterieleistung</translation>
    </message>
    <message>
        <source>#StatusPowerSupply</source>
        <translation>Status Netzversorgung</translation>
    </message>
    <message>
        <source>#StatusBattery</source>
        <translation>Batteriestatus</translation>
    </message>
    <message>
        <source>#StateBguEmgOpen</source>
        <translation>Zustand Handtaster Notauf</translation>
    </message>
    <message>
        <source>#SmokeDetectorLine1</source>
        <translation>Rauchmelderlinie 1</translation>
    </message>
    <message>
        <source>#SmokeDetectorLine2</source>
        <translation>Rauchmelderlinie 2</translation>
    </message>
    <message>
        <source>#StateBguEmgClose</source>
        <translation>Zustand Handtaster Notzu</translation>
    </message>
    <message>
        <source>#StateResetBtn</source>
        <translation>Zustand Resettaste</translation>
    </message>
    <message>
        <source>#Relay</source>
        <translation>Relais</translation>
    </message>
    <message>
        <source>#StateNotificationContact</source>
        <translation>Zustand Meldekontakt</translation>
    </message>
    <message>
        <source>#OpenLED</source>
        <translation>LED Auf</translation>
    </message>
    <message>
        <source>#CloseLED</source>
        <translation>LED Zu</translation>
    </message>
    <message>
        <source>#WiringState</source>
        <translation>Verdrahtungszustand</translation>
    </message>
    <message>
        <source>#LsineMonitoring</source>
        <translation>Leitungsüberwachung</translation>
    </message>
    <message>
        <source>#NotificationContact1</source>
        <translation>Meldekontakt 1</translation>
    </message>
    <message>
        <source>#NotificationContact2</source>
        <translation>Meldekontakt 2</translation>
    </message>
    <message>
        <source>#DriveLine</source>
        <translation>Antriebslinie</translation>
    </message>
    <message>
        <source>#Cycles</source>
        <translation>Zyklen</translation>
    </message>
    <message>
        <source>#StateDriveLine</source>
        <translation>Zustand Antriebslinie</translation>
    </message>
    <message>
        <source>#Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>#AnalogInpupt1</source>
        <translation>Analogeingang 1</translation>
    </message>
    <message>
        <source>#AnalogInpupt2</source>
        <translation>Analogeingang 2</translation>
    </message>
    <message>
        <source>#Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>#Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>#CurrentDriveLineVoltage</source>
        <translation>Aktuelle Spannung der Antriebslinie</translation>
    </message>
    <message>
        <source>#State4</source>
        <translation>Zustand 4</translation>
    </message>
    <message>
        <source>#Cycles4</source>
        <translation>Zyklen 4</translation>
    </message>
    <message>
        <source>#State5</source>
        <translation>Zustand 5</translation>
    </message>
    <message>
        <source>#Cycles5</source>
        <translation>Zyklen 5</translation>
    </message>
    <message>
        <source>#State6</source>
        <translation>Zustand 6</translation>
    </message>
    <message>
        <source>#Cycles6</source>
        <translation>Zyklen 6</translation>
    </message>
    <message>
        <source>#WindLed</source>
        <translation>Wind-LED</translation>
    </message>
    <message>
        <source>#RainLed</source>
        <translation>Regen-LED</translation>
    </message>
    <message>
        <source>#Rain</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>#WindSpeed</source>
        <translation>Windgeschwindigkeit</translation>
    </message>
    <message>
        <source>#CurrentWindDirection</source>
        <translation>Aktuelle Windrichtung</translation>
    </message>
    <message>
        <source>#ControlWinddirection</source>
        <translation>Steuernde Windrichtung</translation>
    </message>
    <message>
        <source>#Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>#SuppliedInBatteryMode</source>
        <translation>Im Batteriebetrieb versorgt</translation>
    </message>
    <message>
        <source>#notSuppliedInBatteryMode</source>
        <translation>Im Batteriebetrieb nicht versorgt</translation>
    </message>
    <message>
        <source>#None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>#PulseGenerator</source>
        <translation>Impulsgeber</translation>
    </message>
    <message>
        <source>#AnalogInput1</source>
        <translation>Analogeingang 1</translation>
    </message>
    <message>
        <source>#AnalogInput2</source>
        <translation>Analogeingang 2</translation>
    </message>
    <message>
        <source>#AnalogInput3</source>
        <translation>Analogeingang 3</translation>
    </message>
    <message>
        <source>#AnalogInput4</source>
        <translation>Analogeingang 4</translation>
    </message>
    <message>
        <source>#AnalogInput5</source>
        <translation>Analogeingang 5</translation>
    </message>
    <message>
        <source>#AnalogInput6</source>
        <translation>Analogeingang 6</translation>
    </message>
    <message>
        <source>#OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>#ShortCircuit</source>
        <translation>Kurzschluss</translation>
    </message>
    <message>
        <source>#DeepDischarge</source>
        <translation>Tiefentladung</translation>
    </message>
    <message>
        <source>#Missing</source>
        <translation>Fehlt</translation>
    </message>
    <message>
        <source>#LoadManDefect</source>
        <translation>Laderegler defekt</translation>
    </message>
    <message>
        <source>#On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>#ErrorSup</source>
        <translation>Fehler Versorgung</translation>
    </message>
    <message>
        <source>#ErrorCl1</source>
        <translation>Fehler Schließlinie 1</translation>
    </message>
    <message>
        <source>#ErrorCl2</source>
        <translation>Fehler Schließlinie 2</translation>
    </message>
    <message>
        <source>#ErrorRel</source>
        <translation>Fehler Relais</translation>
    </message>
    <message>
        <source>#Open</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>#Close</source>
        <translation>Zu</translation>
    </message>
    <message>
        <source>#Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>#Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>#MovingOpen</source>
        <translation>Fährt auf</translation>
    </message>
    <message>
        <source>#MovingClose</source>
        <translation>Fährt zu</translation>
    </message>
    <message>
        <source>#Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>#No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>#AllFree</source>
        <translation>Alle frei</translation>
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
        <translation>SO</translation>
    </message>
    <message>
        <source>#E</source>
        <translation>O</translation>
    </message>
    <message>
        <source>#NE</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>#N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>#BGU</source>
        <translation>Handtaster</translation>
    </message>
    <message>
        <source>#SD1</source>
        <translation>Rauchmelder 1</translation>
    </message>
    <message>
        <source>#SD2</source>
        <translation>Rauchmelder 2</translation>
    </message>
    <message>
        <source>#Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>#InvertedDirection</source>
        <translation>Umgekehrte Richtung</translation>
    </message>
    <message>
        <source>#CanActivateShev</source>
        <translation>Kann RWA auslösen</translation>
    </message>
    <message>
        <source>#OpenDelay</source>
        <translation>Öffnungsverzögerung</translation>
    </message>
    <message>
        <source>#CanResetShev</source>
        <translation>Kann RWA zurücksetzen</translation>
    </message>
    <message>
        <source>#CloseWhenReset</source>
        <translation>Bei Rücksetzen schließen</translation>
    </message>
    <message>
        <source>#CloseDelay</source>
        <translation>Schließverzögerung</translation>
    </message>
    <message>
        <source>#BGUOpenFailure</source>
        <translation>Handtaster Störung Auf</translation>
    </message>
    <message>
        <source>#BGUResetFailure</source>
        <translation>Handtaster Störung Rücksetzen</translation>
    </message>
    <message>
        <source>#SD1Fault</source>
        <translation>Störung Rauchmelder 1</translation>
    </message>
    <message>
        <source>#SD2Fault</source>
        <translation>Störung Rauchmelder 2</translation>
    </message>
    <message>
        <source>#Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>#Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>#Failure</source>
        <translation>Störung</translation>
    </message>
    <message>
        <source>#Stroke</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>#BatteryFailure</source>
        <translation>Batteriestörung</translation>
    </message>
    <message>
        <source>#PowerFailure</source>
        <translation>Netzausfall</translation>
    </message>
    <message>
        <source>#delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>#automation</source>
        <translation>Automatik</translation>
    </message>
    <message>
        <source>#NONE</source>
        <translation>KEINE</translation>
    </message>
    <message>
        <source>#OPEN</source>
        <translation>AUF</translation>
    </message>
    <message>
        <source>#CLOSE</source>
        <translation>ZU</translation>
    </message>
    <message>
        <source>#RESET</source>
        <translation>RÜCKSETZEN</translation>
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
        <translation>Mär</translation>
    </message>
    <message>
        <source>#Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>#May</source>
        <translation>Mai</translation>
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
        <translation>Okt</translation>
    </message>
    <message>
        <source>#Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>#Dec</source>
        <translation>Dez</translation>
    </message>
    <message>
        <source>#Mo</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>#Di</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>#Mi</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>#Do</source>
        <translation>Do</translation>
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
        <translation>So</translation>
    </message>
    <message>
        <source>#o&apos;clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>#ShevGroups</source>
        <translation>RWA-Gruppen</translation>
    </message>
    <message>
        <source>#VentGroups</source>
        <translation>Lüftungsgruppen</translation>
    </message>
    <message>
        <source>#WeatherGroups</source>
        <translation>Wettergruppen</translation>
    </message>
    <message>
        <source>#NotificationGroups</source>
        <translation>Meldegruppen</translation>
    </message>
    <message>
        <source>#KnxGroups</source>
        <translation>KNX-Gruppen</translation>
    </message>
    <message>
        <source>#Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>#CanOpenWindows</source>
        <translation>Kann Fenster öffnen</translation>
    </message>
    <message>
        <source>#OpenStrok</source>
        <translation>Öffnungshub</translation>
    </message>
    <message>
        <source>#OpenSpeed</source>
        <translation>Öffnungsgeschwindigkeit</translation>
    </message>
    <message>
        <source>#CanCloseWindows</source>
        <translation>Kann Fenster schließen</translation>
    </message>
    <message>
        <source>#CloseStrok</source>
        <translation>Schließhub</translation>
    </message>
    <message>
        <source>#CloseSpeed</source>
        <translation>Schließgeschwindigkeit</translation>
    </message>
    <message>
        <source>#Outp</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>#LowThreshold</source>
        <translation>Niedriger Schwellwert</translation>
    </message>
    <message>
        <source>#Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>#KnxGroup</source>
        <translation>KNX-Gruppe</translation>
    </message>
    <message>
        <source>#BlockSensor</source>
        <translation>Sperrsensor</translation>
    </message>
    <message>
        <source>#CanFailure</source>
        <translation>CAN-Störung</translation>
    </message>
    <message>
        <source>#AnalogInput</source>
        <translation>Analogeingang</translation>
    </message>
    <message>
        <source>#BusBGUFailure</source>
        <translation>Störung Bus-Handtaster</translation>
    </message>
    <message>
        <source>#DataPoints</source>
        <translation>Datenpunkte</translation>
    </message>
    <message>
        <source>#BusBgu</source>
        <translation>Bus-Handtaster</translation>
    </message>
    <message>
        <source>#BusCan</source>
        <translation>CAN-Bus</translation>
    </message>
    <message>
        <source>#BusKnx</source>
        <translation>KNX-Bus</translation>
    </message>
    <message>
        <source>#Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>#SmokeDetector</source>
        <translation>Rauchmelder</translation>
    </message>
    <message>
        <source>#ShevGroup</source>
        <translation>RWA-Gruppe</translation>
    </message>
    <message>
        <source>#VentGroup</source>
        <translation>Lüftungsgruppe</translation>
    </message>
    <message>
        <source>#WeatherGroup</source>
        <translation>Wettergruppe</translation>
    </message>
    <message>
        <source>#NotificationGroup</source>
        <translation>Meldegruppe</translation>
    </message>
    <message>
        <source>#Addresses</source>
        <translation>Adressen</translation>
    </message>
    <message>
        <source>#InputAddresses</source>
        <translation>Eingangsadressen</translation>
    </message>
    <message>
        <source>#OutputAddresses</source>
        <translation>Ausgangsadressen</translation>
    </message>
    <message>
        <source>#CreatedOn</source>
        <translation>Erstellt am</translation>
    </message>
    <message>
        <source>#VersionNo</source>
        <translation>Versionsnr.</translation>
    </message>
    <message>
        <source>#Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>#From</source>
        <translation>von</translation>
    </message>
    <message>
        <source>#CustomerData</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>#ConstructorData</source>
        <translation>Errichter</translation>
    </message>
    <message>
        <source>#ObjectData</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>#ServiceDate</source>
        <translation>Servicedatum</translation>
    </message>
    <message>
        <source>#ServiceRepresentative</source>
        <translation>Servicetechniker</translation>
    </message>
    <message>
        <source>#UserSignedIn</source>
        <translation>Angemeldeter Benutzer</translation>
    </message>
    <message>
        <source>#ERROR: Logtext missing!</source>
        <translation>FEHLER: Logtext fehlt!</translation>
    </message>
    <message>
        <source>#CM+ startup V%1.%2.%3</source>
        <translation>Steuerzentrale gestartet, Firmware V%1.%2.%3</translation>
    </message>
    <message>
        <source>#WATCHDOG RESET!!!</source>
        <translation>WATCHDOG-RESET!</translation>
    </message>
    <message>
        <source>#RTOS Malloc fail!!!</source>
        <translation>Betriebssystem: Speicheranforderung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>#TASK STACK CORRUPTED!</source>
        <translation>Task-Stack beschädigt!</translation>
    </message>
    <message>
        <source>#UPS fault!</source>
        <translation>USV-Störung!</translation>
    </message>
    <message>
        <source>#UPS ok</source>
        <translation>USV in Ordnung</translation>
    </message>
    <message>
        <source>#ETH ll_init failure!</source>
        <translation>Ethernet-Initialisierung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>#IP from DHCP: %1.%2.%3.%4</source>
        <translation>IP von DHCP: %1.%2.%3.%4</translation>
    </message>
    <message>
        <source>#DHCP timeout, static IP: %1.%2.%3.%4</source>
        <translation>DHCP-Zeitüberschreitung, statische IP: %1.%2.%3.%4</translation>
    </message>
    <message>
        <source>#Couldn&apos;t open or buffer the ethcfg.jsn file!</source>
        <translation>Datei ethcfg.jsn konnte nicht geöffnet oder gelesen werden!</translation>
    </message>
    <message>
        <source>#Write CM-Params: malloc failed!</source>
        <translation>Schreiben der Zentralenparameter: Speicheranforderung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>#hubf_setestr_fkt(): not enough heap...</source>
        <translation>hubf_setestr_fkt(): nicht genügend Speicher</translation>
    </message>
    <message>
        <source>#ID %1: power save switch off</source>
        <translation>Modul %1: Energiesparen ausgeschaltet</translation>
    </message>
    <message>
        <source>#ID %1: couldn&apos;t set selector!</source>
        <translation>Modul %1: Wahlschalter konnte nicht gesetzt werden!</translation>
    </message>
    <message>
        <source>#ID %1: couldn&apos;t reset selector!</source>
        <translation>Modul %1: Wahlschalter konnte nicht zurückgesetzt werden!</translation>
    </message>
    <message>
        <source>#mbf_querysystem(): konfig present, %1 IOM&apos;s are missing!</source>
        <translation>Systemabfrage: Konfiguration vorhanden, %1 Ein-/Ausgabemodule fehlen!</translation>
    </message>
    <message>
        <source>#WM %1: wind %2</source>
        <translation>Wettermodul %1: Wind %2</translation>
    </message>
    <message>
        <source>#WM %1: no wind %2</source>
        <translation>Wettermodul %1: kein Wind %2</translation>
    </message>
    <message>
        <source>#WM %1: rain</source>
        <translation>Wettermodul %1: Regen</translation>
    </message>
    <message>
        <source>#WM %1: no rain</source>
        <translation>Wettermodul %1: kein Regen</translation>
    </message>
    <message>
        <source>#Power good!</source>
        <translation>Netzversorgung in Ordnung!</translation>
    </message>
    <message>
        <source>#Power Fail!</source>
        <translation>Netzausfall!</translation>
    </message>
    <message>
        <source>#Battery Fail!</source>
        <translation>Batteriestörung!</translation>
    </message>
    <message>
        <source>#No IOM, starting Test...</source>
        <translation>Keine Ein-/Ausgabemodule, Test wird gestartet...</translation>
    </message>
    <message>
        <source>#Boottime %1 ms</source>
        <translation>Startzeit %1 ms</translation>
    </message>
    <message>
        <source>#PicoC has ended...</source>
        <translation>Das Anwendungsprogramm wurde beendet...</translation>
    </message>
    <message>
        <source>#ID %1: WRG missing!</source>
        <translation>Modul %1: Windrichtungsgeber fehlt!</translation>
    </message>
    <message>
        <source>#RVS250 fault %1</source>
        <translation>Störung Bussignalsystem %1</translation>
    </message>
    <message>
        <source>#RVS250 ok</source>
        <translation>Bussignalsystem in Ordnung</translation>
    </message>
    <message>
        <source>#ID %1: RWA-LZM-Stop</source>
        <translation>Modul %1: RWA-Laufzeit abgelaufen, gestoppt</translation>
    </message>
    <message>
        <source>#ID %1: LZM-Stop</source>
        <translation>Modul %1: Laufzeit abgelaufen, gestoppt</translation>
    </message>
    <message>
        <source>#ID %1: auto-close</source>
        <translation>Modul %1: automatisches Schließen</translation>
    </message>
    <message>
        <source>#Malloc-Fail timer struct member %1!</source>
        <translation>Speicheranforderung für Timereintrag %1 fehlgeschlagen!</translation>
    </message>
    <message>
        <source>#Couldn&apos;t open or buffer the timer list file!</source>
        <translation>Die Timerlisten-Datei konnte nicht geöffnet oder gelesen werden!</translation>
    </message>
    <message>
        <source>#Delay timer %1 not available!</source>
        <translation>Verzögerungstimer %1 nicht verfügbar!</translation>
    </message>
    <message>
        <source>#Couldn&apos;t open or buffer the wificfg file!</source>
        <translation>Die WLAN-Konfigurationsdatei konnte nicht geöffnet oder gelesen werden!</translation>
    </message>
    <message>
        <source>#WiFi Server enabled, IP %1.%2.%3.%4, Port %5</source>
        <translation>WLAN-Server aktiviert, IP %1.%2.%3.%4, Port %5</translation>
    </message>
    <message>
        <source>#Wifi: couldn&apos;t enable server: %1</source>
        <translation>WLAN: Server konnte nicht aktiviert werden: %1</translation>
    </message>
    <message>
        <source>#Wifi: couldn&apos;t disable server: %1</source>
        <translation>WLAN: Server konnte nicht deaktiviert werden: %1</translation>
    </message>
    <message>
        <source>#CAN: asciitx failure!</source>
        <translation>CAN: Textübertragung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>#canf_tx_pcmsg: Queue Failure!</source>
        <translation>canf_tx_pcmsg: Warteschlangenfehler!</translation>
    </message>
    <message>
        <source>#canf_sendframe: Queue Failure!</source>
        <translation>canf_sendframe: Warteschlangenfehler!</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: process running!</source>
        <translation>canf_rdfile_wrusb: Vorgang läuft!</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: Queue Fail!</source>
        <translation>canf_rdfile_wrusb: Warteschlangenfehler!</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: Queue 2/3 Fail!</source>
        <translation>canf_rdfile_wrusb: Warteschlange 2/3 fehlerhaft!</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: Queue 3/3 Fail!</source>
        <translation>canf_rdfile_wrusb: Warteschlange 3/3 fehlerhaft!</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: receive 1 timeout!</source>
        <translation>canf_rdfile_wrusb: Zeitüberschreitung bei Empfang 1!</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: receive 2 timeout!</source>
        <translation>canf_rdfile_wrusb: Zeitüberschreitung bei Empfang 2!</translation>
    </message>
    <message>
        <source>#canf_send_multi: Queue 0 Fail!</source>
        <translation>canf_send_multi: Warteschlange 0 fehlerhaft!</translation>
    </message>
    <message>
        <source>#canf_send_multi: process running!</source>
        <translation>canf_send_multi: Vorgang läuft!</translation>
    </message>
    <message>
        <source>#canf_send_multi: Queue %1 Fail!</source>
        <translation>canf_send_multi: Warteschlange %1 fehlerhaft!</translation>
    </message>
    <message>
        <source>#canfi_rec_pcframe: error!</source>
        <translation>canfi_rec_pcframe: Fehler!</translation>
    </message>
    <message>
        <source>#iniShevGroup mallocFail!!</source>
        <translation>Initialisierung RWA-Gruppe: Speicheranforderung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>#iniVhevGroup mallocFail!!</source>
        <translation>Initialisierung Lüftungsgruppe: Speicheranforderung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>#iniWeatherGroup mallocFail!!</source>
        <translation>Initialisierung Wettergruppe: Speicheranforderung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>#iniNotifiGroup mallocFail!!</source>
        <translation>Initialisierung Meldegruppe: Speicheranforderung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>#FWUPDATE requested, no flash needed!</source>
        <translation>Firmware-Update angefordert, kein Flashen nötig!</translation>
    </message>
    <message>
        <source>#FWUPDATE requested, flashing...</source>
        <translation>Firmware-Update angefordert, Flashen läuft...</translation>
    </message>
    <message>
        <source>#ID %1: Powersupply or Driveline fault!</source>
        <translation>Modul %1: Störung Versorgung oder Antriebslinie!</translation>
    </message>
    <message>
        <source>#ID %1, vent command: close</source>
        <translation>Modul %1, Lüftungsbefehl: Zu</translation>
    </message>
    <message>
        <source>#ID %1, vent command: open</source>
        <translation>Modul %1, Lüftungsbefehl: Auf</translation>
    </message>
    <message>
        <source>#ID %1, vent command: stop</source>
        <translation>Modul %1, Lüftungsbefehl: Stopp</translation>
    </message>
    <message>
        <source>#ID %1, mk1: %2</source>
        <translation>Modul %1, Meldekontakt 1: %2</translation>
    </message>
    <message>
        <source>#ID %1, mk2: %2</source>
        <translation>Modul %1, Meldekontakt 2: %2</translation>
    </message>
    <message>
        <source>#ID %1: AN1</source>
        <translation>Modul %1: Analogeingang 1</translation>
    </message>
    <message>
        <source>#ID %1: AN2</source>
        <translation>Modul %1: Analogeingang 2</translation>
    </message>
    <message>
        <source>#ID %1, threshold %2: %3</source>
        <translation>Modul %1, Schwellwert %2: %3</translation>
    </message>
    <message>
        <source>#ID %1, open position: %2</source>
        <translation>Modul %1, Auf-Position: %2</translation>
    </message>
    <message>
        <source>#ID %1, closed position: %2</source>
        <translation>Modul %1, Zu-Position: %2</translation>
    </message>
    <message>
        <source>#ID %1: reset pushed</source>
        <translation>Modul %1: Resettaste gedrückt</translation>
    </message>
    <message>
        <source>#ID %1: HSE Alarm!</source>
        <translation>Modul %1: Alarm Handtaster!</translation>
    </message>
    <message>
        <source>#ID %1: RM1 Alarm!</source>
        <translation>Modul %1: Alarm Rauchmelder 1!</translation>
    </message>
    <message>
        <source>#ID %1: RM2 Alarm!</source>
        <translation>Modul %1: Alarm Rauchmelder 2!</translation>
    </message>
    <message>
        <source>#ID %1: Alarm reset!</source>
        <translation>Modul %1: Alarm zurückgesetzt!</translation>
    </message>
    <message>
        <source>#ID %1, HSE fault: %2</source>
        <translation>Modul %1, Störung Handtaster: %2</translation>
    </message>
    <message>
        <source>#ID %1, RM1 fault: %2</source>
        <translation>Modul %1, Störung Rauchmelder 1: %2</translation>
    </message>
    <message>
        <source>#ID %1, RM2 fault: %2</source>
        <translation>Modul %1, Störung Rauchmelder 2: %2</translation>
    </message>
    <message>
        <source>#ID %1, NZ fault: %2</source>
        <translation>Modul %1, Störung Notzu: %2</translation>
    </message>
    <message>
        <source>#Service state: %1</source>
        <translation>Servicezustand: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open or buffer the mqtt.jsn file!</source>
        <translation>Datei mqtt.jsn konnte nicht geöffnet oder gelesen werden!</translation>
    </message>
    <message>
        <source>CAN Filewrite TMO %1!</source>
        <translation>Zeitüberschreitung beim CAN-Dateischreiben %1!</translation>
    </message>
    <message>
        <source>canf_send_ping: Queue Fail!</source>
        <translation>canf_send_ping: Warteschlangenfehler!</translation>
    </message>
    <message>
        <source>JSON CAN receive failure %1!</source>
        <translation>JSON-CAN-Empfangsfehler %1!</translation>
    </message>
    <message>
        <source>CAN rec multi fail %1!</source>
        <translation>CAN-Mehrfachempfang fehlgeschlagen %1!</translation>
    </message>
    <message>
        <source>JSON Par len fault: %1!</source>
        <translation>JSON-Parameterlänge fehlerhaft: %1!</translation>
    </message>
    <message>
        <source>CAN rec multi: no data!</source>
        <translation>CAN-Mehrfachempfang: keine Daten!</translation>
    </message>
    <message>
        <source>TEST %1: %2</source>
        <translation>Test %1: %2</translation>
    </message>
    <message>
        <source>CAN rec multi: malloc fail!</source>
        <translation>CAN-Mehrfachempfang: Speicheranforderung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Sem deadlock %1!</source>
        <translation>Semaphor-Verklemmung %1!</translation>
    </message>
    <message>
        <source>usbf_read_long() fault %1!</source>
        <translation>USB-Lesefehler %1!</translation>
    </message>
    <message>
        <source>ID %1, vent command: idle</source>
        <translation>Modul %1, Lüftungsbefehl: Ruhe</translation>
    </message>
    <message>
        <source>Too many IM-K!</source>
        <translation>Zu viele KNX-Module!</translation>
    </message>
    <message>
        <source>Too many KXM!</source>
        <translation>Zu viele Antriebslinienmodule!</translation>
    </message>
    <message>
        <source>Out of fb callback slots!</source>
        <translation>Keine freien Rückmelde-Callbacks mehr!</translation>
    </message>
    <message>
        <source>MQTT topic too large: %1</source>
        <translation>MQTT-Topic zu lang: %1</translation>
    </message>
    <message>
        <source>IP from DHCP: %1.%2.%3.%4</source>
        <translation>IP-Adresse von DHCP: %1.%2.%3.%4</translation>
    </message>
    <message>
        <source>Static IP address: %1.%2.%3.%4</source>
        <translation>Statische IP-Adresse: %1.%2.%3.%4</translation>
    </message>
    <message>
        <source>Exception %1 occured!</source>
        <translation>Ausnahme %1 aufgetreten!</translation>
    </message>
    <message>
        <source>FC06 fault %1, cid %2</source>
        <translation>Fehler Funktionscode 06 %1, CAN-ID %2</translation>
    </message>
    <message>
        <source>Event Group type %1 call with wrong module id: %2!</source>
        <translation>Ereignisgruppe Typ %1 mit falscher Modul-ID aufgerufen: %2!</translation>
    </message>
    <message>
        <source>Shev group trigger prio %1 cmd %2</source>
        <translation>RWA-Gruppe ausgelöst, Priorität %1, Befehl %2</translation>
    </message>
    <message>
        <source>Event Queue full!</source>
        <translation>Ereigniswarteschlange voll!</translation>
    </message>
    <message>
        <source>WM %1 wind direction change: %2</source>
        <translation>Wettermodul %1 Windrichtungsänderung: %2</translation>
    </message>
    <message>
        <source>WM %1 fault state: %2</source>
        <translation>Wettermodul %1 Störungszustand: %2</translation>
    </message>
    <message>
        <source>#Actuators</source>
        <translation>Aktoren</translation>
    </message>
</context>
<context>
    <name>StandardModuleModel</name>
    <message>
        <source>#ControlUnit</source>
        <translation>Zentrale</translation>
    </message>
</context>
<context>
    <name>ModuleManager</name>
    <message>
        <source>#AddModules</source>
        <translation>Module hinzufügen</translation>
    </message>
    <message>
        <source>#CanIdAlreadyInUse</source>
        <translation>CAN-ID ist bereits vergeben</translation>
    </message>
</context>
<context>
    <name>Pelto</name>
    <message>
        <source>#CancelLoading</source>
        <translation>Laden abbrechen</translation>
    </message>
    <message>
        <source>#StartVirtualDevice</source>
        <translation>Virtuelles Gerät starten</translation>
    </message>
    <message>
        <source>#StartPlugin</source>
        <translation>Plugin starten</translation>
    </message>
    <message>
        <source>#StartSearchingControlUnit</source>
        <translation>Suche nach Steuerzentralen wird gestartet</translation>
    </message>
    <message>
        <source>#ShowStartOptionsForProduct</source>
        <translation>Startoptionen anzeigen für Produkt</translation>
    </message>
    <message>
        <source>#CheckingForUpdates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>#DownloadingUpdate</source>
        <translation>Update wird heruntergeladen</translation>
    </message>
    <message>
        <source>#InstallUpdate</source>
        <translation>Update installieren</translation>
    </message>
    <message>
        <source>#QuitApplication</source>
        <translation>Die Anwendung wird beendet</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>#AboutText</source>
        <translation>Inbetriebnahme- und Konfigurationswerkzeug für Steuerzentralen von Fensterantrieben.</translation>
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
        <translation>Das CM+ befindet sich im Bootloader-Modus.
Die Firmware ist möglicherweise beschädigt.
Bitte starten Sie das CM+ neu oder führen Sie ein Firmware-Update durch.</translation>
    </message>
    <message>
        <source>#Restart CM+</source>
        <translation>CM+ neu starten</translation>
    </message>
    <message>
        <source>#Update CM+</source>
        <translation>CM+ aktualisieren</translation>
    </message>
</context>
<context>
    <name>CompanyHeader</name>
    <message>
        <source>#HINT_ABOUT</source>
        <translation>Über Pelto</translation>
    </message>
    <message>
        <source>#HINT_CHECK_FOR_UPDATES</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>#HINT_USER_SETTINGS</source>
        <translation>Benutzereinstellungen</translation>
    </message>
</context>
<context>
    <name>HeaderBar</name>
    <message>
        <source>#HINT_BACK_BUTTON</source>
        <translation>Zurück zur Produktauswahl</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>#PleaseWait</source>
        <translation>Bitte warten …</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>#AnnouncementText</source>
        <translation>Diese Version von Pelto wird durch ein Nachfolgeprogramm abgelöst und erhält nach dem Erscheinen des Nachfolgers keine Weiterentwicklung mehr. Die neue Version finden Sie auf unserer Download-Seite.</translation>
    </message>
    <message>
        <source>#AnnouncementTitle</source>
        <translation>Hinweis zu dieser Version</translation>
    </message>
    <message>
        <source>#Are you sure you want to close the software?</source>
        <translation>Möchten Sie die Inbetriebnahme beenden und zur Startseite zurückkehren? Nicht übernommene Ergebnisse gehen verloren.</translation>
    </message>
    <message>
        <source>#CM Parameters of CAN-ID %1 could not be loaded. The process was canceled.</source>
        <translation>Die CM-Parameter der CAN-ID %1 konnten nicht geladen werden. Der Vorgang wurde abgebrochen.</translation>
    </message>
    <message>
        <source>#CM+ Firmware is not up to date. 
If you do not update, the system cannot function properly. 
Do you want to update it?</source>
        <translation>Die CM+ Firmware ist nicht aktuell. 
Ohne Update kann das System nicht einwandfrei funktionieren. 
Möchten Sie sie aktualisieren?</translation>
    </message>
    <message>
        <source>#Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>#ChooseProduct</source>
        <translation>Produkt auswählen</translation>
    </message>
    <message>
        <source>#ChooseProductDescription</source>
        <translation>Wählen Sie die Steuerzentrale, die Sie in Betrieb nehmen, konfigurieren oder ansehen möchten.</translation>
    </message>
    <message>
        <source>#Do you want to leave the software? All unsaved changes will be lost.</source>
        <translation>Möchten Sie zur Startseite zurückkehren? Alle nicht gespeicherten Änderungen gehen verloren.</translation>
    </message>
    <message>
        <source>#Error while read CM+ parameters. Please try to format the CM+ or try to update CM+ firmware.</source>
        <translation>Fehler beim Lesen der CM+ Parameter. Bitte formatieren Sie das CM+ oder aktualisieren Sie die CM+ Firmware.</translation>
    </message>
    <message>
        <source>#FirmwareUpdateRequired</source>
        <translation>Die Firmware ist nicht aktuell. Ein Firmware-Update ist erforderlich. Möchten Sie es jetzt durchführen?</translation>
    </message>
    <message>
        <source>#Format</source>
        <translation>Formatieren</translation>
    </message>
    <message>
        <source>#KLV5200plusDescription</source>
        <translation>Steuerzentrale konfigurieren, in Betrieb nehmen und warten</translation>
    </message>
    <message>
        <source>#KLV5200plusView</source>
        <translation>KLV5200plus Ansicht</translation>
    </message>
    <message>
        <source>#KLV5200plusViewDescription</source>
        <translation>Zustand und Informationen einer Steuerzentrale ansehen</translation>
    </message>
    <message>
        <source>#OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>#OpenDownloadPage</source>
        <translation>Download-Seite öffnen</translation>
    </message>
    <message>
        <source>#TQ5Description</source>
        <translation>TQ5 Steuerung konfigurieren</translation>
    </message>
    <message>
        <source>#The module composition of the file and the physically module composition do not match!</source>
        <translation>Die Modulbestückung der Datei und die tatsächliche Modulbestückung stimmen nicht überein!</translation>
    </message>
    <message>
        <source>#The used connection doesn't support a firmware update.
Please use a USB connection to update the firmware.</source>
        <translation>Die verwendete Verbindung unterstützt kein Firmware-Update.
Bitte verwenden Sie eine USB-Verbindung, um die Firmware zu aktualisieren.</translation>
    </message>
    <message>
        <source>#Update CM+</source>
        <translation>CM+ aktualisieren</translation>
    </message>
    <message>
        <source>#VKSToolDescription</source>
        <translation>Geführte Inbetriebnahme</translation>
    </message>
    <message>
        <source>#SaveAnyway</source>
        <translation>Trotzdem speichern</translation>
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
        <translation>Abbrechen</translation>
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
        <translation>Schließen</translation>
    </message>
    <message>
        <source>#Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>#Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>#NewVersionAvailable</source>
        <translation>Neue Version verfügbar:</translation>
    </message>
    <message>
        <source>#UpdateDownloading</source>
        <translation>Das Update wird heruntergeladen …</translation>
    </message>
    <message>
        <source>#UpdateError</source>
        <translation>Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>#UpdateReady</source>
        <translation>Das Update ist bereit zur Installation. Pelto wird dabei ersetzt; bitte schließen Sie danach das Programm.</translation>
    </message>
    <message>
        <source>#VersionUpToDate</source>
        <translation>Pelto ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>#downloadFailed</source>
        <translation>Der Download ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>#downloadUncomplete</source>
        <translation>Der Download ist unvollständig.</translation>
    </message>
    <message>
        <source>#noConnection</source>
        <translation>Keine Verbindung zum Update-Server.</translation>
    </message>
    <message>
        <source>#noJSON</source>
        <translation>Die Update-Informationen des Servers sind ungültig.</translation>
    </message>
    <message>
        <source>#updateCorrupt</source>
        <translation>Das Update ist unvollständig oder beschädigt und wird nicht installiert.</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>#Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>#Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>#UserSettings</source>
        <translation>Benutzereinstellungen</translation>
    </message>
</context>
<context>
    <name>PeltoFileDialog</name>
    <message>
        <source>#ChooseFile</source>
        <translation>Datei auswählen</translation>
    </message>
</context>
<context>
    <name>DisconnectedMissingOverlay</name>
    <message>
        <source>#Disconnected</source>
        <translation>Verbindung getrennt</translation>
    </message>
    <message>
        <source>#Missing</source>
        <translation>Nicht gefunden</translation>
    </message>
</context>
<context>
    <name>TvControlPanel</name>
    <message>
        <source>#HINT_CREATE_ON_SD_CARD</source>
        <translation>Dateien für die SD-Karte der Steuerzentrale erstellen</translation>
    </message>
    <message>
        <source>#HINT_LOAD_FROM_UNIT</source>
        <translation>Konfiguration aus der Steuerzentrale laden</translation>
    </message>
    <message>
        <source>#HINT_REPORT</source>
        <translation>Bericht als PDF erstellen</translation>
    </message>
    <message>
        <source>#HINT_SAVE_TO_FILE_BUTTON</source>
        <translation>Konfiguration als Datei speichern</translation>
    </message>
    <message>
        <source>#HINT_SAVE_TO_UNIT</source>
        <translation>Konfiguration in die Steuerzentrale schreiben</translation>
    </message>
    <message>
        <source>#LoadFromUnit</source>
        <translation>Aus Zentrale laden</translation>
    </message>
    <message>
        <source>#Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>#SDCard</source>
        <translation>SD-Karte</translation>
    </message>
    <message>
        <source>#SaveToFile</source>
        <translation>In Datei speichern</translation>
    </message>
    <message>
        <source>#SaveToUnit</source>
        <translation>In Zentrale speichern</translation>
    </message>
</context>
<context>
    <name>TvErrorScreen</name>
    <message>
        <source>#Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>SensorActuatorListModel</name>
    <message>
        <source>#Addresses</source>
        <translation>Adressen</translation>
    </message>
    <message>
        <source>#Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>ShevSensorListModel</name>
    <message>
        <source>#HINT_BGU_SENSOR</source>
        <translation>Handtaster</translation>
    </message>
    <message>
        <source>#HINT_SD1_SENSOR</source>
        <translation>Rauchmelderlinie 1</translation>
    </message>
    <message>
        <source>#HINT_SD2_SENSOR</source>
        <translation>Rauchmelderlinie 2</translation>
    </message>
    <message>
        <source>#HINT_DRIVELINE_FAILURE_SENSOR</source>
        <translation>Störung Antriebslinie</translation>
    </message>
</context>
<context>
    <name>WeatherSensorListModel</name>
    <message>
        <source>#HINT_RAIN_SENSOR</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>#HINT_WIND_LOW_SENSOR</source>
        <translation>Wind untere Schwelle</translation>
    </message>
    <message>
        <source>#HINT_WIND_MIDDLE_SENSOR</source>
        <translation>Wind mittlere Schwelle</translation>
    </message>
    <message>
        <source>#HINT_WIND_HIGH_SENSOR</source>
        <translation>Wind obere Schwelle</translation>
    </message>
    <message>
        <source>#HINT_BLOCK_SENSOR_1</source>
        <translation>Sperrkontakt 1 wird als Sperrsensor verwendet</translation>
    </message>
    <message>
        <source>#HINT_BLOCK_SENSOR_2</source>
        <translation>Sperrkontakt 2 wird als Sperrsensor verwendet</translation>
    </message>
</context>
<context>
    <name>VentSensorListModel</name>
    <message>
        <source>#HINT_VENT_SWITCH_SENSOR</source>
        <translation>Lüftungstaster</translation>
    </message>
    <message>
        <source>#HINT_BLOCK_SENSOR_1</source>
        <translation>Sperrkontakt 1 wird als Sperrsensor verwendet</translation>
    </message>
    <message>
        <source>#HINT_BLOCK_SENSOR_2</source>
        <translation>Sperrkontakt 2 wird als Sperrsensor verwendet</translation>
    </message>
</context>
<context>
    <name>NotificationSensorListModel</name>
    <message>
        <source>#EmergencyOpenFailure</source>
        <translation>Störung Notauf</translation>
    </message>
    <message>
        <source>#EmergencyResetFailure</source>
        <translation>Störung Notzu</translation>
    </message>
    <message>
        <source>#SmokeDetectorOneFailure</source>
        <translation>Störung Rauchmelder 1</translation>
    </message>
    <message>
        <source>#SmokeDetectorTwoFailure</source>
        <translation>Störung Rauchmelder 2</translation>
    </message>
    <message>
        <source>#DrivelineFailure</source>
        <translation>Störung Antriebslinie</translation>
    </message>
    <message>
        <source>#BusBGUFailure</source>
        <translation>Störung Bus-Handtaster</translation>
    </message>
    <message>
        <source>#Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>#NotificationOneFailure</source>
        <translation>Meldekontakt 1</translation>
    </message>
    <message>
        <source>#NotificationTwoFailure</source>
        <translation>Meldekontakt 2</translation>
    </message>
    <message>
        <source>#BatteryFailure</source>
        <translation>Störung Akku</translation>
    </message>
    <message>
        <source>#PowerSupplyFailure</source>
        <translation>Netzausfall</translation>
    </message>
    <message>
        <source>#CANFailure</source>
        <translation>CAN-Störung</translation>
    </message>
    <message>
        <source>#IDMStrokeEvaluation</source>
        <translation>IDM-Hubauswertung</translation>
    </message>
    <message>
        <source>#Stroke %1</source>
        <translation>Hub %1</translation>
    </message>
</context>
<context>
    <name>KnxSensorListModel</name>
    <message>
        <source>#knxGroupLine</source>
        <translation>KNX-Linie</translation>
    </message>
</context>
<context>
    <name>ActuatorListModel</name>
    <message>
        <source>#HINT_DRIVELINE_ACTUATOR</source>
        <translation>Antriebslinie</translation>
    </message>
    <message>
        <source>#HINT_RELAY_1_ACTUATOR</source>
        <translation>Relais 1</translation>
    </message>
    <message>
        <source>#HINT_RELAY_2_ACTUATOR</source>
        <translation>Relais 2</translation>
    </message>
    <message>
        <source>#HINT_RELAY_3_ACTUATOR</source>
        <translation>Relais 3</translation>
    </message>
    <message>
        <source>#HINT_RELAY_4_ACTUATOR</source>
        <translation>Relais 4</translation>
    </message>
    <message>
        <source>#HINT_RELAY_5_ACTUATOR</source>
        <translation>Relais 5</translation>
    </message>
    <message>
        <source>#HINT_RELAY_6_ACTUATOR</source>
        <translation>Relais 6</translation>
    </message>
</context>
<context>
    <name>TQ5Device</name>
    <message>
        <source>#DeviceProbing</source>
        <translation>Gerät wird geprüft</translation>
    </message>
    <message>
        <source>#Device.ChangeMode</source>
        <translation>Betriebsart des Geräts wird gewechselt</translation>
    </message>
    <message>
        <source>#Device.Mode</source>
        <translation>Betriebsart des Geräts</translation>
    </message>
    <message>
        <source>#driveInfosReceived</source>
        <translation>Antriebslinien eingelernt</translation>
    </message>
    <message>
        <source>#Firmware.FlashStarting</source>
        <translation>Firmware-Update wird gestartet</translation>
    </message>
    <message>
        <source>#Firmware.FlashError</source>
        <translation>Das Firmware-Abbild ist nicht verwendbar: Das Update wurde nicht gestartet.</translation>
    </message>
    <message>
        <source>#Flash</source>
        <translation>Flashen</translation>
    </message>
    <message>
        <source>#Firmware.Erase</source>
        <translation>Flash-Speicher wird gelöscht</translation>
    </message>
    <message>
        <source>#Firmware.Size</source>
        <translation>Firmware-Größe in Bytes</translation>
    </message>
    <message>
        <source>#Firmware.Flash</source>
        <translation>Firmware wird geschrieben</translation>
    </message>
    <message>
        <source>#Firmware.Flashed</source>
        <translation>Geschriebene Bytes</translation>
    </message>
    <message>
        <source>#Firmware.FlashFinished</source>
        <translation>Firmware-Update abgeschlossen</translation>
    </message>
    <message>
        <source>#Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>#FirmwareIsPlaceholder</source>
        <translation>Dieses Programm enthält keine echte Firmware für dieses Gerät: Das Update wurde nicht gestartet.</translation>
    </message>
</context>
<context>
    <name>TQ5DeviceManager</name>
    <message>
        <source>#StopCurrentHardwareAccesses</source>
        <translation>Laufende Gerätezugriffe werden beendet</translation>
    </message>
    <message>
        <source>#CurrentHardwareAccessesStopped</source>
        <translation>Laufende Gerätezugriffe beendet</translation>
    </message>
    <message>
        <source>#LoadConfiguration</source>
        <translation>Konfiguration wird geladen</translation>
    </message>
    <message>
        <source>RestartFailed!</source>
        <translation>Neustart fehlgeschlagen!</translation>
    </message>
    <message>
        <source>#OtherDeviceFound</source>
        <translation>Ein anderes TQ5 als zuvor wurde gefunden: Seine eigene Konfiguration wird gelesen.</translation>
    </message>
</context>
<context>
    <name>TQ5Model</name>
    <message>
        <source>#Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>#Closed</source>
        <translation>Geschlossen</translation>
    </message>
    <message>
        <source>#Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>#Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>TQ5FirmwareManager</name>
    <message>
        <source>#FirmwareInfo</source>
        <translation>Firmware-Information</translation>
    </message>
    <message>
        <source>#Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>#Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>#Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>PrintManager</name>
    <message>
        <source>#SortConfigurations</source>
        <translation>Konfigurationen sortieren</translation>
    </message>
    <message>
        <source>#SetTitle</source>
        <translation>Titel setzen</translation>
    </message>
    <message>
        <source>#CalculatePageCount</source>
        <translation>Seitenzahl berechnen</translation>
    </message>
    <message>
        <source>#FillCoverSheet</source>
        <translation>Deckblatt ausfüllen</translation>
    </message>
    <message>
        <source>#WriteModuleConstructions</source>
        <translation>Modulaufbau schreiben</translation>
    </message>
    <message>
        <source>#WriteModules</source>
        <translation>Moduldaten schreiben</translation>
    </message>
    <message>
        <source>#WriteDataPoints</source>
        <translation>Datenpunkte schreiben</translation>
    </message>
    <message>
        <source>#WriteEventGroups</source>
        <translation>Ereignisgruppen schreiben</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>#SpecificValues</source>
        <translation>Spezifische Werte</translation>
    </message>
</context>
<context>
    <name>ReportCoverSheetInputs</name>
    <message>
        <source>#ProjectName</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <source>#CustomerData</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>#ConstructorData</source>
        <translation>Errichter</translation>
    </message>
    <message>
        <source>#ObjectData</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>#ServiceDate</source>
        <translation>Servicedatum</translation>
    </message>
    <message>
        <source>#ServiceRepresentative</source>
        <translation>Servicetechniker</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>#MetaDataIncomplete</source>
        <translation>Die auf der Zentrale gespeicherte Konfiguration kam unvollständig oder beschädigt an</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>#GroupsOfUnitNotRead %1</source>
        <translation>%1. Die Ereignisgruppen dieser Zentrale konnten nicht gelesen werden; ihre Module wurden aus ihren Parametern übernommen.</translation>
    </message>
    <message>
        <source>#ReplaceUnreadGroupsQuestion %1</source>
        <translation>Die Ereignisgruppen der Zentrale %1 konnten nicht gelesen werden. Beim Speichern werden die auf der Zentrale gespeicherten Ereignisgruppen durch die hier angezeigten ersetzt. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>#SaveFileWithoutUnreadGroupsQuestion %1</source>
        <translation>Die Ereignisgruppen der Zentrale %1 konnten nicht gelesen werden. Die Datei wird sie nicht enthalten. Datei trotzdem speichern?</translation>
    </message>
    <message>
        <source>#BackupWithoutUnreadGroupsQuestion %1</source>
        <translation>Die Ereignisgruppen der Zentrale %1 konnten nicht gelesen werden. Die Sicherung wird sie nicht enthalten, und ihre Wiederherstellung würde sie auf der Zentrale ersetzen. Sicherung trotzdem speichern?</translation>
    </message>
    <message>
        <source>#SdCardSetWithoutUnreadGroupsQuestion %1</source>
        <translation>Die Ereignisgruppen der Zentrale %1 konnten nicht gelesen werden. Mit diesem SD-Karten-Satz ersetzt die Zentrale ihre gespeicherten Ereignisgruppen durch die hier angezeigten. Satz trotzdem schreiben?</translation>
    </message>
    <message>
        <source>#SavedWithoutGroupsOfUnits %1</source>
        <translation>Ohne die Ereignisgruppen der Zentrale %1 gespeichert: Sie konnten nicht von der Zentrale gelesen werden.</translation>
    </message>
    <message>
        <source>#DeviceRemovedNotSaved</source>
        <translation>Die Verbindung zur Zentrale wurde getrennt. Die bearbeitete Konfiguration konnte nicht automatisch gesichert werden und bleibt deshalb in der Ansicht: bitte korrigieren und in eine Datei speichern. Grund:</translation>
    </message>
    <message>
        <source>#ControlUnitFoundReadAfterSave</source>
        <translation>Die Zentrale wurde wieder gefunden. Sie wird gelesen, sobald die bearbeitete Konfiguration in eine Datei gespeichert ist, damit das Lesen nicht die einzige Kopie der Änderungen ersetzt.</translation>
    </message>
    <message>
        <source>#DeviceRemovedNothingKept</source>
        <translation>Die Verbindung zur Zentrale wurde getrennt, bevor ihre Konfiguration gelesen war. Es gibt keine Konfiguration, die aufbewahrt werden kann.</translation>
    </message>
    <message>
        <source>#SaveToFileNoUnit</source>
        <translation>Die Konfiguration wurde nicht in die Datei gespeichert: Es gibt keine Zentrale zum Speichern.</translation>
    </message>
    <message>
        <source>#SaveToFileNumbering</source>
        <translation>Die Konfiguration wurde nicht in die Datei gespeichert: Die CAN-Adressen der Zentralen passen nicht zur letzten CAN-Adresse der Anlage.</translation>
    </message>
    <message>
        <source>#SaveToFileUnit</source>
        <translation>Die Konfiguration wurde nicht in die Datei gespeichert: Diese Zentrale kann so nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>#SaveToFileNotWritten</source>
        <translation>Die Konfiguration wurde nicht gespeichert: Diese Datei konnte nicht geschrieben werden:</translation>
    </message>
    <message>
        <source>#SaveToFileTooLarge</source>
        <translation>Die Konfiguration wurde nicht gespeichert: Die Datei wäre größer, als das Programm wieder laden kann. Entfernen Sie Gruppen oder Mitglieder und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>#SaveToFileValueNotStorable %1</source>
        <translation>Die Konfiguration wurde nicht gespeichert: Der Wert bei %1 ist von einer Art, die eine Konfigurationsdatei nicht aufnimmt; die Datei ließe sich nicht wieder laden.</translation>
    </message>
    <message>
        <source>#SaveToFileKeyRepeated %1 %2</source>
        <translation>Die Konfiguration wurde nicht gespeichert: Der Schlüssel %2 stünde bei %1 zweimal; die Datei ließe sich nicht wieder laden.</translation>
    </message>
    <message>
        <source>#SaveToFileNotReadable %1</source>
        <translation>Die Konfiguration wurde nicht gespeichert: Die Datei ließe sich nicht wieder laden (%1).</translation>
    </message>
    <message>
        <source>#SaveToFileNoDevice</source>
        <translation>Die Konfiguration wurde nicht in die Datei gespeichert: Es ist keine Zentrale verbunden, aus der sie gelesen werden könnte.</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>#FileNotMoved</source>
        <translation>Datei konnte nicht verschoben werden nach</translation>
    </message>
    <message>
        <source>#3 IMKs were recognized! A maximum of 2 IMKs are supported per control unit. The perfect functionality of the control unit and the software cannot be guaranteed with 3 IMKs.</source>
        <translation>3 IMKs wurden erkannt! Pro Zentrale werden höchstens 2 IMKs unterstützt. Mit 3 IMKs kann die einwandfreie Funktion der Zentrale und der Software nicht garantiert werden.</translation>
    </message>
    <message>
        <source>#CanId</source>
        <translation>CAN-ID</translation>
    </message>
    <message>
        <source>#CheckPassword</source>
        <translation>Passwort wird geprüft</translation>
    </message>
    <message>
        <source>#ControlUnitFound</source>
        <translation>Zentrale gefunden</translation>
    </message>
    <message>
        <source>#ControlUnitLoaded</source>
        <translation>Zentrale geladen</translation>
    </message>
    <message>
        <source>#ControlUnitMissing</source>
        <translation>Zentrale fehlt</translation>
    </message>
    <message>
        <source>#DeviceRemoved</source>
        <translation>Gerät getrennt</translation>
    </message>
    <message>
        <source>#EndCreatingPDF</source>
        <translation>PDF-Datei erstellt</translation>
    </message>
    <message>
        <source>#EndRestoreBackup</source>
        <translation>Wiederherstellung der Sicherung abgeschlossen</translation>
    </message>
    <message>
        <source>#ErrorCreatingPDF</source>
        <translation>Fehler beim Erstellen der PDF-Datei</translation>
    </message>
    <message>
        <source>#FirmwareUpdateFinished</source>
        <translation>Firmware-Aktualisierung abgeschlossen</translation>
    </message>
    <message>
        <source>#Format Finished</source>
        <translation>Formatierung abgeschlossen</translation>
    </message>
    <message>
        <source>#GetCurrentConfiguration</source>
        <translation>Aktuelle Konfiguration wird zusammengestellt</translation>
    </message>
    <message>
        <source>#GetLiveDatas</source>
        <translation>Live-Daten werden gelesen</translation>
    </message>
    <message>
        <source>#GotCurrentConfiguration</source>
        <translation>Aktuelle Konfiguration zusammengestellt</translation>
    </message>
    <message>
        <source>#InitializeConfigurator</source>
        <translation>Konfigurator wird initialisiert</translation>
    </message>
    <message>
        <source>#InitializeVKSTool</source>
        <translation>Inbetriebnahme-Werkzeug wird initialisiert</translation>
    </message>
    <message>
        <source>#InitializeVirtualDevice</source>
        <translation>Virtuelles Gerät wird initialisiert</translation>
    </message>
    <message>
        <source>#LogDeleted</source>
        <translation>Protokoll gelöscht</translation>
    </message>
    <message>
        <source>#LogDeletedFailed</source>
        <translation>Löschen der Protokolldateien fehlgeschlagen</translation>
    </message>
    <message>
        <source>#MaintenanceSaved</source>
        <translation>Wartungstermin gespeichert</translation>
    </message>
    <message>
        <source>#PasswordDeleted</source>
        <translation>Passwort gelöscht</translation>
    </message>
    <message>
        <source>#SystemTimeSynchronized</source>
        <translation>Systemzeit synchronisiert</translation>
    </message>
    <message>
        <source>#The module configuration was changed. All eventgroups are deleted.</source>
        <translation>Die Modulkonfiguration wurde geändert. Alle Ereignisgruppen wurden gelöscht.</translation>
    </message>
    <message>
        <source>#connectionErrorOccured</source>
        <translation>Ein Verbindungsfehler ist aufgetreten</translation>
    </message>
    <message>
        <source>#deleteManagerInstances</source>
        <translation>Konfigurationsdaten werden freigegeben</translation>
    </message>
    <message>
        <source>#deletedManagerInstances</source>
        <translation>Konfigurationsdaten freigegeben</translation>
    </message>
    <message>
        <source>#StartSavingConfigurationToFile</source>
        <translation>Speichern der Konfiguration in eine Datei gestartet</translation>
    </message>
    <message>
        <source>#EndSavingConfigurationToFile</source>
        <translation>Speichern der Konfiguration in eine Datei abgeschlossen</translation>
    </message>
    <message>
        <source>#StartLoadConfigurationsFromFile</source>
        <translation>Laden der Konfigurationen aus einer Datei gestartet</translation>
    </message>
    <message>
        <source>#DeserializingMetaData</source>
        <translation>Konfigurationsdokument wird gelesen</translation>
    </message>
    <message>
        <source>#ConfigurationFileUnreadable</source>
        <translation>Die Datei ist keine lesbare Konfigurationsdatei; die aktuelle Konfiguration wurde beibehalten.</translation>
    </message>
    <message>
        <source>#ConfigurationFileKeyRepeated %1</source>
        <translation>(die Datei nennt den Schlüssel %1 zweimal)</translation>
    </message>
    <message>
        <source>#LoadConfigurationFromFile</source>
        <translation>Konfiguration aus einer Datei laden</translation>
    </message>
    <message>
        <source>#FunctionNotAvailableYet</source>
        <translation>Diese Funktion ist in dieser Version noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>#StartLoadConfigFromUnit</source>
        <translation>Laden der Konfiguration aus der Zentrale gestartet</translation>
    </message>
    <message>
        <source>#ResetConfigurationFromUnit</source>
        <translation>Konfiguration der Zentrale zurücksetzen</translation>
    </message>
    <message>
        <source>#loadConnectedControlUnitModules</source>
        <translation>Module der verbundenen Zentrale laden</translation>
    </message>
    <message>
        <source>#SavingConfigurations</source>
        <translation>Konfigurationen werden gespeichert</translation>
    </message>
    <message>
        <source>#SavingCancelled</source>
        <translation>Speichern abgebrochen</translation>
    </message>
    <message>
        <source>#UnitLockedByPassword</source>
        <translation>Die Zentrale ist durch ein Passwort geschützt: Bitte zuerst das Passwort eingeben.</translation>
    </message>
    <message>
        <source>#PasswordNotDeleted</source>
        <translation>Das Passwort konnte nicht auf jeder Steuerzentrale gelöscht werden.</translation>
    </message>
    <message>
        <source>#PasswordMustBeHexadecimal</source>
        <translation>Passwort nicht gespeichert: Es darf nur die Ziffern 0-9 und die Buchstaben a-f enthalten, paarweise.</translation>
    </message>
    <message>
        <source>#SavePassword</source>
        <translation>Passwort wird gespeichert</translation>
    </message>
    <message>
        <source>#DeletePassword</source>
        <translation>Passwort wird gelöscht</translation>
    </message>
    <message>
        <source>#StartWritingWifiSettings</source>
        <translation>Schreiben der WLAN-Einstellungen gestartet</translation>
    </message>
    <message>
        <source>#StopLiveData</source>
        <translation>Live-Daten werden angehalten</translation>
    </message>
    <message>
        <source>#SynchronizeSystemTime</source>
        <translation>Systemzeit wird synchronisiert</translation>
    </message>
    <message>
        <source>#ExportLogFile</source>
        <translation>Protokolldatei wird exportiert</translation>
    </message>
    <message>
        <source>#ExportLogFileFailed</source>
        <translation>Die Protokolldatei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>#FormatFileSystem</source>
        <translation>Dateisystem wird formatiert</translation>
    </message>
    <message>
        <source>#StartCreatingPDF</source>
        <translation>Erstellen der PDF-Datei gestartet</translation>
    </message>
    <message>
        <source>#OpenAssemblyInstructions</source>
        <translation>Montageanleitung öffnen</translation>
    </message>
    <message>
        <source>#VariantViewNotAvailable</source>
        <translation>Die Ansicht dieser Variante ist in dieser Version noch nicht enthalten; die Ansicht des Konfigurators wird gezeigt.</translation>
    </message>
    <message>
        <source>#DeviceBusy</source>
        <translation>Die Zentrale ist noch beschäftigt, bitte warten</translation>
    </message>
    <message>
        <source>#RequestValuesIncomplete</source>
        <translation>Die Anfrage wurde nicht ausgeführt: ihre Werte sind unvollständig.</translation>
    </message>
    <message>
        <source>#NoUnitConnected</source>
        <translation>Keine Zentrale verbunden: Es wurde nichts an sie gesendet.</translation>
    </message>
    <message>
        <source>#UnitNotBackAfterConfigurationWritten</source>
        <translation>Die Konfiguration wurde in die Zentrale geschrieben, aber die Zentrale hat sich nach ihrem Neustart nicht wieder gemeldet.</translation>
    </message>
    <message>
        <source>#UnitNotBackAfterFormat</source>
        <translation>Das Dateisystem der Zentrale wurde formatiert, aber die Zentrale hat sich nach ihrem Neustart nicht wieder gemeldet.</translation>
    </message>
    <message>
        <source>#UnitNotBackAfterWifiWritten</source>
        <translation>Die WLAN-Einstellungen wurden in die Zentrale geschrieben, aber die Zentrale hat sich nach ihrem Neustart nicht wieder gemeldet.</translation>
    </message>
    <message>
        <source>#UnitNotBackAfterSystemTimeSet</source>
        <translation>Die Systemzeit der Zentrale wurde gesetzt, aber die Zentrale hat sich nach ihrem Neustart nicht wieder gemeldet.</translation>
    </message>
    <message>
        <source>#UnitNotBackAfterMaintenanceSaved</source>
        <translation>Der Wartungstermin wurde in die Zentrale geschrieben, aber die Zentrale hat sich nach ihrem Neustart nicht wieder gemeldet.</translation>
    </message>
    <message>
        <source>#creatingScript</source>
        <translation>SD-Karten-Dateien werden erstellt</translation>
    </message>
    <message>
        <source>#StartRestoreBackup</source>
        <translation>Wiederherstellung der Sicherung gestartet</translation>
    </message>
    <message>
        <source>#RestoreBackupCompositionDiffers</source>
        <translation>Die Module der Zentralen weichen von der Sicherung ab. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>#SaveRefusedUnitMissing %1</source>
        <translation>Nicht gespeichert: Zentrale %1 hat beim letzten Lesen nicht geantwortet. Laden Sie die Konfiguration zuerst erneut aus den Zentralen.</translation>
    </message>
    <message>
        <source>#SaveRefusedUnitParametersNotRead %1</source>
        <translation>Nicht gespeichert: Die Steuermodulparameter der Zentrale %1 konnten beim letzten Lesen nicht gelesen werden, daher sind ihre Module nicht sicher bekannt. Laden Sie die Konfiguration zuerst erneut aus den Zentralen.</translation>
    </message>
    <message>
        <source>#ImportedUnitAddressTaken %1</source>
        <translation>Nicht geschrieben: Die Konfigurationsdatei enthält unter dieser Adresse ihre eigene Zentrale %1 mit deren Gruppen und Teilnehmern. Geben Sie dieser Zentrale die Adresse der Zentrale aus der Datei, mit der sie konfiguriert wurde, oder eine Adresse, die die Datei nicht verwendet.</translation>
    </message>
    <message>
        <source>#NoUnitRead</source>
        <translation>Es wurde keine Zentrale gelesen. Laden Sie zuerst die Konfiguration aus den Zentralen.</translation>
    </message>
    <message>
        <source>#RestoreBackupUnitNotInFile %1</source>
        <translation>Die Sicherung enthält keine Konfiguration für Zentrale %1. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>#The log has no entries.</source>
        <translation>Das Protokoll enthält keine Einträge.</translation>
    </message>
    <message>
        <source>#The backup was not restored: the CM parameters of CAN-ID %1 could not be read.</source>
        <translation>Die Sicherung wurde nicht wiederhergestellt: Die CM-Parameter der CAN-ID %1 konnten nicht gelesen werden. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>#SdCardSetNotWritten</source>
        <translation>SD-Karten-Dateien nicht vollständig geschrieben:</translation>
    </message>
    <message>
        <source>#SdCardFileNotWritten</source>
        <translation>Datei konnte nicht geschrieben werden:</translation>
    </message>
    <message>
        <source>#StartFirmwareUpdate</source>
        <translation>Firmware-Update gestartet</translation>
    </message>
    <message>
        <source>#ModuleId</source>
        <translation>Modul-ID</translation>
    </message>
    <message>
        <source>#StartAllFirmwareUpdate</source>
        <translation>Firmware-Update aller Module gestartet</translation>
    </message>
    <message>
        <source>#AllFirmwareUpToDate</source>
        <translation>Die Firmware aller Module ist aktuell</translation>
    </message>
</context>
<context>
    <name>TQ5StatusViewModel</name>
    <message>
        <source>#Driveline</source>
        <translation>Antriebslinie</translation>
    </message>
    <message>
        <source>#SwitchInput</source>
        <translation>Schalteingang</translation>
    </message>
    <message>
        <source>#On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>#Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>BaseReport</name>
    <message>
        <source>#createdOn</source>
        <translation>Erstellt am</translation>
    </message>
    <message>
        <source>#versionNo</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>#page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>#from</source>
        <translation>von</translation>
    </message>
    <message>
        <source>#userSignedIn</source>
        <translation>Angemeldeter Benutzer</translation>
    </message>
    <message>
        <source>#customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>#constructor</source>
        <translation>Errichter</translation>
    </message>
    <message>
        <source>#object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>#serviceDate</source>
        <translation>Wartungsdatum</translation>
    </message>
    <message>
        <source>#serviceRepresentative</source>
        <translation>Servicetechniker</translation>
    </message>
    <message>
        <source>#DeleteFileError</source>
        <translation>Die vorhandene Datei kann nicht entfernt werden: Der Bericht wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>#OpenFileError</source>
        <translation>Die Berichtsdatei kann nicht zum Schreiben geöffnet werden.</translation>
    </message>
    <message>
        <source>#ReportFinished</source>
        <translation>Bericht erstellt</translation>
    </message>
</context>
<context>
    <name>TQ5Report</name>
    <message>
        <source>#ConfigurationAuthor</source>
        <translation>Konfiguration gespeichert von</translation>
    </message>
    <message>
        <source>#Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>#Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>#SerialNumber</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>#Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>#Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>#CoreConfiguration</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>#OperatingMode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>#IntelligentMode</source>
        <translation>Intelligenter Modus</translation>
    </message>
    <message>
        <source>#StandardMode</source>
        <translation>Standardmodus</translation>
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
        <translation>Gerätezustand</translation>
    </message>
    <message>
        <source>#Voltage</source>
        <translation>Versorgungsspannung</translation>
    </message>
    <message>
        <source>#CompositeError</source>
        <translation>Sammelstörung</translation>
    </message>
    <message>
        <source>#Undervoltage</source>
        <translation>Unterspannung</translation>
    </message>
    <message>
        <source>#BusError</source>
        <translation>Busfehler</translation>
    </message>
    <message>
        <source>#LK3Errors</source>
        <translation>LK3-Kommunikationsfehler</translation>
    </message>
    <message>
        <source>#SwitcherStates</source>
        <translation>Schalteingänge</translation>
    </message>
    <message>
        <source>#DrivelineStates</source>
        <translation>Antriebslinien</translation>
    </message>
    <message>
        <source>#Driveline</source>
        <translation>Antriebslinie</translation>
    </message>
    <message>
        <source>#Control</source>
        <translation>Antriebslinie</translation>
    </message>
    <message>
        <source>#DriveStopTime</source>
        <translation>Laufzeit Auf</translation>
    </message>
    <message>
        <source>#AutoCloseTime</source>
        <translation>Automatisch zu nach</translation>
    </message>
    <message>
        <source>#VentilationDisabled</source>
        <translation>Lüftung nur über den Bus</translation>
    </message>
    <message>
        <source>#StartStop</source>
        <translation>Start-Stopp</translation>
    </message>
    <message>
        <source>#DriveOffTime</source>
        <translation>Versorgung aus nach</translation>
    </message>
    <message>
        <source>#Switchers</source>
        <translation>Schalteingänge</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>#HINT_SAVE_TO_FILE_BUTTON_TQ5</source>
        <translation>Konfiguration als TQ5-Datei speichern</translation>
    </message>
    <message>
        <source>#HINT_SAVE_TO_FILE_BUTTON_KLV5KP</source>
        <translation>Speichert die Konfiguration aller Zentralen in einer Q7-Datei.</translation>
    </message>
    <message>
        <source>#There was an error creating the PDF.Please restart the control unit.</source>
        <translation>Beim Erstellen der PDF-Datei ist ein Fehler aufgetreten. Bitte starten Sie die Zentrale neu.</translation>
    </message>
    <message>
        <source>#There was an error creating the Q7 file.Please restart the control unit.</source>
        <translation>Beim Erstellen der Q7-Datei ist ein Fehler aufgetreten. Bitte starten Sie die Zentrale neu.</translation>
    </message>
    <message>
        <source>#When saving an error has occurred.Please restart the control unit.</source>
        <translation>Beim Speichern ist ein Fehler aufgetreten. Bitte starten Sie die Zentrale neu.</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>#Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>#ControlUnit</source>
        <translation>Steuergerät</translation>
    </message>
    <message>
        <source>#CreateBackup</source>
        <translation>Sicherung erstellen</translation>
    </message>
    <message>
        <source>#FactoryResetQuestion</source>
        <translation>Alle Einstellungen des TQ5 werden auf die Werkseinstellungen zurückgesetzt und an das Gerät übertragen. Fortfahren?</translation>
    </message>
    <message>
        <source>#FactorySettings</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>#HINT_CONFIGURE_TQ5</source>
        <translation>Den gefundenen TQ5 lesen und konfigurieren</translation>
    </message>
    <message>
        <source>#HINT_FACTORY_SETTINGS_TQ5</source>
        <translation>Den TQ5 auf Werkseinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>#HINT_VIRTUAL_DEVICE</source>
        <translation>Ohne Gerät mit einem virtuellen TQ5 arbeiten</translation>
    </message>
    <message>
        <source>#RestoreBackup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>#SearchingControlUnit</source>
        <translation>Steuergerät wird gesucht …</translation>
    </message>
    <message>
        <source>#Transmit</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>#TransmitBackupQuestion</source>
        <translation>Diese Sicherung wird an den TQ5 übertragen und ersetzt seine Konfiguration:</translation>
    </message>
    <message>
        <source>#VirtualDevice</source>
        <translation>Virtuelles Gerät</translation>
    </message>
    <message>
        <source>#Are you sure you want to save this settings?</source>
        <translation>Wollen Sie diese Einstellungen wirklich speichern?</translation>
    </message>
    <message>
        <source>#Control unit secured.</source>
        <translation>Zentrale gesichert.</translation>
    </message>
    <message>
        <source>#CreateConfiguration</source>
        <translation>Konfiguration erstellen</translation>
    </message>
    <message>
        <source>#DeleteAllEventgroupsAndRestoreDefaultEventGroups</source>
        <translation>Alle Gruppen löschen und die Standardgruppen wiederherstellen?</translation>
    </message>
    <message>
        <source>#FirmwareUpdate</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>#Format</source>
        <translation>Formatieren</translation>
    </message>
    <message>
        <source>#FormatFailed</source>
        <translation>Das Formatieren ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>#HINT_CREATE_ON_SD_CARD</source>
        <translation>Legt die Dateien der Konfiguration für die SD-Karte in einem Ordner an.</translation>
    </message>
    <message>
        <source>#It takes up to 30 seconds to find a USB connection</source>
        <translation>Das Finden einer USB-Verbindung dauert bis zu 30 Sekunden</translation>
    </message>
    <message>
        <source>#Password deleted.</source>
        <translation>Passwort gelöscht.</translation>
    </message>
    <message>
        <source>#Password not deleted.</source>
        <translation>Passwort nicht gelöscht.</translation>
    </message>
    <message>
        <source>#Password save. Control unit secured.</source>
        <translation>Passwort gespeichert. Zentrale gesichert.</translation>
    </message>
    <message>
        <source>#Password not saved.</source>
        <translation>Passwort nicht gespeichert.</translation>
    </message>
    <message>
        <source>#Please restarting the control unit through seperating the device from all power supplies</source>
        <translation>Bitte starten Sie die Zentrale neu, indem Sie sie von allen Spannungsquellen trennen</translation>
    </message>
    <message>
        <source>#SureToFormatTheCMFileSystem?</source>
        <translation>Wollen Sie das Dateisystem des Steuermoduls wirklich formatieren?</translation>
    </message>
    <message>
        <source>#The passwords do not match.</source>
        <translation>Die Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>#View Configuration</source>
        <translation>Konfiguration ansehen</translation>
    </message>
    <message>
        <source>#createOnSDCard</source>
        <translation>Auf SD-Karte anlegen</translation>
    </message>
</context>
<context>
    <name>TQ5Config</name>
    <message>
        <source>#ConfigItem</source>
        <translation>Grundeinstellungen</translation>
    </message>
    <message>
        <source>#ConfigItemDescription</source>
        <translation>Betriebsart und Netzwerkschnittstellen</translation>
    </message>
    <message>
        <source>#HINT_KNX</source>
        <translation>KNX-Schnittstelle verwenden</translation>
    </message>
    <message>
        <source>#HINT_LON</source>
        <translation>LON-Schnittstelle verwenden</translation>
    </message>
    <message>
        <source>#HINT_UseNetworkInterface</source>
        <translation>Den TQ5 über eine Netzwerkschnittstelle ansteuern</translation>
    </message>
    <message>
        <source>#HINT_syncDrivesButton</source>
        <translation>Die Antriebe aller sechs Antriebslinien einlernen</translation>
    </message>
    <message>
        <source>#IntelligentMode</source>
        <translation>Intelligenter Modus (S12)</translation>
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
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>#StandardMode</source>
        <translation>Standardmodus</translation>
    </message>
    <message>
        <source>#UseNetworkInterface</source>
        <translation>Netzwerkschnittstelle verwenden</translation>
    </message>
    <message>
        <source>#syncDrivesButton</source>
        <translation>Antriebslinien einlernen</translation>
    </message>
</context>
<context>
    <name>TQ5Configurator</name>
    <message>
        <source>#AutoCloseTime</source>
        <translation>Lüftungszeit</translation>
    </message>
    <message>
        <source>#BackupDiscarded</source>
        <translation>Sicherung verworfen, nichts übertragen</translation>
    </message>
    <message>
        <source>#ConfigurationLoaded</source>
        <translation>Konfiguration geladen</translation>
    </message>
    <message>
        <source>#ConfigurationNotConfirmed</source>
        <translation>Die vom Gerät zurückgelesene Konfiguration stimmt nicht mit der gesendeten überein</translation>
    </message>
    <message>
        <source>#ConfigurationNotLoaded</source>
        <translation>Die Datei enthält keine lesbare TQ5-Konfiguration; nichts wurde geändert</translation>
    </message>
    <message>
        <source>#ConfigurationNotReadFromDevice</source>
        <translation>Die Konfiguration konnte nicht vom Gerät gelesen werden</translation>
    </message>
    <message>
        <source>#ConfigurationNotStored</source>
        <translation>Die Konfiguration konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>#BackupNotCreated</source>
        <translation>Keine Sicherung erstellt: Die Konfiguration konnte nicht vom Gerät gelesen werden</translation>
    </message>
    <message>
        <source>#ConfigurationNotTransmitted</source>
        <translation>Die Konfiguration konnte nicht übertragen werden</translation>
    </message>
    <message>
        <source>#ConfigurationStored</source>
        <translation>Konfiguration gespeichert</translation>
    </message>
    <message>
        <source>#ConfigurationTransmitted</source>
        <translation>Konfiguration übertragen</translation>
    </message>
    <message>
        <source>#ControlItem</source>
        <translation>Antriebslinie</translation>
    </message>
    <message>
        <source>#ControlUnitFound</source>
        <translation>TQ5 gefunden</translation>
    </message>
    <message>
        <source>#ControlUnitLoaded</source>
        <translation>TQ5 gelesen</translation>
    </message>
    <message>
        <source>#ControlUnitMissing</source>
        <translation>TQ5 nicht mehr verbunden</translation>
    </message>
    <message>
        <source>#DrivelineOffTime</source>
        <translation>Abschaltzeit der Antriebslinie</translation>
    </message>
    <message>
        <source>#DrivelineStopTime</source>
        <translation>Laufzeit Lüftung</translation>
    </message>
    <message>
        <source>#EndCreatingPDF</source>
        <translation>PDF-Bericht erstellt</translation>
    </message>
    <message>
        <source>#ErrorCreatingPDF</source>
        <translation>Der PDF-Bericht konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>#FirmwareMissing</source>
        <translation>Keine Firmware für den TQ5 vorhanden</translation>
    </message>
    <message>
        <source>#FirmwareNotUpdated</source>
        <translation>Die Firmware des TQ5 wurde nicht aktualisiert</translation>
    </message>
    <message>
        <source>#InitializeConfigurator</source>
        <translation>TQ5-Konfigurator wird gestartet</translation>
    </message>
    <message>
        <source>#InitializeEmulator</source>
        <translation>Virtueller TQ5 wird gestartet</translation>
    </message>
    <message>
        <source>#IntelligentMode</source>
        <translation>Intelligenter Modus (S12)</translation>
    </message>
    <message>
        <source>#Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>#On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>#OpenAssemblyInstructions</source>
        <translation>Montageanleitung wird geöffnet:</translation>
    </message>
    <message>
        <source>#OperatingMode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>#Reset</source>
        <translation>TQ5 neu gelesen</translation>
    </message>
    <message>
        <source>#ResetInstances</source>
        <translation>TQ5-Verbindung wird geschlossen</translation>
    </message>
    <message>
        <source>#RestartNotConfirmed</source>
        <translation>Der TQ5 hat sich nach dem Neustart nicht zurückgemeldet</translation>
    </message>
    <message>
        <source>#Restarted</source>
        <translation>TQ5 neu gestartet</translation>
    </message>
    <message>
        <source>#Restarting</source>
        <translation>TQ5 wird neu gestartet</translation>
    </message>
    <message>
        <source>#StandardMode</source>
        <translation>Standardmodus</translation>
    </message>
    <message>
        <source>#StartCreatingPDF</source>
        <translation>PDF-Bericht wird erstellt</translation>
    </message>
    <message>
        <source>#StartStop</source>
        <translation>Start/Stopp</translation>
    </message>
    <message>
        <source>#VentilationDisabled</source>
        <translation>Lüftung gesperrt</translation>
    </message>
    <message>
        <source>#gettingDriveInfo</source>
        <translation>Antriebslinien werden eingelernt</translation>
    </message>
</context>
<context>
    <name>TQ5Control</name>
    <message>
        <source>#AutoCloseTime</source>
        <translation>Lüftungszeit</translation>
    </message>
    <message>
        <source>#ControlItem</source>
        <translation>Antriebslinie</translation>
    </message>
    <message>
        <source>#ControlItemDescription</source>
        <translation>Laufzeiten und Optionen der Antriebslinie</translation>
    </message>
    <message>
        <source>#DrivelineOffTime</source>
        <translation>Abschaltzeit der Antriebslinie</translation>
    </message>
    <message>
        <source>#DrivelineStopTime</source>
        <translation>Laufzeit Lüftung</translation>
    </message>
    <message>
        <source>#HINT_AutoCloseTime</source>
        <translation>Minuten, nach denen die Antriebslinie selbst schließt</translation>
    </message>
    <message>
        <source>#HINT_DrivelineOffTime</source>
        <translation>Sekunden, nach denen die Versorgung der Antriebslinie abschaltet</translation>
    </message>
    <message>
        <source>#HINT_DrivelineStopTime</source>
        <translation>Sekunden, die die Antriebslinie beim Lüften in Richtung Auf fährt</translation>
    </message>
    <message>
        <source>#HINT_StartStop</source>
        <translation>Ein Tastendruck startet die Fahrt, der nächste hält sie an</translation>
    </message>
    <message>
        <source>#HINT_UseAutoCloseTime</source>
        <translation>Die Antriebslinie nach einer Lüftungszeit selbst schließen</translation>
    </message>
    <message>
        <source>#HINT_UseDrivelineStopTime</source>
        <translation>Beim Lüften nur für eine Laufzeit in Richtung Auf fahren</translation>
    </message>
    <message>
        <source>#HINT_VentilationDisabled</source>
        <translation>Lüftungsbefehle für diese Antriebslinie sperren</translation>
    </message>
    <message>
        <source>#StartStop</source>
        <translation>Start/Stopp</translation>
    </message>
    <message>
        <source>#UseAutoCloseTime</source>
        <translation>Lüftungszeit verwenden</translation>
    </message>
    <message>
        <source>#UseDrivelineStopTime</source>
        <translation>Laufzeit Lüftung verwenden</translation>
    </message>
    <message>
        <source>#VentilationDisabled</source>
        <translation>Lüftung gesperrt</translation>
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
        <translation>Montageanleitung</translation>
    </message>
    <message>
        <source>#FirmwareFlash</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>#KNXAssemblyInstructions</source>
        <translation>KNX-Montageanleitung</translation>
    </message>
    <message>
        <source>#SerialNumber</source>
        <translation>Seriennummer</translation>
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
        <translation>Grundeinstellungen des TQ5</translation>
    </message>
    <message>
        <source>#HINT_VENT_CONFIGURATION</source>
        <translation>Zuordnung der Antriebslinien zu den Tastereingängen</translation>
    </message>
</context>
<context>
    <name>TQ5Status</name>
    <message>
        <source>#BusError</source>
        <translation>Busfehler</translation>
    </message>
    <message>
        <source>#CompositeError</source>
        <translation>Sammelstörung</translation>
    </message>
    <message>
        <source>#LK3Errors</source>
        <translation>LK3-Fehler</translation>
    </message>
    <message>
        <source>#Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>#StatusItem</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>#StatusItemDescription</source>
        <translation>Live-Daten des TQ5</translation>
    </message>
    <message>
        <source>#Undervoltage</source>
        <translation>Unterspannung</translation>
    </message>
    <message>
        <source>#Voltage</source>
        <translation>Spannung</translation>
    </message>
</context>
<context>
    <name>TQ5Switcher</name>
    <message>
        <source>#driveline clamp %1</source>
        <translation>Klemme der Antriebslinie %1</translation>
    </message>
    <message>
        <source>#switcher input clamp X%1</source>
        <translation>Klemme X%1 der Tastereingänge</translation>
    </message>
</context>
<context>
    <name>SHEVEventGroupModel</name>
    <message>
        <source>#Shevgroup</source>
        <translation>Brandgruppe</translation>
    </message>
</context>
<context>
    <name>VentEventGroupModel</name>
    <message>
        <source>#Ventgroup</source>
        <translation>Lüftungsgruppe</translation>
    </message>
</context>
<context>
    <name>WeatherEventGroupModel</name>
    <message>
        <source>#Weathergroup</source>
        <translation>Wettergruppe</translation>
    </message>
</context>
<context>
    <name>NotificationEventGroupModel</name>
    <message>
        <source>#Notificationgroup</source>
        <translation>Meldegruppe</translation>
    </message>
</context>
<context>
    <name>KnxEventGroupModel</name>
    <message>
        <source>#Knxgroup</source>
        <translation>KNX-Gruppe</translation>
    </message>
</context>
<context>
    <name>VentSwitchOptions</name>
    <message>
        <source>#SelfSustain</source>
        <translation>Selbsthaltung</translation>
    </message>
    <message>
        <source>#Deadman</source>
        <translation>Totmann</translation>
    </message>
    <message>
        <source>#ImpulseGenerator</source>
        <translation>Impulsgeber</translation>
    </message>
    <message>
        <source>#StopOnSecondPress</source>
        <translation>Stopp bei erneutem Drücken</translation>
    </message>
</context>
<context>
    <name>AssemblyButton</name>
    <message>
        <source>#AssemblyInstructions</source>
        <translation>Montageanleitung</translation>
    </message>
    <message>
        <source>#HINT_ASSEMBLY_INSTRUCTIONS</source>
        <translation>Öffnet die Montageanleitung der Steuerzentrale als PDF-Dokument.</translation>
    </message>
</context>
<context>
    <name>PasswordFoldingBox</name>
    <message>
        <source>#Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>#Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>#PasswordHexDigitsOnly</source>
        <translation>Das Passwort darf nur die Ziffern 0-9 und die Buchstaben a-f enthalten, paarweise (eine gerade Anzahl Zeichen).</translation>
    </message>
    <message>
        <source>#PleaseEnterYourPassword</source>
        <translation>Bitte geben Sie Ihr Passwort ein</translation>
    </message>
    <message>
        <source>#PleaseEnterYourPasswordAgain</source>
        <translation>Bitte geben Sie Ihr Passwort erneut ein</translation>
    </message>
    <message>
        <source>#Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>#The passwords do not match.</source>
        <translation>Die Passwörter stimmen nicht überein.</translation>
    </message>
</context>
<context>
    <name>WifiSettingsFoldingBox</name>
    <message>
        <source>#Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>#Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>#ActivateWifi</source>
        <translation>WLAN aktivieren</translation>
    </message>
    <message>
        <source>#HINT_ACTIVATE_WIFI</source>
        <translation>Schaltet den WLAN-Zugangspunkt der Steuerzentrale ein oder aus. Die Steuerzentrale startet nach dem Speichern neu.</translation>
    </message>
    <message>
        <source>#Password too short</source>
        <translation>Passwort zu kurz</translation>
    </message>
    <message>
        <source>#Passwords do not match</source>
        <translation>Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>#SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>#SSID too long</source>
        <translation>SSID zu lang</translation>
    </message>
    <message>
        <source>#WifiSettings</source>
        <translation>WLAN-Einstellungen</translation>
    </message>
    <message>
        <source>#max20Characters</source>
        <translation>(max. 20 Zeichen)</translation>
    </message>
    <message>
        <source>#min8Characters</source>
        <translation>(mind. 8 Zeichen)</translation>
    </message>
</context>
<context>
    <name>InstallationPasswordOverlay</name>
    <message>
        <source>#The passwords do not match.</source>
        <translation>Die Passwörter stimmen nicht überein.</translation>
    </message>
</context>
<context>
    <name>PasswordOverlay</name>
    <message>
        <source>#PleaseEnterYourPassword</source>
        <translation>Bitte geben Sie Ihr Passwort ein</translation>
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
        <translation>Speichern</translation>
    </message>
    <message>
        <source>#ActivateMaintenance?</source>
        <translation>Wartung aktivieren?</translation>
    </message>
    <message>
        <source>#HINT_CM_MAINTENANCE_DATE_TIME</source>
        <translation>Der Tag, an dem die Steuerzentrale die fällige Wartung meldet.</translation>
    </message>
    <message>
        <source>#HINT_CM_MAINTENANCE_ENABLED</source>
        <translation>Wenn eingeschaltet, erinnert die Steuerzentrale am gewählten Tag an die Wartung.</translation>
    </message>
    <message>
        <source>#Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>#No date selected</source>
        <translation>Kein Datum ausgewählt</translation>
    </message>
</context>
<context>
    <name>CanAddressesFoldingBox</name>
    <message>
        <source>#Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>#CanAddresses</source>
        <translation>CAN-Adressen</translation>
    </message>
    <message>
        <source>#HINT_MM_CAN_ADDRESS</source>
        <translation>Die CAN-Adresse dieser Steuerzentrale in der Anlage (0 bei einer einzelnen Steuerzentrale).</translation>
    </message>
    <message>
        <source>#HINT_MM_CAN_LAST_ADDRESS</source>
        <translation>Die höchste CAN-Adresse der Anlage, also die Anzahl der verbundenen Steuerzentralen (0 bei einer einzelnen Steuerzentrale).</translation>
    </message>
    <message>
        <source>#lastAddress</source>
        <translation>Letzte Adresse</translation>
    </message>
    <message>
        <source>#localAddress</source>
        <translation>Eigene Adresse</translation>
    </message>
</context>
<context>
    <name>SystemTimeFoldingBox</name>
    <message>
        <source>#DateAndTime</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>#HINT_MM_CONSIDER_ENERGY_SAVING_TIME</source>
        <translation>Die Steuerzentrale stellt selbstständig zwischen Sommer- und Winterzeit um.</translation>
    </message>
    <message>
        <source>#UseSummerTime?</source>
        <translation>Sommerzeit verwenden?</translation>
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
        <translation>Protokoll löschen</translation>
    </message>
    <message>
        <source>#Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>#ExportLog</source>
        <translation>Protokoll exportieren</translation>
    </message>
    <message>
        <source>#HINT_MM_LOGFILTER</source>
        <translation>Legt fest, welche Einträge die Steuerzentrale in ihr Ereignisprotokoll schreibt: Informationen und mehr, Alarme und Fehler oder nur Fehler.</translation>
    </message>
    <message>
        <source>#Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>#Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>#LogFilter</source>
        <translation>Protokollfilter</translation>
    </message>
    <message>
        <source>#ReadLog</source>
        <translation>Protokoll lesen</translation>
    </message>
</context>
<context>
    <name>MessageFoldingBox</name>
    <message>
        <source>#Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>#BusAddressOutOfRange</source>
        <translation>Adresse eines Busmelders, die die Zentrale nicht annimmt (1 bis 30)</translation>
    </message>
    <message>
        <source>#RulesWithoutInputs</source>
        <translation>Lüftungsgruppen, deren Automatikregeln auf keiner Zentrale laufen (jeder einen Eingang geben)</translation>
    </message>
    <message>
        <source>#KnxInputAddressOutOfRange</source>
        <translation>KNX-Eingangsadresse, die die Zentrale nicht annimmt (1 bis 24)</translation>
    </message>
    <message>
        <source>#KnxOutputAddressOutOfRange</source>
        <translation>KNX-Ausgangsadresse, die die Zentrale nicht annimmt (1 bis 24)</translation>
    </message>
    <message>
        <source>#Address</source>
        <translation>Adresse</translation>
    </message>
</context>
<context>
    <name>FactorySettingsButton</name>
    <message>
        <source>#FactorySettings</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>#SureToMakeFactoryReset?</source>
        <translation>Möchten Sie die Steuerzentrale wirklich auf die Werkseinstellungen zurücksetzen?</translation>
    </message>
</context>
<context>
    <name>BackupButtons</name>
    <message>
        <source>#CreateBackup</source>
        <translation>Sicherung erstellen</translation>
    </message>
    <message>
        <source>#RestoreBackup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>#RestoreBackupCanId</source>
        <translation>Sicherung wiederherstellen, CAN-ID</translation>
    </message>
    <message>
        <source>#RestoreBackupCanIdAll</source>
        <translation>Sicherung aller CAN-IDs wiederherstellen</translation>
    </message>
</context>
<context>
    <name>TvFirmwareUpdateRow</name>
    <message>
        <source>#Module</source>
        <translation>Modul</translation>
    </message>
    <message>
        <source>#Update</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>LoadConfigurationButton</name>
    <message>
        <source>#CreateConfiguration</source>
        <translation>Konfiguration erstellen</translation>
    </message>
    <message>
        <source>#View Configuration</source>
        <translation>Konfiguration ansehen</translation>
    </message>
</context>
<context>
    <name>VirtualDeviceButton</name>
    <message>
        <source>#VirtualDevice</source>
        <translation>Virtuelles Gerät</translation>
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
        <translation>Modul</translation>
    </message>
    <message>
        <source>#ModuleId</source>
        <translation>Modul-ID</translation>
    </message>
</context>
<context>
    <name>TvModuleVirtualDevice</name>
    <message>
        <source>#RemoveModule</source>
        <translation>Modul entfernen</translation>
    </message>
</context>
<context>
    <name>ConfiguratorView</name>
    <message>
        <source>#ViewPartNotAvailable</source>
        <translation>Dieser Bereich ist in dieser Version noch nicht enthalten.</translation>
    </message>
</context>
<context>
    <name>ControlUnit</name>
    <message>
        <source>#CUSTOM_NAMES_CONTROL_UNIT</source>
        <translation>Klicken Sie auf den Namen, um der Zentrale einen eigenen Namen zu geben (höchstens 25 Zeichen).</translation>
    </message>
    <message>
        <source>#ControlUnit</source>
        <translation>Zentrale</translation>
    </message>
    <message>
        <source>#DeleteVirtualControlUnit</source>
        <translation>Virtuelle Zentrale löschen</translation>
    </message>
    <message>
        <source>#Delete this virtual control unit with all its modules and groups?</source>
        <translation>Diese virtuelle Zentrale mit allen ihren Modulen und Gruppen löschen?</translation>
    </message>
    <message>
        <source>#FirmwareUpdates</source>
        <translation>Firmware-Updates</translation>
    </message>
    <message>
        <source>#Saving</source>
        <translation>Speichern</translation>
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
        <translation>Modul hinzufügen</translation>
    </message>
    <message>
        <source>#AddVirtualDeviceToComposite</source>
        <translation>Virtuelle Zentrale zum Verbund hinzufügen</translation>
    </message>
    <message>
        <source>#Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>#LoadWithDefaultConfiguration</source>
        <translation>Mit Standardkonfiguration laden</translation>
    </message>
    <message>
        <source>#LoadWithoutDefaultConfiguration</source>
        <translation>Ohne Standardkonfiguration laden</translation>
    </message>
</context>
<context>
    <name>ConfiguratorViewBaseKLV5200Plus</name>
    <message>
        <source>#DeleteAllEventgroupsAndRestoreDefaultEventGroups</source>
        <translation>Alle Gruppen löschen und die Standardgruppen wiederherstellen?</translation>
    </message>
    <message>
        <source>#DeviceRemoved</source>
        <translation>Die Verbindung zur Zentrale wurde getrennt. Die Konfiguration wurde zwischengespeichert; möchten Sie sie in einer Datei sichern?</translation>
    </message>
    <message>
        <source>#SaveToFile</source>
        <translation>In Datei speichern</translation>
    </message>
</context>
<context>
    <name>TvSidebar</name>
    <message>
        <source>#HINT_ADD_NEW_GROUP</source>
        <translation>Neue Gruppe anlegen</translation>
    </message>
    <message>
        <source>#LoadConfigFromFile</source>
        <translation>Konfiguration aus Datei laden</translation>
    </message>
</context>
<context>
    <name>TvNavigation</name>
    <message>
        <source>#DeleteAllGroups</source>
        <translation>Alle Gruppen löschen</translation>
    </message>
    <message>
        <source>#HINT_KNX_ICON</source>
        <translation>KNX-Gruppen</translation>
    </message>
    <message>
        <source>#HINT_MODULE_ICON</source>
        <translation>Zentralen und Module</translation>
    </message>
    <message>
        <source>#HINT_NOTIFICATION_ICON</source>
        <translation>Meldegruppen</translation>
    </message>
    <message>
        <source>#HINT_SHEV_ICON</source>
        <translation>Brandgruppen (RWA)</translation>
    </message>
    <message>
        <source>#HINT_VENT_ICON</source>
        <translation>Lüftungsgruppen</translation>
    </message>
    <message>
        <source>#HINT_WEATHER_ICON</source>
        <translation>Wettergruppen</translation>
    </message>
    <message>
        <source>#LoadAllEventGroupDefaults</source>
        <translation>Standardgruppen aller Typen laden</translation>
    </message>
    <message>
        <source>#LoadControlUnitDefaults</source>
        <translation>Standardeinstellungen der Zentrale laden</translation>
    </message>
    <message>
        <source>#LoadKNXGroupDefaults</source>
        <translation>Standard-KNX-Gruppen laden</translation>
    </message>
    <message>
        <source>#LoadModulesDefaults</source>
        <translation>Standardeinstellungen der Module laden</translation>
    </message>
    <message>
        <source>#LoadNOTIFICATIONGroupDefaults</source>
        <translation>Standard-Meldegruppen laden</translation>
    </message>
    <message>
        <source>#LoadSHEVGroupDefaults</source>
        <translation>Standard-Brandgruppen laden</translation>
    </message>
    <message>
        <source>#LoadVENTGroupDefaults</source>
        <translation>Standard-Lüftungsgruppen laden</translation>
    </message>
    <message>
        <source>#LoadWEATHERGroupDefaults</source>
        <translation>Standard-Wettergruppen laden</translation>
    </message>
</context>
<context>
    <name>ConfigurationForm</name>
    <message>
        <source>#Wink</source>
        <translation>Modul blinken lassen</translation>
    </message>
</context>
<context>
    <name>DriveBehaviour</name>
    <message>
        <source>#AllowedWindDirections</source>
        <translation>Erlaubte Windrichtungen</translation>
    </message>
    <message>
        <source>#BuildingControlSystem</source>
        <translation>Gebäudeleittechnik</translation>
    </message>
    <message>
        <source>#DriveLine</source>
        <translation>Antriebslinie</translation>
    </message>
    <message>
        <source>#GasPressure</source>
        <translation>Gasdruck</translation>
    </message>
    <message>
        <source>#IgnoreBlockingContactAfter</source>
        <translation>Sperrkontakt ignorieren nach</translation>
    </message>
    <message>
        <source>#KnxMode</source>
        <translation>KNX-Betrieb</translation>
    </message>
    <message>
        <source>#MagneticClamp</source>
        <translation>Haftmagnet</translation>
    </message>
    <message>
        <source>#OperationMode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>#RestoreLowerPriorities</source>
        <translation>Niedrigere Prioritäten wiederherstellen</translation>
    </message>
    <message>
        <source>#Retriggering</source>
        <translation>Nachtriggern</translation>
    </message>
    <message>
        <source>#SmokeExhaust</source>
        <translation>Rauchabzug</translation>
    </message>
    <message>
        <source>#Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>#VentSwitchClose</source>
        <translation>Lüftungstaster ZU</translation>
    </message>
    <message>
        <source>#VentSwitchOpen</source>
        <translation>Lüftungstaster AUF</translation>
    </message>
    <message>
        <source>#VentSwitches</source>
        <translation>Lüftungstaster</translation>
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
        <translation>Sperrkontakt 1</translation>
    </message>
    <message>
        <source>#BlockContact2</source>
        <translation>Sperrkontakt 2</translation>
    </message>
    <message>
        <source>#ControlVoltage</source>
        <translation>Steuerspannung</translation>
    </message>
    <message>
        <source>#DriveLineMonitoring</source>
        <translation>Linienüberwachung</translation>
    </message>
    <message>
        <source>#GasPressurePulse</source>
        <translation>Gasdruckimpuls</translation>
    </message>
    <message>
        <source>#NumberOfCycles</source>
        <translation>Anzahl Fahrten</translation>
    </message>
    <message>
        <source>#OffDelay</source>
        <translation>Abschaltzeit</translation>
    </message>
    <message>
        <source>#OnDelay</source>
        <translation>Einschaltverzögerung</translation>
    </message>
    <message>
        <source>#RunningTimes</source>
        <translation>Laufzeiten</translation>
    </message>
    <message>
        <source>#ShevRuntime</source>
        <translation>Laufzeit bei Alarm</translation>
    </message>
    <message>
        <source>#StateDriveLine</source>
        <translation>Zustand der Antriebslinie</translation>
    </message>
    <message>
        <source>#StateSwitch</source>
        <translation>Zustand Lüftungstaster</translation>
    </message>
    <message>
        <source>#TurnDelay</source>
        <translation>Umschaltverzögerung</translation>
    </message>
    <message>
        <source>#VentRuntime</source>
        <translation>Laufzeit Lüftung</translation>
    </message>
    <message>
        <source>#WiringState</source>
        <translation>Verdrahtungszustand</translation>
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
        <translation>Analogeingang</translation>
    </message>
    <message>
        <source>#AnalogInput1</source>
        <translation>Analogeingang 1</translation>
    </message>
    <message>
        <source>#AnalogInput2</source>
        <translation>Analogeingang 2</translation>
    </message>
    <message>
        <source>#ControlVoltage</source>
        <translation>Steuerspannung</translation>
    </message>
    <message>
        <source>#CurrentDriveLineState</source>
        <translation>Zustand der Antriebslinie</translation>
    </message>
    <message>
        <source>#CurrentDriveLineVoltage</source>
        <translation>Spannung der Antriebslinie</translation>
    </message>
    <message>
        <source>#Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>#Hysteresis</source>
        <translation>Hysterese</translation>
    </message>
    <message>
        <source>#LowerThreshold</source>
        <translation>Untere Schwelle</translation>
    </message>
    <message>
        <source>#Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>#SignalInput1</source>
        <translation>Signaleingang 1</translation>
    </message>
    <message>
        <source>#SignalInput2</source>
        <translation>Signaleingang 2</translation>
    </message>
    <message>
        <source>#State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>#Stroke %1</source>
        <translation>Hub %1</translation>
    </message>
    <message>
        <source>#StrokeEvaluation</source>
        <translation>Hubauswertung</translation>
    </message>
    <message>
        <source>#TeachDriveLine</source>
        <translation>Antriebslinie einlernen</translation>
    </message>
    <message>
        <source>#UpperThreshold</source>
        <translation>Obere Schwelle</translation>
    </message>
    <message>
        <source>#UseAnalogInput</source>
        <translation>Analogeingang verwenden</translation>
    </message>
    <message>
        <source>#UseStrokeEvaluation</source>
        <translation>Hubauswertung verwenden</translation>
    </message>
    <message>
        <source>#V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>#VentSwitch</source>
        <translation>Lüftungstaster</translation>
    </message>
    <message>
        <source>#WiringsState</source>
        <translation>Verdrahtungszustand</translation>
    </message>
</context>
<context>
    <name>ItemWindDirections</name>
    <message>
        <source>#East</source>
        <translation>Ost</translation>
    </message>
    <message>
        <source>#North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>#NorthEast</source>
        <translation>Nordost</translation>
    </message>
    <message>
        <source>#NorthWest</source>
        <translation>Nordwest</translation>
    </message>
    <message>
        <source>#South</source>
        <translation>Süd</translation>
    </message>
    <message>
        <source>#SouthEast</source>
        <translation>Südost</translation>
    </message>
    <message>
        <source>#SouthWest</source>
        <translation>Südwest</translation>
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
        <translation>Verhalten</translation>
    </message>
    <message>
        <source>#ClosingSelfSustains</source>
        <translation>Zufahren mit Selbsthaltung</translation>
    </message>
    <message>
        <source>#Elements</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>#ExpectedWindowCount</source>
        <translation>Erwartete Anzahl Fenster</translation>
    </message>
    <message>
        <source>#OpeningSelfSustains</source>
        <translation>Auffahren mit Selbsthaltung</translation>
    </message>
    <message>
        <source>#PowerManagement</source>
        <translation>Energieverwaltung</translation>
    </message>
    <message>
        <source>#VentSwitch %1</source>
        <translation>Lüftungstaster %1</translation>
    </message>
</context>
<context>
    <name>KnxModuleConfiguration</name>
    <message>
        <source>#AnalogInput1</source>
        <translation>Analogeingang 1</translation>
    </message>
    <message>
        <source>#AnalogInputFive</source>
        <translation>Analogeingang 5</translation>
    </message>
    <message>
        <source>#AnalogInputFour</source>
        <translation>Analogeingang 4</translation>
    </message>
    <message>
        <source>#AnalogInputSix</source>
        <translation>Analogeingang 6</translation>
    </message>
    <message>
        <source>#AnalogInputThree</source>
        <translation>Analogeingang 3</translation>
    </message>
    <message>
        <source>#AnalogInputTwo</source>
        <translation>Analogeingang 2</translation>
    </message>
    <message>
        <source>#ControlVoltage</source>
        <translation>Steuerspannung</translation>
    </message>
    <message>
        <source>#CyclesRelay1</source>
        <translation>Schaltspiele Relais 1</translation>
    </message>
    <message>
        <source>#CyclesRelay2</source>
        <translation>Schaltspiele Relais 2</translation>
    </message>
    <message>
        <source>#CyclesRelay3</source>
        <translation>Schaltspiele Relais 3</translation>
    </message>
    <message>
        <source>#StateRelay1</source>
        <translation>Zustand Relais 1</translation>
    </message>
    <message>
        <source>#StateRelay2</source>
        <translation>Zustand Relais 2</translation>
    </message>
    <message>
        <source>#StateRelay3</source>
        <translation>Zustand Relais 3</translation>
    </message>
</context>
<context>
    <name>LiveValues</name>
    <message>
        <source>#LiveData</source>
        <translation>Live-Daten</translation>
    </message>
</context>
<context>
    <name>NotificationContact</name>
    <message>
        <source>#Blocking</source>
        <translation>Sperrt</translation>
    </message>
    <message>
        <source>#BlocksClosing</source>
        <translation>Sperrt Zufahren</translation>
    </message>
    <message>
        <source>#BlocksOpening</source>
        <translation>Sperrt Auffahren</translation>
    </message>
    <message>
        <source>#GroupBlocking</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>#Inverted</source>
        <translation>Invertiert</translation>
    </message>
    <message>
        <source>#ModuleBlocking</source>
        <translation>Modul</translation>
    </message>
    <message>
        <source>#NotificationContact %1</source>
        <translation>Meldekontakt %1</translation>
    </message>
</context>
<context>
    <name>PowerModuleConfiguration</name>
    <message>
        <source>#AllowVentilation</source>
        <translation>Lüftung erlauben</translation>
    </message>
    <message>
        <source>#Battery</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>#BatteryFailureBehaviour</source>
        <translation>Verhalten bei Akkustörung</translation>
    </message>
    <message>
        <source>#BatteryMonitoring</source>
        <translation>Akkuüberwachung</translation>
    </message>
    <message>
        <source>#BatteryStatus</source>
        <translation>Akkuzustand</translation>
    </message>
    <message>
        <source>#BatteryType</source>
        <translation>Akkutyp</translation>
    </message>
    <message>
        <source>#ChargePhaseDuration</source>
        <translation>Dauer der Ladephase</translation>
    </message>
    <message>
        <source>#ChargingCurrentOne</source>
        <translation>Ladestrom 1</translation>
    </message>
    <message>
        <source>#ChargingCurrentTwo</source>
        <translation>Ladestrom 2</translation>
    </message>
    <message>
        <source>#CloseAllWindows</source>
        <translation>Alle Fenster schließen</translation>
    </message>
    <message>
        <source>#CloseVentilation</source>
        <translation>Lüftung schließen</translation>
    </message>
    <message>
        <source>#CloseWindows</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>#Fuses</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>#Monitoring</source>
        <translation>Überwachung</translation>
    </message>
    <message>
        <source>#NoChanges</source>
        <translation>Keine Änderung</translation>
    </message>
    <message>
        <source>#OpenAllWindows</source>
        <translation>Alle Fenster öffnen</translation>
    </message>
    <message>
        <source>#OpenVentilation</source>
        <translation>Lüftung öffnen</translation>
    </message>
    <message>
        <source>#OpenWindows</source>
        <translation>Fenster öffnen</translation>
    </message>
    <message>
        <source>#PmeCount</source>
        <translation>Anzahl PME-Module</translation>
    </message>
    <message>
        <source>#PowerBattery</source>
        <translation>Akkustrom</translation>
    </message>
    <message>
        <source>#PowerFailureBehaviour</source>
        <translation>Verhalten bei Netzausfall</translation>
    </message>
    <message>
        <source>#PowerFailureDelay</source>
        <translation>Verzögerung bei Netzausfall</translation>
    </message>
    <message>
        <source>#PowerSavingMode</source>
        <translation>Energiesparmodus</translation>
    </message>
    <message>
        <source>#PowerSupplyMonitoring</source>
        <translation>Netzüberwachung</translation>
    </message>
    <message>
        <source>#Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>#VoltageBattery</source>
        <translation>Akkuspannung</translation>
    </message>
    <message>
        <source>#VoltagePowerSupply</source>
        <translation>Netzteilspannung</translation>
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
        <translation>Steuerspannung</translation>
    </message>
    <message>
        <source>#CyclesRelay1</source>
        <translation>Schaltspiele Relais 1</translation>
    </message>
    <message>
        <source>#CyclesRelay2</source>
        <translation>Schaltspiele Relais 2</translation>
    </message>
    <message>
        <source>#CyclesRelay3</source>
        <translation>Schaltspiele Relais 3</translation>
    </message>
    <message>
        <source>#CyclesRelay4</source>
        <translation>Schaltspiele Relais 4</translation>
    </message>
    <message>
        <source>#CyclesRelay5</source>
        <translation>Schaltspiele Relais 5</translation>
    </message>
    <message>
        <source>#CyclesRelay6</source>
        <translation>Schaltspiele Relais 6</translation>
    </message>
    <message>
        <source>#StateRelay1</source>
        <translation>Zustand Relais 1</translation>
    </message>
    <message>
        <source>#StateRelay2</source>
        <translation>Zustand Relais 2</translation>
    </message>
    <message>
        <source>#StateRelay3</source>
        <translation>Zustand Relais 3</translation>
    </message>
    <message>
        <source>#StateRelay4</source>
        <translation>Zustand Relais 4</translation>
    </message>
    <message>
        <source>#StateRelay5</source>
        <translation>Zustand Relais 5</translation>
    </message>
    <message>
        <source>#StateRelay6</source>
        <translation>Zustand Relais 6</translation>
    </message>
</context>
<context>
    <name>RelaySettings</name>
    <message>
        <source>#Collected</source>
        <translation>Gesammelt</translation>
    </message>
    <message>
        <source>#LastWins</source>
        <translation>Letzter gewinnt</translation>
    </message>
    <message>
        <source>#Permanent</source>
        <translation>Dauerhaft</translation>
    </message>
    <message>
        <source>#Relay %1</source>
        <translation>Relais %1</translation>
    </message>
    <message>
        <source>#ResetRelays</source>
        <translation>Relais zurücksetzen</translation>
    </message>
    <message>
        <source>#SignalBehaviour</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>#SignalDuration</source>
        <translation>Signaldauer</translation>
    </message>
    <message>
        <source>#SwitchingBehaviour</source>
        <translation>Schaltverhalten</translation>
    </message>
    <message>
        <source>#Timed</source>
        <translation>Zeitgesteuert</translation>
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
        <translation>Nach 10 Sekunden</translation>
    </message>
    <message>
        <source>#AlarmReset</source>
        <translation>Alarm-Reset</translation>
    </message>
    <message>
        <source>#AlarmResetBy</source>
        <translation>Alarm zurückgesetzt durch</translation>
    </message>
    <message>
        <source>#AlarmResetTakesEffect</source>
        <translation>Reset wirksam</translation>
    </message>
    <message>
        <source>#BreakGlassUnitClose</source>
        <translation>ZU am Handtaster</translation>
    </message>
    <message>
        <source>#BreakGlassUnitCloseAndFrontButton</source>
        <translation>ZU am Handtaster und Taste an der Front</translation>
    </message>
    <message>
        <source>#BreakGlassUnitOpen</source>
        <translation>AUF am Handtaster</translation>
    </message>
    <message>
        <source>#BreakGlassUnits</source>
        <translation>Handtaster</translation>
    </message>
    <message>
        <source>#ControlVoltage</source>
        <translation>Steuerspannung</translation>
    </message>
    <message>
        <source>#EmergencyCloseDeadman</source>
        <translation>Not-ZU in Totmann</translation>
    </message>
    <message>
        <source>#FailureLed</source>
        <translation>Störungs-LED</translation>
    </message>
    <message>
        <source>#FireAlarmPanelLineOne</source>
        <translation>Linie 1 als BMZ-Eingang</translation>
    </message>
    <message>
        <source>#FireAlarmPanelLineTwo</source>
        <translation>Linie 2 als BMZ-Eingang</translation>
    </message>
    <message>
        <source>#FrontButton</source>
        <translation>Taste an der Front</translation>
    </message>
    <message>
        <source>#Immediately</source>
        <translation>Sofort</translation>
    </message>
    <message>
        <source>#Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>#MaintenanceBlocksVentilation</source>
        <translation>Wartung sperrt die Lüftung</translation>
    </message>
    <message>
        <source>#MaintenanceDue</source>
        <translation>Wartung fällig am</translation>
    </message>
    <message>
        <source>#MaintenanceEnabled</source>
        <translation>Wartungstermin aktiv</translation>
    </message>
    <message>
        <source>#MaintenanceLed</source>
        <translation>Wartungs-LED</translation>
    </message>
    <message>
        <source>#MaintenanceLedFlashes</source>
        <translation>Wartung lässt LED blinken</translation>
    </message>
    <message>
        <source>#MaintenanceSwitchesContact</source>
        <translation>Wartung schaltet den Meldekontakt</translation>
    </message>
    <message>
        <source>#Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>#OperationLed</source>
        <translation>Betriebs-LED</translation>
    </message>
    <message>
        <source>#ShowFailure</source>
        <translation>Störung anzeigen</translation>
    </message>
    <message>
        <source>#ShowFailureAndEvaluateSmokeDetectors</source>
        <translation>Störung anzeigen und Rauchmelder auswerten</translation>
    </message>
    <message>
        <source>#ShowFailureAndTriggerShev</source>
        <translation>Störung anzeigen und RWA auslösen</translation>
    </message>
    <message>
        <source>#SmokeDetectorLine1</source>
        <translation>Rauchmelderlinie 1</translation>
    </message>
    <message>
        <source>#SmokeDetectorLine2</source>
        <translation>Rauchmelderlinie 2</translation>
    </message>
    <message>
        <source>#SmokeDetectorResetBy</source>
        <translation>Rauchmelder zurückgesetzt durch</translation>
    </message>
    <message>
        <source>#SmokeDetectors</source>
        <translation>Rauchmelder</translation>
    </message>
    <message>
        <source>#StateSwitches</source>
        <translation>Zustand Lüftungstaster</translation>
    </message>
    <message>
        <source>#SurveillanceEmergencyClose</source>
        <translation>Überwachung Not-ZU</translation>
    </message>
    <message>
        <source>#SurveillanceEmergencyOpen</source>
        <translation>Überwachung Not-AUF</translation>
    </message>
    <message>
        <source>#SurveillanceLineOne</source>
        <translation>Überwachung Linie 1</translation>
    </message>
    <message>
        <source>#SurveillanceLineTwo</source>
        <translation>Überwachung Linie 2</translation>
    </message>
    <message>
        <source>#UnitLog</source>
        <translation>Ereignisprotokoll der Zentrale</translation>
    </message>
    <message>
        <source>#VentSwitchClose</source>
        <translation>Lüftungstaster ZU</translation>
    </message>
    <message>
        <source>#VentSwitchOpen</source>
        <translation>Lüftungstaster AUF</translation>
    </message>
    <message>
        <source>#VentSwitches</source>
        <translation>Lüftungstaster</translation>
    </message>
    <message>
        <source>#VoltageEmergencyClose</source>
        <translation>Spannung Not-ZU</translation>
    </message>
    <message>
        <source>#VoltageEmergencyOpen</source>
        <translation>Spannung Not-AUF</translation>
    </message>
    <message>
        <source>#VoltageSmokeDetectorOne</source>
        <translation>Spannung Rauchmelder 1</translation>
    </message>
    <message>
        <source>#VoltageSmokeDetectorTwo</source>
        <translation>Spannung Rauchmelder 2</translation>
    </message>
</context>
<context>
    <name>WeatherModuleConfiguration</name>
    <message>
        <source>#ClosingContact</source>
        <translation>Schließerkontakt</translation>
    </message>
    <message>
        <source>#CurrentWindDirection</source>
        <translation>Aktuelle Windrichtung</translation>
    </message>
    <message>
        <source>#Deactivated</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>#HighThreshold</source>
        <translation>Obere Schwelle</translation>
    </message>
    <message>
        <source>#LowerThreshold</source>
        <translation>Untere Schwelle</translation>
    </message>
    <message>
        <source>#MainWindDirection</source>
        <translation>Hauptwindrichtung</translation>
    </message>
    <message>
        <source>#MiddleThreshold</source>
        <translation>Mittlere Schwelle</translation>
    </message>
    <message>
        <source>#Rain</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>#RainDetector</source>
        <translation>Regenmelder</translation>
    </message>
    <message>
        <source>#RainSensor</source>
        <translation>Regeneingang</translation>
    </message>
    <message>
        <source>#Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>#SwitchOffDelay</source>
        <translation>Ausschaltverzögerung</translation>
    </message>
    <message>
        <source>#SwitchOnDelay</source>
        <translation>Einschaltverzögerung</translation>
    </message>
    <message>
        <source>#WindDirectionSensor</source>
        <translation>Windrichtungsgeber vorhanden</translation>
    </message>
    <message>
        <source>#WindSensor</source>
        <translation>Windeingang</translation>
    </message>
    <message>
        <source>#WindSpeed</source>
        <translation>Windgeschwindigkeit</translation>
    </message>
    <message>
        <source>#WindSpeedSensor</source>
        <translation>Windgeschwindigkeitssensor</translation>
    </message>
    <message>
        <source>#WindThresholds</source>
        <translation>Windschwellen</translation>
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
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>#Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>#Block</source>
        <translation>Sperren</translation>
    </message>
</context>
<context>
    <name>AddressList</name>
    <message>
        <source>#Add</source>
        <translation>Hinzufügen</translation>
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
        <translation>Mär</translation>
    </message>
    <message>
        <source>#Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>#May</source>
        <translation>Mai</translation>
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
        <translation>Okt</translation>
    </message>
    <message>
        <source>#Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>#Dec</source>
        <translation>Dez</translation>
    </message>
    <message>
        <source>#Mo</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>#Di</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>#Mi</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>#Do</source>
        <translation>Do</translation>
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
        <translation>So</translation>
    </message>
    <message>
        <source>#oclock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>#Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>#TimeToOpen</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>#Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>#WeekDay</source>
        <translation>Wochentag</translation>
    </message>
</context>
<context>
    <name>BusBGUBus</name>
    <message>
        <source>#Usage</source>
        <translation>Verwendung</translation>
    </message>
    <message>
        <source>#BusBgu</source>
        <translation>Bus-Handtaster</translation>
    </message>
    <message>
        <source>#SmokeDetector</source>
        <translation>Rauchmelder</translation>
    </message>
    <message>
        <source>#Vent</source>
        <translation>Lüftung</translation>
    </message>
    <message>
        <source>#Addresses</source>
        <translation>Adressen</translation>
    </message>
</context>
<context>
    <name>DataPointBox</name>
    <message>
        <source>#description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>#If you delete this data point, some groups may not work.</source>
        <translation>Wenn Sie diesen Datenpunkt löschen, funktionieren einige Gruppen möglicherweise nicht mehr.</translation>
    </message>
</context>
<context>
    <name>DataPointView</name>
    <message>
        <source>#KNXAssemblyInstructions</source>
        <translation>KNX-Montageanleitung</translation>
    </message>
    <message>
        <source>#AddDataPoint</source>
        <translation>Datenpunkt hinzufügen</translation>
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
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>EventGroup</name>
    <message>
        <source>#ControlUnit</source>
        <translation>Zentrale</translation>
    </message>
    <message>
        <source>#DeleteEventGroup</source>
        <translation>Gruppe löschen</translation>
    </message>
    <message>
        <source>#Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>#Automation</source>
        <translation>Automatik</translation>
    </message>
    <message>
        <source>#ConfigureSensorsAndActuators</source>
        <translation>Sensoren und Aktoren zuordnen</translation>
    </message>
    <message>
        <source>#Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>EventGroupTutorial</name>
    <message>
        <source>Priorisierung</source>
        <translation>Priorisierung</translation>
    </message>
    <message>
        <source>Verschieben Sie die Gruppen, um ihre Priorität festzulegen: Je höher eine Gruppe in der Liste steht, desto höher ist ihre Priorität.</source>
        <translation>Verschieben Sie die Gruppen, um ihre Priorität festzulegen: Je höher eine Gruppe in der Liste steht, desto höher ist ihre Priorität.</translation>
    </message>
    <message>
        <source>Zwischen den Gruppenarten gelten feste Prioritätsstufen: Brandgruppen stehen immer an erster Stelle, Lüftungsgruppen haben immer die niedrigste Priorität.</source>
        <translation>Zwischen den Gruppenarten gelten feste Prioritätsstufen: Brandgruppen stehen immer an erster Stelle, Lüftungsgruppen haben immer die niedrigste Priorität.</translation>
    </message>
    <message>
        <source>Nutzungsindikatoren</source>
        <translation>Nutzungsindikatoren</translation>
    </message>
    <message>
        <source>Die Nutzungsindikatoren zeigen, wie oft ein Sensor oder Aktor innerhalb einer Gruppenart verwendet wird. Verwendungen über Gruppenarten hinweg werden nicht angezeigt, außer bei KNX-Datenpunkten, deren Verwendung gruppenübergreifend angezeigt wird. Für Relaiskontakte steht diese Information im Meldungsfenster.</source>
        <translation>Die Nutzungsindikatoren zeigen, wie oft ein Sensor oder Aktor innerhalb einer Gruppenart verwendet wird. Verwendungen über Gruppenarten hinweg werden nicht angezeigt, außer bei KNX-Datenpunkten, deren Verwendung gruppenübergreifend angezeigt wird. Für Relaiskontakte steht diese Information im Meldungsfenster.</translation>
    </message>
</context>
<context>
    <name>KNXDataPoint</name>
    <message>
        <source>#I</source>
        <translation>E</translation>
    </message>
    <message>
        <source>#O</source>
        <translation>A</translation>
    </message>
    <message>
        <source>#Usage</source>
        <translation>Verwendung</translation>
    </message>
    <message>
        <source>#Shev</source>
        <translation>RWA</translation>
    </message>
    <message>
        <source>#Weather</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <source>#Vent</source>
        <translation>Lüftung</translation>
    </message>
    <message>
        <source>#Notify</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>#VentSwitchBehavior</source>
        <translation>Verhalten des Lüftungstasters</translation>
    </message>
    <message>
        <source>#ImpulseGenerator</source>
        <translation>Impulsgeber</translation>
    </message>
    <message>
        <source>#ContiniousSignal</source>
        <translation>Dauersignal</translation>
    </message>
    <message>
        <source>HINT_IMPULSE_GENERATOR</source>
        <translation>Ein Impuls startet die Fahrt, der nächste Impuls hält sie an.</translation>
    </message>
    <message>
        <source>HINT_CONTINIOUS_SIGNAL</source>
        <translation>Die Fahrt dauert, solange das Signal anliegt.</translation>
    </message>
    <message>
        <source>#InputAddresses</source>
        <translation>Eingangsadressen</translation>
    </message>
    <message>
        <source>#OutputAddresses</source>
        <translation>Ausgangsadressen</translation>
    </message>
</context>
<context>
    <name>KnxGroup</name>
    <message>
        <source>#Knxgroup</source>
        <translation>KNX-Gruppe</translation>
    </message>
</context>
<context>
    <name>MatrixView</name>
    <message>
        <source>#Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>#Actuators</source>
        <translation>Aktoren</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>#Notificationgroup</source>
        <translation>Meldegruppe</translation>
    </message>
    <message>
        <source>#s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>#Delay</source>
        <translation>Verzögerung</translation>
    </message>
</context>
<context>
    <name>SHEV</name>
    <message>
        <source>#Shevgroup</source>
        <translation>Brandgruppe</translation>
    </message>
    <message>
        <source>#s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>#InvertDirection?</source>
        <translation>Richtung umkehren?</translation>
    </message>
    <message>
        <source>#shevActivateOptions</source>
        <translation>Auslösen</translation>
    </message>
    <message>
        <source>#canActivateShev?</source>
        <translation>Darf RWA auslösen?</translation>
    </message>
    <message>
        <source>#openDelay</source>
        <translation>Öffnungsverzögerung</translation>
    </message>
    <message>
        <source>#Note: With certain cross-group sensor-actuator constellations in connection with an emergency open delay, it can happen that if emergency close was pressed before the emergency open command was executed, i.e. before the emergency open delay has expired, the original command is triggered, when its delay has expired.</source>
        <translation>Hinweis: Bei bestimmten gruppenübergreifenden Sensor-Aktor-Konstellationen in Verbindung mit einer Notauf-Verzögerung kann es vorkommen, dass nach Betätigen von Notzu vor Ausführung des Notauf-Befehls, also vor Ablauf der Notauf-Verzögerung, der ursprüngliche Befehl nach Ablauf seiner Verzögerung ausgeführt wird.</translation>
    </message>
    <message>
        <source>#shevOptions</source>
        <translation>Rücksetzen</translation>
    </message>
    <message>
        <source>#resetShev?</source>
        <translation>Darf RWA zurücksetzen?</translation>
    </message>
    <message>
        <source>#closeWindows?</source>
        <translation>Beim Rücksetzen schließen?</translation>
    </message>
    <message>
        <source>#closeDelay</source>
        <translation>Schließverzögerung</translation>
    </message>
    <message>
        <source>#Note: With certain cross-group sensor-actuator constellations in connection with an emergency close delay, it can happen that if emergency open was pressed before the emergency close command was executed, i.e. before the emergency close delay has expired, the original command is triggered, when its delay has expired.</source>
        <translation>Hinweis: Bei bestimmten gruppenübergreifenden Sensor-Aktor-Konstellationen in Verbindung mit einer Notzu-Verzögerung kann es vorkommen, dass nach Betätigen von Notauf vor Ausführung des Notzu-Befehls, also vor Ablauf der Notzu-Verzögerung, der ursprüngliche Befehl nach Ablauf seiner Verzögerung ausgeführt wird.</translation>
    </message>
</context>
<context>
    <name>SpeedStrokeOptions</name>
    <message>
        <source>#stroke</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>#speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
</context>
<context>
    <name>TabulatedModuleConfigurationView</name>
    <message>
        <source>#Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>#Datapoints</source>
        <translation>Datenpunkte</translation>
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
        <translation>Mär</translation>
    </message>
    <message>
        <source>#Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>#May</source>
        <translation>Mai</translation>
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
        <translation>Okt</translation>
    </message>
    <message>
        <source>#Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>#Dec</source>
        <translation>Dez</translation>
    </message>
</context>
<context>
    <name>Vent</name>
    <message>
        <source>#Ventgroup</source>
        <translation>Lüftungsgruppe</translation>
    </message>
    <message>
        <source>#s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>#InvertDirection?</source>
        <translation>Richtung umkehren?</translation>
    </message>
    <message>
        <source>#OpeningOptions</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>#openWindow?</source>
        <translation>Darf öffnen?</translation>
    </message>
    <message>
        <source>#openDelay</source>
        <translation>Öffnungsverzögerung</translation>
    </message>
    <message>
        <source>#Note: With certain cross-group sensor-actuator constellations in connection with an open delay, it can happen that if close was pressed before the open command was executed, i.e. before the open delay has expired, the original command is triggered, when its delay has expired.</source>
        <translation>Hinweis: Bei bestimmten gruppenübergreifenden Sensor-Aktor-Konstellationen in Verbindung mit einer Öffnungsverzögerung kann es vorkommen, dass nach Betätigen von Zu vor Ausführung des Auf-Befehls, also vor Ablauf der Öffnungsverzögerung, der ursprüngliche Befehl nach Ablauf seiner Verzögerung ausgeführt wird.</translation>
    </message>
    <message>
        <source>#HINT_OPEN_SPEED</source>
        <translation>Geschwindigkeit beim Öffnen in Prozent</translation>
    </message>
    <message>
        <source>#ClosingOptions</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>#closeWindow?</source>
        <translation>Darf schließen?</translation>
    </message>
    <message>
        <source>#closeDelay</source>
        <translation>Schließverzögerung</translation>
    </message>
    <message>
        <source>#Note: With certain cross-group sensor-actuator constellations in connection with an close delay, it can happen that if open was pressed before the close command was executed, i.e. before the close delay has expired, the original command is triggered, when its delay has expired.</source>
        <translation>Hinweis: Bei bestimmten gruppenübergreifenden Sensor-Aktor-Konstellationen in Verbindung mit einer Schließverzögerung kann es vorkommen, dass nach Betätigen von Auf vor Ausführung des Zu-Befehls, also vor Ablauf der Schließverzögerung, der ursprüngliche Befehl nach Ablauf seiner Verzögerung ausgeführt wird.</translation>
    </message>
    <message>
        <source>#HINT_CLOSE_SPEED</source>
        <translation>Geschwindigkeit beim Schließen in Prozent</translation>
    </message>
    <message>
        <source>#Automation</source>
        <translation>Automatik</translation>
    </message>
    <message>
        <source>#AddAutomation</source>
        <translation>Automatik hinzufügen</translation>
    </message>
    <message>
        <source>#Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Weather</name>
    <message>
        <source>#Weathergroup</source>
        <translation>Wettergruppe</translation>
    </message>
    <message>
        <source>#InvertDirection?</source>
        <translation>Richtung umkehren?</translation>
    </message>
    <message>
        <source>#ClosingOptions</source>
        <translation>Schließen</translation>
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
        <translation>Di</translation>
    </message>
    <message>
        <source>#We</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>#Th</source>
        <translation>Do</translation>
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
        <translation>So</translation>
    </message>
</context>
<context>
    <name>CentralView</name>
    <message>
        <source>#Saving</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>#Loading</source>
        <translation>Laden</translation>
    </message>
</context>
<context>
    <name>ConfigurationPage</name>
    <message>
        <source>#Only control units with CAN-ID 0 of 0 can be found.</source>
        <translation>Es können nur Steuerzentralen mit CAN-ID 0 von 0 gefunden werden.</translation>
    </message>
    <message>
        <source>#Control unit %1 of %2</source>
        <translation>Steuerzentrale %1 von %2</translation>
    </message>
    <message>
        <source>#Connecting control unit %1 of %2</source>
        <translation>Verbinde Steuerzentrale %1 von %2</translation>
    </message>
    <message>
        <source>#Restoring factory settings</source>
        <translation>Stelle Werkseinstellungen wieder her</translation>
    </message>
    <message>
        <source>#Connected to control unit %1 of %2</source>
        <translation>Mit Steuerzentrale %1 von %2 verbunden</translation>
    </message>
    <message>
        <source>#Load File</source>
        <translation>Lade Datei</translation>
    </message>
    <message>
        <source>#Load configuration</source>
        <translation>Lade Konfiguration</translation>
    </message>
    <message>
        <source>#Import configuration from file</source>
        <translation>Importiere Konfiguration aus Datei</translation>
    </message>
    <message>
        <source>#The password is too short. It must be at least 8 characters long.</source>
        <translation>Das Passwort ist zu kurz. Es muss mindestens 8 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>#The password is too long. It must be at most 20 characters long.</source>
        <translation>Das Passwort ist zu lang. Es darf höchstens 20 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>#The passwords do not match.</source>
        <translation>Die Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>#The loaded file has more control units than you selected. Please check the input.</source>
        <translation>Die geladene Datei enthält mehr Steuerzentralen als ausgewählt. Bitte die Eingabe prüfen.</translation>
    </message>
    <message>
        <source>#The loaded file has less control units than you selected. If you continue you must select the right CAN-ID.</source>
        <translation>Die geladene Datei enthält weniger Steuerzentralen als ausgewählt. Wenn Sie fortfahren, müssen Sie die richtige CAN-ID wählen.</translation>
    </message>
    <message>
        <source>#Updating Firmware</source>
        <translation>Aktualisiere Firmware</translation>
    </message>
    <message>
        <source>#Updated Firmware</source>
        <translation>Firmware aktualisiert</translation>
    </message>
    <message>
        <source>#Restored factory settings</source>
        <translation>Werkseinstellungen wiederhergestellt</translation>
    </message>
    <message>
        <source>#Synchronizing system time</source>
        <translation>Synchronisiere Systemzeit</translation>
    </message>
    <message>
        <source>#Synchronized system time</source>
        <translation>Systemzeit synchronisiert</translation>
    </message>
    <message>
        <source>#This step did not finish. Please check the control unit and its connection, then go back and try again.</source>
        <translation>Dieser Schritt wurde nicht abgeschlossen. Bitte Steuerzentrale und Verbindung prüfen, dann zurückgehen und erneut versuchen.</translation>
    </message>
    <message>
        <source>#Please configure the control unit</source>
        <translation>Bitte konfigurieren Sie die Steuerzentrale</translation>
    </message>
    <message>
        <source>#CanId</source>
        <translation>CAN-ID</translation>
    </message>
    <message>
        <source>#of</source>
        <translation>von</translation>
    </message>
    <message>
        <source>#PMECount</source>
        <translation>Netzteilerweiterungen</translation>
    </message>
    <message>
        <source>#HINT_PM_PME_COUNT</source>
        <translation>Die Anzahl der am Netzteilmodul angeschlossenen Erweiterungen.</translation>
    </message>
    <message>
        <source>#BatteryChargeInAh</source>
        <translation>Akkukapazität in Ah</translation>
    </message>
    <message>
        <source>#HINT_PM_BATTERY_TYPE</source>
        <translation>Die Kapazität der am Netzteilmodul angeschlossenen Akkus.</translation>
    </message>
    <message>
        <source>#WiFiPassword:</source>
        <translation>WLAN-Passwort:</translation>
    </message>
    <message>
        <source>#Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>#Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>DocumentationPage</name>
    <message>
        <source>#Creating report failed</source>
        <translation>Erstellen des Berichts fehlgeschlagen</translation>
    </message>
    <message>
        <source>#Created PDF report</source>
        <translation>PDF-Bericht erstellt</translation>
    </message>
    <message>
        <source>#Saving to file failed</source>
        <translation>Speichern in Datei fehlgeschlagen</translation>
    </message>
    <message>
        <source>#Control unit %1 of %2</source>
        <translation>Steuerzentrale %1 von %2</translation>
    </message>
    <message>
        <source>#Creating PDF report</source>
        <translation>Erstelle PDF-Bericht</translation>
    </message>
    <message>
        <source>#Creating Q7 file</source>
        <translation>Erstelle Q7-Datei</translation>
    </message>
    <message>
        <source>#Created Q7 file</source>
        <translation>Q7-Datei erstellt</translation>
    </message>
    <message>
        <source>#Take results</source>
        <translation>Ergebnisse übernehmen</translation>
    </message>
    <message>
        <source>#Go to Overview</source>
        <translation>Zur Übersicht</translation>
    </message>
</context>
<context>
    <name>GeneralInfoPage</name>
    <message>
        <source>#What is the FA number? (optional)</source>
        <translation>Wie lautet die FA-Nummer? (optional)</translation>
    </message>
    <message>
        <source>#FaNumber</source>
        <translation>FA-Nummer</translation>
    </message>
    <message>
        <source>#How many control units should be configured?</source>
        <translation>Wie viele Steuerzentralen sollen konfiguriert werden?</translation>
    </message>
    <message>
        <source>#Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>#Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>LandingPage</name>
    <message>
        <source>#What do you want to do?</source>
        <translation>Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>#ConfigureStandardControlUnit</source>
        <translation>Standard-Steuerzentrale konfigurieren</translation>
    </message>
    <message>
        <source>#ConfigureControlUnitWithFile</source>
        <translation>Steuerzentrale mit Datei konfigurieren</translation>
    </message>
    <message>
        <source>#DocumentControlUnit</source>
        <translation>Steuerzentrale dokumentieren</translation>
    </message>
</context>
<context>
    <name>ModulePage</name>
    <message>
        <source>#Control unit %1 of %2</source>
        <translation>Steuerzentrale %1 von %2</translation>
    </message>
    <message>
        <source>#Construction of control unit %1 does not correspond to the construction from the loaded file.
 Expected construction of the modules:</source>
        <translation>Der Aufbau der Steuerzentrale %1 entspricht nicht dem Aufbau aus der geladenen Datei.
 Erwarteter Aufbau der Module:</translation>
    </message>
    <message>
        <source>#Search again</source>
        <translation>Erneut suchen</translation>
    </message>
</context>
<context>
    <name>SavingPage</name>
    <message>
        <source>#Saving control unit %1 of %2</source>
        <translation>Speichere Steuerzentrale %1 von %2</translation>
    </message>
    <message>
        <source>#Saved control unit %1 of %2</source>
        <translation>Steuerzentrale %1 von %2 gespeichert</translation>
    </message>
    <message>
        <source>#Please plug in the next control unit and then press &apos;next&apos;</source>
        <translation>Bitte die nächste Steuerzentrale anschließen und dann &apos;Weiter&apos; drücken</translation>
    </message>
    <message>
        <source>#Only control units with CAN-ID 0 of 0 can be found.</source>
        <translation>Es können nur Steuerzentralen mit CAN-ID 0 von 0 gefunden werden.</translation>
    </message>
    <message>
        <source>#Go to Overview</source>
        <translation>Zur Übersicht</translation>
    </message>
    <message>
        <source>#Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>#Document configuration</source>
        <translation>Konfiguration dokumentieren</translation>
    </message>
    <message>
        <source>#Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>ControlUnitOverview</name>
    <message>
        <source>#ControlUnit</source>
        <translation>Steuerzentrale</translation>
    </message>
</context>
<context>
    <name>DriveModuleGeneralInfo</name>
    <message>
        <source>#ControlVoltage</source>
        <translation>Steuerspannung</translation>
    </message>
    <message>
        <source>#WiringState</source>
        <translation>Verdrahtungszustand</translation>
    </message>
    <message>
        <source>#BlockContact1</source>
        <translation>Sperrkontakt 1</translation>
    </message>
    <message>
        <source>#BlockContact2</source>
        <translation>Sperrkontakt 2</translation>
    </message>
    <message>
        <source>#DriveLineMonitoring</source>
        <translation>Linienüberwachung</translation>
    </message>
    <message>
        <source>#StateSwitch</source>
        <translation>Zustand Taster</translation>
    </message>
    <message>
        <source>#StateDriveLine</source>
        <translation>Zustand der Antriebslinie</translation>
    </message>
    <message>
        <source>#NumberOfCycles</source>
        <translation>Anzahl Fahrten</translation>
    </message>
</context>
<context>
    <name>GeneralInfo</name>
    <message>
        <source>#Inputs</source>
        <translation>Eingänge</translation>
    </message>
    <message>
        <source>#VentSwitches</source>
        <translation>Lüftungstaster</translation>
    </message>
    <message>
        <source>#VentSwitchOpen</source>
        <translation>Lüftungstaster Auf</translation>
    </message>
    <message>
        <source>#VentSwitchClose</source>
        <translation>Lüftungstaster Zu</translation>
    </message>
    <message>
        <source>#F/W-Update</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>#installedFwVersion:</source>
        <translation>Installierte Firmware-Version</translation>
    </message>
    <message>
        <source>#installedFwDate:</source>
        <translation>Datum der installierten Firmware</translation>
    </message>
    <message>
        <source>#availableFwVersion:</source>
        <translation>Verfügbare Firmware-Version</translation>
    </message>
    <message>
        <source>#availableFwDate:</source>
        <translation>Datum der verfügbaren Firmware</translation>
    </message>
    <message>
        <source>#The firmware update did not finish. Please check the connection and try again.</source>
        <translation>Das Firmware-Update wurde nicht abgeschlossen. Bitte die Verbindung prüfen und erneut versuchen.</translation>
    </message>
    <message>
        <source>#FirmwareUpdate</source>
        <translation>Firmware-Update</translation>
    </message>
</context>
<context>
    <name>IntelligentDriveModuleGeneralInfo</name>
    <message>
        <source>#ControlVoltage</source>
        <translation>Steuerspannung</translation>
    </message>
    <message>
        <source>#WiringsState</source>
        <translation>Verdrahtungszustand</translation>
    </message>
    <message>
        <source>#VentSwitch</source>
        <translation>Lüftungstaster</translation>
    </message>
    <message>
        <source>#SignalInput1</source>
        <translation>Signaleingang 1</translation>
    </message>
    <message>
        <source>#SignalInput2</source>
        <translation>Signaleingang 2</translation>
    </message>
    <message>
        <source>#AnalogInput1</source>
        <translation>Analogeingang 1</translation>
    </message>
    <message>
        <source>#AnalogInput2</source>
        <translation>Analogeingang 2</translation>
    </message>
    <message>
        <source>#DriveLine</source>
        <translation>Antriebslinie</translation>
    </message>
    <message>
        <source>#CurrentDriveLineState</source>
        <translation>Aktueller Zustand der Antriebslinie</translation>
    </message>
    <message>
        <source>#CurrentDriveLineVoltage</source>
        <translation>Aktuelle Spannung der Antriebslinie</translation>
    </message>
    <message>
        <source>#S12Status</source>
        <translation>S12-Status</translation>
    </message>
    <message>
        <source>#State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>#Devices</source>
        <translation>Geräte</translation>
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
        <translation>Steuerspannung</translation>
    </message>
    <message>
        <source>#AnalogInput1</source>
        <translation>Analogeingang 1</translation>
    </message>
    <message>
        <source>#AnalogInputTwo</source>
        <translation>Analogeingang 2</translation>
    </message>
    <message>
        <source>#AnalogInputThree</source>
        <translation>Analogeingang 3</translation>
    </message>
    <message>
        <source>#AnalogInputFour</source>
        <translation>Analogeingang 4</translation>
    </message>
    <message>
        <source>#AnalogInputFive</source>
        <translation>Analogeingang 5</translation>
    </message>
    <message>
        <source>#AnalogInputSix</source>
        <translation>Analogeingang 6</translation>
    </message>
    <message>
        <source>#StateRelay1</source>
        <translation>Zustand Relais 1</translation>
    </message>
    <message>
        <source>#StateRelay2</source>
        <translation>Zustand Relais 2</translation>
    </message>
    <message>
        <source>#StateRelay3</source>
        <translation>Zustand Relais 3</translation>
    </message>
    <message>
        <source>#CyclesRelay1</source>
        <translation>Schaltspiele Relais 1</translation>
    </message>
    <message>
        <source>#CyclesRelay2</source>
        <translation>Schaltspiele Relais 2</translation>
    </message>
    <message>
        <source>#CyclesRelay3</source>
        <translation>Schaltspiele Relais 3</translation>
    </message>
</context>
<context>
    <name>PowerModuleGeneralInfo</name>
    <message>
        <source>#BatteryPM</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>#PowerSupplyPM</source>
        <translation>Netzversorgung</translation>
    </message>
    <message>
        <source>#VoltageBattery</source>
        <translation>Akkuspannung</translation>
    </message>
    <message>
        <source>#VoltagePowerSupply</source>
        <translation>Versorgungsspannung</translation>
    </message>
    <message>
        <source>#PowerBattery</source>
        <translation>Akkustrom</translation>
    </message>
    <message>
        <source>#BatteryCharge</source>
        <translation>Akkuladung</translation>
    </message>
    <message>
        <source>#BatteryShortCircuit</source>
        <translation>Akku-Kurzschluss</translation>
    </message>
    <message>
        <source>#Fuses</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>#Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>#Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>#No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>#ShortCircuit</source>
        <translation>Kurzschluss</translation>
    </message>
    <message>
        <source>#Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>#DeepDisc</source>
        <translation>Tiefentladung</translation>
    </message>
    <message>
        <source>#Missing</source>
        <translation>Fehlt</translation>
    </message>
    <message>
        <source>#LoadManDefect</source>
        <translation>Lademanagement defekt</translation>
    </message>
    <message>
        <source>#Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>#MissingOrDefect</source>
        <translation>Fehlt oder defekt</translation>
    </message>
    <message>
        <source>#F1 missing</source>
        <translation>F1 fehlt</translation>
    </message>
    <message>
        <source>#F2 missing</source>
        <translation>F2 fehlt</translation>
    </message>
    <message>
        <source>#F1+F2 missing</source>
        <translation>F1 und F2 fehlen</translation>
    </message>
</context>
<context>
    <name>RelayModuleGeneralInfo</name>
    <message>
        <source>#ControlVoltage</source>
        <translation>Steuerspannung</translation>
    </message>
    <message>
        <source>#StateRelay1</source>
        <translation>Zustand Relais 1</translation>
    </message>
    <message>
        <source>#StateRelay2</source>
        <translation>Zustand Relais 2</translation>
    </message>
    <message>
        <source>#StateRelay3</source>
        <translation>Zustand Relais 3</translation>
    </message>
    <message>
        <source>#StateRelay4</source>
        <translation>Zustand Relais 4</translation>
    </message>
    <message>
        <source>#StateRelay5</source>
        <translation>Zustand Relais 5</translation>
    </message>
    <message>
        <source>#StateRelay6</source>
        <translation>Zustand Relais 6</translation>
    </message>
    <message>
        <source>#CyclesRelay1</source>
        <translation>Schaltspiele Relais 1</translation>
    </message>
    <message>
        <source>#CyclesRelay2</source>
        <translation>Schaltspiele Relais 2</translation>
    </message>
    <message>
        <source>#CyclesRelay3</source>
        <translation>Schaltspiele Relais 3</translation>
    </message>
    <message>
        <source>#CyclesRelay4</source>
        <translation>Schaltspiele Relais 4</translation>
    </message>
    <message>
        <source>#CyclesRelay5</source>
        <translation>Schaltspiele Relais 5</translation>
    </message>
    <message>
        <source>#CyclesRelay6</source>
        <translation>Schaltspiele Relais 6</translation>
    </message>
</context>
<context>
    <name>SensorModuleGeneralInfo</name>
    <message>
        <source>#ControlVoltage</source>
        <translation>Steuerspannung</translation>
    </message>
    <message>
        <source>#VoltageEmergencyOpen</source>
        <translation>Spannung Not-Auf</translation>
    </message>
    <message>
        <source>#VoltageSmokeDetectorOne</source>
        <translation>Spannung Rauchmelderlinie 1</translation>
    </message>
    <message>
        <source>#VoltageSmokeDetectorTwo</source>
        <translation>Spannung Rauchmelderlinie 2</translation>
    </message>
    <message>
        <source>#VoltageEmergencyClose</source>
        <translation>Spannung Not-Zu</translation>
    </message>
    <message>
        <source>#StateSwitches</source>
        <translation>Zustand der Taster</translation>
    </message>
</context>
<context>
    <name>VentSwitchRow</name>
    <message>
        <source>#SelfSustain</source>
        <translation>Selbsthaltung</translation>
    </message>
    <message>
        <source>#Deadman</source>
        <translation>Totmann</translation>
    </message>
    <message>
        <source>#ImpulseGenerator</source>
        <translation>Impuls</translation>
    </message>
    <message>
        <source>#StopWithSecondPress</source>
        <translation>Stopp bei zweitem Tastendruck</translation>
    </message>
</context>
<context>
    <name>WeatherModuleGeneralInfo</name>
    <message>
        <source>#Rain</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>#WindSpeed</source>
        <translation>Windgeschwindigkeit</translation>
    </message>
    <message>
        <source>#CurrentWindDirection</source>
        <translation>Aktuelle Windrichtung</translation>
    </message>
    <message>
        <source>#MainWindDirection</source>
        <translation>Hauptwindrichtung</translation>
    </message>
</context>
<context>
    <name>LiveModuleView</name>
    <message>
        <source>#Synchronize</source>
        <translation>Synchronisieren</translation>
    </message>
</context>
<context>
    <name>SuperModule</name>
    <message>
        <source>#BatteryOffDescription</source>
        <translation>Akku-LED aus: Kein Akku angeschlossen oder der Akku ist leer.</translation>
    </message>
    <message>
        <source>#HINT_BATTERY_OFF</source>
        <translation>Akkuanschluss prüfen und den Akku gegebenenfalls tauschen.</translation>
    </message>
    <message>
        <source>#bslowBatteryDescription</source>
        <translation>Akku-LED blinkt langsam: Der Akku ist schwach.</translation>
    </message>
    <message>
        <source>#bfastBatteryDescription</source>
        <translation>Akku-LED blinkt schnell: Der Akku wird geladen.</translation>
    </message>
    <message>
        <source>#FailureOnDescription</source>
        <translation>Störungs-LED an: Das Modul meldet eine Störung.</translation>
    </message>
    <message>
        <source>#HINT_PM_FAILURE_ON</source>
        <translation>Netzversorgung, Akku und Sicherungen prüfen.</translation>
    </message>
    <message>
        <source>#HINT_CMSM_FAILURE_ON</source>
        <translation>Eingänge, Rauchmelder und Handtaster prüfen.</translation>
    </message>
    <message>
        <source>#HINT_IACDMX_FAILURE_ON</source>
        <translation>Antriebslinie, Antriebe und Linienüberwachung prüfen.</translation>
    </message>
    <message>
        <source>#HINT_RM6_FAILURE_ON</source>
        <translation>Relaisausgänge und ihre Verdrahtung prüfen.</translation>
    </message>
    <message>
        <source>#HINT_WM_FAILURE_ON</source>
        <translation>Wettersensoren und ihre Verdrahtung prüfen.</translation>
    </message>
    <message>
        <source>#HINT_IMK_FAILURE_ON</source>
        <translation>KNX-Busanschluss des Moduls prüfen.</translation>
    </message>
    <message>
        <source>#bslowDescriptionFailure</source>
        <translation>Störungs-LED blinkt langsam: Eine Störung liegt vor.</translation>
    </message>
    <message>
        <source>#HINT_BSLOW_PM_FAILURE</source>
        <translation>Akku und seinen Ladezustand prüfen.</translation>
    </message>
    <message>
        <source>#HINT_BSLOW_CMSM_FAILURE</source>
        <translation>Verdrahtung der Eingänge und Leitungsabschlüsse prüfen.</translation>
    </message>
    <message>
        <source>#bfastDescriptionFailure</source>
        <translation>Störungs-LED blinkt schnell: Eine schwere Störung liegt vor.</translation>
    </message>
    <message>
        <source>#HINT_BFAST_PM_FAILURE</source>
        <translation>Netzversorgung und Sicherungen des Netzteilmoduls prüfen.</translation>
    </message>
    <message>
        <source>#HINT_BFAST_CMSM_FAILURE</source>
        <translation>Rauchmelderlinie und Verdrahtung des Moduls prüfen.</translation>
    </message>
    <message>
        <source>#F0Description</source>
        <translation>Störungs-LED blitzt alle 2 s kurz auf (F0).</translation>
    </message>
    <message>
        <source>#F1Description</source>
        <translation>Störungs-LED blinkt langsam mit langen Pausen (F1).</translation>
    </message>
    <message>
        <source>#F2Description</source>
        <translation>Störungs-LED blinkt 5-mal, dann Pause (F2).</translation>
    </message>
    <message>
        <source>#F3Description</source>
        <translation>Störungs-LED blinkt 3-mal, dann Pause (F3).</translation>
    </message>
    <message>
        <source>#F4Description</source>
        <translation>Störungs-LED blinkt 4-mal, dann Pause (F4).</translation>
    </message>
    <message>
        <source>#F5Description</source>
        <translation>Störungs-LED blinkt 1-mal, dann Pause (F5).</translation>
    </message>
    <message>
        <source>#F6Description</source>
        <translation>Störungs-LED blinkt 2-mal, dann Pause (F6).</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F0</source>
        <translation>Allgemeine Störung des Steuermoduls; Steuerzentrale neu starten.</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F1</source>
        <translation>Störung der Rauchmelderlinie; Melder und Verdrahtung prüfen.</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F2</source>
        <translation>Störung der Handtasterlinie; Taster und Verdrahtung prüfen.</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F3</source>
        <translation>Störung der Antriebslinie; Antriebe und Verdrahtung prüfen.</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F4</source>
        <translation>Versorgungsstörung; Netz und Akku prüfen.</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F5</source>
        <translation>Kommunikationsstörung am Modulbus; Busverdrahtung prüfen.</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F6</source>
        <translation>Konfigurationsfehler; Konfiguration erneut in die Steuerzentrale laden.</translation>
    </message>
    <message>
        <source>#AlarmOnDescription</source>
        <translation>Alarm-LED an: Ein Alarm wurde ausgelöst.</translation>
    </message>
    <message>
        <source>#HINT_CMSM_ALARM_ON</source>
        <translation>Der Rauchalarm ist aktiv; die Fenster öffnen zur Entrauchung.</translation>
    </message>
    <message>
        <source>#HINT_IACDMX_ALARM_ON</source>
        <translation>Die Antriebslinie fährt im Alarmbetrieb.</translation>
    </message>
    <message>
        <source>#bslowDescriptionAlarm</source>
        <translation>Alarm-LED blinkt langsam: Ein Alarm wartet auf Rückstellung.</translation>
    </message>
    <message>
        <source>#HINT_BSLOW_CMSM_ALARM</source>
        <translation>Ein Alarm wurde ausgelöst und wartet auf Rückstellung.</translation>
    </message>
    <message>
        <source>#bfastDescriptionAlarm</source>
        <translation>Alarm-LED blinkt schnell: Ein Alarm ist aktiv.</translation>
    </message>
    <message>
        <source>#HINT_BFAST_CMSM_ALARM</source>
        <translation>Ein Alarm ist aktiv; an der Steuerzentrale quittieren.</translation>
    </message>
    <message>
        <source>#bfastOpenDescription</source>
        <translation>Auf-LED blinkt schnell: Die Antriebslinie fährt auf.</translation>
    </message>
    <message>
        <source>#HINT_IACDMX_CMSM_OPEN</source>
        <translation>Die Antriebe fahren auf.</translation>
    </message>
    <message>
        <source>#bfastCloseDescription</source>
        <translation>Zu-LED blinkt schnell: Die Antriebslinie fährt zu.</translation>
    </message>
    <message>
        <source>#HINT_IACDMX_CMSM_CLOSE</source>
        <translation>Die Antriebe fahren zu.</translation>
    </message>
    <message>
        <source>#ProgOnDescription</source>
        <translation>Programmier-LED an: Das Modul kann adressiert werden.</translation>
    </message>
    <message>
        <source>#HINT_IMK_PROG_ON</source>
        <translation>Das Modul ist im KNX-Programmiermodus.</translation>
    </message>
    <message>
        <source>#PowerSupplyOffDescription</source>
        <translation>Netz-LED aus: keine Netzversorgung.</translation>
    </message>
    <message>
        <source>#HINT_POWER_SUPPLY_OFF</source>
        <translation>Keine Netzversorgung; die Zentrale läuft auf Akku.</translation>
    </message>
    <message>
        <source>#bslowPowerSupplyDescription</source>
        <translation>Netz-LED blinkt langsam: Die Versorgungsspannung ist niedrig.</translation>
    </message>
    <message>
        <source>#bfastPowerSupplyDescription</source>
        <translation>Netz-LED blinkt schnell: Die Netzversorgung ist gestört.</translation>
    </message>
    <message>
        <source>#HINT_BFAST_POWER_SUPPLY</source>
        <translation>Die Netzversorgung ist instabil; Zuleitung prüfen.</translation>
    </message>
</context>
<context>
    <name>ViewLicenseCentralView</name>
    <message>
        <source>#The used connection doesn&apos;t support a firmware update.

                                    Please use a USB connection to update the firmware.</source>
        <translation>Die verwendete Verbindung unterstützt kein Firmware-Update.

                                    Bitte verwenden Sie für das Firmware-Update eine USB-Verbindung.</translation>
    </message>
    <message>
        <source>#GeneralInformations of %1</source>
        <translation>Allgemeine Informationen zu %1</translation>
    </message>
</context>
<context>
    <name>TimerNumberCheck</name>
    <message>
        <source>#TimerNumbersBeyondLimit %1 %2 %3 %4</source>
        <translation>Steuerzentrale %1 benötigt %2 Timernummern für Automatikregeln und %3 für Verzögerungen; ihr Programm verarbeitet höchstens %4 von jeder Art. Entfernen Sie Automatikregeln oder Verzögerungen ihrer Gruppen.</translation>
    </message>
</context>
</TS>
