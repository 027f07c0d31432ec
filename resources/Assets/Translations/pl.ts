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
    <name>Configuration</name>
    <message>
        <source>#UnitConfigurationInvalid %1</source>
        <translation>Centrala %1: zapisana konfiguracja nie jest prawidłową konfiguracją</translation>
    </message>
    <message>
        <source>#UnitConfigurationWithoutCanId %1</source>
        <translation>Centrala %1: zapisana konfiguracja nie podaje adresu CAN</translation>
    </message>
    <message>
        <source>#UnitConfigurationCanIdInvalid %1 %2</source>
        <translation>Centrala %1: zapisana konfiguracja podaje adres CAN %2, który nie mieści się w zakresie od 0 do 30</translation>
    </message>
    <message>
        <source>#UnitConfigurationOfAnotherUnit %1 %2</source>
        <translation>Centrala %1: zapisana konfiguracja należy do centrali %2</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooManyModules %1 %2 %3</source>
        <translation>Centrala %1: zapisana konfiguracja zawiera %2 modułów, więcej niż może mieć centrala (%3)</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooManyGroups %1 %2 %3</source>
        <translation>Centrala %1: zapisana konfiguracja zawiera %2 grup zdarzeń, więcej niż odczytuje program (%3)</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooLarge %1 %2 %3</source>
        <translation>Centrala %1: dokument konfiguracji miałby %2 bajtów, więcej niż program odczytuje (%3)</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooManyDataPoints %1 %2 %3</source>
        <translation>Centrala %1: zapisana konfiguracja zawiera %2 punktów danych, więcej niż odczytuje program (%3)</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointOfAnotherUnit %1 %2 %3</source>
        <translation>Centrala %1, wpis punktu danych %2: punkt danych należy do adresu CAN %3</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooManyMembers %1 %2 %3 %4</source>
        <translation>Centrala %1, wpis grupy zdarzeń %2: grupa zawiera %3 członków na jednej liście, więcej niż odczytuje program (%4)</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooManyRules %1 %2 %3 %4</source>
        <translation>Centrala %1, wpis grupy zdarzeń %2: grupa zawiera %3 reguł czasowych, więcej niż odczytuje program (%4)</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooManyAddresses %1 %2 %3 %4</source>
        <translation>Centrala %1, wpis punktu danych %2: punkt danych zawiera %3 adresów na jednej liście, więcej niż odczytuje program (%4)</translation>
    </message>
    <message>
        <source>#UnitConfigurationGroupListInvalid %1 %2 %3</source>
        <translation>Centrala %1, wpis grupy zdarzeń %2: %3 grupy nie jest listą</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointListInvalid %1 %2 %3</source>
        <translation>Centrala %1, wpis punktu danych %2: %3 punktu danych nie jest listą</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleTypeUnknown %1 %2 %3</source>
        <translation>Centrala %1, wpis modułu %2: typ modułu %3 jest temu programowi nieznany</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleOfAnotherUnit %1 %2 %3</source>
        <translation>Centrala %1, wpis modułu %2: moduł należy do adresu CAN %3</translation>
    </message>
    <message>
        <source>#UnitConfigurationCanAddressInvalid %1 %2 %3</source>
        <translation>Centrala %1, wpis modułu %2: adres CAN %3 centrali nie jest jej własnym adresem</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleIdTwice %1 %2 %3</source>
        <translation>Centrala %1, wpis modułu %2: identyfikator modułu %3 występuje dwukrotnie</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleItemTwice %1 %2 %3 %4 %5</source>
        <translation>Centrala %1, wpis modułu %2: parametr %3 podano dwukrotnie, jako „%4” i jako „%5”</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleIdInvalid %1 %2 %3</source>
        <translation>Centrala %1, wpis modułu %2: %3 nie jest identyfikatorem modułu centrali (0 do 64 dla pozostałych modułów; 65 dla modułu zasilania i 66 dla samej centrali, i tylko dla nich)</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleIdOutOfOrder %1 %2 %3 %4</source>
        <translation>Centrala %1, wpis modułu %2: identyfikator modułu %3 powinien wynosić %4; moduły centrali są numerowane 0, 1, 2 ... w kolejności ich listy</translation>
    </message>
    <message>
        <source>#UnitConfigurationWithoutControlUnit %1</source>
        <translation>Centrala %1: zapisana konfiguracja nie zawiera centrali</translation>
    </message>
    <message>
        <source>#UnitConfigurationGroupTypeUnknown %1 %2 %3</source>
        <translation>Centrala %1, wpis grupy zdarzeń %2: typ grupy %3 jest temu programowi nieznany</translation>
    </message>
    <message>
        <source>#UnitConfigurationCountInvalid %1 %2</source>
        <translation>Centrala %1: zapisana konfiguracja podaje %2 central, co nie jest liczbą od 0 do 30</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleInvalid %1 %2 %3</source>
        <translation>Centrala %1, wpis modułu %2: wpis %3 nie jest modułem</translation>
    </message>
    <message>
        <source>#UnitConfigurationGroupInvalid %1 %2 %3</source>
        <translation>Centrala %1, wpis grupy zdarzeń %2: wpis %3 nie jest grupą zdarzeń</translation>
    </message>
    <message>
        <source>#UnitConfigurationSensorInvalid %1 %2 %3 %4</source>
        <translation>Centrala %1, wpis grupy zdarzeń %2, czujnik %3: wpis %4 nie jest czujnikiem</translation>
    </message>
    <message>
        <source>#UnitConfigurationActuatorInvalid %1 %2 %3 %4</source>
        <translation>Centrala %1, wpis grupy zdarzeń %2, element wykonawczy %3: wpis %4 nie jest elementem wykonawczym</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleKeyMissing %1 %2 %3</source>
        <translation>Centrala %1, wpis modułu %2: brak klucza %3, z którym zapisywany jest każdy moduł</translation>
    </message>
    <message>
        <source>#UnitConfigurationSensorKeyMissing %1 %2 %3 %4</source>
        <translation>Centrala %1, wpis grupy zdarzeń %2, czujnik %3: brak klucza %4, z którym zapisywany jest każdy czujnik</translation>
    </message>
    <message>
        <source>#UnitConfigurationActuatorKeyMissing %1 %2 %3 %4</source>
        <translation>Centrala %1, wpis grupy zdarzeń %2, element wykonawczy %3: brak klucza %4, z którym zapisywany jest każdy element wykonawczy</translation>
    </message>
    <message>
        <source>#UnitConfigurationSensorIdInvalid %1 %2 %3 %4 %5</source>
        <translation>Centrala %1, wpis grupy zdarzeń %2, czujnik %3: jego %4 %5 nie jest liczbą całkowitą od 0 do 255</translation>
    </message>
    <message>
        <source>#UnitConfigurationActuatorIdInvalid %1 %2 %3 %4 %5</source>
        <translation>Centrala %1, wpis grupy zdarzeń %2, element wykonawczy %3: jego %4 %5 nie jest liczbą całkowitą od 0 do 255</translation>
    </message>
    <message>
        <source>#UnitConfigurationRuleInvalid %1 %2 %3 %4</source>
        <translation>Centrala %1, wpis grupy zdarzeń %2, reguła czasowa %3: wpis %4 nie jest regułą czasową</translation>
    </message>
    <message>
        <source>#UnitConfigurationGroupValueInvalid %1 %2 %3 %4</source>
        <translation>Centrala %1, wpis grupy zdarzeń %2: jego wartość %3 %4 nie jest tekstem</translation>
    </message>
    <message>
        <source>#UnitConfigurationRuleValueInvalid %1 %2 %3 %4 %5</source>
        <translation>Centrala %1, wpis grupy zdarzeń %2, reguła czasowa %3: jej wartość %4 %5 nie jest dozwolona w regule</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointInvalid %1 %2 %3</source>
        <translation>Centrala %1, wpis punktu danych %2: wpis %3 nie jest punktem danych</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointIdInvalid %1 %2 %3</source>
        <translation>Centrala %1, wpis punktu danych %2: identyfikator modułu %3 nie jest liczbą całkowitą od 0 do 255</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointUiIdInvalid %1 %2 %3</source>
        <translation>Centrala %1, wpis punktu danych %2: identyfikator %3 nie jest 32-bitową liczbą całkowitą</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointUiIdTwice %1 %2 %3</source>
        <translation>Centrala %1, wpis punktu danych %2: identyfikator %3 należy już do wcześniejszego punktu danych</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointKeyMissing %1 %2 %3</source>
        <translation>Centrala %1, wpis punktu danych %2: brak klucza %3, z którym zapisywany jest każdy punkt danych</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointValueInvalid %1 %2 %3 %4</source>
        <translation>Centrala %1, wpis punktu danych %2: wartość %4 jego klucza %3 nie jest wartością, z którą zapisywany jest punkt danych</translation>
    </message>
    <message>
        <source>#UnitConfigurationAddressInvalid %1 %2 %3 %4</source>
        <translation>Centrala %1, wpis punktu danych %2, adres %3: %4 nie jest liczbą całkowitą od 0 do 2147483647</translation>
    </message>
    <message>
        <source>#UnitConfigurationOutputAddressInvalid %1 %2 %3 %4</source>
        <translation>Centrala %1, wpis punktu danych %2, adres wyjściowy %3: %4 nie jest liczbą całkowitą od 0 do 2147483647</translation>
    </message>
    <message>
        <source>#MetaDataUnreadable</source>
        <translation>Nie można odczytać konfiguracji zapisanej w centrali</translation>
    </message>
    <message>
        <source>#MetaDataInvalid</source>
        <translation>Plik zapisany w centrali nie jest prawidłową konfiguracją</translation>
    </message>
</context>
<context>
    <name>DataPointManager</name>
    <message>
        <source>#AddDataPoints</source>
        <translation>Dodawanie punktów danych</translation>
    </message>
</context>
<context>
    <name>EventGroupManager</name>
    <message>
        <source>#deletion failed!</source>
        <translation>Usuwanie nie powiodło się!</translation>
    </message>
    <message>
        <source>#no event group found</source>
        <translation>nie znaleziono grup</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>#The factory reset was not made: the CM parameters of CAN-ID %1 could not be read.</source>
        <translation>Nie przywrócono ustawień fabrycznych: nie można było odczytać parametrów CM dla CAN-ID %1. Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>#The CAN addresses were not changed: the CM parameters of CAN-ID %1 could not be read.</source>
        <translation>Adresy CAN nie zostały zmienione: nie można było odczytać parametrów CM dla CAN-ID %1. Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>#UnitModuleTypeUnknown %1 %2</source>
        <translation>Centrala %1 zawiera moduł typu %2, którego ten program nie zna. Centrala nie została odczytana i nic nie zostanie na nią zapisane.</translation>
    </message>
    <message>
        <source>#UnitModuleListEntryUnreadable %1 %2</source>
        <translation>Centrala %1: pozycji %2 listy modułów w jej parametrach nie można odczytać jako modułu. Centrala nie została odczytana i nic nie zostanie na nią zapisane.</translation>
    </message>
    <message>
        <source>#CMParameterNotAvailableForCanId</source>
        <translation>Parametry modułu sterującego niedostępne dla CAN ID</translation>
    </message>
    <message>
        <source>#CreateModules</source>
        <translation>Tworzenie modułów</translation>
    </message>
    <message>
        <source>#DeserializingEventGroups</source>
        <translation>Odczyt grup zdarzeń</translation>
    </message>
    <message>
        <source>#DeserializingMetaData</source>
        <translation>Odczyt dokumentu konfiguracji</translation>
    </message>
    <message>
        <source>#DeviceBusy</source>
        <translation>Centrala jest jeszcze zajęta, proszę czekać</translation>
    </message>
    <message>
        <source>#EndWritingPDUAddresses</source>
        <translation>Parametry modułów zapisane</translation>
    </message>
    <message>
        <source>#EndWritingRAWData</source>
        <translation>Pliki centrali zapisane</translation>
    </message>
    <message>
        <source>#FinishLoadingConfiguration</source>
        <translation>Konfiguracja wczytana</translation>
    </message>
    <message>
        <source>#FinishedFalshing</source>
        <translation>Aktualizacja oprogramowania zakończona</translation>
    </message>
    <message>
        <source>#GetInfo</source>
        <translation>Odczyt informacji:</translation>
    </message>
    <message>
        <source>#GetModuleParameter</source>
        <translation>Odczyt parametrów modułu sterującego, CAN ID </translation>
    </message>
    <message>
        <source>#IdentificationFailed</source>
        <translation>Nie udało się rozpoznać podłączonej centrali</translation>
    </message>
    <message>
        <source>#LoadConfigurationCanId</source>
        <translation>Wczytywanie konfiguracji, CAN ID</translation>
    </message>
    <message>
        <source>#LoadMetaData</source>
        <translation>Wczytywanie dokumentu konfiguracji</translation>
    </message>
    <message>
        <source>#ModuleId</source>
        <translation>ID modułu</translation>
    </message>
    <message>
        <source>#NoMetaDataAvailable</source>
        <translation>Brak dokumentu konfiguracji</translation>
    </message>
    <message>
        <source>#MetaDataRefused</source>
        <translation>Uszkodzona konfiguracja nie została odczytana; moduły przejęto z parametrów centrali</translation>
    </message>
    <message>
        <source>#ReadingConfigurationFailed</source>
        <translation>Odczyt konfiguracji nie powiódł się</translation>
    </message>
    <message>
        <source>#RestartConnectedDevice</source>
        <translation>Ponowne uruchamianie podłączonej centrali</translation>
    </message>
    <message>
        <source>#SaveRawData</source>
        <translation>Przesyłanie plików</translation>
    </message>
    <message>
        <source>#SetModuleInfo</source>
        <translation>Odczyt informacji o modułach</translation>
    </message>
    <message>
        <source>#StartReadingMetaData</source>
        <translation>Dokument konfiguracji odebrany</translation>
    </message>
    <message>
        <source>#StartWritingPDUAddresses</source>
        <translation>Zapis parametrów modułów, CAN ID</translation>
    </message>
    <message>
        <source>#StartWritingRAWData</source>
        <translation>Tworzenie plików centrali</translation>
    </message>
    <message>
        <source>#StopLiveData</source>
        <translation>Zatrzymywanie danych na żywo</translation>
    </message>
    <message>
        <source>#StopMonitoring</source>
        <translation>Zatrzymywanie monitorowania połączenia</translation>
    </message>
    <message>
        <source>#WriteCMParams</source>
        <translation>Zapis parametrów modułu sterującego</translation>
    </message>
    <message>
        <source>#WriteMainCFile</source>
        <translation>Zapis programu</translation>
    </message>
    <message>
        <source>#WriteMetaFile</source>
        <translation>Zapis dokumentu konfiguracji</translation>
    </message>
    <message>
        <source>#WriteTimerFile</source>
        <translation>Zapis pliku harmonogramu</translation>
    </message>
    <message>
        <source>#WritingConfigurationFailed</source>
        <translation>Zapis konfiguracji nie powiódł się</translation>
    </message>
    <message>
        <source>#checkModuleCompositionFrom</source>
        <translation>Sprawdzanie składu modułów</translation>
    </message>
    <message>
        <source>#saveDefaultConfiguration</source>
        <translation>Zapis konfiguracji fabrycznej</translation>
    </message>
    <message>
        <source>error while reading occured</source>
        <translation>Wystąpił błąd podczas odczytu</translation>
    </message>
    <message>
        <source>error while writing occured</source>
        <translation>Wystąpił błąd podczas zapisu</translation>
    </message>
    <message>
        <source>#FirmwareIsPlaceholder</source>
        <translation>Ten program nie zawiera prawdziwego oprogramowania dla tego modułu: aktualizacja nie została uruchomiona.</translation>
    </message>
    <message>
        <source>#FirmwareTooLarge</source>
        <translation>Obraz oprogramowania jest większy niż pamięć modułu: aktualizacja nie została uruchomiona.</translation>
    </message>
    <message>
        <source>#FirmwareUpdateNotSupported</source>
        <translation>Aktualizacja oprogramowania nie jest możliwa przez to połączenie; podłącz centralę przez USB.</translation>
    </message>
    <message>
        <source>#FirmwareFlashError</source>
        <translation>Aktualizacja oprogramowania nie powiodła się</translation>
    </message>
    <message>
        <source>#FirmwareNotUpdated</source>
        <translation>Moduł nie zgłasza nowej wersji oprogramowania: oprogramowanie nie zostało zaktualizowane</translation>
    </message>
    <message>
        <source>#GetNewFirmware</source>
        <translation>Wczytywanie nowego oprogramowania</translation>
    </message>
    <message>
        <source>#JumpToBootloader</source>
        <translation>Uruchamianie bootloadera</translation>
    </message>
    <message>
        <source>#FlashControlModule</source>
        <translation>Aktualizacja modułu sterującego</translation>
    </message>
    <message>
        <source>#EraseFlash</source>
        <translation>Kasowanie pamięci flash</translation>
    </message>
    <message>
        <source>#WriteNewFlash</source>
        <translation>Zapisywanie nowego oprogramowania</translation>
    </message>
    <message>
        <source>#processing</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message>
        <source>#Flash</source>
        <translation>Aktualizacja </translation>
    </message>
    <message>
        <source>#OveridePage0</source>
        <translation>Czyszczenie pierwszej strony</translation>
    </message>
    <message>
        <source>#FlashFile</source>
        <translation>Zapisywanie programu</translation>
    </message>
    <message>
        <source>#EEPFile</source>
        <translation>Zapisywanie danych EEPROM</translation>
    </message>
    <message>
        <source>#WriteNewFlashFinished</source>
        <translation>Nowe oprogramowanie zostało zapisane</translation>
    </message>
    <message>
        <source>#handleSuccessfulFlash</source>
        <translation>Aktualizacja oprogramowania zakończona sukcesem</translation>
    </message>
    <message>
        <source>#ProcessedFirmwareUpdate</source>
        <translation>Oprogramowanie przesłane, kończenie aktualizacji</translation>
    </message>
    <message>
        <source>#RestartModule</source>
        <translation>Ponowne uruchamianie modułu</translation>
    </message>
    <message>
        <source>maximum processing count reached - go on with work</source>
        <translation>Osiągnięto maksymalny czas przetwarzania</translation>
    </message>
    <message>
        <source>#PasswordInvalid</source>
        <translation>Hasło musi składać się z parzystej liczby cyfr szesnastkowych (0-9, A-F).</translation>
    </message>
    <message>
        <source>#PasswordSaved</source>
        <translation>Hasło zapisane</translation>
    </message>
    <message>
        <source>#SavePasswordFailed</source>
        <translation>Nie udało się zapisać hasła we wszystkich centralach</translation>
    </message>
    <message>
        <source>#UnitRefusedFile %1 %2</source>
        <translation>Centrala %1 nie zapisała pliku „%2”.</translation>
    </message>
    <message>
        <source>#SavePasswordOnlyOnUnits %1</source>
        <translation>Nie udało się zapisać hasła we wszystkich centralach. Nowe hasło mają teraz te centrale: %1</translation>
    </message>
    <message>
        <source>#SavePasswordNextUnit</source>
        <translation>Zapisywanie hasła w następnej centrali</translation>
    </message>
    <message>
        <source>#SaveWifiSettingsFailed</source>
        <translation>Nie udało się zapisać ustawień Wi-Fi</translation>
    </message>
    <message>
        <source>#PreparingSystemtime</source>
        <translation>Przygotowywanie czasu systemowego</translation>
    </message>
    <message>
        <source>#setSystemTime</source>
        <translation>Ustawianie czasu systemowego centrali</translation>
    </message>
    <message>
        <source>#setSystemTimeNearlyFinished</source>
        <translation>Czas systemowy ustawiony, ponowne uruchamianie</translation>
    </message>
    <message>
        <source>#SetSystemTimeFailed</source>
        <translation>Nie udało się ustawić czasu systemowego</translation>
    </message>
    <message>
        <source>#SaveMaintenanceFailed</source>
        <translation>Nie udało się zapisać daty konserwacji</translation>
    </message>
    <message>
        <source>#FormatFailed</source>
        <translation>Formatowanie systemu plików nie powiodło się</translation>
    </message>
    <message>
        <source>#GetLiveLog</source>
        <translation>Odczyt dziennika zdarzeń</translation>
    </message>
    <message>
        <source>#GetLiveLogFailed</source>
        <translation>Nie udało się odczytać dziennika zdarzeń</translation>
    </message>
    <message>
        <source>#ReadReportMetaDataFailed</source>
        <translation>Nie udało się odczytać danych strony tytułowej raportu z centrali</translation>
    </message>
    <message>
        <source>#SaveReportMetaDataFailed</source>
        <translation>Nie udało się zapisać danych strony tytułowej raportu w centrali</translation>
    </message>
    <message>
        <source>#TriggerEvent</source>
        <translation>Wyzwalanie zdarzenia na</translation>
    </message>
    <message>
        <source>#StartTeachDriveLineFrom</source>
        <translation>Uczenie linii napędowej</translation>
    </message>
    <message>
        <source>#Teach driveline moduleId %1 finished</source>
        <translation>Uczenie linii napędowej modułu %1 zakończone</translation>
    </message>
    <message>
        <source>#Teach driveline moduleId %1 maybe failed</source>
        <translation>Uczenie linii napędowej modułu %1 mogło się nie powieść</translation>
    </message>
    <message>
        <source>#RestartDevice</source>
        <translation>Ponowne uruchamianie centrali</translation>
    </message>
    <message>
        <source>#GotLiveDatas</source>
        <translation>Dane bieżące odczytane</translation>
    </message>
    <message>
        <source>#MetaDataAnsweredLate</source>
        <translation>centrala wysłała zapisaną konfigurację zbyt późno, aby można ją było odczytać</translation>
    </message>
    <message>
        <source>#StoredConfigurationOfUnit %1 %2</source>
        <translation>Centrala %1: %2</translation>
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
    <name>MetaModule</name>
    <message>
        <source>#ControlUnit</source>
        <translation>Centrala</translation>
    </message>
</context>
<context>
    <name>ModuleController</name>
    <message>
        <source>#ControlUnit</source>
        <translation>Centrala</translation>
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
    <name>SensorTests</name>
    <message>
        <source>#TestInputs</source>
        <translation>Test wejść</translation>
    </message>
    <message>
        <source>#TestInputsHint</source>
        <translation>Przycisk wysyła do centrali krótkie zdarzenie tego wejścia: centrala reaguje tak, jakby wejście przełączyło.</translation>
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
<context>
    <name>QTranslator</name>
    <message>
        <source>#Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>#FirmwareVersion</source>
        <translation>Wersja oprogramowania</translation>
    </message>
    <message>
        <source>#FirmwareDate</source>
        <translation>Data oprogramowania</translation>
    </message>
    <message>
        <source>#AvailableFirmwareVersion</source>
        <translation>Dostępna wersja oprogramowania</translation>
    </message>
    <message>
        <source>#AvailableFirmwareDate</source>
        <translation>Data dostępnego oprogramowania</translation>
    </message>
    <message>
        <source>#HardwareRevision</source>
        <translation>Wersja sprzętu</translation>
    </message>
    <message>
        <source>#PmeCount</source>
        <translation>Liczba modułów zasilania</translation>
    </message>
    <message>
        <source>#BatteryType</source>
        <translation>Typ akumulatora</translation>
    </message>
    <message>
        <source>#ChargerContantPower1</source>
        <translation>Ładowarka prąd stały 1</translation>
    </message>
    <message>
        <source>#ChargerContantPower2</source>
        <translation>Ładowarka prąd stały 2</translation>
    </message>
    <message>
        <source>#DurationChargePhase</source>
        <translation>Czas fazy ładowania</translation>
    </message>
    <message>
        <source>#BatteryMonitoring</source>
        <translation>Monitorowanie akumulatora</translation>
    </message>
    <message>
        <source>#PowerSupplyMonitoring</source>
        <translation>Monitorowanie zasilania</translation>
    </message>
    <message>
        <source>#PowerFailureBehavior</source>
        <translation>Zachowanie przy awarii zasilania</translation>
    </message>
    <message>
        <source>#BatteryFailureBehavior</source>
        <translation>Zachowanie przy awarii akumulatora</translation>
    </message>
    <message>
        <source>#PowerFailureDelay</source>
        <translation>Opóźnienie awarii zasilania</translation>
    </message>
    <message>
        <source>#SmokeDetectorLineReset</source>
        <translation>Reset linii czujek dymu</translation>
    </message>
    <message>
        <source>#BguEmgOpenSurveillance</source>
        <translation>Monitorowanie przycisku awaryjnego otwarcia</translation>
    </message>
    <message>
        <source>#BguEmgCloseSurveillance</source>
        <translation>Monitorowanie przycisku awaryjnego zamknięcia</translation>
    </message>
    <message>
        <source>#SDLine1Surveillance</source>
        <translation>Monitorowanie linii czujek dymu 1</translation>
    </message>
    <message>
        <source>#SDLine2Surveillance</source>
        <translation>Monitorowanie linii czujek dymu 2</translation>
    </message>
    <message>
        <source>#AlarmReset</source>
        <translation>Kasowanie alarmu</translation>
    </message>
    <message>
        <source>#AlarmResetDuration</source>
        <translation>Czas kasowania alarmu</translation>
    </message>
    <message>
        <source>#CM_EMG_CLOSE_DEADMAN</source>
        <translation>Awaryjne zamknięcie w trybie czuwakowym</translation>
    </message>
    <message>
        <source>#BMZSignalLine1</source>
        <translation>Sygnał centrali pożarowej linia 1</translation>
    </message>
    <message>
        <source>#BMZSignalLine2</source>
        <translation>Sygnał centrali pożarowej linia 2</translation>
    </message>
    <message>
        <source>#MaintenanceDateTime</source>
        <translation>Data i godzina konserwacji</translation>
    </message>
    <message>
        <source>#FailreFlashing</source>
        <translation>Miganie diody awarii</translation>
    </message>
    <message>
        <source>#BlockVentilation</source>
        <translation>Blokada przewietrzania</translation>
    </message>
    <message>
        <source>#CMFlashingLED</source>
        <translation>Migająca dioda modułu sterującego</translation>
    </message>
    <message>
        <source>#VentModeOpenBtn</source>
        <translation>Tryb przewietrzania przycisku Otwórz</translation>
    </message>
    <message>
        <source>#VentModeCloseBtn</source>
        <translation>Tryb przewietrzania przycisku Zamknij</translation>
    </message>
    <message>
        <source>#RestorLowerPrios</source>
        <translation>Przywracanie niższych priorytetów</translation>
    </message>
    <message>
        <source>#OnDelay</source>
        <translation>Opóźnienie załączenia</translation>
    </message>
    <message>
        <source>#TurnDelay</source>
        <translation>Opóźnienie zmiany kierunku</translation>
    </message>
    <message>
        <source>#OffDelay</source>
        <translation>Opóźnienie wyłączenia</translation>
    </message>
    <message>
        <source>#AllowedWindDirection</source>
        <translation>Dozwolony kierunek wiatru</translation>
    </message>
    <message>
        <source>#NotContact1Mode</source>
        <translation>Tryb styku sygnalizacyjnego 1</translation>
    </message>
    <message>
        <source>#NotContact1Open</source>
        <translation>Styk sygnalizacyjny 1 otwarcie</translation>
    </message>
    <message>
        <source>#NotContact1Close</source>
        <translation>Styk sygnalizacyjny 1 zamknięcie</translation>
    </message>
    <message>
        <source>#NotContact1Inverted</source>
        <translation>Styk sygnalizacyjny 1 odwrócony</translation>
    </message>
    <message>
        <source>#NotContact2Mode</source>
        <translation>Tryb styku sygnalizacyjnego 2</translation>
    </message>
    <message>
        <source>#NotContact2Open</source>
        <translation>Styk sygnalizacyjny 2 otwarcie</translation>
    </message>
    <message>
        <source>#NotContact2Close</source>
        <translation>Styk sygnalizacyjny 2 zamknięcie</translation>
    </message>
    <message>
        <source>#NotContact2Inverted</source>
        <translation>Styk sygnalizacyjny 2 odwrócony</translation>
    </message>
    <message>
        <source>#IgnoreLockInputAfter</source>
        <translation>Ignoruj wejście blokady po</translation>
    </message>
    <message>
        <source>#Retriggering</source>
        <translation>Ponowne wyzwalanie</translation>
    </message>
    <message>
        <source>#ShevRuntime</source>
        <translation>Czas pracy oddymiania</translation>
    </message>
    <message>
        <source>#OperationMode</source>
        <translation>Tryb pracy</translation>
    </message>
    <message>
        <source>#DGBDuration</source>
        <translation>Czas sprężyny gazowej</translation>
    </message>
    <message>
        <source>#VentRuntime</source>
        <translation>Czas pracy przewietrzania</translation>
    </message>
    <message>
        <source>#MODULE_BLOCKING</source>
        <translation>Blokada modułu</translation>
    </message>
    <message>
        <source>#GROUP_BLOCKING</source>
        <translation>Blokada grupy</translation>
    </message>
    <message>
        <source>#StrokeEvaluation</source>
        <translation>Ocena skoku</translation>
    </message>
    <message>
        <source>#UseAnalogInput</source>
        <translation>Użyj wejścia analogowego</translation>
    </message>
    <message>
        <source>#Lower</source>
        <translation>Dolna granica</translation>
    </message>
    <message>
        <source>#Higher</source>
        <translation>Górna granica</translation>
    </message>
    <message>
        <source>#Hyseresis</source>
        <translation>Histereza</translation>
    </message>
    <message>
        <source>#Stroke1</source>
        <translation>Skok 1</translation>
    </message>
    <message>
        <source>#Stroke2</source>
        <translation>Skok 2</translation>
    </message>
    <message>
        <source>#Stroke3</source>
        <translation>Skok 3</translation>
    </message>
    <message>
        <source>#Stroke4</source>
        <translation>Skok 4</translation>
    </message>
    <message>
        <source>#Stroke5</source>
        <translation>Skok 5</translation>
    </message>
    <message>
        <source>#Stroke6</source>
        <translation>Skok 6</translation>
    </message>
    <message>
        <source>#Rel1SwitchingBehaviour</source>
        <translation>Przekaźnik 1 sposób przełączania</translation>
    </message>
    <message>
        <source>#Rel2SwitchingBehaviour</source>
        <translation>Przekaźnik 2 sposób przełączania</translation>
    </message>
    <message>
        <source>#Rel3SwitchingBehaviour</source>
        <translation>Przekaźnik 3 sposób przełączania</translation>
    </message>
    <message>
        <source>#Rel4SwitchingBehaviour</source>
        <translation>Przekaźnik 4 sposób przełączania</translation>
    </message>
    <message>
        <source>#Rel5SwitchingBehaviour</source>
        <translation>Przekaźnik 5 sposób przełączania</translation>
    </message>
    <message>
        <source>#Rel6SwitchingBehaviour</source>
        <translation>Przekaźnik 6 sposób przełączania</translation>
    </message>
    <message>
        <source>#Rel1SignalBehavior</source>
        <translation>Przekaźnik 1 sposób sygnalizacji</translation>
    </message>
    <message>
        <source>#Rel2SignalBehavior</source>
        <translation>Przekaźnik 2 sposób sygnalizacji</translation>
    </message>
    <message>
        <source>#Rel3SignalBehavior</source>
        <translation>Przekaźnik 3 sposób sygnalizacji</translation>
    </message>
    <message>
        <source>#Rel4SignalBehavior</source>
        <translation>Przekaźnik 4 sposób sygnalizacji</translation>
    </message>
    <message>
        <source>#Rel5SignalBehavior</source>
        <translation>Przekaźnik 5 sposób sygnalizacji</translation>
    </message>
    <message>
        <source>#Rel6SignalBehavior</source>
        <translation>Przekaźnik 6 sposób sygnalizacji</translation>
    </message>
    <message>
        <source>#Rel1TimerDuration</source>
        <translation>Przekaźnik 1 czas timera</translation>
    </message>
    <message>
        <source>#Rel2TimerDuration</source>
        <translation>Przekaźnik 2 czas timera</translation>
    </message>
    <message>
        <source>#Rel3TimerDuration</source>
        <translation>Przekaźnik 3 czas timera</translation>
    </message>
    <message>
        <source>#Rel4TimerDuration</source>
        <translation>Przekaźnik 4 czas timera</translation>
    </message>
    <message>
        <source>#Rel5TimerDuration</source>
        <translation>Przekaźnik 5 czas timera</translation>
    </message>
    <message>
        <source>#Rel6TimerDuration</source>
        <translation>Przekaźnik 6 czas timera</translation>
    </message>
    <message>
        <source>#WindSensor</source>
        <translation>Czujnik wiatru</translation>
    </message>
    <message>
        <source>#RainSensor</source>
        <translation>Czujnik deszczu</translation>
    </message>
    <message>
        <source>#UseWindDirectionIndicator</source>
        <translation>Użyj wskaźnika kierunku wiatru</translation>
    </message>
    <message>
        <source>#HighThreshold</source>
        <translation>Próg wysoki</translation>
    </message>
    <message>
        <source>#MiddleThreshold</source>
        <translation>Próg średni</translation>
    </message>
    <message>
        <source>#LowerThreshold</source>
        <translation>Próg niski</translation>
    </message>
    <message>
        <source>#Deactivate</source>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>#TevarinSensor</source>
        <translation>Czujnik Tevarin</translation>
    </message>
    <message>
        <source>#ClosingContact</source>
        <translation>Styk zwierny</translation>
    </message>
    <message>
        <source>#Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>#ShowFailure</source>
        <translation>Pokaż awarię</translation>
    </message>
    <message>
        <source>#ShowFailureAndTriggerShev</source>
        <translation>Pokaż awarię i uruchom oddymianie</translation>
    </message>
    <message>
        <source>#ShowFailureAndEvaluateSmokeDetectors</source>
        <translation>Pokaż awarię i oceniaj czujki dymu</translation>
    </message>
    <message>
        <source>#NoChanges</source>
        <translation>Bez zmian</translation>
    </message>
    <message>
        <source>#CloseWindows</source>
        <translation>Zamknij okna</translation>
    </message>
    <message>
        <source>#OpenWindows</source>
        <translation>Otwórz okna</translation>
    </message>
    <message>
        <source>#WindspeedLow</source>
        <translation>Prędkość wiatru niska</translation>
    </message>
    <message>
        <source>#WindspeedMiddle</source>
        <translation>Prędkość wiatru średnia</translation>
    </message>
    <message>
        <source>#WindspeedHigh</source>
        <translation>Prędkość wiatru wysoka</translation>
    </message>
    <message>
        <source>#CollectedSignal</source>
        <translation>Sygnał zbiorczy</translation>
    </message>
    <message>
        <source>#LastWins</source>
        <translation>Ostatni wygrywa</translation>
    </message>
    <message>
        <source>#TimedSignal</source>
        <translation>Sygnał czasowy</translation>
    </message>
    <message>
        <source>#PermanentSignal</source>
        <translation>Sygnał ciągły</translation>
    </message>
    <message>
        <source>#SelfSustain</source>
        <translation>Podtrzymanie</translation>
    </message>
    <message>
        <source>#SelfSustainWithStop</source>
        <translation>Podtrzymanie z zatrzymaniem</translation>
    </message>
    <message>
        <source>#Deadman</source>
        <translation>Czuwak</translation>
    </message>
    <message>
        <source>#ImpulseGenerator</source>
        <translation>Generator impulsów</translation>
    </message>
    <message>
        <source>#BguCloseReset</source>
        <translation>Kasowanie przyciskiem zamknięcia</translation>
    </message>
    <message>
        <source>#FrontButtonDoesReset</source>
        <translation>Kasowanie przyciskiem na panelu</translation>
    </message>
    <message>
        <source>#BguCloseAndFrontButtonDoesReset</source>
        <translation>Kasowanie przyciskiem zamknięcia i przyciskiem na panelu</translation>
    </message>
    <message>
        <source>#ShevResetImmediately</source>
        <translation>Natychmiastowe kasowanie oddymiania</translation>
    </message>
    <message>
        <source>#Shev10SecOverride</source>
        <translation>Oddymianie z 10 s nadpisaniem</translation>
    </message>
    <message>
        <source>#Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>#MagneticClamp</source>
        <translation>Trzymacz elektromagnetyczny</translation>
    </message>
    <message>
        <source>#GasPressure</source>
        <translation>Sprężyna gazowa</translation>
    </message>
    <message>
        <source>#PowerSavingMode</source>
        <translation>Tryb oszczędzania energii</translation>
    </message>
    <message>
        <source>#CloseAllWindows</source>
        <translation>Zamknij wszystkie okna</translation>
    </message>
    <message>
        <source>#OpenAllWindows</source>
        <translation>Otwórz wszystkie okna</translation>
    </message>
    <message>
        <source>#AllowVentilation</source>
        <translation>Zezwól na przewietrzanie</translation>
    </message>
    <message>
        <source>#CloseVentilation</source>
        <translation>Zamknij przewietrzanie</translation>
    </message>
    <message>
        <source>#OpenVentilation</source>
        <translation>Otwórz przewietrzanie</translation>
    </message>
    <message>
        <source>#StandardLED</source>
        <translation>Dioda standardowa</translation>
    </message>
    <message>
        <source>#Alternative</source>
        <translation>Alternatywny</translation>
    </message>
    <message>
        <source>#Info</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>#Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>#Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>#Configuration</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>#Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>#Overview</source>
        <translation>Przegląd</translation>
    </message>
    <message>
        <source>#Modules</source>
        <translation>Moduły</translation>
    </message>
    <message>
        <source>#ControlUnit</source>
        <translation>Centrala sterująca</translation>
    </message>
    <message>
        <source>#CommonValues</source>
        <translation>Wartości ogólne</translation>
    </message>
    <message>
        <source>#LEDs</source>
        <translation>Diody LED</translation>
    </message>
    <message>
        <source>#OperationLed</source>
        <translation>Dioda pracy</translation>
    </message>
    <message>
        <source>#FailureLed</source>
        <translation>Dioda awarii</translation>
    </message>
    <message>
        <source>#AlarmLed</source>
        <translation>Dioda alarmu</translation>
    </message>
    <message>
        <source>#Inputs</source>
        <translation>Wejścia</translation>
    </message>
    <message>
        <source>#Sensors</source>
        <translation>Czujniki</translation>
    </message>
    <message>
        <source>#ExternLeds</source>
        <translation>Zewnętrzne diody LED</translation>
    </message>
    <message>
        <source>#ControlVoltage</source>
        <translation>Napięcie sterujące</translation>
    </message>
    <message>
        <source>#StateVentSwitch</source>
        <translation>Stan przycisku przewietrzania</translation>
    </message>
    <message>
        <source>#State1</source>
        <translation>Stan 1</translation>
    </message>
    <message>
        <source>#Cycles1</source>
        <translation>Cykle 1</translation>
    </message>
    <message>
        <source>#State2</source>
        <translation>Stan 2</translation>
    </message>
    <message>
        <source>#Cycles2</source>
        <translation>Cykle 2</translation>
    </message>
    <message>
        <source>#State3</source>
        <translation>Stan 3</translation>
    </message>
    <message>
        <source>#Cycles3</source>
        <translation>Cykle 3</translation>
    </message>
    <message>
        <source>#MetaData</source>
        <translation>Metadane</translation>
    </message>
    <message>
        <source>#AlaramState</source>
        <translation>Stan alarmu</translation>
    </message>
    <message>
        <source>#CanId</source>
        <translation>Identyfikator CAN</translation>
    </message>
    <message>
        <source>#MaxCanId</source>
        <translation>Najwyższy identyfikator CAN</translation>
    </message>
    <message>
        <source>#Battery</source>
        <translation>Akumulator</translation>
    </message>
    <message>
        <source>#PowerSupply</source>
        <translation>Zasilanie</translation>
    </message>
    <message>
        <source>#VoltagePowerSupply</source>
        <translation>Napięcie zasilacza</translation>
    </message>
    <message>
        <source>#PowerSupplyLed</source>
        <translation>Dioda zasilania</translation>
    </message>
    <message>
        <source>#BatteryLed</source>
        <translation>Dioda akumulatora</translation>
    </message>
    <message>
        <source>#Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>#VoltageBattery</source>
        <translation>Napięcie akumulatora</translation>
    </message>
    <message>
        <source>#PowerBattery</source>
        <translation>Moc akumulatora</translation>
    </message>
    <message>
        <source>#StatusPowerSupply</source>
        <translation>Stan zasilania</translation>
    </message>
    <message>
        <source>#StatusBattery</source>
        <translation>Stan akumulatora</translation>
    </message>
    <message>
        <source>#StateBguEmgOpen</source>
        <translation>Stan przycisku awaryjnego otwarcia</translation>
    </message>
    <message>
        <source>#SmokeDetectorLine1</source>
        <translation>Linia czujek dymu 1</translation>
    </message>
    <message>
        <source>#SmokeDetectorLine2</source>
        <translation>Linia czujek dymu 2</translation>
    </message>
    <message>
        <source>#StateBguEmgClose</source>
        <translation>Stan przycisku awaryjnego zamknięcia</translation>
    </message>
    <message>
        <source>#StateResetBtn</source>
        <translation>Stan przycisku kasowania</translation>
    </message>
    <message>
        <source>#Relay</source>
        <translation>Przekaźnik</translation>
    </message>
    <message>
        <source>#StateNotificationContact</source>
        <translation>Stan styku sygnalizacyjnego</translation>
    </message>
    <message>
        <source>#OpenLED</source>
        <translation>Dioda Otwarte</translation>
    </message>
    <message>
        <source>#CloseLED</source>
        <translation>Dioda Zamknięte</translation>
    </message>
    <message>
        <source>#WiringState</source>
        <translation>Stan okablowania</translation>
    </message>
    <message>
        <source>#LsineMonitoring</source>
        <translation>Monitorowanie linii</translation>
    </message>
    <message>
        <source>#NotificationContact1</source>
        <translation>Styk sygnalizacyjny 1</translation>
    </message>
    <message>
        <source>#NotificationContact2</source>
        <translation>Styk sygnalizacyjny 2</translation>
    </message>
    <message>
        <source>#DriveLine</source>
        <translation>Linia napędów</translation>
    </message>
    <message>
        <source>#Cycles</source>
        <translation>Cykle</translation>
    </message>
    <message>
        <source>#StateDriveLine</source>
        <translation>Stan linii napędów</translation>
    </message>
    <message>
        <source>#Count</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>#AnalogInpupt1</source>
        <translation>Wejście analogowe 1</translation>
    </message>
    <message>
        <source>#AnalogInpupt2</source>
        <translation>Wejście analogowe 2</translation>
    </message>
    <message>
        <source>#Devices</source>
        <translation>Urządzenia</translation>
    </message>
    <message>
        <source>#Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>#CurrentDriveLineVoltage</source>
        <translation>Bieżące napięcie linii napędów</translation>
    </message>
    <message>
        <source>#State4</source>
        <translation>Stan 4</translation>
    </message>
    <message>
        <source>#Cycles4</source>
        <translation>Cykle 4</translation>
    </message>
    <message>
        <source>#State5</source>
        <translation>Stan 5</translation>
    </message>
    <message>
        <source>#Cycles5</source>
        <translation>Cykle 5</translation>
    </message>
    <message>
        <source>#State6</source>
        <translation>Stan 6</translation>
    </message>
    <message>
        <source>#Cycles6</source>
        <translation>Cykle 6</translation>
    </message>
    <message>
        <source>#WindLed</source>
        <translation>Dioda wiatru</translation>
    </message>
    <message>
        <source>#RainLed</source>
        <translation>Dioda deszczu</translation>
    </message>
    <message>
        <source>#Rain</source>
        <translation>Deszcz</translation>
    </message>
    <message>
        <source>#WindSpeed</source>
        <translation>Prędkość wiatru</translation>
    </message>
    <message>
        <source>#CurrentWindDirection</source>
        <translation>Bieżący kierunek wiatru</translation>
    </message>
    <message>
        <source>#ControlWinddirection</source>
        <translation>Kierunek wiatru sterujący</translation>
    </message>
    <message>
        <source>#Unavailable</source>
        <translation>Niedostępne</translation>
    </message>
    <message>
        <source>#SuppliedInBatteryMode</source>
        <translation>Zasilany w trybie akumulatorowym</translation>
    </message>
    <message>
        <source>#notSuppliedInBatteryMode</source>
        <translation>Niezasilany w trybie akumulatorowym</translation>
    </message>
    <message>
        <source>#None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>#PulseGenerator</source>
        <translation>Generator impulsów</translation>
    </message>
    <message>
        <source>#AnalogInput1</source>
        <translation>Wejście analogowe 1</translation>
    </message>
    <message>
        <source>#AnalogInput2</source>
        <translation>Wejście analogowe 2</translation>
    </message>
    <message>
        <source>#AnalogInput3</source>
        <translation>Wejście analogowe 3</translation>
    </message>
    <message>
        <source>#AnalogInput4</source>
        <translation>Wejście analogowe 4</translation>
    </message>
    <message>
        <source>#AnalogInput5</source>
        <translation>Wejście analogowe 5</translation>
    </message>
    <message>
        <source>#AnalogInput6</source>
        <translation>Wejście analogowe 6</translation>
    </message>
    <message>
        <source>#OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>#ShortCircuit</source>
        <translation>Zwarcie</translation>
    </message>
    <message>
        <source>#DeepDischarge</source>
        <translation>Głębokie rozładowanie</translation>
    </message>
    <message>
        <source>#Missing</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>#LoadManDefect</source>
        <translation>Uszkodzony regulator ładowania</translation>
    </message>
    <message>
        <source>#On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>#ErrorSup</source>
        <translation>Błąd zasilania</translation>
    </message>
    <message>
        <source>#ErrorCl1</source>
        <translation>Błąd linii zamykania 1</translation>
    </message>
    <message>
        <source>#ErrorCl2</source>
        <translation>Błąd linii zamykania 2</translation>
    </message>
    <message>
        <source>#ErrorRel</source>
        <translation>Błąd przekaźnika</translation>
    </message>
    <message>
        <source>#Open</source>
        <translation>Otwarte</translation>
    </message>
    <message>
        <source>#Close</source>
        <translation>Zamknięte</translation>
    </message>
    <message>
        <source>#Stopped</source>
        <translation>Zatrzymany</translation>
    </message>
    <message>
        <source>#Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>#MovingOpen</source>
        <translation>Otwieranie</translation>
    </message>
    <message>
        <source>#MovingClose</source>
        <translation>Zamykanie</translation>
    </message>
    <message>
        <source>#Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>#No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>#AllFree</source>
        <translation>Wszystkie wolne</translation>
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
        <translation>Przycisk oddymiania</translation>
    </message>
    <message>
        <source>#SD1</source>
        <translation>Czujka dymu 1</translation>
    </message>
    <message>
        <source>#SD2</source>
        <translation>Czujka dymu 2</translation>
    </message>
    <message>
        <source>#Priority</source>
        <translation>Priorytet</translation>
    </message>
    <message>
        <source>#InvertedDirection</source>
        <translation>Odwrócony kierunek</translation>
    </message>
    <message>
        <source>#CanActivateShev</source>
        <translation>Może uruchomić oddymianie</translation>
    </message>
    <message>
        <source>#OpenDelay</source>
        <translation>Opóźnienie otwarcia</translation>
    </message>
    <message>
        <source>#CanResetShev</source>
        <translation>Może skasować oddymianie</translation>
    </message>
    <message>
        <source>#CloseWhenReset</source>
        <translation>Zamknij po skasowaniu</translation>
    </message>
    <message>
        <source>#CloseDelay</source>
        <translation>Opóźnienie zamknięcia</translation>
    </message>
    <message>
        <source>#BGUOpenFailure</source>
        <translation>Awaria przycisku przy otwarciu</translation>
    </message>
    <message>
        <source>#BGUResetFailure</source>
        <translation>Awaria przycisku przy kasowaniu</translation>
    </message>
    <message>
        <source>#SD1Fault</source>
        <translation>Usterka czujki dymu 1</translation>
    </message>
    <message>
        <source>#SD2Fault</source>
        <translation>Usterka czujki dymu 2</translation>
    </message>
    <message>
        <source>#Maintenance</source>
        <translation>Konserwacja</translation>
    </message>
    <message>
        <source>#Contact</source>
        <translation>Styk</translation>
    </message>
    <message>
        <source>#Failure</source>
        <translation>Awaria</translation>
    </message>
    <message>
        <source>#Stroke</source>
        <translation>Skok</translation>
    </message>
    <message>
        <source>#BatteryFailure</source>
        <translation>Awaria akumulatora</translation>
    </message>
    <message>
        <source>#PowerFailure</source>
        <translation>Awaria zasilania</translation>
    </message>
    <message>
        <source>#delay</source>
        <translation>opóźnienie</translation>
    </message>
    <message>
        <source>#automation</source>
        <translation>automatyka</translation>
    </message>
    <message>
        <source>#NONE</source>
        <translation>BRAK</translation>
    </message>
    <message>
        <source>#OPEN</source>
        <translation>OTWÓRZ</translation>
    </message>
    <message>
        <source>#CLOSE</source>
        <translation>ZAMKNIJ</translation>
    </message>
    <message>
        <source>#RESET</source>
        <translation>KASUJ</translation>
    </message>
    <message>
        <source>#Jan</source>
        <translation>sty</translation>
    </message>
    <message>
        <source>#Feb</source>
        <translation>lut</translation>
    </message>
    <message>
        <source>#Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>#Apr</source>
        <translation>kwi</translation>
    </message>
    <message>
        <source>#May</source>
        <translation>maj</translation>
    </message>
    <message>
        <source>#Jun</source>
        <translation>cze</translation>
    </message>
    <message>
        <source>#Jul</source>
        <translation>lip</translation>
    </message>
    <message>
        <source>#Aug</source>
        <translation>sie</translation>
    </message>
    <message>
        <source>#Sep</source>
        <translation>wrz</translation>
    </message>
    <message>
        <source>#Oct</source>
        <translation>paź</translation>
    </message>
    <message>
        <source>#Nov</source>
        <translation>lis</translation>
    </message>
    <message>
        <source>#Dec</source>
        <translation>gru</translation>
    </message>
    <message>
        <source>#Mo</source>
        <translation>pon</translation>
    </message>
    <message>
        <source>#Di</source>
        <translation>wt</translation>
    </message>
    <message>
        <source>#Mi</source>
        <translation>śr</translation>
    </message>
    <message>
        <source>#Do</source>
        <translation>czw</translation>
    </message>
    <message>
        <source>#Fr</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>#Sa</source>
        <translation>sob</translation>
    </message>
    <message>
        <source>#So</source>
        <translation>nd</translation>
    </message>
    <message>
        <source>#o&apos;clock</source>
        <translation>godz.</translation>
    </message>
    <message>
        <source>#ShevGroups</source>
        <translation>Grupy oddymiania</translation>
    </message>
    <message>
        <source>#VentGroups</source>
        <translation>Grupy przewietrzania</translation>
    </message>
    <message>
        <source>#WeatherGroups</source>
        <translation>Grupy pogodowe</translation>
    </message>
    <message>
        <source>#NotificationGroups</source>
        <translation>Grupy sygnalizacji</translation>
    </message>
    <message>
        <source>#KnxGroups</source>
        <translation>Grupy KNX</translation>
    </message>
    <message>
        <source>#Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>#CanOpenWindows</source>
        <translation>Może otwierać okna</translation>
    </message>
    <message>
        <source>#OpenStrok</source>
        <translation>Skok otwarcia</translation>
    </message>
    <message>
        <source>#OpenSpeed</source>
        <translation>Prędkość otwierania</translation>
    </message>
    <message>
        <source>#CanCloseWindows</source>
        <translation>Może zamykać okna</translation>
    </message>
    <message>
        <source>#CloseStrok</source>
        <translation>Skok zamknięcia</translation>
    </message>
    <message>
        <source>#CloseSpeed</source>
        <translation>Prędkość zamykania</translation>
    </message>
    <message>
        <source>#Outp</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>#LowThreshold</source>
        <translation>Próg niski</translation>
    </message>
    <message>
        <source>#Wind</source>
        <translation>Wiatr</translation>
    </message>
    <message>
        <source>#KnxGroup</source>
        <translation>Grupa KNX</translation>
    </message>
    <message>
        <source>#BlockSensor</source>
        <translation>Czujnik blokady</translation>
    </message>
    <message>
        <source>#CanFailure</source>
        <translation>Awaria CAN</translation>
    </message>
    <message>
        <source>#AnalogInput</source>
        <translation>Wejście analogowe</translation>
    </message>
    <message>
        <source>#BusBGUFailure</source>
        <translation>Awaria przycisku magistralowego</translation>
    </message>
    <message>
        <source>#DataPoints</source>
        <translation>Punkty danych</translation>
    </message>
    <message>
        <source>#BusBgu</source>
        <translation>Przycisk magistralowy</translation>
    </message>
    <message>
        <source>#BusCan</source>
        <translation>Magistrala CAN</translation>
    </message>
    <message>
        <source>#BusKnx</source>
        <translation>Magistrala KNX</translation>
    </message>
    <message>
        <source>#Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>#SmokeDetector</source>
        <translation>Czujka dymu</translation>
    </message>
    <message>
        <source>#ShevGroup</source>
        <translation>Grupa oddymiania</translation>
    </message>
    <message>
        <source>#VentGroup</source>
        <translation>Grupa przewietrzania</translation>
    </message>
    <message>
        <source>#WeatherGroup</source>
        <translation>Grupa pogodowa</translation>
    </message>
    <message>
        <source>#NotificationGroup</source>
        <translation>Grupa sygnalizacji</translation>
    </message>
    <message>
        <source>#Addresses</source>
        <translation>Adresy</translation>
    </message>
    <message>
        <source>#InputAddresses</source>
        <translation>Adresy wejściowe</translation>
    </message>
    <message>
        <source>#OutputAddresses</source>
        <translation>Adresy wyjściowe</translation>
    </message>
    <message>
        <source>#CreatedOn</source>
        <translation>Utworzono</translation>
    </message>
    <message>
        <source>#VersionNo</source>
        <translation>Nr wersji</translation>
    </message>
    <message>
        <source>#Page</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>#From</source>
        <translation>z</translation>
    </message>
    <message>
        <source>#CustomerData</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>#ConstructorData</source>
        <translation>Wykonawca</translation>
    </message>
    <message>
        <source>#ObjectData</source>
        <translation>Obiekt</translation>
    </message>
    <message>
        <source>#ServiceDate</source>
        <translation>Data serwisu</translation>
    </message>
    <message>
        <source>#ServiceRepresentative</source>
        <translation>Serwisant</translation>
    </message>
    <message>
        <source>#UserSignedIn</source>
        <translation>Zalogowany użytkownik</translation>
    </message>
    <message>
        <source>#ERROR: Logtext missing!</source>
        <translation>BŁĄD: brak tekstu dziennika!</translation>
    </message>
    <message>
        <source>#CM+ startup V%1.%2.%3</source>
        <translation>Moduł sterujący uruchomiony, oprogramowanie V%1.%2.%3</translation>
    </message>
    <message>
        <source>#WATCHDOG RESET!!!</source>
        <translation>RESET WATCHDOGA!</translation>
    </message>
    <message>
        <source>#RTOS Malloc fail!!!</source>
        <translation>System operacyjny: błąd przydziału pamięci!</translation>
    </message>
    <message>
        <source>#TASK STACK CORRUPTED!</source>
        <translation>Uszkodzony stos zadania!</translation>
    </message>
    <message>
        <source>#UPS fault!</source>
        <translation>Awaria UPS!</translation>
    </message>
    <message>
        <source>#UPS ok</source>
        <translation>UPS w porządku</translation>
    </message>
    <message>
        <source>#ETH ll_init failure!</source>
        <translation>Błąd inicjalizacji Ethernetu!</translation>
    </message>
    <message>
        <source>#IP from DHCP: %1.%2.%3.%4</source>
        <translation>IP z DHCP: %1.%2.%3.%4</translation>
    </message>
    <message>
        <source>#DHCP timeout, static IP: %1.%2.%3.%4</source>
        <translation>Przekroczony czas DHCP, statyczny IP: %1.%2.%3.%4</translation>
    </message>
    <message>
        <source>#Couldn&apos;t open or buffer the ethcfg.jsn file!</source>
        <translation>Nie można otworzyć ani odczytać pliku ethcfg.jsn!</translation>
    </message>
    <message>
        <source>#Write CM-Params: malloc failed!</source>
        <translation>Zapis parametrów modułu sterującego: błąd przydziału pamięci!</translation>
    </message>
    <message>
        <source>#hubf_setestr_fkt(): not enough heap...</source>
        <translation>hubf_setestr_fkt(): za mało pamięci</translation>
    </message>
    <message>
        <source>#ID %1: power save switch off</source>
        <translation>Moduł %1: oszczędzanie energii wyłączone</translation>
    </message>
    <message>
        <source>#ID %1: couldn&apos;t set selector!</source>
        <translation>Moduł %1: nie można ustawić selektora!</translation>
    </message>
    <message>
        <source>#ID %1: couldn&apos;t reset selector!</source>
        <translation>Moduł %1: nie można skasować selektora!</translation>
    </message>
    <message>
        <source>#mbf_querysystem(): konfig present, %1 IOM&apos;s are missing!</source>
        <translation>Odpytanie systemu: konfiguracja obecna, brakuje %1 modułów wejść/wyjść!</translation>
    </message>
    <message>
        <source>#WM %1: wind %2</source>
        <translation>Moduł pogodowy %1: wiatr %2</translation>
    </message>
    <message>
        <source>#WM %1: no wind %2</source>
        <translation>Moduł pogodowy %1: brak wiatru %2</translation>
    </message>
    <message>
        <source>#WM %1: rain</source>
        <translation>Moduł pogodowy %1: deszcz</translation>
    </message>
    <message>
        <source>#WM %1: no rain</source>
        <translation>Moduł pogodowy %1: brak deszczu</translation>
    </message>
    <message>
        <source>#Power good!</source>
        <translation>Zasilanie w porządku!</translation>
    </message>
    <message>
        <source>#Power Fail!</source>
        <translation>Awaria zasilania!</translation>
    </message>
    <message>
        <source>#Battery Fail!</source>
        <translation>Awaria akumulatora!</translation>
    </message>
    <message>
        <source>#No IOM, starting Test...</source>
        <translation>Brak modułów wejść/wyjść, uruchamianie testu...</translation>
    </message>
    <message>
        <source>#Boottime %1 ms</source>
        <translation>Czas uruchamiania %1 ms</translation>
    </message>
    <message>
        <source>#PicoC has ended...</source>
        <translation>Program aplikacyjny zakończył działanie...</translation>
    </message>
    <message>
        <source>#ID %1: WRG missing!</source>
        <translation>Moduł %1: brak wskaźnika kierunku wiatru!</translation>
    </message>
    <message>
        <source>#RVS250 fault %1</source>
        <translation>Awaria magistralowego systemu sygnalizacji %1</translation>
    </message>
    <message>
        <source>#RVS250 ok</source>
        <translation>Magistralowy system sygnalizacji w porządku</translation>
    </message>
    <message>
        <source>#ID %1: RWA-LZM-Stop</source>
        <translation>Moduł %1: upłynął czas pracy oddymiania, zatrzymano</translation>
    </message>
    <message>
        <source>#ID %1: LZM-Stop</source>
        <translation>Moduł %1: upłynął czas pracy, zatrzymano</translation>
    </message>
    <message>
        <source>#ID %1: auto-close</source>
        <translation>Moduł %1: automatyczne zamknięcie</translation>
    </message>
    <message>
        <source>#Malloc-Fail timer struct member %1!</source>
        <translation>Błąd przydziału pamięci dla wpisu timera %1!</translation>
    </message>
    <message>
        <source>#Couldn&apos;t open or buffer the timer list file!</source>
        <translation>Nie można otworzyć ani odczytać pliku listy timerów!</translation>
    </message>
    <message>
        <source>#Delay timer %1 not available!</source>
        <translation>Timer opóźnienia %1 niedostępny!</translation>
    </message>
    <message>
        <source>#Couldn&apos;t open or buffer the wificfg file!</source>
        <translation>Nie można otworzyć ani odczytać pliku konfiguracji Wi-Fi!</translation>
    </message>
    <message>
        <source>#WiFi Server enabled, IP %1.%2.%3.%4, Port %5</source>
        <translation>Serwer Wi-Fi włączony, IP %1.%2.%3.%4, port %5</translation>
    </message>
    <message>
        <source>#Wifi: couldn&apos;t enable server: %1</source>
        <translation>Wi-Fi: nie można włączyć serwera: %1</translation>
    </message>
    <message>
        <source>#Wifi: couldn&apos;t disable server: %1</source>
        <translation>Wi-Fi: nie można wyłączyć serwera: %1</translation>
    </message>
    <message>
        <source>#CAN: asciitx failure!</source>
        <translation>CAN: błąd transmisji tekstu!</translation>
    </message>
    <message>
        <source>#canf_tx_pcmsg: Queue Failure!</source>
        <translation>canf_tx_pcmsg: błąd kolejki!</translation>
    </message>
    <message>
        <source>#canf_sendframe: Queue Failure!</source>
        <translation>canf_sendframe: błąd kolejki!</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: process running!</source>
        <translation>canf_rdfile_wrusb: proces w toku!</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: Queue Fail!</source>
        <translation>canf_rdfile_wrusb: błąd kolejki!</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: Queue 2/3 Fail!</source>
        <translation>canf_rdfile_wrusb: błąd kolejki 2/3!</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: Queue 3/3 Fail!</source>
        <translation>canf_rdfile_wrusb: błąd kolejki 3/3!</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: receive 1 timeout!</source>
        <translation>canf_rdfile_wrusb: przekroczony czas odbioru 1!</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: receive 2 timeout!</source>
        <translation>canf_rdfile_wrusb: przekroczony czas odbioru 2!</translation>
    </message>
    <message>
        <source>#canf_send_multi: Queue 0 Fail!</source>
        <translation>canf_send_multi: błąd kolejki 0!</translation>
    </message>
    <message>
        <source>#canf_send_multi: process running!</source>
        <translation>canf_send_multi: proces w toku!</translation>
    </message>
    <message>
        <source>#canf_send_multi: Queue %1 Fail!</source>
        <translation>canf_send_multi: błąd kolejki %1!</translation>
    </message>
    <message>
        <source>#canfi_rec_pcframe: error!</source>
        <translation>canfi_rec_pcframe: błąd!</translation>
    </message>
    <message>
        <source>#iniShevGroup mallocFail!!</source>
        <translation>Inicjalizacja grupy oddymiania: błąd przydziału pamięci!</translation>
    </message>
    <message>
        <source>#iniVhevGroup mallocFail!!</source>
        <translation>Inicjalizacja grupy przewietrzania: błąd przydziału pamięci!</translation>
    </message>
    <message>
        <source>#iniWeatherGroup mallocFail!!</source>
        <translation>Inicjalizacja grupy pogodowej: błąd przydziału pamięci!</translation>
    </message>
    <message>
        <source>#iniNotifiGroup mallocFail!!</source>
        <translation>Inicjalizacja grupy sygnalizacji: błąd przydziału pamięci!</translation>
    </message>
    <message>
        <source>#FWUPDATE requested, no flash needed!</source>
        <translation>Zażądano aktualizacji oprogramowania, programowanie niepotrzebne!</translation>
    </message>
    <message>
        <source>#FWUPDATE requested, flashing...</source>
        <translation>Zażądano aktualizacji oprogramowania, programowanie...</translation>
    </message>
    <message>
        <source>#ID %1: Powersupply or Driveline fault!</source>
        <translation>Moduł %1: awaria zasilania lub linii napędów!</translation>
    </message>
    <message>
        <source>#ID %1, vent command: close</source>
        <translation>Moduł %1, polecenie przewietrzania: zamknij</translation>
    </message>
    <message>
        <source>#ID %1, vent command: open</source>
        <translation>Moduł %1, polecenie przewietrzania: otwórz</translation>
    </message>
    <message>
        <source>#ID %1, vent command: stop</source>
        <translation>Moduł %1, polecenie przewietrzania: stop</translation>
    </message>
    <message>
        <source>#ID %1, mk1: %2</source>
        <translation>Moduł %1, styk sygnalizacyjny 1: %2</translation>
    </message>
    <message>
        <source>#ID %1, mk2: %2</source>
        <translation>Moduł %1, styk sygnalizacyjny 2: %2</translation>
    </message>
    <message>
        <source>#ID %1: AN1</source>
        <translation>Moduł %1: wejście analogowe 1</translation>
    </message>
    <message>
        <source>#ID %1: AN2</source>
        <translation>Moduł %1: wejście analogowe 2</translation>
    </message>
    <message>
        <source>#ID %1, threshold %2: %3</source>
        <translation>Moduł %1, próg %2: %3</translation>
    </message>
    <message>
        <source>#ID %1, open position: %2</source>
        <translation>Moduł %1, pozycja otwarta: %2</translation>
    </message>
    <message>
        <source>#ID %1, closed position: %2</source>
        <translation>Moduł %1, pozycja zamknięta: %2</translation>
    </message>
    <message>
        <source>#ID %1: reset pushed</source>
        <translation>Moduł %1: naciśnięto przycisk kasowania</translation>
    </message>
    <message>
        <source>#ID %1: HSE Alarm!</source>
        <translation>Moduł %1: alarm przycisku oddymiania!</translation>
    </message>
    <message>
        <source>#ID %1: RM1 Alarm!</source>
        <translation>Moduł %1: alarm czujki dymu 1!</translation>
    </message>
    <message>
        <source>#ID %1: RM2 Alarm!</source>
        <translation>Moduł %1: alarm czujki dymu 2!</translation>
    </message>
    <message>
        <source>#ID %1: Alarm reset!</source>
        <translation>Moduł %1: alarm skasowany!</translation>
    </message>
    <message>
        <source>#ID %1, HSE fault: %2</source>
        <translation>Moduł %1, usterka przycisku oddymiania: %2</translation>
    </message>
    <message>
        <source>#ID %1, RM1 fault: %2</source>
        <translation>Moduł %1, usterka czujki dymu 1: %2</translation>
    </message>
    <message>
        <source>#ID %1, RM2 fault: %2</source>
        <translation>Moduł %1, usterka czujki dymu 2: %2</translation>
    </message>
    <message>
        <source>#ID %1, NZ fault: %2</source>
        <translation>Moduł %1, usterka awaryjnego zamknięcia: %2</translation>
    </message>
    <message>
        <source>#Service state: %1</source>
        <translation>Stan serwisowy: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open or buffer the mqtt.jsn file!</source>
        <translation>Nie można otworzyć ani odczytać pliku mqtt.jsn!</translation>
    </message>
    <message>
        <source>CAN Filewrite TMO %1!</source>
        <translation>Przekroczony czas zapisu pliku CAN %1!</translation>
    </message>
    <message>
        <source>canf_send_ping: Queue Fail!</source>
        <translation>canf_send_ping: błąd kolejki!</translation>
    </message>
    <message>
        <source>JSON CAN receive failure %1!</source>
        <translation>Błąd odbioru JSON CAN %1!</translation>
    </message>
    <message>
        <source>CAN rec multi fail %1!</source>
        <translation>Błąd odbioru wieloramkowego CAN %1!</translation>
    </message>
    <message>
        <source>JSON Par len fault: %1!</source>
        <translation>Błąd długości parametru JSON: %1!</translation>
    </message>
    <message>
        <source>CAN rec multi: no data!</source>
        <translation>Odbiór wieloramkowy CAN: brak danych!</translation>
    </message>
    <message>
        <source>TEST %1: %2</source>
        <translation>Test %1: %2</translation>
    </message>
    <message>
        <source>CAN rec multi: malloc fail!</source>
        <translation>Odbiór wieloramkowy CAN: błąd przydziału pamięci!</translation>
    </message>
    <message>
        <source>Sem deadlock %1!</source>
        <translation>Zakleszczenie semafora %1!</translation>
    </message>
    <message>
        <source>usbf_read_long() fault %1!</source>
        <translation>Błąd odczytu USB %1!</translation>
    </message>
    <message>
        <source>ID %1, vent command: idle</source>
        <translation>Moduł %1, polecenie przewietrzania: spoczynek</translation>
    </message>
    <message>
        <source>Too many IM-K!</source>
        <translation>Za dużo modułów KNX!</translation>
    </message>
    <message>
        <source>Too many KXM!</source>
        <translation>Za dużo modułów linii napędów!</translation>
    </message>
    <message>
        <source>Out of fb callback slots!</source>
        <translation>Brak wolnych slotów wywołań zwrotnych!</translation>
    </message>
    <message>
        <source>MQTT topic too large: %1</source>
        <translation>Temat MQTT za długi: %1</translation>
    </message>
    <message>
        <source>IP from DHCP: %1.%2.%3.%4</source>
        <translation>Adres IP z DHCP: %1.%2.%3.%4</translation>
    </message>
    <message>
        <source>Static IP address: %1.%2.%3.%4</source>
        <translation>Statyczny adres IP: %1.%2.%3.%4</translation>
    </message>
    <message>
        <source>Exception %1 occured!</source>
        <translation>Wystąpił wyjątek %1!</translation>
    </message>
    <message>
        <source>FC06 fault %1, cid %2</source>
        <translation>Błąd kodu funkcji 06 %1, identyfikator CAN %2</translation>
    </message>
    <message>
        <source>Event Group type %1 call with wrong module id: %2!</source>
        <translation>Grupa zdarzeń typu %1 wywołana z błędnym identyfikatorem modułu: %2!</translation>
    </message>
    <message>
        <source>Shev group trigger prio %1 cmd %2</source>
        <translation>Wyzwolono grupę oddymiania, priorytet %1, polecenie %2</translation>
    </message>
    <message>
        <source>Event Queue full!</source>
        <translation>Kolejka zdarzeń pełna!</translation>
    </message>
    <message>
        <source>WM %1 wind direction change: %2</source>
        <translation>Moduł pogodowy %1 zmiana kierunku wiatru: %2</translation>
    </message>
    <message>
        <source>WM %1 fault state: %2</source>
        <translation>Moduł pogodowy %1 stan awarii: %2</translation>
    </message>
    <message>
        <source>#Actuators</source>
        <translation>Elementy wykonawcze</translation>
    </message>
</context>
<context>
    <name>StandardModuleModel</name>
    <message>
        <source>#ControlUnit</source>
        <translation>Centrala</translation>
    </message>
</context>
<context>
    <name>ModuleManager</name>
    <message>
        <source>#AddModules</source>
        <translation>Dodaj moduły</translation>
    </message>
    <message>
        <source>#CanIdAlreadyInUse</source>
        <translation>CAN-ID jest już zajęty</translation>
    </message>
</context>
<context>
    <name>Pelto</name>
    <message>
        <source>#CancelLoading</source>
        <translation>Anuluj ładowanie</translation>
    </message>
    <message>
        <source>#StartVirtualDevice</source>
        <translation>Uruchom urządzenie wirtualne</translation>
    </message>
    <message>
        <source>#StartPlugin</source>
        <translation>Uruchom wtyczkę</translation>
    </message>
    <message>
        <source>#StartSearchingControlUnit</source>
        <translation>Rozpoczęcie wyszukiwania central sterujących</translation>
    </message>
    <message>
        <source>#ShowStartOptionsForProduct</source>
        <translation>Pokaż opcje startowe dla produktu</translation>
    </message>
    <message>
        <source>#CheckingForUpdates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>#DownloadingUpdate</source>
        <translation>Pobieranie aktualizacji</translation>
    </message>
    <message>
        <source>#InstallUpdate</source>
        <translation>Zainstaluj aktualizację</translation>
    </message>
    <message>
        <source>#QuitApplication</source>
        <translation>Aplikacja zostaje zamknięta</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>#AboutText</source>
        <translation>Narzędzie do uruchamiania i konfiguracji central sterujących napędami okiennymi.</translation>
    </message>
    <message>
        <source>#Build</source>
        <translation>Kompilacja</translation>
    </message>
    <message>
        <source>#Version</source>
        <translation>Wersja</translation>
    </message>
</context>
<context>
    <name>BootloaderNotice</name>
    <message>
        <source>#CM+ is in bootloader mode.
The firmware may be damaged.
Please restart the CM+ or perform a firmware update.</source>
        <translation>CM+ jest w trybie bootloadera.
Oprogramowanie może być uszkodzone.
Uruchom ponownie CM+ lub wykonaj aktualizację oprogramowania.</translation>
    </message>
    <message>
        <source>#Restart CM+</source>
        <translation>Uruchom ponownie CM+</translation>
    </message>
    <message>
        <source>#Update CM+</source>
        <translation>Aktualizuj CM+</translation>
    </message>
</context>
<context>
    <name>CompanyHeader</name>
    <message>
        <source>#HINT_ABOUT</source>
        <translation>O programie Pelto</translation>
    </message>
    <message>
        <source>#HINT_CHECK_FOR_UPDATES</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>#HINT_USER_SETTINGS</source>
        <translation>Ustawienia użytkownika</translation>
    </message>
</context>
<context>
    <name>HeaderBar</name>
    <message>
        <source>#HINT_BACK_BUTTON</source>
        <translation>Powrót do wyboru produktu</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>#PleaseWait</source>
        <translation>Proszę czekać …</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>#AnnouncementText</source>
        <translation>Ta wersja programu Pelto zostanie zastąpiona przez program następczy i po jego wydaniu nie będzie dalej rozwijana. Nową wersję znajdą Państwo na naszej stronie pobierania.</translation>
    </message>
    <message>
        <source>#AnnouncementTitle</source>
        <translation>Informacja o tej wersji</translation>
    </message>
    <message>
        <source>#Are you sure you want to close the software?</source>
        <translation>Czy chcesz zakończyć uruchomienie i wrócić do strony startowej? Niezapisane wyniki zostaną utracone.</translation>
    </message>
    <message>
        <source>#CM Parameters of CAN-ID %1 could not be loaded. The process was canceled.</source>
        <translation>Nie można było wczytać parametrów CM dla CAN-ID %1. Proces został przerwany.</translation>
    </message>
    <message>
        <source>#CM+ Firmware is not up to date. 
If you do not update, the system cannot function properly. 
Do you want to update it?</source>
        <translation>Oprogramowanie CM+ nie jest aktualne. 
Bez aktualizacji system nie może działać prawidłowo. 
Czy chcesz je zaktualizować?</translation>
    </message>
    <message>
        <source>#Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>#ChooseProduct</source>
        <translation>Wybierz produkt</translation>
    </message>
    <message>
        <source>#ChooseProductDescription</source>
        <translation>Wybierz centralę sterującą, którą chcesz uruchomić, skonfigurować lub przejrzeć.</translation>
    </message>
    <message>
        <source>#Do you want to leave the software? All unsaved changes will be lost.</source>
        <translation>Czy chcesz wrócić do strony startowej? Wszystkie niezapisane zmiany zostaną utracone.</translation>
    </message>
    <message>
        <source>#Error while read CM+ parameters. Please try to format the CM+ or try to update CM+ firmware.</source>
        <translation>Błąd podczas odczytu parametrów CM+. Sformatuj CM+ lub zaktualizuj jego oprogramowanie.</translation>
    </message>
    <message>
        <source>#FirmwareUpdateRequired</source>
        <translation>Oprogramowanie nie jest aktualne. Wymagana jest aktualizacja. Czy chcesz ją teraz przeprowadzić?</translation>
    </message>
    <message>
        <source>#Format</source>
        <translation>Formatuj</translation>
    </message>
    <message>
        <source>#KLV5200plusDescription</source>
        <translation>Konfiguracja, uruchomienie i serwis centrali</translation>
    </message>
    <message>
        <source>#KLV5200plusView</source>
        <translation>KLV5200plus Podgląd</translation>
    </message>
    <message>
        <source>#KLV5200plusViewDescription</source>
        <translation>Podgląd stanu i informacji centrali</translation>
    </message>
    <message>
        <source>#OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>#OpenDownloadPage</source>
        <translation>Otwórz stronę pobierania</translation>
    </message>
    <message>
        <source>#TQ5Description</source>
        <translation>Konfiguracja sterownika TQ5</translation>
    </message>
    <message>
        <source>#The module composition of the file and the physically module composition do not match!</source>
        <translation>Skład modułów w pliku nie zgadza się z rzeczywistym składem modułów!</translation>
    </message>
    <message>
        <source>#The used connection doesn't support a firmware update.
Please use a USB connection to update the firmware.</source>
        <translation>Używane połączenie nie obsługuje aktualizacji oprogramowania.
Do aktualizacji użyj połączenia USB.</translation>
    </message>
    <message>
        <source>#Update CM+</source>
        <translation>Aktualizuj CM+</translation>
    </message>
    <message>
        <source>#VKSToolDescription</source>
        <translation>Uruchomienie z przewodnikiem</translation>
    </message>
    <message>
        <source>#SaveAnyway</source>
        <translation>Mimo to zapisz</translation>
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
        <translation>Anuluj</translation>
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
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>#Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>#Install</source>
        <translation>Zainstaluj</translation>
    </message>
    <message>
        <source>#NewVersionAvailable</source>
        <translation>Dostępna nowa wersja:</translation>
    </message>
    <message>
        <source>#UpdateDownloading</source>
        <translation>Pobieranie aktualizacji …</translation>
    </message>
    <message>
        <source>#UpdateError</source>
        <translation>Aktualizacja nie powiodła się</translation>
    </message>
    <message>
        <source>#UpdateReady</source>
        <translation>Aktualizacja jest gotowa do instalacji. Pelto zostanie zastąpione; następnie zamknij program.</translation>
    </message>
    <message>
        <source>#VersionUpToDate</source>
        <translation>Pelto jest aktualne.</translation>
    </message>
    <message>
        <source>#downloadFailed</source>
        <translation>Pobieranie nie powiodło się.</translation>
    </message>
    <message>
        <source>#downloadUncomplete</source>
        <translation>Pobieranie jest niekompletne.</translation>
    </message>
    <message>
        <source>#noConnection</source>
        <translation>Brak połączenia z serwerem aktualizacji.</translation>
    </message>
    <message>
        <source>#noJSON</source>
        <translation>Informacje o aktualizacji z serwera są nieprawidłowe.</translation>
    </message>
    <message>
        <source>#updateCorrupt</source>
        <translation>Aktualizacja jest niekompletna lub uszkodzona i nie zostanie zainstalowana.</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>#Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>#Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>#UserSettings</source>
        <translation>Ustawienia użytkownika</translation>
    </message>
</context>
<context>
    <name>PeltoFileDialog</name>
    <message>
        <source>#ChooseFile</source>
        <translation>Wybierz plik</translation>
    </message>
</context>
<context>
    <name>DisconnectedMissingOverlay</name>
    <message>
        <source>#Disconnected</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>#Missing</source>
        <translation>Brak</translation>
    </message>
</context>
<context>
    <name>TvControlPanel</name>
    <message>
        <source>#HINT_CREATE_ON_SD_CARD</source>
        <translation>Utwórz pliki na kartę SD centrali</translation>
    </message>
    <message>
        <source>#HINT_LOAD_FROM_UNIT</source>
        <translation>Wczytaj konfigurację z centrali</translation>
    </message>
    <message>
        <source>#HINT_REPORT</source>
        <translation>Utwórz raport PDF</translation>
    </message>
    <message>
        <source>#HINT_SAVE_TO_FILE_BUTTON</source>
        <translation>Zapisz konfigurację jako plik</translation>
    </message>
    <message>
        <source>#HINT_SAVE_TO_UNIT</source>
        <translation>Zapisz konfigurację w centrali</translation>
    </message>
    <message>
        <source>#LoadFromUnit</source>
        <translation>Wczytaj z centrali</translation>
    </message>
    <message>
        <source>#Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>#SDCard</source>
        <translation>Karta SD</translation>
    </message>
    <message>
        <source>#SaveToFile</source>
        <translation>Zapisz do pliku</translation>
    </message>
    <message>
        <source>#SaveToUnit</source>
        <translation>Zapisz w centrali</translation>
    </message>
</context>
<context>
    <name>TvErrorScreen</name>
    <message>
        <source>#Error</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>SensorActuatorListModel</name>
    <message>
        <source>#Addresses</source>
        <translation>Adresy</translation>
    </message>
    <message>
        <source>#Description</source>
        <translation>Opis</translation>
    </message>
</context>
<context>
    <name>ShevSensorListModel</name>
    <message>
        <source>#HINT_BGU_SENSOR</source>
        <translation>Przycisk oddymiania</translation>
    </message>
    <message>
        <source>#HINT_SD1_SENSOR</source>
        <translation>linia czujek dymu 1</translation>
    </message>
    <message>
        <source>#HINT_SD2_SENSOR</source>
        <translation>linia czujek dymu 2</translation>
    </message>
    <message>
        <source>#HINT_DRIVELINE_FAILURE_SENSOR</source>
        <translation>awaria linii napędów</translation>
    </message>
</context>
<context>
    <name>WeatherSensorListModel</name>
    <message>
        <source>#HINT_RAIN_SENSOR</source>
        <translation>deszcz</translation>
    </message>
    <message>
        <source>#HINT_WIND_LOW_SENSOR</source>
        <translation>próg wiatru niski</translation>
    </message>
    <message>
        <source>#HINT_WIND_MIDDLE_SENSOR</source>
        <translation>próg wiatru średni</translation>
    </message>
    <message>
        <source>#HINT_WIND_HIGH_SENSOR</source>
        <translation>próg wiatru wysoki</translation>
    </message>
    <message>
        <source>#HINT_BLOCK_SENSOR_1</source>
        <translation>Styk blokady 1 jest używany jako czujnik blokady</translation>
    </message>
    <message>
        <source>#HINT_BLOCK_SENSOR_2</source>
        <translation>Styk blokady 2 jest używany jako czujnik blokady</translation>
    </message>
</context>
<context>
    <name>VentSensorListModel</name>
    <message>
        <source>#HINT_VENT_SWITCH_SENSOR</source>
        <translation>przycisk przewietrzania</translation>
    </message>
    <message>
        <source>#HINT_BLOCK_SENSOR_1</source>
        <translation>Styk blokady 1 jest używany jako czujnik blokady</translation>
    </message>
    <message>
        <source>#HINT_BLOCK_SENSOR_2</source>
        <translation>Styk blokady 2 jest używany jako czujnik blokady</translation>
    </message>
</context>
<context>
    <name>NotificationSensorListModel</name>
    <message>
        <source>#EmergencyOpenFailure</source>
        <translation>Awaria otwarcia awaryjnego</translation>
    </message>
    <message>
        <source>#EmergencyResetFailure</source>
        <translation>Awaria zamknięcia awaryjnego</translation>
    </message>
    <message>
        <source>#SmokeDetectorOneFailure</source>
        <translation>Awaria czujki dymu 1</translation>
    </message>
    <message>
        <source>#SmokeDetectorTwoFailure</source>
        <translation>Awaria czujki dymu 2</translation>
    </message>
    <message>
        <source>#DrivelineFailure</source>
        <translation>Awaria linii napędów</translation>
    </message>
    <message>
        <source>#BusBGUFailure</source>
        <translation>Błąd magistrali przycisków oddymiania</translation>
    </message>
    <message>
        <source>#Maintenance</source>
        <translation>Konserwacja</translation>
    </message>
    <message>
        <source>#NotificationOneFailure</source>
        <translation>Styk sygnalizacyjny 1</translation>
    </message>
    <message>
        <source>#NotificationTwoFailure</source>
        <translation>Styk sygnalizacyjny 2</translation>
    </message>
    <message>
        <source>#BatteryFailure</source>
        <translation>Awaria akumulatora</translation>
    </message>
    <message>
        <source>#PowerSupplyFailure</source>
        <translation>Zanik zasilania</translation>
    </message>
    <message>
        <source>#CANFailure</source>
        <translation>Awaria CAN</translation>
    </message>
    <message>
        <source>#IDMStrokeEvaluation</source>
        <translation>Ocena skoku IDM</translation>
    </message>
    <message>
        <source>#Stroke %1</source>
        <translation>Skok %1</translation>
    </message>
</context>
<context>
    <name>KnxSensorListModel</name>
    <message>
        <source>#knxGroupLine</source>
        <translation>Linia KNX</translation>
    </message>
</context>
<context>
    <name>ActuatorListModel</name>
    <message>
        <source>#HINT_DRIVELINE_ACTUATOR</source>
        <translation>linia napędów</translation>
    </message>
    <message>
        <source>#HINT_RELAY_1_ACTUATOR</source>
        <translation>przekaźnik 1</translation>
    </message>
    <message>
        <source>#HINT_RELAY_2_ACTUATOR</source>
        <translation>przekaźnik 2</translation>
    </message>
    <message>
        <source>#HINT_RELAY_3_ACTUATOR</source>
        <translation>przekaźnik 3</translation>
    </message>
    <message>
        <source>#HINT_RELAY_4_ACTUATOR</source>
        <translation>przekaźnik 4</translation>
    </message>
    <message>
        <source>#HINT_RELAY_5_ACTUATOR</source>
        <translation>przekaźnik 5</translation>
    </message>
    <message>
        <source>#HINT_RELAY_6_ACTUATOR</source>
        <translation>przekaźnik 6</translation>
    </message>
</context>
<context>
    <name>TQ5Device</name>
    <message>
        <source>#DeviceProbing</source>
        <translation>Sprawdzanie urządzenia</translation>
    </message>
    <message>
        <source>#Device.ChangeMode</source>
        <translation>Zmiana trybu urządzenia</translation>
    </message>
    <message>
        <source>#Device.Mode</source>
        <translation>Tryb urządzenia</translation>
    </message>
    <message>
        <source>#driveInfosReceived</source>
        <translation>Linie napędów zostały zaprogramowane</translation>
    </message>
    <message>
        <source>#Firmware.FlashStarting</source>
        <translation>Rozpoczynanie aktualizacji oprogramowania</translation>
    </message>
    <message>
        <source>#Firmware.FlashError</source>
        <translation>Obrazu oprogramowania nie można użyć: aktualizacja nie została uruchomiona.</translation>
    </message>
    <message>
        <source>#Flash</source>
        <translation>Programowanie</translation>
    </message>
    <message>
        <source>#Firmware.Erase</source>
        <translation>Kasowanie pamięci flash</translation>
    </message>
    <message>
        <source>#Firmware.Size</source>
        <translation>Rozmiar oprogramowania w bajtach</translation>
    </message>
    <message>
        <source>#Firmware.Flash</source>
        <translation>Zapisywanie oprogramowania</translation>
    </message>
    <message>
        <source>#Firmware.Flashed</source>
        <translation>Zapisane bajty</translation>
    </message>
    <message>
        <source>#Firmware.FlashFinished</source>
        <translation>Aktualizacja oprogramowania zakończona</translation>
    </message>
    <message>
        <source>#Success</source>
        <translation>Sukces</translation>
    </message>
    <message>
        <source>#FirmwareIsPlaceholder</source>
        <translation>Ten program nie zawiera prawdziwego oprogramowania dla tego urządzenia: aktualizacja nie została uruchomiona.</translation>
    </message>
</context>
<context>
    <name>TQ5DeviceManager</name>
    <message>
        <source>#StopCurrentHardwareAccesses</source>
        <translation>Zatrzymywanie bieżących dostępów do urządzenia</translation>
    </message>
    <message>
        <source>#CurrentHardwareAccessesStopped</source>
        <translation>Bieżące dostępy do urządzenia zatrzymane</translation>
    </message>
    <message>
        <source>#LoadConfiguration</source>
        <translation>Wczytywanie konfiguracji</translation>
    </message>
    <message>
        <source>RestartFailed!</source>
        <translation>Ponowne uruchomienie nie powiodło się!</translation>
    </message>
    <message>
        <source>#OtherDeviceFound</source>
        <translation>Znaleziono inne urządzenie TQ5 niż poprzednio: odczytywana jest jego własna konfiguracja.</translation>
    </message>
</context>
<context>
    <name>TQ5Model</name>
    <message>
        <source>#Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>#Closed</source>
        <translation>Zamknięte</translation>
    </message>
    <message>
        <source>#Open</source>
        <translation>Otwarte</translation>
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
        <translation>informacje o oprogramowaniu</translation>
    </message>
    <message>
        <source>#Name</source>
        <translation>nazwa</translation>
    </message>
    <message>
        <source>#Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>#Date</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>PrintManager</name>
    <message>
        <source>#SortConfigurations</source>
        <translation>Sortowanie konfiguracji</translation>
    </message>
    <message>
        <source>#SetTitle</source>
        <translation>Ustawianie tytułu</translation>
    </message>
    <message>
        <source>#CalculatePageCount</source>
        <translation>Obliczanie liczby stron</translation>
    </message>
    <message>
        <source>#FillCoverSheet</source>
        <translation>Wypełnianie strony tytułowej</translation>
    </message>
    <message>
        <source>#WriteModuleConstructions</source>
        <translation>Zapisywanie struktury modułów</translation>
    </message>
    <message>
        <source>#WriteModules</source>
        <translation>Zapisywanie danych modułów</translation>
    </message>
    <message>
        <source>#WriteDataPoints</source>
        <translation>Zapisywanie punktów danych</translation>
    </message>
    <message>
        <source>#WriteEventGroups</source>
        <translation>Zapisywanie grup zdarzeń</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>#SpecificValues</source>
        <translation>Wartości specyficzne</translation>
    </message>
</context>
<context>
    <name>ReportCoverSheetInputs</name>
    <message>
        <source>#ProjectName</source>
        <translation>Nazwa projektu</translation>
    </message>
    <message>
        <source>#CustomerData</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>#ConstructorData</source>
        <translation>Wykonawca</translation>
    </message>
    <message>
        <source>#ObjectData</source>
        <translation>Obiekt</translation>
    </message>
    <message>
        <source>#ServiceDate</source>
        <translation>Data serwisu</translation>
    </message>
    <message>
        <source>#ServiceRepresentative</source>
        <translation>Serwisant</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>#MetaDataIncomplete</source>
        <translation>Konfiguracja zapisana w centrali dotarła niekompletna lub uszkodzona</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>#GroupsOfUnitNotRead %1</source>
        <translation>%1. Nie udało się odczytać grup zdarzeń tej centrali; jej moduły przejęto z jej parametrów.</translation>
    </message>
    <message>
        <source>#ReplaceUnreadGroupsQuestion %1</source>
        <translation>Nie udało się odczytać grup zdarzeń centrali %1. Zapis zastąpi grupy zdarzeń zapisane w centrali grupami widocznymi tutaj. Mimo to zapisać?</translation>
    </message>
    <message>
        <source>#SaveFileWithoutUnreadGroupsQuestion %1</source>
        <translation>Nie udało się odczytać grup zdarzeń centrali %1. Plik nie będzie ich zawierał. Mimo to zapisać plik?</translation>
    </message>
    <message>
        <source>#BackupWithoutUnreadGroupsQuestion %1</source>
        <translation>Nie udało się odczytać grup zdarzeń centrali %1. Kopia zapasowa nie będzie ich zawierać, a jej przywrócenie zastąpi je w centrali. Mimo to zapisać kopię zapasową?</translation>
    </message>
    <message>
        <source>#SdCardSetWithoutUnreadGroupsQuestion %1</source>
        <translation>Nie udało się odczytać grup zdarzeń centrali %1. Z tym zestawem na kartę SD centrala zastąpi zapisane w niej grupy zdarzeń grupami widocznymi tutaj. Mimo to zapisać zestaw?</translation>
    </message>
    <message>
        <source>#SavedWithoutGroupsOfUnits %1</source>
        <translation>Zapisano bez grup zdarzeń centrali %1: nie udało się ich odczytać z centrali.</translation>
    </message>
    <message>
        <source>#DeviceRemovedNotSaved</source>
        <translation>Połączenie z centralą zostało przerwane. Edytowanej konfiguracji nie udało się zapisać automatycznie, dlatego pozostaje w widoku: popraw ją i zapisz do pliku. Powód:</translation>
    </message>
    <message>
        <source>#ControlUnitFoundReadAfterSave</source>
        <translation>Centrala została ponownie znaleziona. Zostanie odczytana po zapisaniu edytowanej konfiguracji do pliku, aby odczyt nie zastąpił jedynej kopii zmian.</translation>
    </message>
    <message>
        <source>#DeviceRemovedNothingKept</source>
        <translation>Połączenie z centralą zostało przerwane przed odczytaniem jej konfiguracji. Nie ma konfiguracji do zachowania.</translation>
    </message>
    <message>
        <source>#SaveToFileNoUnit</source>
        <translation>Konfiguracja nie została zapisana do pliku: brak centrali do zapisania.</translation>
    </message>
    <message>
        <source>#SaveToFileNumbering</source>
        <translation>Konfiguracja nie została zapisana do pliku: adresy CAN central nie pasują do ostatniego adresu CAN instalacji.</translation>
    </message>
    <message>
        <source>#SaveToFileUnit</source>
        <translation>Konfiguracja nie została zapisana do pliku: tej centrali nie można zapisać w obecnej postaci:</translation>
    </message>
    <message>
        <source>#SaveToFileNotWritten</source>
        <translation>Konfiguracja nie została zapisana: nie można zapisać tego pliku:</translation>
    </message>
    <message>
        <source>#SaveToFileTooLarge</source>
        <translation>Konfiguracja nie została zapisana: plik byłby większy, niż program może ponownie wczytać. Usuń grupy lub członków i zapisz ponownie.</translation>
    </message>
    <message>
        <source>#SaveToFileValueNotStorable %1</source>
        <translation>Konfiguracja nie została zapisana: wartość w %1 jest rodzaju, którego plik konfiguracji nie przechowuje, więc pliku nie dałoby się ponownie wczytać.</translation>
    </message>
    <message>
        <source>#SaveToFileKeyRepeated %1 %2</source>
        <translation>Konfiguracja nie została zapisana: klucz %2 wystąpiłby dwukrotnie w %1, więc pliku nie dałoby się ponownie wczytać.</translation>
    </message>
    <message>
        <source>#SaveToFileNotReadable %1</source>
        <translation>Konfiguracja nie została zapisana: pliku nie dałoby się ponownie wczytać (%1).</translation>
    </message>
    <message>
        <source>#SaveToFileNoDevice</source>
        <translation>Konfiguracja nie została zapisana do pliku: nie podłączono centrali, z której można ją odczytać.</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>#FileNotMoved</source>
        <translation>Nie można przenieść pliku do</translation>
    </message>
    <message>
        <source>#3 IMKs were recognized! A maximum of 2 IMKs are supported per control unit. The perfect functionality of the control unit and the software cannot be guaranteed with 3 IMKs.</source>
        <translation>Wykryto 3 moduły IMK! Jedna centrala obsługuje najwyżej 2 moduły IMK. Przy 3 modułach IMK nie można zagwarantować prawidłowego działania centrali i oprogramowania.</translation>
    </message>
    <message>
        <source>#CanId</source>
        <translation>ID CAN</translation>
    </message>
    <message>
        <source>#CheckPassword</source>
        <translation>Sprawdzanie hasła</translation>
    </message>
    <message>
        <source>#ControlUnitFound</source>
        <translation>Znaleziono centralę</translation>
    </message>
    <message>
        <source>#ControlUnitLoaded</source>
        <translation>Centrala wczytana</translation>
    </message>
    <message>
        <source>#ControlUnitMissing</source>
        <translation>Brak centrali</translation>
    </message>
    <message>
        <source>#DeviceRemoved</source>
        <translation>Urządzenie odłączone</translation>
    </message>
    <message>
        <source>#EndCreatingPDF</source>
        <translation>Tworzenie pliku PDF zakończone</translation>
    </message>
    <message>
        <source>#EndRestoreBackup</source>
        <translation>Przywracanie kopii zapasowej zakończone</translation>
    </message>
    <message>
        <source>#ErrorCreatingPDF</source>
        <translation>Błąd podczas tworzenia pliku PDF</translation>
    </message>
    <message>
        <source>#FirmwareUpdateFinished</source>
        <translation>Aktualizacja oprogramowania układowego zakończona</translation>
    </message>
    <message>
        <source>#Format Finished</source>
        <translation>Formatowanie zakończone</translation>
    </message>
    <message>
        <source>#GetCurrentConfiguration</source>
        <translation>Zbieranie bieżącej konfiguracji</translation>
    </message>
    <message>
        <source>#GetLiveDatas</source>
        <translation>Odczyt danych bieżących</translation>
    </message>
    <message>
        <source>#GotCurrentConfiguration</source>
        <translation>Bieżąca konfiguracja zebrana</translation>
    </message>
    <message>
        <source>#InitializeConfigurator</source>
        <translation>Inicjalizacja konfiguratora</translation>
    </message>
    <message>
        <source>#InitializeVKSTool</source>
        <translation>Inicjalizacja narzędzia uruchomieniowego</translation>
    </message>
    <message>
        <source>#InitializeVirtualDevice</source>
        <translation>Inicjalizacja urządzenia wirtualnego</translation>
    </message>
    <message>
        <source>#LogDeleted</source>
        <translation>Dziennik usunięty</translation>
    </message>
    <message>
        <source>#LogDeletedFailed</source>
        <translation>Usuwanie plików dziennika nie powiodło się</translation>
    </message>
    <message>
        <source>#MaintenanceSaved</source>
        <translation>Termin konserwacji zapisany</translation>
    </message>
    <message>
        <source>#PasswordDeleted</source>
        <translation>Hasło usunięte</translation>
    </message>
    <message>
        <source>#SystemTimeSynchronized</source>
        <translation>Czas systemowy zsynchronizowany</translation>
    </message>
    <message>
        <source>#The module configuration was changed. All eventgroups are deleted.</source>
        <translation>Konfiguracja modułów została zmieniona. Wszystkie grupy zdarzeń zostały usunięte.</translation>
    </message>
    <message>
        <source>#connectionErrorOccured</source>
        <translation>Wystąpił błąd połączenia</translation>
    </message>
    <message>
        <source>#deleteManagerInstances</source>
        <translation>Zwalnianie danych konfiguracji</translation>
    </message>
    <message>
        <source>#deletedManagerInstances</source>
        <translation>Dane konfiguracji zwolnione</translation>
    </message>
    <message>
        <source>#StartSavingConfigurationToFile</source>
        <translation>Rozpoczęto zapisywanie konfiguracji do pliku</translation>
    </message>
    <message>
        <source>#EndSavingConfigurationToFile</source>
        <translation>Zakończono zapisywanie konfiguracji do pliku</translation>
    </message>
    <message>
        <source>#StartLoadConfigurationsFromFile</source>
        <translation>Rozpoczęto wczytywanie konfiguracji z pliku</translation>
    </message>
    <message>
        <source>#DeserializingMetaData</source>
        <translation>Odczyt dokumentu konfiguracji</translation>
    </message>
    <message>
        <source>#ConfigurationFileUnreadable</source>
        <translation>Plik nie jest czytelnym plikiem konfiguracji; bieżąca konfiguracja została zachowana.</translation>
    </message>
    <message>
        <source>#ConfigurationFileKeyRepeated %1</source>
        <translation>(plik podaje klucz %1 dwukrotnie)</translation>
    </message>
    <message>
        <source>#LoadConfigurationFromFile</source>
        <translation>Wczytywanie konfiguracji z pliku</translation>
    </message>
    <message>
        <source>#FunctionNotAvailableYet</source>
        <translation>Ta funkcja nie jest jeszcze dostępna w tej wersji.</translation>
    </message>
    <message>
        <source>#StartLoadConfigFromUnit</source>
        <translation>Rozpoczęto wczytywanie konfiguracji z centrali</translation>
    </message>
    <message>
        <source>#ResetConfigurationFromUnit</source>
        <translation>Resetowanie konfiguracji centrali</translation>
    </message>
    <message>
        <source>#loadConnectedControlUnitModules</source>
        <translation>Wczytywanie modułów podłączonej centrali</translation>
    </message>
    <message>
        <source>#SavingConfigurations</source>
        <translation>Zapisywanie konfiguracji</translation>
    </message>
    <message>
        <source>#SavingCancelled</source>
        <translation>Zapisywanie anulowane</translation>
    </message>
    <message>
        <source>#UnitLockedByPassword</source>
        <translation>Centrala jest chroniona hasłem: najpierw wprowadź hasło.</translation>
    </message>
    <message>
        <source>#PasswordNotDeleted</source>
        <translation>Nie udało się usunąć hasła na wszystkich centralach.</translation>
    </message>
    <message>
        <source>#PasswordMustBeHexadecimal</source>
        <translation>Hasło nie zostało zapisane: może zawierać tylko cyfry 0-9 i litery a-f, parami.</translation>
    </message>
    <message>
        <source>#SavePassword</source>
        <translation>Zapisywanie hasła</translation>
    </message>
    <message>
        <source>#DeletePassword</source>
        <translation>Usuwanie hasła</translation>
    </message>
    <message>
        <source>#StartWritingWifiSettings</source>
        <translation>Rozpoczęto zapisywanie ustawień Wi-Fi</translation>
    </message>
    <message>
        <source>#StopLiveData</source>
        <translation>Zatrzymywanie danych bieżących</translation>
    </message>
    <message>
        <source>#SynchronizeSystemTime</source>
        <translation>Synchronizacja czasu systemowego</translation>
    </message>
    <message>
        <source>#ExportLogFile</source>
        <translation>Eksportowanie pliku dziennika</translation>
    </message>
    <message>
        <source>#ExportLogFileFailed</source>
        <translation>Nie udało się zapisać pliku dziennika.</translation>
    </message>
    <message>
        <source>#FormatFileSystem</source>
        <translation>Formatowanie systemu plików</translation>
    </message>
    <message>
        <source>#StartCreatingPDF</source>
        <translation>Rozpoczęto tworzenie pliku PDF</translation>
    </message>
    <message>
        <source>#OpenAssemblyInstructions</source>
        <translation>Otwórz instrukcję montażu</translation>
    </message>
    <message>
        <source>#VariantViewNotAvailable</source>
        <translation>Widok tego wariantu nie jest jeszcze częścią tej wersji; wyświetlany jest widok konfiguratora.</translation>
    </message>
    <message>
        <source>#DeviceBusy</source>
        <translation>Centrala jest jeszcze zajęta, proszę czekać</translation>
    </message>
    <message>
        <source>#RequestValuesIncomplete</source>
        <translation>Żądanie nie zostało wykonane: jego wartości są niekompletne.</translation>
    </message>
    <message>
        <source>#NoUnitConnected</source>
        <translation>Nie podłączono żadnej centrali: nic do niej nie wysłano.</translation>
    </message>
    <message>
        <source>#UnitNotBackAfterConfigurationWritten</source>
        <translation>Konfiguracja została zapisana w centrali, ale centrala nie połączyła się ponownie po ponownym uruchomieniu.</translation>
    </message>
    <message>
        <source>#UnitNotBackAfterFormat</source>
        <translation>System plików centrali został sformatowany, ale centrala nie połączyła się ponownie po ponownym uruchomieniu.</translation>
    </message>
    <message>
        <source>#UnitNotBackAfterWifiWritten</source>
        <translation>Ustawienia Wi-Fi zostały zapisane w centrali, ale centrala nie połączyła się ponownie po ponownym uruchomieniu.</translation>
    </message>
    <message>
        <source>#UnitNotBackAfterSystemTimeSet</source>
        <translation>Czas systemowy centrali został ustawiony, ale centrala nie połączyła się ponownie po ponownym uruchomieniu.</translation>
    </message>
    <message>
        <source>#UnitNotBackAfterMaintenanceSaved</source>
        <translation>Termin konserwacji został zapisany w centrali, ale centrala nie połączyła się ponownie po ponownym uruchomieniu.</translation>
    </message>
    <message>
        <source>#creatingScript</source>
        <translation>Tworzenie plików karty SD</translation>
    </message>
    <message>
        <source>#StartRestoreBackup</source>
        <translation>Rozpoczęto przywracanie kopii zapasowej</translation>
    </message>
    <message>
        <source>#RestoreBackupCompositionDiffers</source>
        <translation>Moduły central różnią się od kopii zapasowej. Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>#SaveRefusedUnitMissing %1</source>
        <translation>Nie zapisano: centrala %1 nie odpowiedziała przy ostatnim odczycie. Najpierw ponownie wczytaj konfigurację z central.</translation>
    </message>
    <message>
        <source>#SaveRefusedUnitParametersNotRead %1</source>
        <translation>Nie zapisano: parametrów modułu sterującego centrali %1 nie udało się odczytać przy ostatnim odczycie, więc jej moduły nie są pewnie znane. Najpierw ponownie wczytaj konfigurację z central.</translation>
    </message>
    <message>
        <source>#ImportedUnitAddressTaken %1</source>
        <translation>Nie zapisano: plik konfiguracji zawiera pod tym adresem własną centralę %1 z jej grupami i członkami. Nadaj tej centrali adres centrali z pliku, z której została skonfigurowana, albo adres, którego plik nie używa.</translation>
    </message>
    <message>
        <source>#NoUnitRead</source>
        <translation>Nie odczytano żadnej centrali. Najpierw wczytaj konfigurację z central.</translation>
    </message>
    <message>
        <source>#RestoreBackupUnitNotInFile %1</source>
        <translation>Kopia zapasowa nie zawiera konfiguracji centrali %1. Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>#The log has no entries.</source>
        <translation>Dziennik nie zawiera wpisów.</translation>
    </message>
    <message>
        <source>#The backup was not restored: the CM parameters of CAN-ID %1 could not be read.</source>
        <translation>Kopia zapasowa nie została przywrócona: nie można było odczytać parametrów CM dla CAN-ID %1. Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>#SdCardSetNotWritten</source>
        <translation>Pliki karty SD nie zostały w pełni zapisane:</translation>
    </message>
    <message>
        <source>#SdCardFileNotWritten</source>
        <translation>Nie można zapisać pliku:</translation>
    </message>
    <message>
        <source>#StartFirmwareUpdate</source>
        <translation>Rozpoczęto aktualizację oprogramowania sprzętowego</translation>
    </message>
    <message>
        <source>#ModuleId</source>
        <translation>ID modułu</translation>
    </message>
    <message>
        <source>#StartAllFirmwareUpdate</source>
        <translation>Rozpoczęto aktualizację oprogramowania wszystkich modułów</translation>
    </message>
    <message>
        <source>#AllFirmwareUpToDate</source>
        <translation>Oprogramowanie wszystkich modułów jest aktualne</translation>
    </message>
</context>
<context>
    <name>TQ5StatusViewModel</name>
    <message>
        <source>#Driveline</source>
        <translation>Linia napędu</translation>
    </message>
    <message>
        <source>#SwitchInput</source>
        <translation>Wejście przełączające</translation>
    </message>
    <message>
        <source>#On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>#Off</source>
        <translation>Wył.</translation>
    </message>
</context>
<context>
    <name>BaseReport</name>
    <message>
        <source>#createdOn</source>
        <translation>Utworzono</translation>
    </message>
    <message>
        <source>#versionNo</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>#page</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>#from</source>
        <translation>z</translation>
    </message>
    <message>
        <source>#userSignedIn</source>
        <translation>Zalogowany użytkownik</translation>
    </message>
    <message>
        <source>#customer</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>#constructor</source>
        <translation>Wykonawca</translation>
    </message>
    <message>
        <source>#object</source>
        <translation>Obiekt</translation>
    </message>
    <message>
        <source>#serviceDate</source>
        <translation>Data serwisu</translation>
    </message>
    <message>
        <source>#serviceRepresentative</source>
        <translation>Serwisant</translation>
    </message>
    <message>
        <source>#DeleteFileError</source>
        <translation>Nie można usunąć istniejącego pliku: raport nie został zapisany.</translation>
    </message>
    <message>
        <source>#OpenFileError</source>
        <translation>Nie można otworzyć pliku raportu do zapisu.</translation>
    </message>
    <message>
        <source>#ReportFinished</source>
        <translation>Raport gotowy</translation>
    </message>
</context>
<context>
    <name>TQ5Report</name>
    <message>
        <source>#ConfigurationAuthor</source>
        <translation>Konfigurację zapisał(a)</translation>
    </message>
    <message>
        <source>#Firmware</source>
        <translation>Oprogramowanie</translation>
    </message>
    <message>
        <source>#Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>#SerialNumber</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>#Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>#Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>#CoreConfiguration</source>
        <translation>Ustawienia ogólne</translation>
    </message>
    <message>
        <source>#OperatingMode</source>
        <translation>Tryb pracy</translation>
    </message>
    <message>
        <source>#IntelligentMode</source>
        <translation>Tryb inteligentny</translation>
    </message>
    <message>
        <source>#StandardMode</source>
        <translation>Tryb standardowy</translation>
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
        <translation>Stan urządzenia</translation>
    </message>
    <message>
        <source>#Voltage</source>
        <translation>Napięcie zasilania</translation>
    </message>
    <message>
        <source>#CompositeError</source>
        <translation>Usterka zbiorcza</translation>
    </message>
    <message>
        <source>#Undervoltage</source>
        <translation>Podnapięcie</translation>
    </message>
    <message>
        <source>#BusError</source>
        <translation>Błąd magistrali</translation>
    </message>
    <message>
        <source>#LK3Errors</source>
        <translation>Błędy komunikacji LK3</translation>
    </message>
    <message>
        <source>#SwitcherStates</source>
        <translation>Wejścia przełączające</translation>
    </message>
    <message>
        <source>#DrivelineStates</source>
        <translation>Linie napędów</translation>
    </message>
    <message>
        <source>#Driveline</source>
        <translation>Linia napędu</translation>
    </message>
    <message>
        <source>#Control</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>#DriveStopTime</source>
        <translation>Czas otwierania</translation>
    </message>
    <message>
        <source>#AutoCloseTime</source>
        <translation>Automatyczne zamknięcie po</translation>
    </message>
    <message>
        <source>#VentilationDisabled</source>
        <translation>Wentylacja tylko przez magistralę</translation>
    </message>
    <message>
        <source>#StartStop</source>
        <translation>Start-stop</translation>
    </message>
    <message>
        <source>#DriveOffTime</source>
        <translation>Wyłączenie zasilania po</translation>
    </message>
    <message>
        <source>#Switchers</source>
        <translation>Wejścia przełączające</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>#HINT_SAVE_TO_FILE_BUTTON_TQ5</source>
        <translation>Zapisz konfigurację jako plik TQ5</translation>
    </message>
    <message>
        <source>#HINT_SAVE_TO_FILE_BUTTON_KLV5KP</source>
        <translation>Zapisuje konfigurację wszystkich central do pliku Q7.</translation>
    </message>
    <message>
        <source>#There was an error creating the PDF.Please restart the control unit.</source>
        <translation>Podczas tworzenia pliku PDF wystąpił błąd. Uruchom ponownie centralę.</translation>
    </message>
    <message>
        <source>#There was an error creating the Q7 file.Please restart the control unit.</source>
        <translation>Podczas tworzenia pliku Q7 wystąpił błąd. Uruchom ponownie centralę.</translation>
    </message>
    <message>
        <source>#When saving an error has occurred.Please restart the control unit.</source>
        <translation>Podczas zapisywania wystąpił błąd. Uruchom ponownie centralę.</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>#Configure</source>
        <translation>Konfiguruj</translation>
    </message>
    <message>
        <source>#ControlUnit</source>
        <translation>Sterownik</translation>
    </message>
    <message>
        <source>#CreateBackup</source>
        <translation>Utwórz kopię zapasową</translation>
    </message>
    <message>
        <source>#FactoryResetQuestion</source>
        <translation>Wszystkie ustawienia TQ5 zostaną przywrócone do ustawień fabrycznych i przesłane do urządzenia. Kontynuować?</translation>
    </message>
    <message>
        <source>#FactorySettings</source>
        <translation>Ustawienia fabryczne</translation>
    </message>
    <message>
        <source>#HINT_CONFIGURE_TQ5</source>
        <translation>Odczytaj i skonfiguruj znaleziony TQ5</translation>
    </message>
    <message>
        <source>#HINT_FACTORY_SETTINGS_TQ5</source>
        <translation>Przywróć ustawienia fabryczne TQ5</translation>
    </message>
    <message>
        <source>#HINT_VIRTUAL_DEVICE</source>
        <translation>Pracuj na wirtualnym TQ5 bez urządzenia</translation>
    </message>
    <message>
        <source>#RestoreBackup</source>
        <translation>Przywróć kopię zapasową</translation>
    </message>
    <message>
        <source>#SearchingControlUnit</source>
        <translation>Wyszukiwanie sterownika …</translation>
    </message>
    <message>
        <source>#Transmit</source>
        <translation>Prześlij</translation>
    </message>
    <message>
        <source>#TransmitBackupQuestion</source>
        <translation>Ta kopia zapasowa zostanie przesłana do TQ5 i zastąpi jego konfigurację:</translation>
    </message>
    <message>
        <source>#VirtualDevice</source>
        <translation>Urządzenie wirtualne</translation>
    </message>
    <message>
        <source>#Are you sure you want to save this settings?</source>
        <translation>Czy na pewno chcesz zapisać te ustawienia?</translation>
    </message>
    <message>
        <source>#Control unit secured.</source>
        <translation>Centrala zabezpieczona.</translation>
    </message>
    <message>
        <source>#CreateConfiguration</source>
        <translation>Utwórz konfigurację</translation>
    </message>
    <message>
        <source>#DeleteAllEventgroupsAndRestoreDefaultEventGroups</source>
        <translation>Usunąć wszystkie grupy i przywrócić grupy domyślne?</translation>
    </message>
    <message>
        <source>#FirmwareUpdate</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>#Format</source>
        <translation>Formatuj</translation>
    </message>
    <message>
        <source>#FormatFailed</source>
        <translation>Formatowanie nie powiodło się.</translation>
    </message>
    <message>
        <source>#HINT_CREATE_ON_SD_CARD</source>
        <translation>Zapisuje pliki konfiguracji dla karty SD w folderze.</translation>
    </message>
    <message>
        <source>#It takes up to 30 seconds to find a USB connection</source>
        <translation>Znalezienie połączenia USB może potrwać do 30 sekund</translation>
    </message>
    <message>
        <source>#Password deleted.</source>
        <translation>Hasło usunięte.</translation>
    </message>
    <message>
        <source>#Password not deleted.</source>
        <translation>Hasło nie zostało usunięte.</translation>
    </message>
    <message>
        <source>#Password save. Control unit secured.</source>
        <translation>Hasło zapisane. Centrala zabezpieczona.</translation>
    </message>
    <message>
        <source>#Password not saved.</source>
        <translation>Hasło nie zostało zapisane.</translation>
    </message>
    <message>
        <source>#Please restarting the control unit through seperating the device from all power supplies</source>
        <translation>Uruchom ponownie centralę, odłączając ją od wszystkich źródeł zasilania</translation>
    </message>
    <message>
        <source>#SureToFormatTheCMFileSystem?</source>
        <translation>Czy na pewno sformatować system plików modułu sterującego?</translation>
    </message>
    <message>
        <source>#The passwords do not match.</source>
        <translation>Hasła nie są zgodne.</translation>
    </message>
    <message>
        <source>#View Configuration</source>
        <translation>Wyświetl konfigurację</translation>
    </message>
    <message>
        <source>#createOnSDCard</source>
        <translation>Utwórz na karcie SD</translation>
    </message>
</context>
<context>
    <name>TQ5Config</name>
    <message>
        <source>#ConfigItem</source>
        <translation>Ustawienia podstawowe</translation>
    </message>
    <message>
        <source>#ConfigItemDescription</source>
        <translation>Tryb pracy i interfejsy sieciowe</translation>
    </message>
    <message>
        <source>#HINT_KNX</source>
        <translation>Użyj interfejsu KNX</translation>
    </message>
    <message>
        <source>#HINT_LON</source>
        <translation>Użyj interfejsu LON</translation>
    </message>
    <message>
        <source>#HINT_UseNetworkInterface</source>
        <translation>Steruj TQ5 przez interfejs sieciowy</translation>
    </message>
    <message>
        <source>#HINT_syncDrivesButton</source>
        <translation>Naucz napędy wszystkich sześciu linii</translation>
    </message>
    <message>
        <source>#IntelligentMode</source>
        <translation>Tryb inteligentny (S12)</translation>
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
        <translation>Tryb pracy</translation>
    </message>
    <message>
        <source>#StandardMode</source>
        <translation>Tryb standardowy</translation>
    </message>
    <message>
        <source>#UseNetworkInterface</source>
        <translation>Użyj interfejsu sieciowego</translation>
    </message>
    <message>
        <source>#syncDrivesButton</source>
        <translation>Naucz linie napędowe</translation>
    </message>
</context>
<context>
    <name>TQ5Configurator</name>
    <message>
        <source>#AutoCloseTime</source>
        <translation>Czas wietrzenia</translation>
    </message>
    <message>
        <source>#BackupDiscarded</source>
        <translation>Kopia zapasowa odrzucona, nic nie przesłano</translation>
    </message>
    <message>
        <source>#ConfigurationLoaded</source>
        <translation>Konfiguracja wczytana</translation>
    </message>
    <message>
        <source>#ConfigurationNotConfirmed</source>
        <translation>Konfiguracja odczytana z urządzenia nie zgadza się z wysłaną</translation>
    </message>
    <message>
        <source>#ConfigurationNotLoaded</source>
        <translation>Plik nie zawiera czytelnej konfiguracji TQ5; nic nie zmieniono</translation>
    </message>
    <message>
        <source>#ConfigurationNotReadFromDevice</source>
        <translation>Nie można odczytać konfiguracji z urządzenia</translation>
    </message>
    <message>
        <source>#ConfigurationNotStored</source>
        <translation>Nie można zapisać konfiguracji</translation>
    </message>
    <message>
        <source>#BackupNotCreated</source>
        <translation>Nie utworzono kopii zapasowej: nie można odczytać konfiguracji z urządzenia</translation>
    </message>
    <message>
        <source>#ConfigurationNotTransmitted</source>
        <translation>Nie można przesłać konfiguracji</translation>
    </message>
    <message>
        <source>#ConfigurationStored</source>
        <translation>Konfiguracja zapisana</translation>
    </message>
    <message>
        <source>#ConfigurationTransmitted</source>
        <translation>Konfiguracja przesłana</translation>
    </message>
    <message>
        <source>#ControlItem</source>
        <translation>Linia napędowa</translation>
    </message>
    <message>
        <source>#ControlUnitFound</source>
        <translation>Znaleziono TQ5</translation>
    </message>
    <message>
        <source>#ControlUnitLoaded</source>
        <translation>Odczytano TQ5</translation>
    </message>
    <message>
        <source>#ControlUnitMissing</source>
        <translation>TQ5 nie jest już podłączony</translation>
    </message>
    <message>
        <source>#DrivelineOffTime</source>
        <translation>Czas wyłączenia linii napędowej</translation>
    </message>
    <message>
        <source>#DrivelineStopTime</source>
        <translation>Czas biegu wietrzenia</translation>
    </message>
    <message>
        <source>#EndCreatingPDF</source>
        <translation>Raport PDF utworzony</translation>
    </message>
    <message>
        <source>#ErrorCreatingPDF</source>
        <translation>Nie można utworzyć raportu PDF</translation>
    </message>
    <message>
        <source>#FirmwareMissing</source>
        <translation>Brak oprogramowania układowego dla TQ5</translation>
    </message>
    <message>
        <source>#FirmwareNotUpdated</source>
        <translation>Oprogramowanie sprzętowe TQ5 nie zostało zaktualizowane</translation>
    </message>
    <message>
        <source>#InitializeConfigurator</source>
        <translation>Uruchamianie konfiguratora TQ5</translation>
    </message>
    <message>
        <source>#InitializeEmulator</source>
        <translation>Uruchamianie wirtualnego TQ5</translation>
    </message>
    <message>
        <source>#IntelligentMode</source>
        <translation>Tryb inteligentny (S12)</translation>
    </message>
    <message>
        <source>#Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>#On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>#OpenAssemblyInstructions</source>
        <translation>Otwieranie instrukcji montażu:</translation>
    </message>
    <message>
        <source>#OperatingMode</source>
        <translation>Tryb pracy</translation>
    </message>
    <message>
        <source>#Reset</source>
        <translation>Ponownie odczytano TQ5</translation>
    </message>
    <message>
        <source>#ResetInstances</source>
        <translation>Zamykanie połączenia z TQ5</translation>
    </message>
    <message>
        <source>#RestartNotConfirmed</source>
        <translation>TQ5 nie zgłosił się po ponownym uruchomieniu</translation>
    </message>
    <message>
        <source>#Restarted</source>
        <translation>TQ5 uruchomiony ponownie</translation>
    </message>
    <message>
        <source>#Restarting</source>
        <translation>Ponowne uruchamianie TQ5</translation>
    </message>
    <message>
        <source>#StandardMode</source>
        <translation>Tryb standardowy</translation>
    </message>
    <message>
        <source>#StartCreatingPDF</source>
        <translation>Tworzenie raportu PDF</translation>
    </message>
    <message>
        <source>#StartStop</source>
        <translation>Start/stop</translation>
    </message>
    <message>
        <source>#VentilationDisabled</source>
        <translation>Wietrzenie zablokowane</translation>
    </message>
    <message>
        <source>#gettingDriveInfo</source>
        <translation>Uczenie linii napędowych</translation>
    </message>
</context>
<context>
    <name>TQ5Control</name>
    <message>
        <source>#AutoCloseTime</source>
        <translation>Czas wietrzenia</translation>
    </message>
    <message>
        <source>#ControlItem</source>
        <translation>Linia napędowa</translation>
    </message>
    <message>
        <source>#ControlItemDescription</source>
        <translation>Czasy i opcje linii napędowej</translation>
    </message>
    <message>
        <source>#DrivelineOffTime</source>
        <translation>Czas wyłączenia linii napędowej</translation>
    </message>
    <message>
        <source>#DrivelineStopTime</source>
        <translation>Czas biegu wietrzenia</translation>
    </message>
    <message>
        <source>#HINT_AutoCloseTime</source>
        <translation>Minuty, po których linia napędowa zamyka się sama</translation>
    </message>
    <message>
        <source>#HINT_DrivelineOffTime</source>
        <translation>Sekundy, po których zasilanie linii napędowej wyłącza się</translation>
    </message>
    <message>
        <source>#HINT_DrivelineStopTime</source>
        <translation>Sekundy, przez które linia napędowa otwiera się podczas wietrzenia</translation>
    </message>
    <message>
        <source>#HINT_StartStop</source>
        <translation>Jedno naciśnięcie uruchamia ruch, kolejne go zatrzymuje</translation>
    </message>
    <message>
        <source>#HINT_UseAutoCloseTime</source>
        <translation>Zamknij linię napędową samoczynnie po czasie wietrzenia</translation>
    </message>
    <message>
        <source>#HINT_UseDrivelineStopTime</source>
        <translation>Podczas wietrzenia otwieraj tylko przez czas biegu</translation>
    </message>
    <message>
        <source>#HINT_VentilationDisabled</source>
        <translation>Blokuj polecenia wietrzenia dla tej linii napędowej</translation>
    </message>
    <message>
        <source>#StartStop</source>
        <translation>Start/stop</translation>
    </message>
    <message>
        <source>#UseAutoCloseTime</source>
        <translation>Użyj czasu wietrzenia</translation>
    </message>
    <message>
        <source>#UseDrivelineStopTime</source>
        <translation>Użyj czasu biegu wietrzenia</translation>
    </message>
    <message>
        <source>#VentilationDisabled</source>
        <translation>Wietrzenie zablokowane</translation>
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
        <translation>Instrukcja montażu</translation>
    </message>
    <message>
        <source>#FirmwareFlash</source>
        <translation>Aktualizuj oprogramowanie</translation>
    </message>
    <message>
        <source>#KNXAssemblyInstructions</source>
        <translation>Instrukcja montażu KNX</translation>
    </message>
    <message>
        <source>#SerialNumber</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>#Version</source>
        <translation>Wersja</translation>
    </message>
</context>
<context>
    <name>TQ5Navigation</name>
    <message>
        <source>#HINT_TQ5_CONFIGURATION</source>
        <translation>Ustawienia ogólne TQ5</translation>
    </message>
    <message>
        <source>#HINT_VENT_CONFIGURATION</source>
        <translation>Przypisanie linii napędowych do wejść przycisków</translation>
    </message>
</context>
<context>
    <name>TQ5Status</name>
    <message>
        <source>#BusError</source>
        <translation>Błąd magistrali</translation>
    </message>
    <message>
        <source>#CompositeError</source>
        <translation>Błąd zbiorczy</translation>
    </message>
    <message>
        <source>#LK3Errors</source>
        <translation>Błędy LK3</translation>
    </message>
    <message>
        <source>#Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>#StatusItem</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>#StatusItemDescription</source>
        <translation>Dane na żywo TQ5</translation>
    </message>
    <message>
        <source>#Undervoltage</source>
        <translation>Podnapięcie</translation>
    </message>
    <message>
        <source>#Voltage</source>
        <translation>Napięcie</translation>
    </message>
</context>
<context>
    <name>TQ5Switcher</name>
    <message>
        <source>#driveline clamp %1</source>
        <translation>Zacisk linii napędowej %1</translation>
    </message>
    <message>
        <source>#switcher input clamp X%1</source>
        <translation>Zacisk X%1 wejść przycisków</translation>
    </message>
</context>
<context>
    <name>SHEVEventGroupModel</name>
    <message>
        <source>#Shevgroup</source>
        <translation>Oddymianie</translation>
    </message>
</context>
<context>
    <name>VentEventGroupModel</name>
    <message>
        <source>#Ventgroup</source>
        <translation>Wentylacja</translation>
    </message>
</context>
<context>
    <name>WeatherEventGroupModel</name>
    <message>
        <source>#Weathergroup</source>
        <translation>Pogoda</translation>
    </message>
</context>
<context>
    <name>NotificationEventGroupModel</name>
    <message>
        <source>#Notificationgroup</source>
        <translation>Powiadomienia</translation>
    </message>
</context>
<context>
    <name>KnxEventGroupModel</name>
    <message>
        <source>#Knxgroup</source>
        <translation>Grupa KNX</translation>
    </message>
</context>
<context>
    <name>VentSwitchOptions</name>
    <message>
        <source>#SelfSustain</source>
        <translation>Podtrzymanie</translation>
    </message>
    <message>
        <source>#Deadman</source>
        <translation>Czuwak</translation>
    </message>
    <message>
        <source>#ImpulseGenerator</source>
        <translation>Generator impulsów</translation>
    </message>
    <message>
        <source>#StopOnSecondPress</source>
        <translation>Stop przy ponownym naciśnięciu</translation>
    </message>
</context>
<context>
    <name>AssemblyButton</name>
    <message>
        <source>#AssemblyInstructions</source>
        <translation>Instrukcja montażu</translation>
    </message>
    <message>
        <source>#HINT_ASSEMBLY_INSTRUCTIONS</source>
        <translation>Otwiera instrukcję montażu centrali sterującej jako dokument PDF.</translation>
    </message>
</context>
<context>
    <name>PasswordFoldingBox</name>
    <message>
        <source>#Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>#Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>#PasswordHexDigitsOnly</source>
        <translation>Hasło może zawierać tylko cyfry 0-9 i litery a-f, parami (parzysta liczba znaków).</translation>
    </message>
    <message>
        <source>#PleaseEnterYourPassword</source>
        <translation>Wprowadź hasło</translation>
    </message>
    <message>
        <source>#PleaseEnterYourPasswordAgain</source>
        <translation>Wprowadź hasło ponownie</translation>
    </message>
    <message>
        <source>#Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>#The passwords do not match.</source>
        <translation>Hasła nie są zgodne.</translation>
    </message>
</context>
<context>
    <name>WifiSettingsFoldingBox</name>
    <message>
        <source>#Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>#Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>#ActivateWifi</source>
        <translation>Włącz Wi-Fi</translation>
    </message>
    <message>
        <source>#HINT_ACTIVATE_WIFI</source>
        <translation>Włącza lub wyłącza punkt dostępu Wi-Fi centrali. Po zapisaniu ustawień centrala uruchamia się ponownie.</translation>
    </message>
    <message>
        <source>#Password too short</source>
        <translation>Hasło jest za krótkie</translation>
    </message>
    <message>
        <source>#Passwords do not match</source>
        <translation>Hasła nie są zgodne</translation>
    </message>
    <message>
        <source>#SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>#SSID too long</source>
        <translation>SSID jest za długi</translation>
    </message>
    <message>
        <source>#WifiSettings</source>
        <translation>Ustawienia Wi-Fi</translation>
    </message>
    <message>
        <source>#max20Characters</source>
        <translation>(maks. 20 znaków)</translation>
    </message>
    <message>
        <source>#min8Characters</source>
        <translation>(min. 8 znaków)</translation>
    </message>
</context>
<context>
    <name>InstallationPasswordOverlay</name>
    <message>
        <source>#The passwords do not match.</source>
        <translation>Hasła nie są zgodne.</translation>
    </message>
</context>
<context>
    <name>PasswordOverlay</name>
    <message>
        <source>#PleaseEnterYourPassword</source>
        <translation>Wprowadź hasło</translation>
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
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>#ActivateMaintenance?</source>
        <translation>Włączyć konserwację?</translation>
    </message>
    <message>
        <source>#HINT_CM_MAINTENANCE_DATE_TIME</source>
        <translation>Dzień, w którym centrala zgłasza konieczność konserwacji.</translation>
    </message>
    <message>
        <source>#HINT_CM_MAINTENANCE_ENABLED</source>
        <translation>Po włączeniu centrala przypomina o konserwacji w wybranym dniu.</translation>
    </message>
    <message>
        <source>#Maintenance</source>
        <translation>Konserwacja</translation>
    </message>
    <message>
        <source>#No date selected</source>
        <translation>Nie wybrano daty</translation>
    </message>
</context>
<context>
    <name>CanAddressesFoldingBox</name>
    <message>
        <source>#Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>#CanAddresses</source>
        <translation>Adresy CAN</translation>
    </message>
    <message>
        <source>#HINT_MM_CAN_ADDRESS</source>
        <translation>Adres CAN tej centrali w instalacji (0 dla pojedynczej centrali).</translation>
    </message>
    <message>
        <source>#HINT_MM_CAN_LAST_ADDRESS</source>
        <translation>Najwyższy adres CAN instalacji, czyli liczba połączonych central (0 dla pojedynczej centrali).</translation>
    </message>
    <message>
        <source>#lastAddress</source>
        <translation>Ostatni adres</translation>
    </message>
    <message>
        <source>#localAddress</source>
        <translation>Adres lokalny</translation>
    </message>
</context>
<context>
    <name>SystemTimeFoldingBox</name>
    <message>
        <source>#DateAndTime</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>#HINT_MM_CONSIDER_ENERGY_SAVING_TIME</source>
        <translation>Centrala sama przełącza się między czasem letnim a zimowym.</translation>
    </message>
    <message>
        <source>#UseSummerTime?</source>
        <translation>Używać czasu letniego?</translation>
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
        <translation>Usuń dziennik</translation>
    </message>
    <message>
        <source>#Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>#ExportLog</source>
        <translation>Eksportuj dziennik</translation>
    </message>
    <message>
        <source>#HINT_MM_LOGFILTER</source>
        <translation>Określa, które wpisy centrala zapisuje w dzienniku zdarzeń: informacje i wyżej, alarmy i błędy albo tylko błędy.</translation>
    </message>
    <message>
        <source>#Info</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>#Log</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>#LogFilter</source>
        <translation>Filtr dziennika</translation>
    </message>
    <message>
        <source>#ReadLog</source>
        <translation>Odczytaj dziennik</translation>
    </message>
</context>
<context>
    <name>MessageFoldingBox</name>
    <message>
        <source>#Messages</source>
        <translation>Komunikaty</translation>
    </message>
    <message>
        <source>#BusAddressOutOfRange</source>
        <translation>Adres czujki magistrali, którego centrala nie przyjmuje (1 do 30)</translation>
    </message>
    <message>
        <source>#RulesWithoutInputs</source>
        <translation>Grupy wentylacji, których reguły automatyki nie działają na żadnej centrali (nadaj każdej wejście)</translation>
    </message>
    <message>
        <source>#KnxInputAddressOutOfRange</source>
        <translation>Adres wejściowy KNX, którego centrala nie przyjmuje (1 do 24)</translation>
    </message>
    <message>
        <source>#KnxOutputAddressOutOfRange</source>
        <translation>Adres wyjściowy KNX, którego centrala nie przyjmuje (1 do 24)</translation>
    </message>
    <message>
        <source>#Address</source>
        <translation>adres</translation>
    </message>
</context>
<context>
    <name>FactorySettingsButton</name>
    <message>
        <source>#FactorySettings</source>
        <translation>Ustawienia fabryczne</translation>
    </message>
    <message>
        <source>#SureToMakeFactoryReset?</source>
        <translation>Czy na pewno przywrócić ustawienia fabryczne centrali?</translation>
    </message>
</context>
<context>
    <name>BackupButtons</name>
    <message>
        <source>#CreateBackup</source>
        <translation>Utwórz kopię zapasową</translation>
    </message>
    <message>
        <source>#RestoreBackup</source>
        <translation>Przywróć kopię zapasową</translation>
    </message>
    <message>
        <source>#RestoreBackupCanId</source>
        <translation>Przywróć kopię zapasową, CAN-ID</translation>
    </message>
    <message>
        <source>#RestoreBackupCanIdAll</source>
        <translation>Przywróć kopię zapasową wszystkich CAN-ID</translation>
    </message>
</context>
<context>
    <name>TvFirmwareUpdateRow</name>
    <message>
        <source>#Module</source>
        <translation>Moduł</translation>
    </message>
    <message>
        <source>#Update</source>
        <translation>Aktualizuj</translation>
    </message>
</context>
<context>
    <name>LoadConfigurationButton</name>
    <message>
        <source>#CreateConfiguration</source>
        <translation>Utwórz konfigurację</translation>
    </message>
    <message>
        <source>#View Configuration</source>
        <translation>Wyświetl konfigurację</translation>
    </message>
</context>
<context>
    <name>VirtualDeviceButton</name>
    <message>
        <source>#VirtualDevice</source>
        <translation>Urządzenie wirtualne</translation>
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
        <translation>Moduł</translation>
    </message>
    <message>
        <source>#ModuleId</source>
        <translation>ID modułu</translation>
    </message>
</context>
<context>
    <name>TvModuleVirtualDevice</name>
    <message>
        <source>#RemoveModule</source>
        <translation>Usuń moduł</translation>
    </message>
</context>
<context>
    <name>ConfiguratorView</name>
    <message>
        <source>#ViewPartNotAvailable</source>
        <translation>Ten obszar nie jest jeszcze częścią tej wersji.</translation>
    </message>
</context>
<context>
    <name>ControlUnit</name>
    <message>
        <source>#CUSTOM_NAMES_CONTROL_UNIT</source>
        <translation>Kliknij nazwę, aby nadać centrali własną nazwę (najwyżej 25 znaków).</translation>
    </message>
    <message>
        <source>#ControlUnit</source>
        <translation>Centrala</translation>
    </message>
    <message>
        <source>#DeleteVirtualControlUnit</source>
        <translation>Usuń wirtualną centralę</translation>
    </message>
    <message>
        <source>#Delete this virtual control unit with all its modules and groups?</source>
        <translation>Usunąć tę wirtualną centralę wraz ze wszystkimi jej modułami i grupami?</translation>
    </message>
    <message>
        <source>#FirmwareUpdates</source>
        <translation>Aktualizacje oprogramowania</translation>
    </message>
    <message>
        <source>#Saving</source>
        <translation>Zapisywanie</translation>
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
        <translation>Dodaj moduł</translation>
    </message>
    <message>
        <source>#AddVirtualDeviceToComposite</source>
        <translation>Dodaj wirtualną centralę do instalacji</translation>
    </message>
    <message>
        <source>#Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>#LoadWithDefaultConfiguration</source>
        <translation>Wczytaj z konfiguracją domyślną</translation>
    </message>
    <message>
        <source>#LoadWithoutDefaultConfiguration</source>
        <translation>Wczytaj bez konfiguracji domyślnej</translation>
    </message>
</context>
<context>
    <name>ConfiguratorViewBaseKLV5200Plus</name>
    <message>
        <source>#DeleteAllEventgroupsAndRestoreDefaultEventGroups</source>
        <translation>Usunąć wszystkie grupy i przywrócić grupy domyślne?</translation>
    </message>
    <message>
        <source>#DeviceRemoved</source>
        <translation>Utracono połączenie z centralą. Konfiguracja została zachowana; czy zapisać ją do pliku?</translation>
    </message>
    <message>
        <source>#SaveToFile</source>
        <translation>Zapisz do pliku</translation>
    </message>
</context>
<context>
    <name>TvSidebar</name>
    <message>
        <source>#HINT_ADD_NEW_GROUP</source>
        <translation>Dodaj nową grupę</translation>
    </message>
    <message>
        <source>#LoadConfigFromFile</source>
        <translation>Wczytaj konfigurację z pliku</translation>
    </message>
</context>
<context>
    <name>TvNavigation</name>
    <message>
        <source>#DeleteAllGroups</source>
        <translation>Usuń wszystkie grupy</translation>
    </message>
    <message>
        <source>#HINT_KNX_ICON</source>
        <translation>Grupy KNX</translation>
    </message>
    <message>
        <source>#HINT_MODULE_ICON</source>
        <translation>Centrale i moduły</translation>
    </message>
    <message>
        <source>#HINT_NOTIFICATION_ICON</source>
        <translation>Grupy powiadomień</translation>
    </message>
    <message>
        <source>#HINT_SHEV_ICON</source>
        <translation>Grupy oddymiania</translation>
    </message>
    <message>
        <source>#HINT_VENT_ICON</source>
        <translation>Grupy wentylacji</translation>
    </message>
    <message>
        <source>#HINT_WEATHER_ICON</source>
        <translation>Grupy pogodowe</translation>
    </message>
    <message>
        <source>#LoadAllEventGroupDefaults</source>
        <translation>Wczytaj grupy domyślne wszystkich typów</translation>
    </message>
    <message>
        <source>#LoadControlUnitDefaults</source>
        <translation>Wczytaj ustawienia domyślne centrali</translation>
    </message>
    <message>
        <source>#LoadKNXGroupDefaults</source>
        <translation>Wczytaj domyślne grupy KNX</translation>
    </message>
    <message>
        <source>#LoadModulesDefaults</source>
        <translation>Wczytaj ustawienia domyślne modułów</translation>
    </message>
    <message>
        <source>#LoadNOTIFICATIONGroupDefaults</source>
        <translation>Wczytaj domyślne grupy powiadomień</translation>
    </message>
    <message>
        <source>#LoadSHEVGroupDefaults</source>
        <translation>Wczytaj domyślne grupy oddymiania</translation>
    </message>
    <message>
        <source>#LoadVENTGroupDefaults</source>
        <translation>Wczytaj domyślne grupy wentylacji</translation>
    </message>
    <message>
        <source>#LoadWEATHERGroupDefaults</source>
        <translation>Wczytaj domyślne grupy pogodowe</translation>
    </message>
</context>
<context>
    <name>ConfigurationForm</name>
    <message>
        <source>#Wink</source>
        <translation>Mignij diodami modułu</translation>
    </message>
</context>
<context>
    <name>DriveBehaviour</name>
    <message>
        <source>#AllowedWindDirections</source>
        <translation>Dozwolone kierunki wiatru</translation>
    </message>
    <message>
        <source>#BuildingControlSystem</source>
        <translation>System zarządzania budynkiem</translation>
    </message>
    <message>
        <source>#DriveLine</source>
        <translation>Linia napędów</translation>
    </message>
    <message>
        <source>#GasPressure</source>
        <translation>Ciśnienie gazu</translation>
    </message>
    <message>
        <source>#IgnoreBlockingContactAfter</source>
        <translation>Ignoruj styk blokady po</translation>
    </message>
    <message>
        <source>#KnxMode</source>
        <translation>Tryb KNX</translation>
    </message>
    <message>
        <source>#MagneticClamp</source>
        <translation>Trzymacz elektromagnetyczny</translation>
    </message>
    <message>
        <source>#OperationMode</source>
        <translation>Tryb pracy</translation>
    </message>
    <message>
        <source>#RestoreLowerPriorities</source>
        <translation>Przywróć niższe priorytety</translation>
    </message>
    <message>
        <source>#Retriggering</source>
        <translation>Ponowne wyzwalanie</translation>
    </message>
    <message>
        <source>#SmokeExhaust</source>
        <translation>Oddymianie</translation>
    </message>
    <message>
        <source>#Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>#VentSwitchClose</source>
        <translation>Przycisk przewietrzania zamknij</translation>
    </message>
    <message>
        <source>#VentSwitchOpen</source>
        <translation>Przycisk przewietrzania otwórz</translation>
    </message>
    <message>
        <source>#VentSwitches</source>
        <translation>Przyciski przewietrzania</translation>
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
        <translation>Styk blokady 1</translation>
    </message>
    <message>
        <source>#BlockContact2</source>
        <translation>Styk blokady 2</translation>
    </message>
    <message>
        <source>#ControlVoltage</source>
        <translation>Napięcie sterujące</translation>
    </message>
    <message>
        <source>#DriveLineMonitoring</source>
        <translation>Nadzór linii</translation>
    </message>
    <message>
        <source>#GasPressurePulse</source>
        <translation>Impuls ciśnienia gazu</translation>
    </message>
    <message>
        <source>#NumberOfCycles</source>
        <translation>Liczba cykli</translation>
    </message>
    <message>
        <source>#OffDelay</source>
        <translation>Czas wyłączenia</translation>
    </message>
    <message>
        <source>#OnDelay</source>
        <translation>Opóźnienie startu</translation>
    </message>
    <message>
        <source>#RunningTimes</source>
        <translation>Czasy pracy</translation>
    </message>
    <message>
        <source>#ShevRuntime</source>
        <translation>Czas pracy przy alarmie</translation>
    </message>
    <message>
        <source>#StateDriveLine</source>
        <translation>Stan linii napędów</translation>
    </message>
    <message>
        <source>#StateSwitch</source>
        <translation>Stan przycisku przewietrzania</translation>
    </message>
    <message>
        <source>#TurnDelay</source>
        <translation>Opóźnienie zmiany kierunku</translation>
    </message>
    <message>
        <source>#VentRuntime</source>
        <translation>Czas pracy przewietrzania</translation>
    </message>
    <message>
        <source>#WiringState</source>
        <translation>Stan okablowania</translation>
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
        <translation>Wejście analogowe</translation>
    </message>
    <message>
        <source>#AnalogInput1</source>
        <translation>Wejście analogowe 1</translation>
    </message>
    <message>
        <source>#AnalogInput2</source>
        <translation>Wejście analogowe 2</translation>
    </message>
    <message>
        <source>#ControlVoltage</source>
        <translation>Napięcie sterujące</translation>
    </message>
    <message>
        <source>#CurrentDriveLineState</source>
        <translation>Stan linii napędów</translation>
    </message>
    <message>
        <source>#CurrentDriveLineVoltage</source>
        <translation>Napięcie linii napędów</translation>
    </message>
    <message>
        <source>#Devices</source>
        <translation>Urządzenia</translation>
    </message>
    <message>
        <source>#Hysteresis</source>
        <translation>Histereza</translation>
    </message>
    <message>
        <source>#LowerThreshold</source>
        <translation>Próg dolny</translation>
    </message>
    <message>
        <source>#Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>#SignalInput1</source>
        <translation>Wejście sygnałowe 1</translation>
    </message>
    <message>
        <source>#SignalInput2</source>
        <translation>Wejście sygnałowe 2</translation>
    </message>
    <message>
        <source>#State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>#Stroke %1</source>
        <translation>Skok %1</translation>
    </message>
    <message>
        <source>#StrokeEvaluation</source>
        <translation>Ocena skoku</translation>
    </message>
    <message>
        <source>#TeachDriveLine</source>
        <translation>Ucz linię napędów</translation>
    </message>
    <message>
        <source>#UpperThreshold</source>
        <translation>Próg górny</translation>
    </message>
    <message>
        <source>#UseAnalogInput</source>
        <translation>Używaj wejścia analogowego</translation>
    </message>
    <message>
        <source>#UseStrokeEvaluation</source>
        <translation>Używaj oceny skoku</translation>
    </message>
    <message>
        <source>#V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>#VentSwitch</source>
        <translation>Przycisk przewietrzania</translation>
    </message>
    <message>
        <source>#WiringsState</source>
        <translation>Stan okablowania</translation>
    </message>
</context>
<context>
    <name>ItemWindDirections</name>
    <message>
        <source>#East</source>
        <translation>Wschód</translation>
    </message>
    <message>
        <source>#North</source>
        <translation>Północ</translation>
    </message>
    <message>
        <source>#NorthEast</source>
        <translation>Północny wschód</translation>
    </message>
    <message>
        <source>#NorthWest</source>
        <translation>Północny zachód</translation>
    </message>
    <message>
        <source>#South</source>
        <translation>Południe</translation>
    </message>
    <message>
        <source>#SouthEast</source>
        <translation>Południowy wschód</translation>
    </message>
    <message>
        <source>#SouthWest</source>
        <translation>Południowy zachód</translation>
    </message>
    <message>
        <source>#West</source>
        <translation>Zachód</translation>
    </message>
</context>
<context>
    <name>KantrixModuleConfiguration</name>
    <message>
        <source>#Behaviour</source>
        <translation>Zachowanie</translation>
    </message>
    <message>
        <source>#ClosingSelfSustains</source>
        <translation>Zamykanie z podtrzymaniem</translation>
    </message>
    <message>
        <source>#Elements</source>
        <translation>Elementy</translation>
    </message>
    <message>
        <source>#ExpectedWindowCount</source>
        <translation>Oczekiwana liczba okien</translation>
    </message>
    <message>
        <source>#OpeningSelfSustains</source>
        <translation>Otwieranie z podtrzymaniem</translation>
    </message>
    <message>
        <source>#PowerManagement</source>
        <translation>Zarządzanie energią</translation>
    </message>
    <message>
        <source>#VentSwitch %1</source>
        <translation>Przycisk przewietrzania %1</translation>
    </message>
</context>
<context>
    <name>KnxModuleConfiguration</name>
    <message>
        <source>#AnalogInput1</source>
        <translation>Wejście analogowe 1</translation>
    </message>
    <message>
        <source>#AnalogInputFive</source>
        <translation>Wejście analogowe 5</translation>
    </message>
    <message>
        <source>#AnalogInputFour</source>
        <translation>Wejście analogowe 4</translation>
    </message>
    <message>
        <source>#AnalogInputSix</source>
        <translation>Wejście analogowe 6</translation>
    </message>
    <message>
        <source>#AnalogInputThree</source>
        <translation>Wejście analogowe 3</translation>
    </message>
    <message>
        <source>#AnalogInputTwo</source>
        <translation>Wejście analogowe 2</translation>
    </message>
    <message>
        <source>#ControlVoltage</source>
        <translation>Napięcie sterujące</translation>
    </message>
    <message>
        <source>#CyclesRelay1</source>
        <translation>Cykle przekaźnika 1</translation>
    </message>
    <message>
        <source>#CyclesRelay2</source>
        <translation>Cykle przekaźnika 2</translation>
    </message>
    <message>
        <source>#CyclesRelay3</source>
        <translation>Cykle przekaźnika 3</translation>
    </message>
    <message>
        <source>#StateRelay1</source>
        <translation>Stan przekaźnika 1</translation>
    </message>
    <message>
        <source>#StateRelay2</source>
        <translation>Stan przekaźnika 2</translation>
    </message>
    <message>
        <source>#StateRelay3</source>
        <translation>Stan przekaźnika 3</translation>
    </message>
</context>
<context>
    <name>LiveValues</name>
    <message>
        <source>#LiveData</source>
        <translation>Dane na żywo</translation>
    </message>
</context>
<context>
    <name>NotificationContact</name>
    <message>
        <source>#Blocking</source>
        <translation>Blokuje</translation>
    </message>
    <message>
        <source>#BlocksClosing</source>
        <translation>Blokuje zamykanie</translation>
    </message>
    <message>
        <source>#BlocksOpening</source>
        <translation>Blokuje otwieranie</translation>
    </message>
    <message>
        <source>#GroupBlocking</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>#Inverted</source>
        <translation>Odwrócony</translation>
    </message>
    <message>
        <source>#ModuleBlocking</source>
        <translation>Moduł</translation>
    </message>
    <message>
        <source>#NotificationContact %1</source>
        <translation>Styk sygnalizacyjny %1</translation>
    </message>
</context>
<context>
    <name>PowerModuleConfiguration</name>
    <message>
        <source>#AllowVentilation</source>
        <translation>Zezwól na przewietrzanie</translation>
    </message>
    <message>
        <source>#Battery</source>
        <translation>Akumulator</translation>
    </message>
    <message>
        <source>#BatteryFailureBehaviour</source>
        <translation>Przy awarii akumulatora</translation>
    </message>
    <message>
        <source>#BatteryMonitoring</source>
        <translation>Nadzór akumulatora</translation>
    </message>
    <message>
        <source>#BatteryStatus</source>
        <translation>Stan akumulatora</translation>
    </message>
    <message>
        <source>#BatteryType</source>
        <translation>Typ akumulatora</translation>
    </message>
    <message>
        <source>#ChargePhaseDuration</source>
        <translation>Czas fazy ładowania</translation>
    </message>
    <message>
        <source>#ChargingCurrentOne</source>
        <translation>Prąd ładowania 1</translation>
    </message>
    <message>
        <source>#ChargingCurrentTwo</source>
        <translation>Prąd ładowania 2</translation>
    </message>
    <message>
        <source>#CloseAllWindows</source>
        <translation>Zamknij wszystkie okna</translation>
    </message>
    <message>
        <source>#CloseVentilation</source>
        <translation>Zamknij przewietrzanie</translation>
    </message>
    <message>
        <source>#CloseWindows</source>
        <translation>Zamknij okna</translation>
    </message>
    <message>
        <source>#Fuses</source>
        <translation>Bezpieczniki</translation>
    </message>
    <message>
        <source>#Monitoring</source>
        <translation>Nadzór</translation>
    </message>
    <message>
        <source>#NoChanges</source>
        <translation>Bez zmian</translation>
    </message>
    <message>
        <source>#OpenAllWindows</source>
        <translation>Otwórz wszystkie okna</translation>
    </message>
    <message>
        <source>#OpenVentilation</source>
        <translation>Otwórz przewietrzanie</translation>
    </message>
    <message>
        <source>#OpenWindows</source>
        <translation>Otwórz okna</translation>
    </message>
    <message>
        <source>#PmeCount</source>
        <translation>Liczba modułów PME</translation>
    </message>
    <message>
        <source>#PowerBattery</source>
        <translation>Prąd akumulatora</translation>
    </message>
    <message>
        <source>#PowerFailureBehaviour</source>
        <translation>Przy zaniku sieci</translation>
    </message>
    <message>
        <source>#PowerFailureDelay</source>
        <translation>Opóźnienie przy zaniku sieci</translation>
    </message>
    <message>
        <source>#PowerSavingMode</source>
        <translation>Tryb oszczędzania energii</translation>
    </message>
    <message>
        <source>#PowerSupplyMonitoring</source>
        <translation>Nadzór sieci</translation>
    </message>
    <message>
        <source>#Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>#VoltageBattery</source>
        <translation>Napięcie akumulatora</translation>
    </message>
    <message>
        <source>#VoltagePowerSupply</source>
        <translation>Napięcie zasilacza</translation>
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
        <translation>Napięcie sterujące</translation>
    </message>
    <message>
        <source>#CyclesRelay1</source>
        <translation>Cykle przekaźnika 1</translation>
    </message>
    <message>
        <source>#CyclesRelay2</source>
        <translation>Cykle przekaźnika 2</translation>
    </message>
    <message>
        <source>#CyclesRelay3</source>
        <translation>Cykle przekaźnika 3</translation>
    </message>
    <message>
        <source>#CyclesRelay4</source>
        <translation>Cykle przekaźnika 4</translation>
    </message>
    <message>
        <source>#CyclesRelay5</source>
        <translation>Cykle przekaźnika 5</translation>
    </message>
    <message>
        <source>#CyclesRelay6</source>
        <translation>Cykle przekaźnika 6</translation>
    </message>
    <message>
        <source>#StateRelay1</source>
        <translation>Stan przekaźnika 1</translation>
    </message>
    <message>
        <source>#StateRelay2</source>
        <translation>Stan przekaźnika 2</translation>
    </message>
    <message>
        <source>#StateRelay3</source>
        <translation>Stan przekaźnika 3</translation>
    </message>
    <message>
        <source>#StateRelay4</source>
        <translation>Stan przekaźnika 4</translation>
    </message>
    <message>
        <source>#StateRelay5</source>
        <translation>Stan przekaźnika 5</translation>
    </message>
    <message>
        <source>#StateRelay6</source>
        <translation>Stan przekaźnika 6</translation>
    </message>
</context>
<context>
    <name>RelaySettings</name>
    <message>
        <source>#Collected</source>
        <translation>Zbiorczo</translation>
    </message>
    <message>
        <source>#LastWins</source>
        <translation>Ostatni wygrywa</translation>
    </message>
    <message>
        <source>#Permanent</source>
        <translation>Stały</translation>
    </message>
    <message>
        <source>#Relay %1</source>
        <translation>Przekaźnik %1</translation>
    </message>
    <message>
        <source>#ResetRelays</source>
        <translation>Kasuj przekaźniki</translation>
    </message>
    <message>
        <source>#SignalBehaviour</source>
        <translation>Sygnał</translation>
    </message>
    <message>
        <source>#SignalDuration</source>
        <translation>Czas sygnału</translation>
    </message>
    <message>
        <source>#SwitchingBehaviour</source>
        <translation>Przełączanie</translation>
    </message>
    <message>
        <source>#Timed</source>
        <translation>Czasowy</translation>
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
        <translation>Po 10 sekundach</translation>
    </message>
    <message>
        <source>#AlarmReset</source>
        <translation>Kasowanie alarmu</translation>
    </message>
    <message>
        <source>#AlarmResetBy</source>
        <translation>Alarm kasowany przez</translation>
    </message>
    <message>
        <source>#AlarmResetTakesEffect</source>
        <translation>Kasowanie działa</translation>
    </message>
    <message>
        <source>#BreakGlassUnitClose</source>
        <translation>ZAMKNIJ na przycisku pożarowym</translation>
    </message>
    <message>
        <source>#BreakGlassUnitCloseAndFrontButton</source>
        <translation>ZAMKNIJ na przycisku pożarowym i przycisk na panelu</translation>
    </message>
    <message>
        <source>#BreakGlassUnitOpen</source>
        <translation>OTWÓRZ na przycisku pożarowym</translation>
    </message>
    <message>
        <source>#BreakGlassUnits</source>
        <translation>Przyciski pożarowe</translation>
    </message>
    <message>
        <source>#ControlVoltage</source>
        <translation>Napięcie sterujące</translation>
    </message>
    <message>
        <source>#EmergencyCloseDeadman</source>
        <translation>Awaryjne zamknięcie jako czuwak</translation>
    </message>
    <message>
        <source>#FailureLed</source>
        <translation>Dioda awarii</translation>
    </message>
    <message>
        <source>#FireAlarmPanelLineOne</source>
        <translation>Linia 1 jako wejście centrali pożarowej</translation>
    </message>
    <message>
        <source>#FireAlarmPanelLineTwo</source>
        <translation>Linia 2 jako wejście centrali pożarowej</translation>
    </message>
    <message>
        <source>#FrontButton</source>
        <translation>Przycisk na panelu</translation>
    </message>
    <message>
        <source>#Immediately</source>
        <translation>Natychmiast</translation>
    </message>
    <message>
        <source>#Maintenance</source>
        <translation>Konserwacja</translation>
    </message>
    <message>
        <source>#MaintenanceBlocksVentilation</source>
        <translation>Konserwacja blokuje przewietrzanie</translation>
    </message>
    <message>
        <source>#MaintenanceDue</source>
        <translation>Termin konserwacji</translation>
    </message>
    <message>
        <source>#MaintenanceEnabled</source>
        <translation>Termin konserwacji aktywny</translation>
    </message>
    <message>
        <source>#MaintenanceLed</source>
        <translation>Dioda konserwacji</translation>
    </message>
    <message>
        <source>#MaintenanceLedFlashes</source>
        <translation>Konserwacja miga diodą</translation>
    </message>
    <message>
        <source>#MaintenanceSwitchesContact</source>
        <translation>Konserwacja przełącza styk sygnalizacyjny</translation>
    </message>
    <message>
        <source>#Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>#OperationLed</source>
        <translation>Dioda pracy</translation>
    </message>
    <message>
        <source>#ShowFailure</source>
        <translation>Pokaż awarię</translation>
    </message>
    <message>
        <source>#ShowFailureAndEvaluateSmokeDetectors</source>
        <translation>Pokaż awarię i oceniaj czujki dymu</translation>
    </message>
    <message>
        <source>#ShowFailureAndTriggerShev</source>
        <translation>Pokaż awarię i wyzwól oddymianie</translation>
    </message>
    <message>
        <source>#SmokeDetectorLine1</source>
        <translation>Linia czujek dymu 1</translation>
    </message>
    <message>
        <source>#SmokeDetectorLine2</source>
        <translation>Linia czujek dymu 2</translation>
    </message>
    <message>
        <source>#SmokeDetectorResetBy</source>
        <translation>Czujki dymu kasowane przez</translation>
    </message>
    <message>
        <source>#SmokeDetectors</source>
        <translation>Czujki dymu</translation>
    </message>
    <message>
        <source>#StateSwitches</source>
        <translation>Stan przycisków przewietrzania</translation>
    </message>
    <message>
        <source>#SurveillanceEmergencyClose</source>
        <translation>Nadzór awaryjnego zamknięcia</translation>
    </message>
    <message>
        <source>#SurveillanceEmergencyOpen</source>
        <translation>Nadzór awaryjnego otwarcia</translation>
    </message>
    <message>
        <source>#SurveillanceLineOne</source>
        <translation>Nadzór linii 1</translation>
    </message>
    <message>
        <source>#SurveillanceLineTwo</source>
        <translation>Nadzór linii 2</translation>
    </message>
    <message>
        <source>#UnitLog</source>
        <translation>Dziennik zdarzeń centrali</translation>
    </message>
    <message>
        <source>#VentSwitchClose</source>
        <translation>Przycisk przewietrzania zamknij</translation>
    </message>
    <message>
        <source>#VentSwitchOpen</source>
        <translation>Przycisk przewietrzania otwórz</translation>
    </message>
    <message>
        <source>#VentSwitches</source>
        <translation>Przyciski przewietrzania</translation>
    </message>
    <message>
        <source>#VoltageEmergencyClose</source>
        <translation>Napięcie awaryjnego zamknięcia</translation>
    </message>
    <message>
        <source>#VoltageEmergencyOpen</source>
        <translation>Napięcie awaryjnego otwarcia</translation>
    </message>
    <message>
        <source>#VoltageSmokeDetectorOne</source>
        <translation>Napięcie czujki dymu 1</translation>
    </message>
    <message>
        <source>#VoltageSmokeDetectorTwo</source>
        <translation>Napięcie czujki dymu 2</translation>
    </message>
</context>
<context>
    <name>WeatherModuleConfiguration</name>
    <message>
        <source>#ClosingContact</source>
        <translation>Styk zwierny</translation>
    </message>
    <message>
        <source>#CurrentWindDirection</source>
        <translation>Aktualny kierunek wiatru</translation>
    </message>
    <message>
        <source>#Deactivated</source>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>#HighThreshold</source>
        <translation>Próg górny</translation>
    </message>
    <message>
        <source>#LowerThreshold</source>
        <translation>Próg dolny</translation>
    </message>
    <message>
        <source>#MainWindDirection</source>
        <translation>Główny kierunek wiatru</translation>
    </message>
    <message>
        <source>#MiddleThreshold</source>
        <translation>Próg środkowy</translation>
    </message>
    <message>
        <source>#Rain</source>
        <translation>Deszcz</translation>
    </message>
    <message>
        <source>#RainDetector</source>
        <translation>Czujnik deszczu</translation>
    </message>
    <message>
        <source>#RainSensor</source>
        <translation>Wejście deszczu</translation>
    </message>
    <message>
        <source>#Sensors</source>
        <translation>Czujniki</translation>
    </message>
    <message>
        <source>#SwitchOffDelay</source>
        <translation>Opóźnienie wyłączenia</translation>
    </message>
    <message>
        <source>#SwitchOnDelay</source>
        <translation>Opóźnienie włączenia</translation>
    </message>
    <message>
        <source>#WindDirectionSensor</source>
        <translation>Zainstalowany czujnik kierunku wiatru</translation>
    </message>
    <message>
        <source>#WindSensor</source>
        <translation>Wejście wiatru</translation>
    </message>
    <message>
        <source>#WindSpeed</source>
        <translation>Prędkość wiatru</translation>
    </message>
    <message>
        <source>#WindSpeedSensor</source>
        <translation>Czujnik prędkości wiatru</translation>
    </message>
    <message>
        <source>#WindThresholds</source>
        <translation>Progi wiatru</translation>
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
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>#Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>#Block</source>
        <translation>Zablokuj</translation>
    </message>
</context>
<context>
    <name>AddressList</name>
    <message>
        <source>#Add</source>
        <translation>Dodaj</translation>
    </message>
</context>
<context>
    <name>Automation</name>
    <message>
        <source>#Jan</source>
        <translation>sty</translation>
    </message>
    <message>
        <source>#Feb</source>
        <translation>lut</translation>
    </message>
    <message>
        <source>#Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>#Apr</source>
        <translation>kwi</translation>
    </message>
    <message>
        <source>#May</source>
        <translation>maj</translation>
    </message>
    <message>
        <source>#Jun</source>
        <translation>cze</translation>
    </message>
    <message>
        <source>#Jul</source>
        <translation>lip</translation>
    </message>
    <message>
        <source>#Aug</source>
        <translation>sie</translation>
    </message>
    <message>
        <source>#Sep</source>
        <translation>wrz</translation>
    </message>
    <message>
        <source>#Oct</source>
        <translation>paź</translation>
    </message>
    <message>
        <source>#Nov</source>
        <translation>lis</translation>
    </message>
    <message>
        <source>#Dec</source>
        <translation>gru</translation>
    </message>
    <message>
        <source>#Mo</source>
        <translation>pn</translation>
    </message>
    <message>
        <source>#Di</source>
        <translation>wt</translation>
    </message>
    <message>
        <source>#Mi</source>
        <translation>śr</translation>
    </message>
    <message>
        <source>#Do</source>
        <translation>cz</translation>
    </message>
    <message>
        <source>#Fr</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>#Sa</source>
        <translation>so</translation>
    </message>
    <message>
        <source>#So</source>
        <translation>nd</translation>
    </message>
    <message>
        <source>#oclock</source>
        <translation>godz.</translation>
    </message>
    <message>
        <source>#Actions</source>
        <translation>Akcje</translation>
    </message>
    <message>
        <source>#TimeToOpen</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>#Month</source>
        <translation>Miesiąc</translation>
    </message>
    <message>
        <source>#WeekDay</source>
        <translation>Dzień tygodnia</translation>
    </message>
</context>
<context>
    <name>BusBGUBus</name>
    <message>
        <source>#Usage</source>
        <translation>Zastosowanie</translation>
    </message>
    <message>
        <source>#BusBgu</source>
        <translation>Przycisk ręczny magistrali</translation>
    </message>
    <message>
        <source>#SmokeDetector</source>
        <translation>Czujka dymu</translation>
    </message>
    <message>
        <source>#Vent</source>
        <translation>Wentylacja</translation>
    </message>
    <message>
        <source>#Addresses</source>
        <translation>Adresy</translation>
    </message>
</context>
<context>
    <name>DataPointBox</name>
    <message>
        <source>#description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>#If you delete this data point, some groups may not work.</source>
        <translation>Jeśli usuniesz ten punkt danych, niektóre grupy mogą przestać działać.</translation>
    </message>
</context>
<context>
    <name>DataPointView</name>
    <message>
        <source>#KNXAssemblyInstructions</source>
        <translation>Instrukcja montażu KNX</translation>
    </message>
    <message>
        <source>#AddDataPoint</source>
        <translation>Dodaj punkt danych</translation>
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
        <translation>Opis</translation>
    </message>
</context>
<context>
    <name>EventGroup</name>
    <message>
        <source>#ControlUnit</source>
        <translation>Centrala</translation>
    </message>
    <message>
        <source>#DeleteEventGroup</source>
        <translation>Usuń grupę</translation>
    </message>
    <message>
        <source>#Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>#Automation</source>
        <translation>Automatyka</translation>
    </message>
    <message>
        <source>#ConfigureSensorsAndActuators</source>
        <translation>Przypisz czujniki i elementy wykonawcze</translation>
    </message>
    <message>
        <source>#Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>EventGroupTutorial</name>
    <message>
        <source>Priorisierung</source>
        <translation>Priorytety</translation>
    </message>
    <message>
        <source>Verschieben Sie die Gruppen, um ihre Priorität festzulegen: Je höher eine Gruppe in der Liste steht, desto höher ist ihre Priorität.</source>
        <translation>Przesuwaj grupy, aby ustalić ich priorytet: im wyżej grupa na liście, tym wyższy jej priorytet.</translation>
    </message>
    <message>
        <source>Zwischen den Gruppenarten gelten feste Prioritätsstufen: Brandgruppen stehen immer an erster Stelle, Lüftungsgruppen haben immer die niedrigste Priorität.</source>
        <translation>Między rodzajami grup obowiązują stałe poziomy priorytetu: grupy pożarowe są zawsze pierwsze, grupy wentylacji mają zawsze najniższy priorytet.</translation>
    </message>
    <message>
        <source>Nutzungsindikatoren</source>
        <translation>Wskaźniki użycia</translation>
    </message>
    <message>
        <source>Die Nutzungsindikatoren zeigen, wie oft ein Sensor oder Aktor innerhalb einer Gruppenart verwendet wird. Verwendungen über Gruppenarten hinweg werden nicht angezeigt, außer bei KNX-Datenpunkten, deren Verwendung gruppenübergreifend angezeigt wird. Für Relaiskontakte steht diese Information im Meldungsfenster.</source>
        <translation>Wskaźniki użycia pokazują, jak często czujnik lub element wykonawczy jest używany w obrębie jednego rodzaju grup. Użycia między rodzajami grup nie są pokazywane, z wyjątkiem punktów danych KNX, których użycie jest pokazywane dla wszystkich grup. Dla styków przekaźników ta informacja znajduje się w oknie komunikatów.</translation>
    </message>
</context>
<context>
    <name>KNXDataPoint</name>
    <message>
        <source>#I</source>
        <translation>W</translation>
    </message>
    <message>
        <source>#O</source>
        <translation>Wy</translation>
    </message>
    <message>
        <source>#Usage</source>
        <translation>Zastosowanie</translation>
    </message>
    <message>
        <source>#Shev</source>
        <translation>Oddymianie</translation>
    </message>
    <message>
        <source>#Weather</source>
        <translation>Pogoda</translation>
    </message>
    <message>
        <source>#Vent</source>
        <translation>Wentylacja</translation>
    </message>
    <message>
        <source>#Notify</source>
        <translation>Powiadomienie</translation>
    </message>
    <message>
        <source>#VentSwitchBehavior</source>
        <translation>Działanie przycisku wentylacji</translation>
    </message>
    <message>
        <source>#ImpulseGenerator</source>
        <translation>Generator impulsów</translation>
    </message>
    <message>
        <source>#ContiniousSignal</source>
        <translation>Sygnał ciągły</translation>
    </message>
    <message>
        <source>HINT_IMPULSE_GENERATOR</source>
        <translation>Jeden impuls uruchamia ruch, następny go zatrzymuje.</translation>
    </message>
    <message>
        <source>HINT_CONTINIOUS_SIGNAL</source>
        <translation>Ruch trwa, dopóki sygnał jest obecny.</translation>
    </message>
    <message>
        <source>#InputAddresses</source>
        <translation>Adresy wejściowe</translation>
    </message>
    <message>
        <source>#OutputAddresses</source>
        <translation>Adresy wyjściowe</translation>
    </message>
</context>
<context>
    <name>KnxGroup</name>
    <message>
        <source>#Knxgroup</source>
        <translation>Grupa KNX</translation>
    </message>
</context>
<context>
    <name>MatrixView</name>
    <message>
        <source>#Sensors</source>
        <translation>Czujniki</translation>
    </message>
    <message>
        <source>#Actuators</source>
        <translation>Elementy wykonawcze</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>#Notificationgroup</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>#s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>#Delay</source>
        <translation>Opóźnienie</translation>
    </message>
</context>
<context>
    <name>SHEV</name>
    <message>
        <source>#Shevgroup</source>
        <translation>Oddymianie</translation>
    </message>
    <message>
        <source>#s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>#InvertDirection?</source>
        <translation>Odwrócić kierunek?</translation>
    </message>
    <message>
        <source>#shevActivateOptions</source>
        <translation>Wyzwalanie</translation>
    </message>
    <message>
        <source>#canActivateShev?</source>
        <translation>Może wyzwolić alarm?</translation>
    </message>
    <message>
        <source>#openDelay</source>
        <translation>Opóźnienie otwarcia</translation>
    </message>
    <message>
        <source>#Note: With certain cross-group sensor-actuator constellations in connection with an emergency open delay, it can happen that if emergency close was pressed before the emergency open command was executed, i.e. before the emergency open delay has expired, the original command is triggered, when its delay has expired.</source>
        <translation>Uwaga: przy niektórych międzygrupowych układach czujników i elementów wykonawczych z opóźnieniem awaryjnego otwarcia może się zdarzyć, że jeśli awaryjne zamknięcie zostało naciśnięte przed wykonaniem polecenia awaryjnego otwarcia, czyli przed upływem jego opóźnienia, pierwotne polecenie zostanie wykonane po upływie jego opóźnienia.</translation>
    </message>
    <message>
        <source>#shevOptions</source>
        <translation>Kasowanie</translation>
    </message>
    <message>
        <source>#resetShev?</source>
        <translation>Może skasować alarm?</translation>
    </message>
    <message>
        <source>#closeWindows?</source>
        <translation>Zamknąć przy kasowaniu?</translation>
    </message>
    <message>
        <source>#closeDelay</source>
        <translation>Opóźnienie zamknięcia</translation>
    </message>
    <message>
        <source>#Note: With certain cross-group sensor-actuator constellations in connection with an emergency close delay, it can happen that if emergency open was pressed before the emergency close command was executed, i.e. before the emergency close delay has expired, the original command is triggered, when its delay has expired.</source>
        <translation>Uwaga: przy niektórych międzygrupowych układach czujników i elementów wykonawczych z opóźnieniem awaryjnego zamknięcia może się zdarzyć, że jeśli awaryjne otwarcie zostało naciśnięte przed wykonaniem polecenia awaryjnego zamknięcia, czyli przed upływem jego opóźnienia, pierwotne polecenie zostanie wykonane po upływie jego opóźnienia.</translation>
    </message>
</context>
<context>
    <name>SpeedStrokeOptions</name>
    <message>
        <source>#stroke</source>
        <translation>Skok</translation>
    </message>
    <message>
        <source>#speed</source>
        <translation>Prędkość</translation>
    </message>
</context>
<context>
    <name>TabulatedModuleConfigurationView</name>
    <message>
        <source>#Configuration</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>#Datapoints</source>
        <translation>Punkty danych</translation>
    </message>
</context>
<context>
    <name>ValueRangeMonths</name>
    <message>
        <source>#Jan</source>
        <translation>sty</translation>
    </message>
    <message>
        <source>#Feb</source>
        <translation>lut</translation>
    </message>
    <message>
        <source>#Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>#Apr</source>
        <translation>kwi</translation>
    </message>
    <message>
        <source>#May</source>
        <translation>maj</translation>
    </message>
    <message>
        <source>#Jun</source>
        <translation>cze</translation>
    </message>
    <message>
        <source>#Jul</source>
        <translation>lip</translation>
    </message>
    <message>
        <source>#Aug</source>
        <translation>sie</translation>
    </message>
    <message>
        <source>#Sep</source>
        <translation>wrz</translation>
    </message>
    <message>
        <source>#Okt</source>
        <translation>paź</translation>
    </message>
    <message>
        <source>#Nov</source>
        <translation>lis</translation>
    </message>
    <message>
        <source>#Dec</source>
        <translation>gru</translation>
    </message>
</context>
<context>
    <name>Vent</name>
    <message>
        <source>#Ventgroup</source>
        <translation>Wentylacja</translation>
    </message>
    <message>
        <source>#s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>#InvertDirection?</source>
        <translation>Odwrócić kierunek?</translation>
    </message>
    <message>
        <source>#OpeningOptions</source>
        <translation>Otwieranie</translation>
    </message>
    <message>
        <source>#openWindow?</source>
        <translation>Może otwierać?</translation>
    </message>
    <message>
        <source>#openDelay</source>
        <translation>Opóźnienie otwarcia</translation>
    </message>
    <message>
        <source>#Note: With certain cross-group sensor-actuator constellations in connection with an open delay, it can happen that if close was pressed before the open command was executed, i.e. before the open delay has expired, the original command is triggered, when its delay has expired.</source>
        <translation>Uwaga: przy niektórych międzygrupowych układach czujników i elementów wykonawczych z opóźnieniem otwarcia może się zdarzyć, że jeśli zamknięcie zostało naciśnięte przed wykonaniem polecenia otwarcia, czyli przed upływem opóźnienia otwarcia, pierwotne polecenie zostanie wykonane po upływie jego opóźnienia.</translation>
    </message>
    <message>
        <source>#HINT_OPEN_SPEED</source>
        <translation>Prędkość otwierania w procentach</translation>
    </message>
    <message>
        <source>#ClosingOptions</source>
        <translation>Zamykanie</translation>
    </message>
    <message>
        <source>#closeWindow?</source>
        <translation>Może zamykać?</translation>
    </message>
    <message>
        <source>#closeDelay</source>
        <translation>Opóźnienie zamknięcia</translation>
    </message>
    <message>
        <source>#Note: With certain cross-group sensor-actuator constellations in connection with an close delay, it can happen that if open was pressed before the close command was executed, i.e. before the close delay has expired, the original command is triggered, when its delay has expired.</source>
        <translation>Uwaga: przy niektórych międzygrupowych układach czujników i elementów wykonawczych z opóźnieniem zamknięcia może się zdarzyć, że jeśli otwarcie zostało naciśnięte przed wykonaniem polecenia zamknięcia, czyli przed upływem opóźnienia zamknięcia, pierwotne polecenie zostanie wykonane po upływie jego opóźnienia.</translation>
    </message>
    <message>
        <source>#HINT_CLOSE_SPEED</source>
        <translation>Prędkość zamykania w procentach</translation>
    </message>
    <message>
        <source>#Automation</source>
        <translation>Automatyka</translation>
    </message>
    <message>
        <source>#AddAutomation</source>
        <translation>Dodaj automatykę</translation>
    </message>
    <message>
        <source>#Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Weather</name>
    <message>
        <source>#Weathergroup</source>
        <translation>Pogoda</translation>
    </message>
    <message>
        <source>#InvertDirection?</source>
        <translation>Odwrócić kierunek?</translation>
    </message>
    <message>
        <source>#ClosingOptions</source>
        <translation>Zamykanie</translation>
    </message>
</context>
<context>
    <name>WeekDays</name>
    <message>
        <source>#Mo</source>
        <translation>pn</translation>
    </message>
    <message>
        <source>#Tu</source>
        <translation>wt</translation>
    </message>
    <message>
        <source>#We</source>
        <translation>śr</translation>
    </message>
    <message>
        <source>#Th</source>
        <translation>cz</translation>
    </message>
    <message>
        <source>#Fr</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>#Sa</source>
        <translation>so</translation>
    </message>
    <message>
        <source>#Su</source>
        <translation>nd</translation>
    </message>
</context>
<context>
    <name>CentralView</name>
    <message>
        <source>#Saving</source>
        <translation>Zapisywanie</translation>
    </message>
    <message>
        <source>#Loading</source>
        <translation>Wczytywanie</translation>
    </message>
</context>
<context>
    <name>ConfigurationPage</name>
    <message>
        <source>#Only control units with CAN-ID 0 of 0 can be found.</source>
        <translation>Można znaleźć tylko centrale z ID CAN 0 z 0.</translation>
    </message>
    <message>
        <source>#Control unit %1 of %2</source>
        <translation>Centrala %1 z %2</translation>
    </message>
    <message>
        <source>#Connecting control unit %1 of %2</source>
        <translation>Łączenie z centralą %1 z %2</translation>
    </message>
    <message>
        <source>#Restoring factory settings</source>
        <translation>Przywracanie ustawień fabrycznych</translation>
    </message>
    <message>
        <source>#Connected to control unit %1 of %2</source>
        <translation>Połączono z centralą %1 z %2</translation>
    </message>
    <message>
        <source>#Load File</source>
        <translation>Wczytywanie pliku</translation>
    </message>
    <message>
        <source>#Load configuration</source>
        <translation>Wczytywanie konfiguracji</translation>
    </message>
    <message>
        <source>#Import configuration from file</source>
        <translation>Importowanie konfiguracji z pliku</translation>
    </message>
    <message>
        <source>#The password is too short. It must be at least 8 characters long.</source>
        <translation>Hasło jest za krótkie. Musi mieć co najmniej 8 znaków.</translation>
    </message>
    <message>
        <source>#The password is too long. It must be at most 20 characters long.</source>
        <translation>Hasło jest za długie. Może mieć najwyżej 20 znaków.</translation>
    </message>
    <message>
        <source>#The passwords do not match.</source>
        <translation>Hasła nie są zgodne.</translation>
    </message>
    <message>
        <source>#The loaded file has more control units than you selected. Please check the input.</source>
        <translation>Wczytany plik zawiera więcej central niż wybrano. Sprawdź wprowadzone dane.</translation>
    </message>
    <message>
        <source>#The loaded file has less control units than you selected. If you continue you must select the right CAN-ID.</source>
        <translation>Wczytany plik zawiera mniej central niż wybrano. Jeśli kontynuujesz, musisz wybrać właściwe ID CAN.</translation>
    </message>
    <message>
        <source>#Updating Firmware</source>
        <translation>Aktualizowanie oprogramowania</translation>
    </message>
    <message>
        <source>#Updated Firmware</source>
        <translation>Zaktualizowano oprogramowanie</translation>
    </message>
    <message>
        <source>#Restored factory settings</source>
        <translation>Przywrócono ustawienia fabryczne</translation>
    </message>
    <message>
        <source>#Synchronizing system time</source>
        <translation>Synchronizowanie czasu systemowego</translation>
    </message>
    <message>
        <source>#Synchronized system time</source>
        <translation>Zsynchronizowano czas systemowy</translation>
    </message>
    <message>
        <source>#This step did not finish. Please check the control unit and its connection, then go back and try again.</source>
        <translation>Ten krok nie został ukończony. Sprawdź centralę i połączenie, a następnie wróć i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>#Please configure the control unit</source>
        <translation>Skonfiguruj centralę</translation>
    </message>
    <message>
        <source>#CanId</source>
        <translation>ID CAN</translation>
    </message>
    <message>
        <source>#of</source>
        <translation>z</translation>
    </message>
    <message>
        <source>#PMECount</source>
        <translation>Rozszerzenia zasilania</translation>
    </message>
    <message>
        <source>#HINT_PM_PME_COUNT</source>
        <translation>Liczba rozszerzeń podłączonych do modułu zasilania.</translation>
    </message>
    <message>
        <source>#BatteryChargeInAh</source>
        <translation>Pojemność akumulatora w Ah</translation>
    </message>
    <message>
        <source>#HINT_PM_BATTERY_TYPE</source>
        <translation>Pojemność akumulatorów podłączonych do modułu zasilania.</translation>
    </message>
    <message>
        <source>#WiFiPassword:</source>
        <translation>Hasło Wi-Fi:</translation>
    </message>
    <message>
        <source>#Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>#Next</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>DocumentationPage</name>
    <message>
        <source>#Creating report failed</source>
        <translation>Tworzenie raportu nie powiodło się</translation>
    </message>
    <message>
        <source>#Created PDF report</source>
        <translation>Utworzono raport PDF</translation>
    </message>
    <message>
        <source>#Saving to file failed</source>
        <translation>Zapis do pliku nie powiódł się</translation>
    </message>
    <message>
        <source>#Control unit %1 of %2</source>
        <translation>Centrala %1 z %2</translation>
    </message>
    <message>
        <source>#Creating PDF report</source>
        <translation>Tworzenie raportu PDF</translation>
    </message>
    <message>
        <source>#Creating Q7 file</source>
        <translation>Tworzenie pliku Q7</translation>
    </message>
    <message>
        <source>#Created Q7 file</source>
        <translation>Utworzono plik Q7</translation>
    </message>
    <message>
        <source>#Take results</source>
        <translation>Zapisz wyniki</translation>
    </message>
    <message>
        <source>#Go to Overview</source>
        <translation>Przejdź do przeglądu</translation>
    </message>
</context>
<context>
    <name>GeneralInfoPage</name>
    <message>
        <source>#What is the FA number? (optional)</source>
        <translation>Jaki jest numer FA? (opcjonalnie)</translation>
    </message>
    <message>
        <source>#FaNumber</source>
        <translation>Numer FA</translation>
    </message>
    <message>
        <source>#How many control units should be configured?</source>
        <translation>Ile central ma zostać skonfigurowanych?</translation>
    </message>
    <message>
        <source>#Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>#Next</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>LandingPage</name>
    <message>
        <source>#What do you want to do?</source>
        <translation>Co chcesz zrobić?</translation>
    </message>
    <message>
        <source>#ConfigureStandardControlUnit</source>
        <translation>Skonfiguruj centralę standardową</translation>
    </message>
    <message>
        <source>#ConfigureControlUnitWithFile</source>
        <translation>Skonfiguruj centralę z pliku</translation>
    </message>
    <message>
        <source>#DocumentControlUnit</source>
        <translation>Udokumentuj centralę</translation>
    </message>
</context>
<context>
    <name>ModulePage</name>
    <message>
        <source>#Control unit %1 of %2</source>
        <translation>Centrala %1 z %2</translation>
    </message>
    <message>
        <source>#Construction of control unit %1 does not correspond to the construction from the loaded file.
 Expected construction of the modules:</source>
        <translation>Budowa centrali %1 nie odpowiada budowie z wczytanego pliku.
 Oczekiwany układ modułów:</translation>
    </message>
    <message>
        <source>#Search again</source>
        <translation>Szukaj ponownie</translation>
    </message>
</context>
<context>
    <name>SavingPage</name>
    <message>
        <source>#Saving control unit %1 of %2</source>
        <translation>Zapisywanie centrali %1 z %2</translation>
    </message>
    <message>
        <source>#Saved control unit %1 of %2</source>
        <translation>Zapisano centralę %1 z %2</translation>
    </message>
    <message>
        <source>#Please plug in the next control unit and then press &apos;next&apos;</source>
        <translation>Podłącz następną centralę, a następnie naciśnij „Dalej”</translation>
    </message>
    <message>
        <source>#Only control units with CAN-ID 0 of 0 can be found.</source>
        <translation>Można znaleźć tylko centrale z ID CAN 0 z 0.</translation>
    </message>
    <message>
        <source>#Go to Overview</source>
        <translation>Przejdź do przeglądu</translation>
    </message>
    <message>
        <source>#Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>#Document configuration</source>
        <translation>Udokumentuj konfigurację</translation>
    </message>
    <message>
        <source>#Back</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>ControlUnitOverview</name>
    <message>
        <source>#ControlUnit</source>
        <translation>Centrala</translation>
    </message>
</context>
<context>
    <name>DriveModuleGeneralInfo</name>
    <message>
        <source>#ControlVoltage</source>
        <translation>Napięcie sterujące</translation>
    </message>
    <message>
        <source>#WiringState</source>
        <translation>Stan okablowania</translation>
    </message>
    <message>
        <source>#BlockContact1</source>
        <translation>Styk blokujący 1</translation>
    </message>
    <message>
        <source>#BlockContact2</source>
        <translation>Styk blokujący 2</translation>
    </message>
    <message>
        <source>#DriveLineMonitoring</source>
        <translation>Nadzór linii</translation>
    </message>
    <message>
        <source>#StateSwitch</source>
        <translation>Stan przycisku</translation>
    </message>
    <message>
        <source>#StateDriveLine</source>
        <translation>Stan linii napędowej</translation>
    </message>
    <message>
        <source>#NumberOfCycles</source>
        <translation>Liczba cykli</translation>
    </message>
</context>
<context>
    <name>GeneralInfo</name>
    <message>
        <source>#Inputs</source>
        <translation>Wejścia</translation>
    </message>
    <message>
        <source>#VentSwitches</source>
        <translation>Przyciski przewietrzania</translation>
    </message>
    <message>
        <source>#VentSwitchOpen</source>
        <translation>Przycisk przewietrzania otwórz</translation>
    </message>
    <message>
        <source>#VentSwitchClose</source>
        <translation>Przycisk przewietrzania zamknij</translation>
    </message>
    <message>
        <source>#F/W-Update</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>#installedFwVersion:</source>
        <translation>Zainstalowana wersja oprogramowania</translation>
    </message>
    <message>
        <source>#installedFwDate:</source>
        <translation>Data zainstalowanego oprogramowania</translation>
    </message>
    <message>
        <source>#availableFwVersion:</source>
        <translation>Dostępna wersja oprogramowania</translation>
    </message>
    <message>
        <source>#availableFwDate:</source>
        <translation>Data dostępnego oprogramowania</translation>
    </message>
    <message>
        <source>#The firmware update did not finish. Please check the connection and try again.</source>
        <translation>Aktualizacja oprogramowania nie została ukończona. Sprawdź połączenie i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>#FirmwareUpdate</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
</context>
<context>
    <name>IntelligentDriveModuleGeneralInfo</name>
    <message>
        <source>#ControlVoltage</source>
        <translation>Napięcie sterujące</translation>
    </message>
    <message>
        <source>#WiringsState</source>
        <translation>Stan okablowania</translation>
    </message>
    <message>
        <source>#VentSwitch</source>
        <translation>Przycisk przewietrzania</translation>
    </message>
    <message>
        <source>#SignalInput1</source>
        <translation>Wejście sygnałowe 1</translation>
    </message>
    <message>
        <source>#SignalInput2</source>
        <translation>Wejście sygnałowe 2</translation>
    </message>
    <message>
        <source>#AnalogInput1</source>
        <translation>Wejście analogowe 1</translation>
    </message>
    <message>
        <source>#AnalogInput2</source>
        <translation>Wejście analogowe 2</translation>
    </message>
    <message>
        <source>#DriveLine</source>
        <translation>Linia napędowa</translation>
    </message>
    <message>
        <source>#CurrentDriveLineState</source>
        <translation>Aktualny stan linii napędowej</translation>
    </message>
    <message>
        <source>#CurrentDriveLineVoltage</source>
        <translation>Aktualne napięcie linii napędowej</translation>
    </message>
    <message>
        <source>#S12Status</source>
        <translation>Stan S12</translation>
    </message>
    <message>
        <source>#State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>#Devices</source>
        <translation>Urządzenia</translation>
    </message>
    <message>
        <source>#Position</source>
        <translation>Pozycja</translation>
    </message>
</context>
<context>
    <name>KnxModuleGeneralInfo</name>
    <message>
        <source>#ControlVoltage</source>
        <translation>Napięcie sterujące</translation>
    </message>
    <message>
        <source>#AnalogInput1</source>
        <translation>Wejście analogowe 1</translation>
    </message>
    <message>
        <source>#AnalogInputTwo</source>
        <translation>Wejście analogowe 2</translation>
    </message>
    <message>
        <source>#AnalogInputThree</source>
        <translation>Wejście analogowe 3</translation>
    </message>
    <message>
        <source>#AnalogInputFour</source>
        <translation>Wejście analogowe 4</translation>
    </message>
    <message>
        <source>#AnalogInputFive</source>
        <translation>Wejście analogowe 5</translation>
    </message>
    <message>
        <source>#AnalogInputSix</source>
        <translation>Wejście analogowe 6</translation>
    </message>
    <message>
        <source>#StateRelay1</source>
        <translation>Stan przekaźnika 1</translation>
    </message>
    <message>
        <source>#StateRelay2</source>
        <translation>Stan przekaźnika 2</translation>
    </message>
    <message>
        <source>#StateRelay3</source>
        <translation>Stan przekaźnika 3</translation>
    </message>
    <message>
        <source>#CyclesRelay1</source>
        <translation>Cykle przekaźnika 1</translation>
    </message>
    <message>
        <source>#CyclesRelay2</source>
        <translation>Cykle przekaźnika 2</translation>
    </message>
    <message>
        <source>#CyclesRelay3</source>
        <translation>Cykle przekaźnika 3</translation>
    </message>
</context>
<context>
    <name>PowerModuleGeneralInfo</name>
    <message>
        <source>#BatteryPM</source>
        <translation>Akumulator</translation>
    </message>
    <message>
        <source>#PowerSupplyPM</source>
        <translation>Zasilanie sieciowe</translation>
    </message>
    <message>
        <source>#VoltageBattery</source>
        <translation>Napięcie akumulatora</translation>
    </message>
    <message>
        <source>#VoltagePowerSupply</source>
        <translation>Napięcie zasilania</translation>
    </message>
    <message>
        <source>#PowerBattery</source>
        <translation>Prąd akumulatora</translation>
    </message>
    <message>
        <source>#BatteryCharge</source>
        <translation>Ładowanie akumulatora</translation>
    </message>
    <message>
        <source>#BatteryShortCircuit</source>
        <translation>Zwarcie akumulatora</translation>
    </message>
    <message>
        <source>#Fuses</source>
        <translation>Bezpieczniki</translation>
    </message>
    <message>
        <source>#Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>#Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>#No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>#ShortCircuit</source>
        <translation>Zwarcie</translation>
    </message>
    <message>
        <source>#Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>#DeepDisc</source>
        <translation>Głębokie rozładowanie</translation>
    </message>
    <message>
        <source>#Missing</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>#LoadManDefect</source>
        <translation>Uszkodzony układ ładowania</translation>
    </message>
    <message>
        <source>#Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>#MissingOrDefect</source>
        <translation>Brak lub uszkodzony</translation>
    </message>
    <message>
        <source>#F1 missing</source>
        <translation>Brak F1</translation>
    </message>
    <message>
        <source>#F2 missing</source>
        <translation>Brak F2</translation>
    </message>
    <message>
        <source>#F1+F2 missing</source>
        <translation>Brak F1 i F2</translation>
    </message>
</context>
<context>
    <name>RelayModuleGeneralInfo</name>
    <message>
        <source>#ControlVoltage</source>
        <translation>Napięcie sterujące</translation>
    </message>
    <message>
        <source>#StateRelay1</source>
        <translation>Stan przekaźnika 1</translation>
    </message>
    <message>
        <source>#StateRelay2</source>
        <translation>Stan przekaźnika 2</translation>
    </message>
    <message>
        <source>#StateRelay3</source>
        <translation>Stan przekaźnika 3</translation>
    </message>
    <message>
        <source>#StateRelay4</source>
        <translation>Stan przekaźnika 4</translation>
    </message>
    <message>
        <source>#StateRelay5</source>
        <translation>Stan przekaźnika 5</translation>
    </message>
    <message>
        <source>#StateRelay6</source>
        <translation>Stan przekaźnika 6</translation>
    </message>
    <message>
        <source>#CyclesRelay1</source>
        <translation>Cykle przekaźnika 1</translation>
    </message>
    <message>
        <source>#CyclesRelay2</source>
        <translation>Cykle przekaźnika 2</translation>
    </message>
    <message>
        <source>#CyclesRelay3</source>
        <translation>Cykle przekaźnika 3</translation>
    </message>
    <message>
        <source>#CyclesRelay4</source>
        <translation>Cykle przekaźnika 4</translation>
    </message>
    <message>
        <source>#CyclesRelay5</source>
        <translation>Cykle przekaźnika 5</translation>
    </message>
    <message>
        <source>#CyclesRelay6</source>
        <translation>Cykle przekaźnika 6</translation>
    </message>
</context>
<context>
    <name>SensorModuleGeneralInfo</name>
    <message>
        <source>#ControlVoltage</source>
        <translation>Napięcie sterujące</translation>
    </message>
    <message>
        <source>#VoltageEmergencyOpen</source>
        <translation>Napięcie awaryjnego otwarcia</translation>
    </message>
    <message>
        <source>#VoltageSmokeDetectorOne</source>
        <translation>Napięcie linii czujek 1</translation>
    </message>
    <message>
        <source>#VoltageSmokeDetectorTwo</source>
        <translation>Napięcie linii czujek 2</translation>
    </message>
    <message>
        <source>#VoltageEmergencyClose</source>
        <translation>Napięcie awaryjnego zamknięcia</translation>
    </message>
    <message>
        <source>#StateSwitches</source>
        <translation>Stan przycisków</translation>
    </message>
</context>
<context>
    <name>VentSwitchRow</name>
    <message>
        <source>#SelfSustain</source>
        <translation>Podtrzymanie</translation>
    </message>
    <message>
        <source>#Deadman</source>
        <translation>Czuwak</translation>
    </message>
    <message>
        <source>#ImpulseGenerator</source>
        <translation>Impuls</translation>
    </message>
    <message>
        <source>#StopWithSecondPress</source>
        <translation>Stop po drugim naciśnięciu</translation>
    </message>
</context>
<context>
    <name>WeatherModuleGeneralInfo</name>
    <message>
        <source>#Rain</source>
        <translation>Deszcz</translation>
    </message>
    <message>
        <source>#WindSpeed</source>
        <translation>Prędkość wiatru</translation>
    </message>
    <message>
        <source>#CurrentWindDirection</source>
        <translation>Aktualny kierunek wiatru</translation>
    </message>
    <message>
        <source>#MainWindDirection</source>
        <translation>Główny kierunek wiatru</translation>
    </message>
</context>
<context>
    <name>LiveModuleView</name>
    <message>
        <source>#Synchronize</source>
        <translation>Synchronizuj</translation>
    </message>
</context>
<context>
    <name>SuperModule</name>
    <message>
        <source>#BatteryOffDescription</source>
        <translation>Dioda akumulatora zgaszona: brak akumulatora lub akumulator jest rozładowany.</translation>
    </message>
    <message>
        <source>#HINT_BATTERY_OFF</source>
        <translation>Sprawdź podłączenie akumulatora i w razie potrzeby go wymień.</translation>
    </message>
    <message>
        <source>#bslowBatteryDescription</source>
        <translation>Dioda akumulatora miga powoli: akumulator jest słaby.</translation>
    </message>
    <message>
        <source>#bfastBatteryDescription</source>
        <translation>Dioda akumulatora miga szybko: akumulator jest ładowany.</translation>
    </message>
    <message>
        <source>#FailureOnDescription</source>
        <translation>Dioda awarii świeci: moduł zgłasza usterkę.</translation>
    </message>
    <message>
        <source>#HINT_PM_FAILURE_ON</source>
        <translation>Sprawdź zasilanie sieciowe, akumulator i bezpieczniki.</translation>
    </message>
    <message>
        <source>#HINT_CMSM_FAILURE_ON</source>
        <translation>Sprawdź wejścia, czujki dymu i ręczne ostrzegacze.</translation>
    </message>
    <message>
        <source>#HINT_IACDMX_FAILURE_ON</source>
        <translation>Sprawdź linię napędową, napędy i nadzór linii.</translation>
    </message>
    <message>
        <source>#HINT_RM6_FAILURE_ON</source>
        <translation>Sprawdź wyjścia przekaźnikowe i ich okablowanie.</translation>
    </message>
    <message>
        <source>#HINT_WM_FAILURE_ON</source>
        <translation>Sprawdź czujniki pogodowe i ich okablowanie.</translation>
    </message>
    <message>
        <source>#HINT_IMK_FAILURE_ON</source>
        <translation>Sprawdź podłączenie modułu do magistrali KNX.</translation>
    </message>
    <message>
        <source>#bslowDescriptionFailure</source>
        <translation>Dioda awarii miga powoli: występuje usterka.</translation>
    </message>
    <message>
        <source>#HINT_BSLOW_PM_FAILURE</source>
        <translation>Sprawdź akumulator i stan jego naładowania.</translation>
    </message>
    <message>
        <source>#HINT_BSLOW_CMSM_FAILURE</source>
        <translation>Sprawdź okablowanie wejść i zakończenia linii.</translation>
    </message>
    <message>
        <source>#bfastDescriptionFailure</source>
        <translation>Dioda awarii miga szybko: występuje poważna usterka.</translation>
    </message>
    <message>
        <source>#HINT_BFAST_PM_FAILURE</source>
        <translation>Sprawdź zasilanie sieciowe i bezpieczniki modułu zasilania.</translation>
    </message>
    <message>
        <source>#HINT_BFAST_CMSM_FAILURE</source>
        <translation>Sprawdź linię czujek dymu i okablowanie modułu.</translation>
    </message>
    <message>
        <source>#F0Description</source>
        <translation>Dioda awarii błyska krótko co 2 s (F0).</translation>
    </message>
    <message>
        <source>#F1Description</source>
        <translation>Dioda awarii miga powoli z długimi przerwami (F1).</translation>
    </message>
    <message>
        <source>#F2Description</source>
        <translation>Dioda awarii miga 5 razy, potem przerwa (F2).</translation>
    </message>
    <message>
        <source>#F3Description</source>
        <translation>Dioda awarii miga 3 razy, potem przerwa (F3).</translation>
    </message>
    <message>
        <source>#F4Description</source>
        <translation>Dioda awarii miga 4 razy, potem przerwa (F4).</translation>
    </message>
    <message>
        <source>#F5Description</source>
        <translation>Dioda awarii miga 1 raz, potem przerwa (F5).</translation>
    </message>
    <message>
        <source>#F6Description</source>
        <translation>Dioda awarii miga 2 razy, potem przerwa (F6).</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F0</source>
        <translation>Ogólna usterka modułu sterującego; uruchom ponownie centralę.</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F1</source>
        <translation>Usterka linii czujek; sprawdź czujki i okablowanie.</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F2</source>
        <translation>Usterka linii ręcznych ostrzegaczy; sprawdź ostrzegacze i okablowanie.</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F3</source>
        <translation>Usterka linii napędowej; sprawdź napędy i okablowanie.</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F4</source>
        <translation>Usterka zasilania; sprawdź sieć i akumulator.</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F5</source>
        <translation>Usterka komunikacji na magistrali modułów; sprawdź okablowanie magistrali.</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F6</source>
        <translation>Błąd konfiguracji; ponownie wczytaj konfigurację do centrali.</translation>
    </message>
    <message>
        <source>#AlarmOnDescription</source>
        <translation>Dioda alarmu świeci: wyzwolono alarm.</translation>
    </message>
    <message>
        <source>#HINT_CMSM_ALARM_ON</source>
        <translation>Alarm pożarowy jest aktywny; okna otwierają się w celu oddymiania.</translation>
    </message>
    <message>
        <source>#HINT_IACDMX_ALARM_ON</source>
        <translation>Linia napędowa pracuje w trybie alarmowym.</translation>
    </message>
    <message>
        <source>#bslowDescriptionAlarm</source>
        <translation>Dioda alarmu miga powoli: alarm czeka na skasowanie.</translation>
    </message>
    <message>
        <source>#HINT_BSLOW_CMSM_ALARM</source>
        <translation>Wyzwolono alarm, który czeka na skasowanie.</translation>
    </message>
    <message>
        <source>#bfastDescriptionAlarm</source>
        <translation>Dioda alarmu miga szybko: alarm jest aktywny.</translation>
    </message>
    <message>
        <source>#HINT_BFAST_CMSM_ALARM</source>
        <translation>Alarm jest aktywny; potwierdź go na centrali.</translation>
    </message>
    <message>
        <source>#bfastOpenDescription</source>
        <translation>Dioda otwierania miga szybko: linia napędowa się otwiera.</translation>
    </message>
    <message>
        <source>#HINT_IACDMX_CMSM_OPEN</source>
        <translation>Napędy się otwierają.</translation>
    </message>
    <message>
        <source>#bfastCloseDescription</source>
        <translation>Dioda zamykania miga szybko: linia napędowa się zamyka.</translation>
    </message>
    <message>
        <source>#HINT_IACDMX_CMSM_CLOSE</source>
        <translation>Napędy się zamykają.</translation>
    </message>
    <message>
        <source>#ProgOnDescription</source>
        <translation>Dioda programowania świeci: moduł można zaadresować.</translation>
    </message>
    <message>
        <source>#HINT_IMK_PROG_ON</source>
        <translation>Moduł jest w trybie programowania KNX.</translation>
    </message>
    <message>
        <source>#PowerSupplyOffDescription</source>
        <translation>Dioda zasilania zgaszona: brak zasilania sieciowego.</translation>
    </message>
    <message>
        <source>#HINT_POWER_SUPPLY_OFF</source>
        <translation>Brak zasilania sieciowego; centrala pracuje na akumulatorze.</translation>
    </message>
    <message>
        <source>#bslowPowerSupplyDescription</source>
        <translation>Dioda zasilania miga powoli: napięcie zasilania jest niskie.</translation>
    </message>
    <message>
        <source>#bfastPowerSupplyDescription</source>
        <translation>Dioda zasilania miga szybko: zasilanie sieciowe jest zakłócone.</translation>
    </message>
    <message>
        <source>#HINT_BFAST_POWER_SUPPLY</source>
        <translation>Zasilanie sieciowe jest niestabilne; sprawdź przewód zasilający.</translation>
    </message>
</context>
<context>
    <name>ViewLicenseCentralView</name>
    <message>
        <source>#The used connection doesn&apos;t support a firmware update.

                                    Please use a USB connection to update the firmware.</source>
        <translation>Używane połączenie nie obsługuje aktualizacji oprogramowania.

                                    Do aktualizacji użyj połączenia USB.</translation>
    </message>
    <message>
        <source>#GeneralInformations of %1</source>
        <translation>Informacje ogólne: %1</translation>
    </message>
</context>
<context>
    <name>TimerNumberCheck</name>
    <message>
        <source>#TimerNumbersBeyondLimit %1 %2 %3 %4</source>
        <translation>Centrala %1 potrzebuje %2 numerów timerów dla reguł automatyki i %3 dla opóźnień; jej program obsługuje najwyżej %4 każdego rodzaju. Usuń reguły automatyki lub opóźnienia jej grup.</translation>
    </message>
</context>
</TS>
