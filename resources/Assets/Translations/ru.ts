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
    <name>Configuration</name>
    <message>
        <source>#UnitConfigurationInvalid %1</source>
        <translation>Блок %1: сохранённая конфигурация недействительна</translation>
    </message>
    <message>
        <source>#UnitConfigurationWithoutCanId %1</source>
        <translation>Блок %1: в сохранённой конфигурации не указан CAN-адрес</translation>
    </message>
    <message>
        <source>#UnitConfigurationCanIdInvalid %1 %2</source>
        <translation>Блок %1: в сохранённой конфигурации указан CAN-адрес %2, не входящий в диапазон от 0 до 30</translation>
    </message>
    <message>
        <source>#UnitConfigurationOfAnotherUnit %1 %2</source>
        <translation>Блок %1: сохранённая конфигурация принадлежит блоку %2</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooManyModules %1 %2 %3</source>
        <translation>Блок %1: в сохранённой конфигурации %2 модулей, больше, чем может иметь блок (%3)</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooManyGroups %1 %2 %3</source>
        <translation>Блок %1: в сохранённой конфигурации %2 групп событий, больше, чем читает программа (%3)</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooLarge %1 %2 %3</source>
        <translation>Блок %1: документ конфигурации имел бы %2 байт, больше, чем читает программа (%3)</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooManyDataPoints %1 %2 %3</source>
        <translation>Блок %1: в сохранённой конфигурации %2 точек данных, больше, чем читает программа (%3)</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointOfAnotherUnit %1 %2 %3</source>
        <translation>Блок %1, запись точки данных %2: точка данных относится к CAN-адресу %3</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooManyMembers %1 %2 %3 %4</source>
        <translation>Блок %1, запись группы событий %2: в одном списке группы %3 участников, больше, чем читает программа (%4)</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooManyRules %1 %2 %3 %4</source>
        <translation>Блок %1, запись группы событий %2: у группы %3 правил времени, больше, чем читает программа (%4)</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooManyAddresses %1 %2 %3 %4</source>
        <translation>Блок %1, запись точки данных %2: в одном списке точки данных %3 адресов, больше, чем читает программа (%4)</translation>
    </message>
    <message>
        <source>#UnitConfigurationGroupListInvalid %1 %2 %3</source>
        <translation>Блок %1, запись группы событий %2: %3 группы не является списком</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointListInvalid %1 %2 %3</source>
        <translation>Блок %1, запись точки данных %2: %3 точки данных не является списком</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleTypeUnknown %1 %2 %3</source>
        <translation>Блок %1, запись модуля %2: тип модуля %3 неизвестен этой программе</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleOfAnotherUnit %1 %2 %3</source>
        <translation>Блок %1, запись модуля %2: модуль относится к CAN-адресу %3</translation>
    </message>
    <message>
        <source>#UnitConfigurationCanAddressInvalid %1 %2 %3</source>
        <translation>Блок %1, запись модуля %2: CAN-адрес блока %3 не является его собственным</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleIdTwice %1 %2 %3</source>
        <translation>Блок %1, запись модуля %2: идентификатор модуля %3 указан дважды</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleItemTwice %1 %2 %3 %4 %5</source>
        <translation>Блок %1, запись модуля %2: параметр %3 указан дважды, как «%4» и как «%5»</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleIdInvalid %1 %2 %3</source>
        <translation>Блок %1, запись модуля %2: %3 не является идентификатором модуля блока (от 0 до 64 для остальных модулей; 65 для модуля питания и 66 для самого блока, и только для них)</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleIdOutOfOrder %1 %2 %3 %4</source>
        <translation>Блок %1, запись модуля %2: идентификатор модуля %3 должен быть %4; модули блока нумеруются 0, 1, 2 ... в порядке их списка</translation>
    </message>
    <message>
        <source>#UnitConfigurationWithoutControlUnit %1</source>
        <translation>Блок %1: сохранённая конфигурация не содержит блока управления</translation>
    </message>
    <message>
        <source>#UnitConfigurationGroupTypeUnknown %1 %2 %3</source>
        <translation>Блок %1, запись группы событий %2: тип группы %3 неизвестен этой программе</translation>
    </message>
    <message>
        <source>#UnitConfigurationCountInvalid %1 %2</source>
        <translation>Блок %1: сохранённая конфигурация указывает %2 блоков, что не является числом от 0 до 30</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleInvalid %1 %2 %3</source>
        <translation>Блок %1, запись модуля %2: запись %3 не является модулем</translation>
    </message>
    <message>
        <source>#UnitConfigurationGroupInvalid %1 %2 %3</source>
        <translation>Блок %1, запись группы событий %2: запись %3 не является группой событий</translation>
    </message>
    <message>
        <source>#UnitConfigurationSensorInvalid %1 %2 %3 %4</source>
        <translation>Блок %1, запись группы событий %2, датчик %3: запись %4 не является датчиком</translation>
    </message>
    <message>
        <source>#UnitConfigurationActuatorInvalid %1 %2 %3 %4</source>
        <translation>Блок %1, запись группы событий %2, исполнительное устройство %3: запись %4 не является исполнительным устройством</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleKeyMissing %1 %2 %3</source>
        <translation>Блок %1, запись модуля %2: отсутствует ключ %3, с которым сохраняется каждый модуль</translation>
    </message>
    <message>
        <source>#UnitConfigurationSensorKeyMissing %1 %2 %3 %4</source>
        <translation>Блок %1, запись группы событий %2, датчик %3: отсутствует ключ %4, с которым сохраняется каждый датчик</translation>
    </message>
    <message>
        <source>#UnitConfigurationActuatorKeyMissing %1 %2 %3 %4</source>
        <translation>Блок %1, запись группы событий %2, исполнительное устройство %3: отсутствует ключ %4, с которым сохраняется каждое исполнительное устройство</translation>
    </message>
    <message>
        <source>#UnitConfigurationSensorIdInvalid %1 %2 %3 %4 %5</source>
        <translation>Блок %1, запись группы событий %2, датчик %3: его %4 %5 не является целым числом от 0 до 255</translation>
    </message>
    <message>
        <source>#UnitConfigurationActuatorIdInvalid %1 %2 %3 %4 %5</source>
        <translation>Блок %1, запись группы событий %2, исполнительное устройство %3: его %4 %5 не является целым числом от 0 до 255</translation>
    </message>
    <message>
        <source>#UnitConfigurationRuleInvalid %1 %2 %3 %4</source>
        <translation>Блок %1, запись группы событий %2, правило времени %3: запись %4 не является правилом времени</translation>
    </message>
    <message>
        <source>#UnitConfigurationGroupValueInvalid %1 %2 %3 %4</source>
        <translation>Блок %1, запись группы событий %2: значение %3 %4 не является текстом</translation>
    </message>
    <message>
        <source>#UnitConfigurationRuleValueInvalid %1 %2 %3 %4 %5</source>
        <translation>Блок %1, запись группы событий %2, правило времени %3: значение %4 %5 недопустимо для правила</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointInvalid %1 %2 %3</source>
        <translation>Блок %1, запись точки данных %2: запись %3 не является точкой данных</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointIdInvalid %1 %2 %3</source>
        <translation>Блок %1, запись точки данных %2: идентификатор модуля %3 не является целым числом от 0 до 255</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointUiIdInvalid %1 %2 %3</source>
        <translation>Блок %1, запись точки данных %2: идентификатор %3 не является 32-битным целым числом</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointUiIdTwice %1 %2 %3</source>
        <translation>Блок %1, запись точки данных %2: идентификатор %3 уже принадлежит предыдущей точке данных</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointKeyMissing %1 %2 %3</source>
        <translation>Блок %1, запись точки данных %2: отсутствует ключ %3, с которым сохраняется каждая точка данных</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointValueInvalid %1 %2 %3 %4</source>
        <translation>Блок %1, запись точки данных %2: значение %4 его ключа %3 не является значением, с которым сохраняется точка данных</translation>
    </message>
    <message>
        <source>#UnitConfigurationAddressInvalid %1 %2 %3 %4</source>
        <translation>Блок %1, запись точки данных %2, адрес %3: %4 не является целым числом от 0 до 2147483647</translation>
    </message>
    <message>
        <source>#UnitConfigurationOutputAddressInvalid %1 %2 %3 %4</source>
        <translation>Блок %1, запись точки данных %2, выходной адрес %3: %4 не является целым числом от 0 до 2147483647</translation>
    </message>
    <message>
        <source>#MetaDataUnreadable</source>
        <translation>Конфигурацию, сохранённую в блоке управления, невозможно прочитать</translation>
    </message>
    <message>
        <source>#MetaDataInvalid</source>
        <translation>Файл, сохранённый в блоке управления, не является допустимой конфигурацией</translation>
    </message>
</context>
<context>
    <name>DataPointManager</name>
    <message>
        <source>#AddDataPoints</source>
        <translation>Добавление точек данных</translation>
    </message>
</context>
<context>
    <name>EventGroupManager</name>
    <message>
        <source>#deletion failed!</source>
        <translation>Удаление не удалось!</translation>
    </message>
    <message>
        <source>#no event group found</source>
        <translation>группы не найдены</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>#The factory reset was not made: the CM parameters of CAN-ID %1 could not be read.</source>
        <translation>Сброс к заводским настройкам не выполнен: не удалось прочитать параметры CM для CAN-ID %1. Ничего не записано.</translation>
    </message>
    <message>
        <source>#The CAN addresses were not changed: the CM parameters of CAN-ID %1 could not be read.</source>
        <translation>CAN-адреса не изменены: не удалось прочитать параметры CM для CAN-ID %1. Ничего не записано.</translation>
    </message>
    <message>
        <source>#UnitModuleTypeUnknown %1 %2</source>
        <translation>Централь %1 содержит модуль типа %2, неизвестного этой программе. Централь не прочитана, и на неё ничего не записывается.</translation>
    </message>
    <message>
        <source>#UnitModuleListEntryUnreadable %1 %2</source>
        <translation>Централь %1: запись %2 списка модулей в её параметрах не читается как модуль. Централь не прочитана, и на неё ничего не записывается.</translation>
    </message>
    <message>
        <source>#CMParameterNotAvailableForCanId</source>
        <translation>Параметры модуля управления недоступны для CAN ID</translation>
    </message>
    <message>
        <source>#CreateModules</source>
        <translation>Создание модулей</translation>
    </message>
    <message>
        <source>#DeserializingEventGroups</source>
        <translation>Чтение групп событий</translation>
    </message>
    <message>
        <source>#DeserializingMetaData</source>
        <translation>Чтение документа конфигурации</translation>
    </message>
    <message>
        <source>#DeviceBusy</source>
        <translation>Центральный блок ещё занят, подождите</translation>
    </message>
    <message>
        <source>#EndWritingPDUAddresses</source>
        <translation>Параметры модулей записаны</translation>
    </message>
    <message>
        <source>#EndWritingRAWData</source>
        <translation>Файлы центрального блока записаны</translation>
    </message>
    <message>
        <source>#FinishLoadingConfiguration</source>
        <translation>Конфигурация загружена</translation>
    </message>
    <message>
        <source>#FinishedFalshing</source>
        <translation>Обновление прошивки завершено</translation>
    </message>
    <message>
        <source>#GetInfo</source>
        <translation>Чтение информации:</translation>
    </message>
    <message>
        <source>#GetModuleParameter</source>
        <translation>Чтение параметров модуля управления, CAN ID </translation>
    </message>
    <message>
        <source>#IdentificationFailed</source>
        <translation>Не удалось определить подключённый центральный блок</translation>
    </message>
    <message>
        <source>#LoadConfigurationCanId</source>
        <translation>Загрузка конфигурации, CAN ID</translation>
    </message>
    <message>
        <source>#LoadMetaData</source>
        <translation>Загрузка документа конфигурации</translation>
    </message>
    <message>
        <source>#ModuleId</source>
        <translation>ID модуля</translation>
    </message>
    <message>
        <source>#NoMetaDataAvailable</source>
        <translation>Документ конфигурации отсутствует</translation>
    </message>
    <message>
        <source>#MetaDataRefused</source>
        <translation>Повреждённая конфигурация не прочитана; модули взяты из параметров блока управления</translation>
    </message>
    <message>
        <source>#ReadingConfigurationFailed</source>
        <translation>Не удалось прочитать конфигурацию</translation>
    </message>
    <message>
        <source>#RestartConnectedDevice</source>
        <translation>Перезапуск подключённого центрального блока</translation>
    </message>
    <message>
        <source>#SaveRawData</source>
        <translation>Передача файлов</translation>
    </message>
    <message>
        <source>#SetModuleInfo</source>
        <translation>Чтение информации о модулях</translation>
    </message>
    <message>
        <source>#StartReadingMetaData</source>
        <translation>Документ конфигурации получен</translation>
    </message>
    <message>
        <source>#StartWritingPDUAddresses</source>
        <translation>Запись параметров модулей, CAN ID</translation>
    </message>
    <message>
        <source>#StartWritingRAWData</source>
        <translation>Создание файлов центрального блока</translation>
    </message>
    <message>
        <source>#StopLiveData</source>
        <translation>Остановка данных в реальном времени</translation>
    </message>
    <message>
        <source>#StopMonitoring</source>
        <translation>Остановка контроля соединения</translation>
    </message>
    <message>
        <source>#WriteCMParams</source>
        <translation>Запись параметров модуля управления</translation>
    </message>
    <message>
        <source>#WriteMainCFile</source>
        <translation>Запись программы</translation>
    </message>
    <message>
        <source>#WriteMetaFile</source>
        <translation>Запись документа конфигурации</translation>
    </message>
    <message>
        <source>#WriteTimerFile</source>
        <translation>Запись файла таймера</translation>
    </message>
    <message>
        <source>#WritingConfigurationFailed</source>
        <translation>Не удалось записать конфигурацию</translation>
    </message>
    <message>
        <source>#checkModuleCompositionFrom</source>
        <translation>Проверка состава модулей</translation>
    </message>
    <message>
        <source>#saveDefaultConfiguration</source>
        <translation>Запись заводской конфигурации</translation>
    </message>
    <message>
        <source>error while reading occured</source>
        <translation>Произошла ошибка при чтении</translation>
    </message>
    <message>
        <source>error while writing occured</source>
        <translation>Произошла ошибка при записи</translation>
    </message>
    <message>
        <source>#FirmwareIsPlaceholder</source>
        <translation>Эта программа не содержит настоящей прошивки для этого модуля: обновление не запущено.</translation>
    </message>
    <message>
        <source>#FirmwareTooLarge</source>
        <translation>Образ прошивки больше памяти модуля: обновление не запущено.</translation>
    </message>
    <message>
        <source>#FirmwareUpdateNotSupported</source>
        <translation>Обновление прошивки через это соединение невозможно; подключите централь по USB.</translation>
    </message>
    <message>
        <source>#FirmwareFlashError</source>
        <translation>Ошибка обновления прошивки</translation>
    </message>
    <message>
        <source>#FirmwareNotUpdated</source>
        <translation>Модуль не сообщает новую версию прошивки: прошивка не обновлена</translation>
    </message>
    <message>
        <source>#GetNewFirmware</source>
        <translation>Загрузка новой прошивки</translation>
    </message>
    <message>
        <source>#JumpToBootloader</source>
        <translation>Запуск загрузчика</translation>
    </message>
    <message>
        <source>#FlashControlModule</source>
        <translation>Обновление модуля управления</translation>
    </message>
    <message>
        <source>#EraseFlash</source>
        <translation>Стирание флеш-памяти</translation>
    </message>
    <message>
        <source>#WriteNewFlash</source>
        <translation>Запись новой прошивки</translation>
    </message>
    <message>
        <source>#processing</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>#Flash</source>
        <translation>Обновление </translation>
    </message>
    <message>
        <source>#OveridePage0</source>
        <translation>Очистка первой страницы</translation>
    </message>
    <message>
        <source>#FlashFile</source>
        <translation>Запись программы</translation>
    </message>
    <message>
        <source>#EEPFile</source>
        <translation>Запись данных EEPROM</translation>
    </message>
    <message>
        <source>#WriteNewFlashFinished</source>
        <translation>Новая прошивка записана</translation>
    </message>
    <message>
        <source>#handleSuccessfulFlash</source>
        <translation>Обновление прошивки выполнено</translation>
    </message>
    <message>
        <source>#ProcessedFirmwareUpdate</source>
        <translation>Прошивка передана, завершение обновления</translation>
    </message>
    <message>
        <source>#RestartModule</source>
        <translation>Перезапуск модуля</translation>
    </message>
    <message>
        <source>maximum processing count reached - go on with work</source>
        <translation>Достигнуто максимальное время обработки</translation>
    </message>
    <message>
        <source>#PasswordInvalid</source>
        <translation>Пароль должен состоять из чётного числа шестнадцатеричных цифр (0-9, A-F).</translation>
    </message>
    <message>
        <source>#PasswordSaved</source>
        <translation>Пароль сохранён</translation>
    </message>
    <message>
        <source>#SavePasswordFailed</source>
        <translation>Не удалось сохранить пароль на всех централях</translation>
    </message>
    <message>
        <source>#UnitRefusedFile %1 %2</source>
        <translation>Централь %1 не сохранила файл «%2».</translation>
    </message>
    <message>
        <source>#SavePasswordOnlyOnUnits %1</source>
        <translation>Не удалось сохранить пароль на всех централях. Новый пароль теперь у этих централей: %1</translation>
    </message>
    <message>
        <source>#SavePasswordNextUnit</source>
        <translation>Сохранение пароля на следующей централи</translation>
    </message>
    <message>
        <source>#SaveWifiSettingsFailed</source>
        <translation>Не удалось сохранить настройки Wi-Fi</translation>
    </message>
    <message>
        <source>#PreparingSystemtime</source>
        <translation>Подготовка системного времени</translation>
    </message>
    <message>
        <source>#setSystemTime</source>
        <translation>Установка системного времени централи</translation>
    </message>
    <message>
        <source>#setSystemTimeNearlyFinished</source>
        <translation>Системное время установлено, перезапуск</translation>
    </message>
    <message>
        <source>#SetSystemTimeFailed</source>
        <translation>Не удалось установить системное время</translation>
    </message>
    <message>
        <source>#SaveMaintenanceFailed</source>
        <translation>Не удалось сохранить дату обслуживания</translation>
    </message>
    <message>
        <source>#FormatFailed</source>
        <translation>Ошибка форматирования файловой системы</translation>
    </message>
    <message>
        <source>#GetLiveLog</source>
        <translation>Чтение журнала событий</translation>
    </message>
    <message>
        <source>#GetLiveLogFailed</source>
        <translation>Не удалось прочитать журнал событий</translation>
    </message>
    <message>
        <source>#ReadReportMetaDataFailed</source>
        <translation>Не удалось прочитать данные титульного листа отчёта из блока управления</translation>
    </message>
    <message>
        <source>#SaveReportMetaDataFailed</source>
        <translation>Не удалось сохранить данные титульного листа отчёта в блоке управления</translation>
    </message>
    <message>
        <source>#TriggerEvent</source>
        <translation>Запуск события на</translation>
    </message>
    <message>
        <source>#StartTeachDriveLineFrom</source>
        <translation>Обучение линии привода</translation>
    </message>
    <message>
        <source>#Teach driveline moduleId %1 finished</source>
        <translation>Обучение линии привода модуля %1 завершено</translation>
    </message>
    <message>
        <source>#Teach driveline moduleId %1 maybe failed</source>
        <translation>Обучение линии привода модуля %1, возможно, не удалось</translation>
    </message>
    <message>
        <source>#RestartDevice</source>
        <translation>Перезапуск централи</translation>
    </message>
    <message>
        <source>#GotLiveDatas</source>
        <translation>Текущие данные прочитаны</translation>
    </message>
    <message>
        <source>#MetaDataAnsweredLate</source>
        <translation>блок управления отправил сохранённую конфигурацию слишком поздно, чтобы её можно было прочитать</translation>
    </message>
    <message>
        <source>#StoredConfigurationOfUnit %1 %2</source>
        <translation>Блок %1: %2</translation>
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
    <name>MetaModule</name>
    <message>
        <source>#ControlUnit</source>
        <translation>Блок управления</translation>
    </message>
</context>
<context>
    <name>ModuleController</name>
    <message>
        <source>#ControlUnit</source>
        <translation>Блок управления</translation>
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
    <name>SensorTests</name>
    <message>
        <source>#TestInputs</source>
        <translation>Проверка входов</translation>
    </message>
    <message>
        <source>#TestInputsHint</source>
        <translation>Кнопка посылает блоку управления короткое событие этого входа: блок реагирует так, как будто вход сработал.</translation>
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
<context>
    <name>QTranslator</name>
    <message>
        <source>#Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>#FirmwareVersion</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>#FirmwareDate</source>
        <translation>Дата прошивки</translation>
    </message>
    <message>
        <source>#AvailableFirmwareVersion</source>
        <translation>Доступная версия прошивки</translation>
    </message>
    <message>
        <source>#AvailableFirmwareDate</source>
        <translation>Дата доступной прошивки</translation>
    </message>
    <message>
        <source>#HardwareRevision</source>
        <translation>Ревизия аппаратуры</translation>
    </message>
    <message>
        <source>#PmeCount</source>
        <translation>Количество модулей питания</translation>
    </message>
    <message>
        <source>#BatteryType</source>
        <translation>Тип аккумулятора</translation>
    </message>
    <message>
        <source>#ChargerContantPower1</source>
        <translation>Зарядное устройство, постоянный ток 1</translation>
    </message>
    <message>
        <source>#ChargerContantPower2</source>
        <translation>Зарядное устройство, постоянный ток 2</translation>
    </message>
    <message>
        <source>#DurationChargePhase</source>
        <translation>Длительность фазы заряда</translation>
    </message>
    <message>
        <source>#BatteryMonitoring</source>
        <translation>Контроль аккумулятора</translation>
    </message>
    <message>
        <source>#PowerSupplyMonitoring</source>
        <translation>Контроль электропитания</translation>
    </message>
    <message>
        <source>#PowerFailureBehavior</source>
        <translation>Поведение при отказе питания</translation>
    </message>
    <message>
        <source>#BatteryFailureBehavior</source>
        <translation>Поведение при отказе аккумулятора</translation>
    </message>
    <message>
        <source>#PowerFailureDelay</source>
        <translation>Задержка при отказе питания</translation>
    </message>
    <message>
        <source>#SmokeDetectorLineReset</source>
        <translation>Сброс шлейфа дымовых извещателей</translation>
    </message>
    <message>
        <source>#BguEmgOpenSurveillance</source>
        <translation>Контроль ручного извещателя аварийного открытия</translation>
    </message>
    <message>
        <source>#BguEmgCloseSurveillance</source>
        <translation>Контроль ручного извещателя аварийного закрытия</translation>
    </message>
    <message>
        <source>#SDLine1Surveillance</source>
        <translation>Контроль шлейфа дымовых извещателей 1</translation>
    </message>
    <message>
        <source>#SDLine2Surveillance</source>
        <translation>Контроль шлейфа дымовых извещателей 2</translation>
    </message>
    <message>
        <source>#AlarmReset</source>
        <translation>Сброс тревоги</translation>
    </message>
    <message>
        <source>#AlarmResetDuration</source>
        <translation>Длительность сброса тревоги</translation>
    </message>
    <message>
        <source>#CM_EMG_CLOSE_DEADMAN</source>
        <translation>Аварийное закрытие в режиме удержания</translation>
    </message>
    <message>
        <source>#BMZSignalLine1</source>
        <translation>Сигнал пожарной станции, шлейф 1</translation>
    </message>
    <message>
        <source>#BMZSignalLine2</source>
        <translation>Сигнал пожарной станции, шлейф 2</translation>
    </message>
    <message>
        <source>#MaintenanceDateTime</source>
        <translation>Дата и время обслуживания</translation>
    </message>
    <message>
        <source>#FailreFlashing</source>
        <translation>Мигание светодиода неисправности</translation>
    </message>
    <message>
        <source>#BlockVentilation</source>
        <translation>Блокировка проветривания</translation>
    </message>
    <message>
        <source>#CMFlashingLED</source>
        <translation>Мигающий светодиод модуля управления</translation>
    </message>
    <message>
        <source>#VentModeOpenBtn</source>
        <translation>Режим проветривания кнопки «Открыть»</translation>
    </message>
    <message>
        <source>#VentModeCloseBtn</source>
        <translation>Режим проветривания кнопки «Закрыть»</translation>
    </message>
    <message>
        <source>#RestorLowerPrios</source>
        <translation>Восстановление низших приоритетов</translation>
    </message>
    <message>
        <source>#OnDelay</source>
        <translation>Задержка включения</translation>
    </message>
    <message>
        <source>#TurnDelay</source>
        <translation>Задержка реверса</translation>
    </message>
    <message>
        <source>#OffDelay</source>
        <translation>Задержка выключения</translation>
    </message>
    <message>
        <source>#AllowedWindDirection</source>
        <translation>Допустимое направление ветра</translation>
    </message>
    <message>
        <source>#NotContact1Mode</source>
        <translation>Режим сигнального контакта 1</translation>
    </message>
    <message>
        <source>#NotContact1Open</source>
        <translation>Сигнальный контакт 1 открытие</translation>
    </message>
    <message>
        <source>#NotContact1Close</source>
        <translation>Сигнальный контакт 1 закрытие</translation>
    </message>
    <message>
        <source>#NotContact1Inverted</source>
        <translation>Сигнальный контакт 1 инвертирован</translation>
    </message>
    <message>
        <source>#NotContact2Mode</source>
        <translation>Режим сигнального контакта 2</translation>
    </message>
    <message>
        <source>#NotContact2Open</source>
        <translation>Сигнальный контакт 2 открытие</translation>
    </message>
    <message>
        <source>#NotContact2Close</source>
        <translation>Сигнальный контакт 2 закрытие</translation>
    </message>
    <message>
        <source>#NotContact2Inverted</source>
        <translation>Сигнальный контакт 2 инвертирован</translation>
    </message>
    <message>
        <source>#IgnoreLockInputAfter</source>
        <translation>Игнорировать вход блокировки через</translation>
    </message>
    <message>
        <source>#Retriggering</source>
        <translation>Повторный запуск</translation>
    </message>
    <message>
        <source>#ShevRuntime</source>
        <translation>Время работы дымоудаления</translation>
    </message>
    <message>
        <source>#OperationMode</source>
        <translation>Режим работы</translation>
    </message>
    <message>
        <source>#DGBDuration</source>
        <translation>Длительность газовой пружины</translation>
    </message>
    <message>
        <source>#VentRuntime</source>
        <translation>Время работы проветривания</translation>
    </message>
    <message>
        <source>#MODULE_BLOCKING</source>
        <translation>Блокировка модуля</translation>
    </message>
    <message>
        <source>#GROUP_BLOCKING</source>
        <translation>Блокировка группы</translation>
    </message>
    <message>
        <source>#StrokeEvaluation</source>
        <translation>Оценка хода</translation>
    </message>
    <message>
        <source>#UseAnalogInput</source>
        <translation>Использовать аналоговый вход</translation>
    </message>
    <message>
        <source>#Lower</source>
        <translation>Нижняя граница</translation>
    </message>
    <message>
        <source>#Higher</source>
        <translation>Верхняя граница</translation>
    </message>
    <message>
        <source>#Hyseresis</source>
        <translation>Гистерезис</translation>
    </message>
    <message>
        <source>#Stroke1</source>
        <translation>Ход 1</translation>
    </message>
    <message>
        <source>#Stroke2</source>
        <translation>Ход 2</translation>
    </message>
    <message>
        <source>#Stroke3</source>
        <translation>Ход 3</translation>
    </message>
    <message>
        <source>#Stroke4</source>
        <translation>Ход 4</translation>
    </message>
    <message>
        <source>#Stroke5</source>
        <translation>Ход 5</translation>
    </message>
    <message>
        <source>#Stroke6</source>
        <translation>Ход 6</translation>
    </message>
    <message>
        <source>#Rel1SwitchingBehaviour</source>
        <translation>Реле 1, режим переключения</translation>
    </message>
    <message>
        <source>#Rel2SwitchingBehaviour</source>
        <translation>Реле 2, режим переключения</translation>
    </message>
    <message>
        <source>#Rel3SwitchingBehaviour</source>
        <translation>Реле 3, режим переключения</translation>
    </message>
    <message>
        <source>#Rel4SwitchingBehaviour</source>
        <translation>Реле 4, режим переключения</translation>
    </message>
    <message>
        <source>#Rel5SwitchingBehaviour</source>
        <translation>Реле 5, режим переключения</translation>
    </message>
    <message>
        <source>#Rel6SwitchingBehaviour</source>
        <translation>Реле 6, режим переключения</translation>
    </message>
    <message>
        <source>#Rel1SignalBehavior</source>
        <translation>Реле 1, режим сигнала</translation>
    </message>
    <message>
        <source>#Rel2SignalBehavior</source>
        <translation>Реле 2, режим сигнала</translation>
    </message>
    <message>
        <source>#Rel3SignalBehavior</source>
        <translation>Реле 3, режим сигнала</translation>
    </message>
    <message>
        <source>#Rel4SignalBehavior</source>
        <translation>Реле 4, режим сигнала</translation>
    </message>
    <message>
        <source>#Rel5SignalBehavior</source>
        <translation>Реле 5, режим сигнала</translation>
    </message>
    <message>
        <source>#Rel6SignalBehavior</source>
        <translation>Реле 6, режим сигнала</translation>
    </message>
    <message>
        <source>#Rel1TimerDuration</source>
        <translation>Реле 1, длительность таймера</translation>
    </message>
    <message>
        <source>#Rel2TimerDuration</source>
        <translation>Реле 2, длительность таймера</translation>
    </message>
    <message>
        <source>#Rel3TimerDuration</source>
        <translation>Реле 3, длительность таймера</translation>
    </message>
    <message>
        <source>#Rel4TimerDuration</source>
        <translation>Реле 4, длительность таймера</translation>
    </message>
    <message>
        <source>#Rel5TimerDuration</source>
        <translation>Реле 5, длительность таймера</translation>
    </message>
    <message>
        <source>#Rel6TimerDuration</source>
        <translation>Реле 6, длительность таймера</translation>
    </message>
    <message>
        <source>#WindSensor</source>
        <translation>Датчик ветра</translation>
    </message>
    <message>
        <source>#RainSensor</source>
        <translation>Датчик дождя</translation>
    </message>
    <message>
        <source>#UseWindDirectionIndicator</source>
        <translation>Использовать датчик направления ветра</translation>
    </message>
    <message>
        <source>#HighThreshold</source>
        <translation>Верхний порог</translation>
    </message>
    <message>
        <source>#MiddleThreshold</source>
        <translation>Средний порог</translation>
    </message>
    <message>
        <source>#LowerThreshold</source>
        <translation>Нижний порог</translation>
    </message>
    <message>
        <source>#Deactivate</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>#TevarinSensor</source>
        <translation>Датчик Tevarin</translation>
    </message>
    <message>
        <source>#ClosingContact</source>
        <translation>Замыкающий контакт</translation>
    </message>
    <message>
        <source>#Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>#ShowFailure</source>
        <translation>Показать неисправность</translation>
    </message>
    <message>
        <source>#ShowFailureAndTriggerShev</source>
        <translation>Показать неисправность и запустить дымоудаление</translation>
    </message>
    <message>
        <source>#ShowFailureAndEvaluateSmokeDetectors</source>
        <translation>Показать неисправность и анализировать дымовые извещатели</translation>
    </message>
    <message>
        <source>#NoChanges</source>
        <translation>Без изменений</translation>
    </message>
    <message>
        <source>#CloseWindows</source>
        <translation>Закрыть окна</translation>
    </message>
    <message>
        <source>#OpenWindows</source>
        <translation>Открыть окна</translation>
    </message>
    <message>
        <source>#WindspeedLow</source>
        <translation>Скорость ветра низкая</translation>
    </message>
    <message>
        <source>#WindspeedMiddle</source>
        <translation>Скорость ветра средняя</translation>
    </message>
    <message>
        <source>#WindspeedHigh</source>
        <translation>Скорость ветра высокая</translation>
    </message>
    <message>
        <source>#CollectedSignal</source>
        <translation>Суммарный сигнал</translation>
    </message>
    <message>
        <source>#LastWins</source>
        <translation>Приоритет последней команды</translation>
    </message>
    <message>
        <source>#TimedSignal</source>
        <translation>Сигнал с выдержкой времени</translation>
    </message>
    <message>
        <source>#PermanentSignal</source>
        <translation>Постоянный сигнал</translation>
    </message>
    <message>
        <source>#SelfSustain</source>
        <translation>Самоподхват</translation>
    </message>
    <message>
        <source>#SelfSustainWithStop</source>
        <translation>Самоподхват с остановкой</translation>
    </message>
    <message>
        <source>#Deadman</source>
        <translation>Режим удержания</translation>
    </message>
    <message>
        <source>#ImpulseGenerator</source>
        <translation>Генератор импульсов</translation>
    </message>
    <message>
        <source>#BguCloseReset</source>
        <translation>Сброс ручным извещателем закрытия</translation>
    </message>
    <message>
        <source>#FrontButtonDoesReset</source>
        <translation>Сброс кнопкой на передней панели</translation>
    </message>
    <message>
        <source>#BguCloseAndFrontButtonDoesReset</source>
        <translation>Сброс ручным извещателем закрытия и кнопкой на передней панели</translation>
    </message>
    <message>
        <source>#ShevResetImmediately</source>
        <translation>Немедленный сброс дымоудаления</translation>
    </message>
    <message>
        <source>#Shev10SecOverride</source>
        <translation>Дымоудаление с блокировкой 10 с</translation>
    </message>
    <message>
        <source>#Standard</source>
        <translation>Стандартный</translation>
    </message>
    <message>
        <source>#MagneticClamp</source>
        <translation>Электромагнитный фиксатор</translation>
    </message>
    <message>
        <source>#GasPressure</source>
        <translation>Газовая пружина</translation>
    </message>
    <message>
        <source>#PowerSavingMode</source>
        <translation>Энергосберегающий режим</translation>
    </message>
    <message>
        <source>#CloseAllWindows</source>
        <translation>Закрыть все окна</translation>
    </message>
    <message>
        <source>#OpenAllWindows</source>
        <translation>Открыть все окна</translation>
    </message>
    <message>
        <source>#AllowVentilation</source>
        <translation>Разрешить проветривание</translation>
    </message>
    <message>
        <source>#CloseVentilation</source>
        <translation>Закрыть проветривание</translation>
    </message>
    <message>
        <source>#OpenVentilation</source>
        <translation>Открыть проветривание</translation>
    </message>
    <message>
        <source>#StandardLED</source>
        <translation>Стандартный светодиод</translation>
    </message>
    <message>
        <source>#Alternative</source>
        <translation>Альтернативный</translation>
    </message>
    <message>
        <source>#Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>#Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>#Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>#Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>#Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>#Overview</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>#Modules</source>
        <translation>Модули</translation>
    </message>
    <message>
        <source>#ControlUnit</source>
        <translation>Блок управления</translation>
    </message>
    <message>
        <source>#CommonValues</source>
        <translation>Общие значения</translation>
    </message>
    <message>
        <source>#LEDs</source>
        <translation>Светодиоды</translation>
    </message>
    <message>
        <source>#OperationLed</source>
        <translation>Светодиод работы</translation>
    </message>
    <message>
        <source>#FailureLed</source>
        <translation>Светодиод неисправности</translation>
    </message>
    <message>
        <source>#AlarmLed</source>
        <translation>Светодиод тревоги</translation>
    </message>
    <message>
        <source>#Inputs</source>
        <translation>Входы</translation>
    </message>
    <message>
        <source>#Sensors</source>
        <translation>Датчики</translation>
    </message>
    <message>
        <source>#ExternLeds</source>
        <translation>Внешние светодиоды</translation>
    </message>
    <message>
        <source>#ControlVoltage</source>
        <translation>Управляющее напряжение</translation>
    </message>
    <message>
        <source>#StateVentSwitch</source>
        <translation>Состояние кнопки проветривания</translation>
    </message>
    <message>
        <source>#State1</source>
        <translation>Состояние 1</translation>
    </message>
    <message>
        <source>#Cycles1</source>
        <translation>Циклы 1</translation>
    </message>
    <message>
        <source>#State2</source>
        <translation>Состояние 2</translation>
    </message>
    <message>
        <source>#Cycles2</source>
        <translation>Циклы 2</translation>
    </message>
    <message>
        <source>#State3</source>
        <translation>Состояние 3</translation>
    </message>
    <message>
        <source>#Cycles3</source>
        <translation>Циклы 3</translation>
    </message>
    <message>
        <source>#MetaData</source>
        <translation>Метаданные</translation>
    </message>
    <message>
        <source>#AlaramState</source>
        <translation>Состояние тревоги</translation>
    </message>
    <message>
        <source>#CanId</source>
        <translation>CAN ID</translation>
    </message>
    <message>
        <source>#MaxCanId</source>
        <translation>Максимальный CAN ID</translation>
    </message>
    <message>
        <source>#Battery</source>
        <translation>Аккумулятор</translation>
    </message>
    <message>
        <source>#PowerSupply</source>
        <translation>Электропитание</translation>
    </message>
    <message>
        <source>#VoltagePowerSupply</source>
        <translation>Напряжение источника питания</translation>
    </message>
    <message>
        <source>#PowerSupplyLed</source>
        <translation>Светодиод питания</translation>
    </message>
    <message>
        <source>#BatteryLed</source>
        <translation>Светодиод аккумулятора</translation>
    </message>
    <message>
        <source>#Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>#VoltageBattery</source>
        <translation>Напряжение аккумулятора</translation>
    </message>
    <message>
        <source>#PowerBattery</source>
        <translation>Мощность аккумулятора</translation>
    </message>
    <message>
        <source>#StatusPowerSupply</source>
        <translation>Состояние электропитания</translation>
    </message>
    <message>
        <source>#StatusBattery</source>
        <translation>Состояние аккумулятора</translation>
    </message>
    <message>
        <source>#StateBguEmgOpen</source>
        <translation>Состояние ручного извещателя аварийного открытия</translation>
    </message>
    <message>
        <source>#SmokeDetectorLine1</source>
        <translation>Шлейф дымовых извещателей 1</translation>
    </message>
    <message>
        <source>#SmokeDetectorLine2</source>
        <translation>Шлейф дымовых извещателей 2</translation>
    </message>
    <message>
        <source>#StateBguEmgClose</source>
        <translation>Состояние ручного извещателя аварийного закрытия</translation>
    </message>
    <message>
        <source>#StateResetBtn</source>
        <translation>Состояние кнопки сброса</translation>
    </message>
    <message>
        <source>#Relay</source>
        <translation>Реле</translation>
    </message>
    <message>
        <source>#StateNotificationContact</source>
        <translation>Состояние сигнального контакта</translation>
    </message>
    <message>
        <source>#OpenLED</source>
        <translation>Светодиод «Открыто»</translation>
    </message>
    <message>
        <source>#CloseLED</source>
        <translation>Светодиод «Закрыто»</translation>
    </message>
    <message>
        <source>#WiringState</source>
        <translation>Состояние проводки</translation>
    </message>
    <message>
        <source>#LsineMonitoring</source>
        <translation>Контроль линии</translation>
    </message>
    <message>
        <source>#NotificationContact1</source>
        <translation>Сигнальный контакт 1</translation>
    </message>
    <message>
        <source>#NotificationContact2</source>
        <translation>Сигнальный контакт 2</translation>
    </message>
    <message>
        <source>#DriveLine</source>
        <translation>Линия приводов</translation>
    </message>
    <message>
        <source>#Cycles</source>
        <translation>Циклы</translation>
    </message>
    <message>
        <source>#StateDriveLine</source>
        <translation>Состояние линии приводов</translation>
    </message>
    <message>
        <source>#Count</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>#AnalogInpupt1</source>
        <translation>Аналоговый вход 1</translation>
    </message>
    <message>
        <source>#AnalogInpupt2</source>
        <translation>Аналоговый вход 2</translation>
    </message>
    <message>
        <source>#Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>#Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>#CurrentDriveLineVoltage</source>
        <translation>Текущее напряжение линии приводов</translation>
    </message>
    <message>
        <source>#State4</source>
        <translation>Состояние 4</translation>
    </message>
    <message>
        <source>#Cycles4</source>
        <translation>Циклы 4</translation>
    </message>
    <message>
        <source>#State5</source>
        <translation>Состояние 5</translation>
    </message>
    <message>
        <source>#Cycles5</source>
        <translation>Циклы 5</translation>
    </message>
    <message>
        <source>#State6</source>
        <translation>Состояние 6</translation>
    </message>
    <message>
        <source>#Cycles6</source>
        <translation>Циклы 6</translation>
    </message>
    <message>
        <source>#WindLed</source>
        <translation>Светодиод ветра</translation>
    </message>
    <message>
        <source>#RainLed</source>
        <translation>Светодиод дождя</translation>
    </message>
    <message>
        <source>#Rain</source>
        <translation>Дождь</translation>
    </message>
    <message>
        <source>#WindSpeed</source>
        <translation>Скорость ветра</translation>
    </message>
    <message>
        <source>#CurrentWindDirection</source>
        <translation>Текущее направление ветра</translation>
    </message>
    <message>
        <source>#ControlWinddirection</source>
        <translation>Управляющее направление ветра</translation>
    </message>
    <message>
        <source>#Unavailable</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>#SuppliedInBatteryMode</source>
        <translation>Питается в режиме аккумулятора</translation>
    </message>
    <message>
        <source>#notSuppliedInBatteryMode</source>
        <translation>Не питается в режиме аккумулятора</translation>
    </message>
    <message>
        <source>#None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>#PulseGenerator</source>
        <translation>Импульсный датчик</translation>
    </message>
    <message>
        <source>#AnalogInput1</source>
        <translation>Аналоговый вход 1</translation>
    </message>
    <message>
        <source>#AnalogInput2</source>
        <translation>Аналоговый вход 2</translation>
    </message>
    <message>
        <source>#AnalogInput3</source>
        <translation>Аналоговый вход 3</translation>
    </message>
    <message>
        <source>#AnalogInput4</source>
        <translation>Аналоговый вход 4</translation>
    </message>
    <message>
        <source>#AnalogInput5</source>
        <translation>Аналоговый вход 5</translation>
    </message>
    <message>
        <source>#AnalogInput6</source>
        <translation>Аналоговый вход 6</translation>
    </message>
    <message>
        <source>#OK</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>#ShortCircuit</source>
        <translation>Короткое замыкание</translation>
    </message>
    <message>
        <source>#DeepDischarge</source>
        <translation>Глубокий разряд</translation>
    </message>
    <message>
        <source>#Missing</source>
        <translation>Отсутствует</translation>
    </message>
    <message>
        <source>#LoadManDefect</source>
        <translation>Неисправен контроллер заряда</translation>
    </message>
    <message>
        <source>#On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>#ErrorSup</source>
        <translation>Ошибка питания</translation>
    </message>
    <message>
        <source>#ErrorCl1</source>
        <translation>Ошибка линии закрытия 1</translation>
    </message>
    <message>
        <source>#ErrorCl2</source>
        <translation>Ошибка линии закрытия 2</translation>
    </message>
    <message>
        <source>#ErrorRel</source>
        <translation>Ошибка реле</translation>
    </message>
    <message>
        <source>#Open</source>
        <translation>Открыто</translation>
    </message>
    <message>
        <source>#Close</source>
        <translation>Закрыто</translation>
    </message>
    <message>
        <source>#Stopped</source>
        <translation>Остановлен</translation>
    </message>
    <message>
        <source>#Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>#MovingOpen</source>
        <translation>Открывается</translation>
    </message>
    <message>
        <source>#MovingClose</source>
        <translation>Закрывается</translation>
    </message>
    <message>
        <source>#Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>#No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>#AllFree</source>
        <translation>Все свободны</translation>
    </message>
    <message>
        <source>#NW</source>
        <translation>СЗ</translation>
    </message>
    <message>
        <source>#W</source>
        <translation>З</translation>
    </message>
    <message>
        <source>#SW</source>
        <translation>ЮЗ</translation>
    </message>
    <message>
        <source>#S</source>
        <translation>Ю</translation>
    </message>
    <message>
        <source>#SE</source>
        <translation>ЮВ</translation>
    </message>
    <message>
        <source>#E</source>
        <translation>В</translation>
    </message>
    <message>
        <source>#NE</source>
        <translation>СВ</translation>
    </message>
    <message>
        <source>#N</source>
        <translation>С</translation>
    </message>
    <message>
        <source>#BGU</source>
        <translation>Ручной извещатель</translation>
    </message>
    <message>
        <source>#SD1</source>
        <translation>Дымовой извещатель 1</translation>
    </message>
    <message>
        <source>#SD2</source>
        <translation>Дымовой извещатель 2</translation>
    </message>
    <message>
        <source>#Priority</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source>#InvertedDirection</source>
        <translation>Обратное направление</translation>
    </message>
    <message>
        <source>#CanActivateShev</source>
        <translation>Может запустить дымоудаление</translation>
    </message>
    <message>
        <source>#OpenDelay</source>
        <translation>Задержка открытия</translation>
    </message>
    <message>
        <source>#CanResetShev</source>
        <translation>Может сбросить дымоудаление</translation>
    </message>
    <message>
        <source>#CloseWhenReset</source>
        <translation>Закрыть при сбросе</translation>
    </message>
    <message>
        <source>#CloseDelay</source>
        <translation>Задержка закрытия</translation>
    </message>
    <message>
        <source>#BGUOpenFailure</source>
        <translation>Неисправность ручного извещателя при открытии</translation>
    </message>
    <message>
        <source>#BGUResetFailure</source>
        <translation>Неисправность ручного извещателя при сбросе</translation>
    </message>
    <message>
        <source>#SD1Fault</source>
        <translation>Неисправность дымового извещателя 1</translation>
    </message>
    <message>
        <source>#SD2Fault</source>
        <translation>Неисправность дымового извещателя 2</translation>
    </message>
    <message>
        <source>#Maintenance</source>
        <translation>Обслуживание</translation>
    </message>
    <message>
        <source>#Contact</source>
        <translation>Контакт</translation>
    </message>
    <message>
        <source>#Failure</source>
        <translation>Неисправность</translation>
    </message>
    <message>
        <source>#Stroke</source>
        <translation>Ход</translation>
    </message>
    <message>
        <source>#BatteryFailure</source>
        <translation>Отказ аккумулятора</translation>
    </message>
    <message>
        <source>#PowerFailure</source>
        <translation>Отказ питания</translation>
    </message>
    <message>
        <source>#delay</source>
        <translation>задержка</translation>
    </message>
    <message>
        <source>#automation</source>
        <translation>автоматика</translation>
    </message>
    <message>
        <source>#NONE</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <source>#OPEN</source>
        <translation>ОТКРЫТЬ</translation>
    </message>
    <message>
        <source>#CLOSE</source>
        <translation>ЗАКРЫТЬ</translation>
    </message>
    <message>
        <source>#RESET</source>
        <translation>СБРОС</translation>
    </message>
    <message>
        <source>#Jan</source>
        <translation>янв</translation>
    </message>
    <message>
        <source>#Feb</source>
        <translation>фев</translation>
    </message>
    <message>
        <source>#Mar</source>
        <translation>мар</translation>
    </message>
    <message>
        <source>#Apr</source>
        <translation>апр</translation>
    </message>
    <message>
        <source>#May</source>
        <translation>май</translation>
    </message>
    <message>
        <source>#Jun</source>
        <translation>июн</translation>
    </message>
    <message>
        <source>#Jul</source>
        <translation>июл</translation>
    </message>
    <message>
        <source>#Aug</source>
        <translation>авг</translation>
    </message>
    <message>
        <source>#Sep</source>
        <translation>сен</translation>
    </message>
    <message>
        <source>#Oct</source>
        <translation>окт</translation>
    </message>
    <message>
        <source>#Nov</source>
        <translation>ноя</translation>
    </message>
    <message>
        <source>#Dec</source>
        <translation>дек</translation>
    </message>
    <message>
        <source>#Mo</source>
        <translation>пн</translation>
    </message>
    <message>
        <source>#Di</source>
        <translation>вт</translation>
    </message>
    <message>
        <source>#Mi</source>
        <translation>ср</translation>
    </message>
    <message>
        <source>#Do</source>
        <translation>чт</translation>
    </message>
    <message>
        <source>#Fr</source>
        <translation>пт</translation>
    </message>
    <message>
        <source>#Sa</source>
        <translation>сб</translation>
    </message>
    <message>
        <source>#So</source>
        <translation>вс</translation>
    </message>
    <message>
        <source>#o&apos;clock</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>#ShevGroups</source>
        <translation>Группы дымоудаления</translation>
    </message>
    <message>
        <source>#VentGroups</source>
        <translation>Группы проветривания</translation>
    </message>
    <message>
        <source>#WeatherGroups</source>
        <translation>Погодные группы</translation>
    </message>
    <message>
        <source>#NotificationGroups</source>
        <translation>Группы оповещения</translation>
    </message>
    <message>
        <source>#KnxGroups</source>
        <translation>Группы KNX</translation>
    </message>
    <message>
        <source>#Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>#CanOpenWindows</source>
        <translation>Может открывать окна</translation>
    </message>
    <message>
        <source>#OpenStrok</source>
        <translation>Ход открытия</translation>
    </message>
    <message>
        <source>#OpenSpeed</source>
        <translation>Скорость открытия</translation>
    </message>
    <message>
        <source>#CanCloseWindows</source>
        <translation>Может закрывать окна</translation>
    </message>
    <message>
        <source>#CloseStrok</source>
        <translation>Ход закрытия</translation>
    </message>
    <message>
        <source>#CloseSpeed</source>
        <translation>Скорость закрытия</translation>
    </message>
    <message>
        <source>#Outp</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>#LowThreshold</source>
        <translation>Низкий порог</translation>
    </message>
    <message>
        <source>#Wind</source>
        <translation>Ветер</translation>
    </message>
    <message>
        <source>#KnxGroup</source>
        <translation>Группа KNX</translation>
    </message>
    <message>
        <source>#BlockSensor</source>
        <translation>Датчик блокировки</translation>
    </message>
    <message>
        <source>#CanFailure</source>
        <translation>Неисправность CAN</translation>
    </message>
    <message>
        <source>#AnalogInput</source>
        <translation>Аналоговый вход</translation>
    </message>
    <message>
        <source>#BusBGUFailure</source>
        <translation>Неисправность шинного ручного извещателя</translation>
    </message>
    <message>
        <source>#DataPoints</source>
        <translation>Точки данных</translation>
    </message>
    <message>
        <source>#BusBgu</source>
        <translation>Шинный ручной извещатель</translation>
    </message>
    <message>
        <source>#BusCan</source>
        <translation>Шина CAN</translation>
    </message>
    <message>
        <source>#BusKnx</source>
        <translation>Шина KNX</translation>
    </message>
    <message>
        <source>#Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>#SmokeDetector</source>
        <translation>Дымовой извещатель</translation>
    </message>
    <message>
        <source>#ShevGroup</source>
        <translation>Группа дымоудаления</translation>
    </message>
    <message>
        <source>#VentGroup</source>
        <translation>Группа проветривания</translation>
    </message>
    <message>
        <source>#WeatherGroup</source>
        <translation>Погодная группа</translation>
    </message>
    <message>
        <source>#NotificationGroup</source>
        <translation>Группа оповещения</translation>
    </message>
    <message>
        <source>#Addresses</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>#InputAddresses</source>
        <translation>Адреса входов</translation>
    </message>
    <message>
        <source>#OutputAddresses</source>
        <translation>Адреса выходов</translation>
    </message>
    <message>
        <source>#CreatedOn</source>
        <translation>Создано</translation>
    </message>
    <message>
        <source>#VersionNo</source>
        <translation>Версия №</translation>
    </message>
    <message>
        <source>#Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>#From</source>
        <translation>из</translation>
    </message>
    <message>
        <source>#CustomerData</source>
        <translation>Заказчик</translation>
    </message>
    <message>
        <source>#ConstructorData</source>
        <translation>Монтажная организация</translation>
    </message>
    <message>
        <source>#ObjectData</source>
        <translation>Объект</translation>
    </message>
    <message>
        <source>#ServiceDate</source>
        <translation>Дата обслуживания</translation>
    </message>
    <message>
        <source>#ServiceRepresentative</source>
        <translation>Сервисный специалист</translation>
    </message>
    <message>
        <source>#UserSignedIn</source>
        <translation>Вошедший пользователь</translation>
    </message>
    <message>
        <source>#ERROR: Logtext missing!</source>
        <translation>ОШИБКА: текст журнала отсутствует!</translation>
    </message>
    <message>
        <source>#CM+ startup V%1.%2.%3</source>
        <translation>Модуль управления запущен, прошивка V%1.%2.%3</translation>
    </message>
    <message>
        <source>#WATCHDOG RESET!!!</source>
        <translation>СБРОС СТОРОЖЕВЫМ ТАЙМЕРОМ!</translation>
    </message>
    <message>
        <source>#RTOS Malloc fail!!!</source>
        <translation>Операционная система: ошибка выделения памяти!</translation>
    </message>
    <message>
        <source>#TASK STACK CORRUPTED!</source>
        <translation>Стек задачи повреждён!</translation>
    </message>
    <message>
        <source>#UPS fault!</source>
        <translation>Неисправность ИБП!</translation>
    </message>
    <message>
        <source>#UPS ok</source>
        <translation>ИБП в норме</translation>
    </message>
    <message>
        <source>#ETH ll_init failure!</source>
        <translation>Ошибка инициализации Ethernet!</translation>
    </message>
    <message>
        <source>#IP from DHCP: %1.%2.%3.%4</source>
        <translation>IP от DHCP: %1.%2.%3.%4</translation>
    </message>
    <message>
        <source>#DHCP timeout, static IP: %1.%2.%3.%4</source>
        <translation>Тайм-аут DHCP, статический IP: %1.%2.%3.%4</translation>
    </message>
    <message>
        <source>#Couldn&apos;t open or buffer the ethcfg.jsn file!</source>
        <translation>Не удалось открыть или прочитать файл ethcfg.jsn!</translation>
    </message>
    <message>
        <source>#Write CM-Params: malloc failed!</source>
        <translation>Запись параметров модуля управления: ошибка выделения памяти!</translation>
    </message>
    <message>
        <source>#hubf_setestr_fkt(): not enough heap...</source>
        <translation>hubf_setestr_fkt(): недостаточно памяти</translation>
    </message>
    <message>
        <source>#ID %1: power save switch off</source>
        <translation>Модуль %1: энергосбережение выключено</translation>
    </message>
    <message>
        <source>#ID %1: couldn&apos;t set selector!</source>
        <translation>Модуль %1: не удалось установить селектор!</translation>
    </message>
    <message>
        <source>#ID %1: couldn&apos;t reset selector!</source>
        <translation>Модуль %1: не удалось сбросить селектор!</translation>
    </message>
    <message>
        <source>#mbf_querysystem(): konfig present, %1 IOM&apos;s are missing!</source>
        <translation>Опрос системы: конфигурация есть, отсутствуют модули ввода-вывода: %1!</translation>
    </message>
    <message>
        <source>#WM %1: wind %2</source>
        <translation>Погодный модуль %1: ветер %2</translation>
    </message>
    <message>
        <source>#WM %1: no wind %2</source>
        <translation>Погодный модуль %1: нет ветра %2</translation>
    </message>
    <message>
        <source>#WM %1: rain</source>
        <translation>Погодный модуль %1: дождь</translation>
    </message>
    <message>
        <source>#WM %1: no rain</source>
        <translation>Погодный модуль %1: нет дождя</translation>
    </message>
    <message>
        <source>#Power good!</source>
        <translation>Электропитание в норме!</translation>
    </message>
    <message>
        <source>#Power Fail!</source>
        <translation>Отказ питания!</translation>
    </message>
    <message>
        <source>#Battery Fail!</source>
        <translation>Отказ аккумулятора!</translation>
    </message>
    <message>
        <source>#No IOM, starting Test...</source>
        <translation>Нет модулей ввода-вывода, запуск теста...</translation>
    </message>
    <message>
        <source>#Boottime %1 ms</source>
        <translation>Время загрузки %1 мс</translation>
    </message>
    <message>
        <source>#PicoC has ended...</source>
        <translation>Прикладная программа завершилась...</translation>
    </message>
    <message>
        <source>#ID %1: WRG missing!</source>
        <translation>Модуль %1: датчик направления ветра отсутствует!</translation>
    </message>
    <message>
        <source>#RVS250 fault %1</source>
        <translation>Неисправность шинной системы сигнализации %1</translation>
    </message>
    <message>
        <source>#RVS250 ok</source>
        <translation>Шинная система сигнализации в норме</translation>
    </message>
    <message>
        <source>#ID %1: RWA-LZM-Stop</source>
        <translation>Модуль %1: время работы дымоудаления истекло, остановка</translation>
    </message>
    <message>
        <source>#ID %1: LZM-Stop</source>
        <translation>Модуль %1: время работы истекло, остановка</translation>
    </message>
    <message>
        <source>#ID %1: auto-close</source>
        <translation>Модуль %1: автоматическое закрытие</translation>
    </message>
    <message>
        <source>#Malloc-Fail timer struct member %1!</source>
        <translation>Ошибка выделения памяти для записи таймера %1!</translation>
    </message>
    <message>
        <source>#Couldn&apos;t open or buffer the timer list file!</source>
        <translation>Не удалось открыть или прочитать файл списка таймеров!</translation>
    </message>
    <message>
        <source>#Delay timer %1 not available!</source>
        <translation>Таймер задержки %1 недоступен!</translation>
    </message>
    <message>
        <source>#Couldn&apos;t open or buffer the wificfg file!</source>
        <translation>Не удалось открыть или прочитать файл настроек Wi-Fi!</translation>
    </message>
    <message>
        <source>#WiFi Server enabled, IP %1.%2.%3.%4, Port %5</source>
        <translation>Сервер Wi-Fi включён, IP %1.%2.%3.%4, порт %5</translation>
    </message>
    <message>
        <source>#Wifi: couldn&apos;t enable server: %1</source>
        <translation>Wi-Fi: не удалось включить сервер: %1</translation>
    </message>
    <message>
        <source>#Wifi: couldn&apos;t disable server: %1</source>
        <translation>Wi-Fi: не удалось выключить сервер: %1</translation>
    </message>
    <message>
        <source>#CAN: asciitx failure!</source>
        <translation>CAN: ошибка передачи текста!</translation>
    </message>
    <message>
        <source>#canf_tx_pcmsg: Queue Failure!</source>
        <translation>canf_tx_pcmsg: ошибка очереди!</translation>
    </message>
    <message>
        <source>#canf_sendframe: Queue Failure!</source>
        <translation>canf_sendframe: ошибка очереди!</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: process running!</source>
        <translation>canf_rdfile_wrusb: процесс выполняется!</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: Queue Fail!</source>
        <translation>canf_rdfile_wrusb: ошибка очереди!</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: Queue 2/3 Fail!</source>
        <translation>canf_rdfile_wrusb: ошибка очереди 2/3!</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: Queue 3/3 Fail!</source>
        <translation>canf_rdfile_wrusb: ошибка очереди 3/3!</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: receive 1 timeout!</source>
        <translation>canf_rdfile_wrusb: тайм-аут приёма 1!</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: receive 2 timeout!</source>
        <translation>canf_rdfile_wrusb: тайм-аут приёма 2!</translation>
    </message>
    <message>
        <source>#canf_send_multi: Queue 0 Fail!</source>
        <translation>canf_send_multi: ошибка очереди 0!</translation>
    </message>
    <message>
        <source>#canf_send_multi: process running!</source>
        <translation>canf_send_multi: процесс выполняется!</translation>
    </message>
    <message>
        <source>#canf_send_multi: Queue %1 Fail!</source>
        <translation>canf_send_multi: ошибка очереди %1!</translation>
    </message>
    <message>
        <source>#canfi_rec_pcframe: error!</source>
        <translation>canfi_rec_pcframe: ошибка!</translation>
    </message>
    <message>
        <source>#iniShevGroup mallocFail!!</source>
        <translation>Инициализация группы дымоудаления: ошибка выделения памяти!</translation>
    </message>
    <message>
        <source>#iniVhevGroup mallocFail!!</source>
        <translation>Инициализация группы проветривания: ошибка выделения памяти!</translation>
    </message>
    <message>
        <source>#iniWeatherGroup mallocFail!!</source>
        <translation>Инициализация погодной группы: ошибка выделения памяти!</translation>
    </message>
    <message>
        <source>#iniNotifiGroup mallocFail!!</source>
        <translation>Инициализация группы оповещения: ошибка выделения памяти!</translation>
    </message>
    <message>
        <source>#FWUPDATE requested, no flash needed!</source>
        <translation>Запрошено обновление прошивки, прошивка не требуется!</translation>
    </message>
    <message>
        <source>#FWUPDATE requested, flashing...</source>
        <translation>Запрошено обновление прошивки, идёт прошивка...</translation>
    </message>
    <message>
        <source>#ID %1: Powersupply or Driveline fault!</source>
        <translation>Модуль %1: неисправность питания или линии приводов!</translation>
    </message>
    <message>
        <source>#ID %1, vent command: close</source>
        <translation>Модуль %1, команда проветривания: закрыть</translation>
    </message>
    <message>
        <source>#ID %1, vent command: open</source>
        <translation>Модуль %1, команда проветривания: открыть</translation>
    </message>
    <message>
        <source>#ID %1, vent command: stop</source>
        <translation>Модуль %1, команда проветривания: стоп</translation>
    </message>
    <message>
        <source>#ID %1, mk1: %2</source>
        <translation>Модуль %1, сигнальный контакт 1: %2</translation>
    </message>
    <message>
        <source>#ID %1, mk2: %2</source>
        <translation>Модуль %1, сигнальный контакт 2: %2</translation>
    </message>
    <message>
        <source>#ID %1: AN1</source>
        <translation>Модуль %1: аналоговый вход 1</translation>
    </message>
    <message>
        <source>#ID %1: AN2</source>
        <translation>Модуль %1: аналоговый вход 2</translation>
    </message>
    <message>
        <source>#ID %1, threshold %2: %3</source>
        <translation>Модуль %1, порог %2: %3</translation>
    </message>
    <message>
        <source>#ID %1, open position: %2</source>
        <translation>Модуль %1, открытое положение: %2</translation>
    </message>
    <message>
        <source>#ID %1, closed position: %2</source>
        <translation>Модуль %1, закрытое положение: %2</translation>
    </message>
    <message>
        <source>#ID %1: reset pushed</source>
        <translation>Модуль %1: нажата кнопка сброса</translation>
    </message>
    <message>
        <source>#ID %1: HSE Alarm!</source>
        <translation>Модуль %1: тревога ручного извещателя!</translation>
    </message>
    <message>
        <source>#ID %1: RM1 Alarm!</source>
        <translation>Модуль %1: тревога дымового извещателя 1!</translation>
    </message>
    <message>
        <source>#ID %1: RM2 Alarm!</source>
        <translation>Модуль %1: тревога дымового извещателя 2!</translation>
    </message>
    <message>
        <source>#ID %1: Alarm reset!</source>
        <translation>Модуль %1: тревога сброшена!</translation>
    </message>
    <message>
        <source>#ID %1, HSE fault: %2</source>
        <translation>Модуль %1, неисправность ручного извещателя: %2</translation>
    </message>
    <message>
        <source>#ID %1, RM1 fault: %2</source>
        <translation>Модуль %1, неисправность дымового извещателя 1: %2</translation>
    </message>
    <message>
        <source>#ID %1, RM2 fault: %2</source>
        <translation>Модуль %1, неисправность дымового извещателя 2: %2</translation>
    </message>
    <message>
        <source>#ID %1, NZ fault: %2</source>
        <translation>Модуль %1, неисправность аварийного закрытия: %2</translation>
    </message>
    <message>
        <source>#Service state: %1</source>
        <translation>Сервисное состояние: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open or buffer the mqtt.jsn file!</source>
        <translation>Не удалось открыть или прочитать файл mqtt.jsn!</translation>
    </message>
    <message>
        <source>CAN Filewrite TMO %1!</source>
        <translation>Тайм-аут записи файла по CAN %1!</translation>
    </message>
    <message>
        <source>canf_send_ping: Queue Fail!</source>
        <translation>canf_send_ping: ошибка очереди!</translation>
    </message>
    <message>
        <source>JSON CAN receive failure %1!</source>
        <translation>Ошибка приёма JSON по CAN %1!</translation>
    </message>
    <message>
        <source>CAN rec multi fail %1!</source>
        <translation>Ошибка многокадрового приёма CAN %1!</translation>
    </message>
    <message>
        <source>JSON Par len fault: %1!</source>
        <translation>Ошибка длины параметра JSON: %1!</translation>
    </message>
    <message>
        <source>CAN rec multi: no data!</source>
        <translation>Многокадровый приём CAN: нет данных!</translation>
    </message>
    <message>
        <source>TEST %1: %2</source>
        <translation>Тест %1: %2</translation>
    </message>
    <message>
        <source>CAN rec multi: malloc fail!</source>
        <translation>Многокадровый приём CAN: ошибка выделения памяти!</translation>
    </message>
    <message>
        <source>Sem deadlock %1!</source>
        <translation>Взаимоблокировка семафора %1!</translation>
    </message>
    <message>
        <source>usbf_read_long() fault %1!</source>
        <translation>Ошибка чтения USB %1!</translation>
    </message>
    <message>
        <source>ID %1, vent command: idle</source>
        <translation>Модуль %1, команда проветривания: покой</translation>
    </message>
    <message>
        <source>Too many IM-K!</source>
        <translation>Слишком много модулей KNX!</translation>
    </message>
    <message>
        <source>Too many KXM!</source>
        <translation>Слишком много модулей линий приводов!</translation>
    </message>
    <message>
        <source>Out of fb callback slots!</source>
        <translation>Нет свободных слотов обратного вызова!</translation>
    </message>
    <message>
        <source>MQTT topic too large: %1</source>
        <translation>Слишком длинная тема MQTT: %1</translation>
    </message>
    <message>
        <source>IP from DHCP: %1.%2.%3.%4</source>
        <translation>IP-адрес от DHCP: %1.%2.%3.%4</translation>
    </message>
    <message>
        <source>Static IP address: %1.%2.%3.%4</source>
        <translation>Статический IP-адрес: %1.%2.%3.%4</translation>
    </message>
    <message>
        <source>Exception %1 occured!</source>
        <translation>Возникло исключение %1!</translation>
    </message>
    <message>
        <source>FC06 fault %1, cid %2</source>
        <translation>Ошибка функции 06 %1, CAN ID %2</translation>
    </message>
    <message>
        <source>Event Group type %1 call with wrong module id: %2!</source>
        <translation>Группа событий типа %1 вызвана с неверным ID модуля: %2!</translation>
    </message>
    <message>
        <source>Shev group trigger prio %1 cmd %2</source>
        <translation>Сработала группа дымоудаления, приоритет %1, команда %2</translation>
    </message>
    <message>
        <source>Event Queue full!</source>
        <translation>Очередь событий переполнена!</translation>
    </message>
    <message>
        <source>WM %1 wind direction change: %2</source>
        <translation>Погодный модуль %1, смена направления ветра: %2</translation>
    </message>
    <message>
        <source>WM %1 fault state: %2</source>
        <translation>Погодный модуль %1, состояние неисправности: %2</translation>
    </message>
    <message>
        <source>#Actuators</source>
        <translation>Исполнительные устройства</translation>
    </message>
</context>
<context>
    <name>StandardModuleModel</name>
    <message>
        <source>#ControlUnit</source>
        <translation>Блок управления</translation>
    </message>
</context>
<context>
    <name>ModuleManager</name>
    <message>
        <source>#AddModules</source>
        <translation>Добавить модули</translation>
    </message>
    <message>
        <source>#CanIdAlreadyInUse</source>
        <translation>CAN-ID уже занят</translation>
    </message>
</context>
<context>
    <name>Pelto</name>
    <message>
        <source>#CancelLoading</source>
        <translation>Отменить загрузку</translation>
    </message>
    <message>
        <source>#StartVirtualDevice</source>
        <translation>Запустить виртуальное устройство</translation>
    </message>
    <message>
        <source>#StartPlugin</source>
        <translation>Запустить плагин</translation>
    </message>
    <message>
        <source>#StartSearchingControlUnit</source>
        <translation>Начат поиск блоков управления</translation>
    </message>
    <message>
        <source>#ShowStartOptionsForProduct</source>
        <translation>Показать параметры запуска для продукта</translation>
    </message>
    <message>
        <source>#CheckingForUpdates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>#DownloadingUpdate</source>
        <translation>Загрузка обновления</translation>
    </message>
    <message>
        <source>#InstallUpdate</source>
        <translation>Установить обновление</translation>
    </message>
    <message>
        <source>#QuitApplication</source>
        <translation>Приложение закрывается</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>#AboutText</source>
        <translation>Инструмент ввода в эксплуатацию и настройки блоков управления оконными приводами.</translation>
    </message>
    <message>
        <source>#Build</source>
        <translation>Сборка</translation>
    </message>
    <message>
        <source>#Version</source>
        <translation>Версия</translation>
    </message>
</context>
<context>
    <name>BootloaderNotice</name>
    <message>
        <source>#CM+ is in bootloader mode.
The firmware may be damaged.
Please restart the CM+ or perform a firmware update.</source>
        <translation>CM+ находится в режиме загрузчика.
Прошивка может быть повреждена.
Перезапустите CM+ или обновите прошивку.</translation>
    </message>
    <message>
        <source>#Restart CM+</source>
        <translation>Перезапустить CM+</translation>
    </message>
    <message>
        <source>#Update CM+</source>
        <translation>Обновить CM+</translation>
    </message>
</context>
<context>
    <name>CompanyHeader</name>
    <message>
        <source>#HINT_ABOUT</source>
        <translation>О программе Pelto</translation>
    </message>
    <message>
        <source>#HINT_CHECK_FOR_UPDATES</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>#HINT_USER_SETTINGS</source>
        <translation>Настройки пользователя</translation>
    </message>
</context>
<context>
    <name>HeaderBar</name>
    <message>
        <source>#HINT_BACK_BUTTON</source>
        <translation>Назад к выбору продукта</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>#PleaseWait</source>
        <translation>Пожалуйста, подождите …</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>#AnnouncementText</source>
        <translation>Эта версия Pelto заменяется программой-преемником и после её выхода больше не будет развиваться. Новую версию можно найти на нашей странице загрузки.</translation>
    </message>
    <message>
        <source>#AnnouncementTitle</source>
        <translation>Об этой версии</translation>
    </message>
    <message>
        <source>#Are you sure you want to close the software?</source>
        <translation>Завершить ввод в эксплуатацию и вернуться на начальную страницу? Несохранённые результаты будут потеряны.</translation>
    </message>
    <message>
        <source>#CM Parameters of CAN-ID %1 could not be loaded. The process was canceled.</source>
        <translation>Не удалось загрузить параметры CM для CAN-ID %1. Процесс прерван.</translation>
    </message>
    <message>
        <source>#CM+ Firmware is not up to date. 
If you do not update, the system cannot function properly. 
Do you want to update it?</source>
        <translation>Прошивка CM+ устарела. 
Без обновления система не может работать правильно. 
Обновить её?</translation>
    </message>
    <message>
        <source>#Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>#ChooseProduct</source>
        <translation>Выберите продукт</translation>
    </message>
    <message>
        <source>#ChooseProductDescription</source>
        <translation>Выберите блок управления, который нужно ввести в эксплуатацию, настроить или просмотреть.</translation>
    </message>
    <message>
        <source>#Do you want to leave the software? All unsaved changes will be lost.</source>
        <translation>Вернуться на начальную страницу? Все несохранённые изменения будут потеряны.</translation>
    </message>
    <message>
        <source>#Error while read CM+ parameters. Please try to format the CM+ or try to update CM+ firmware.</source>
        <translation>Ошибка чтения параметров CM+. Отформатируйте CM+ или обновите его прошивку.</translation>
    </message>
    <message>
        <source>#FirmwareUpdateRequired</source>
        <translation>Прошивка устарела. Требуется обновление. Выполнить его сейчас?</translation>
    </message>
    <message>
        <source>#Format</source>
        <translation>Форматировать</translation>
    </message>
    <message>
        <source>#KLV5200plusDescription</source>
        <translation>Настройка, ввод в эксплуатацию и обслуживание блока управления</translation>
    </message>
    <message>
        <source>#KLV5200plusView</source>
        <translation>KLV5200plus Просмотр</translation>
    </message>
    <message>
        <source>#KLV5200plusViewDescription</source>
        <translation>Просмотр состояния и сведений блока управления</translation>
    </message>
    <message>
        <source>#OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>#OpenDownloadPage</source>
        <translation>Открыть страницу загрузки</translation>
    </message>
    <message>
        <source>#TQ5Description</source>
        <translation>Настройка контроллера TQ5</translation>
    </message>
    <message>
        <source>#The module composition of the file and the physically module composition do not match!</source>
        <translation>Состав модулей в файле не совпадает с фактическим составом модулей!</translation>
    </message>
    <message>
        <source>#The used connection doesn't support a firmware update.
Please use a USB connection to update the firmware.</source>
        <translation>Используемое соединение не поддерживает обновление прошивки.
Для обновления используйте USB-соединение.</translation>
    </message>
    <message>
        <source>#Update CM+</source>
        <translation>Обновить CM+</translation>
    </message>
    <message>
        <source>#VKSToolDescription</source>
        <translation>Пошаговый ввод в эксплуатацию</translation>
    </message>
    <message>
        <source>#SaveAnyway</source>
        <translation>Всё равно сохранить</translation>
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
        <translation>Отмена</translation>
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
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>#Download</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>#Install</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>#NewVersionAvailable</source>
        <translation>Доступна новая версия:</translation>
    </message>
    <message>
        <source>#UpdateDownloading</source>
        <translation>Загрузка обновления …</translation>
    </message>
    <message>
        <source>#UpdateError</source>
        <translation>Ошибка обновления</translation>
    </message>
    <message>
        <source>#UpdateReady</source>
        <translation>Обновление готово к установке. Pelto будет заменён; затем закройте программу.</translation>
    </message>
    <message>
        <source>#VersionUpToDate</source>
        <translation>Pelto обновлён до последней версии.</translation>
    </message>
    <message>
        <source>#downloadFailed</source>
        <translation>Загрузка не удалась.</translation>
    </message>
    <message>
        <source>#downloadUncomplete</source>
        <translation>Загрузка не завершена.</translation>
    </message>
    <message>
        <source>#noConnection</source>
        <translation>Нет соединения с сервером обновлений.</translation>
    </message>
    <message>
        <source>#noJSON</source>
        <translation>Сведения об обновлении с сервера недействительны.</translation>
    </message>
    <message>
        <source>#updateCorrupt</source>
        <translation>Обновление неполное или повреждено и не будет установлено.</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>#Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>#Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>#UserSettings</source>
        <translation>Настройки пользователя</translation>
    </message>
</context>
<context>
    <name>PeltoFileDialog</name>
    <message>
        <source>#ChooseFile</source>
        <translation>Выберите файл</translation>
    </message>
</context>
<context>
    <name>DisconnectedMissingOverlay</name>
    <message>
        <source>#Disconnected</source>
        <translation>Соединение потеряно</translation>
    </message>
    <message>
        <source>#Missing</source>
        <translation>Отсутствует</translation>
    </message>
</context>
<context>
    <name>TvControlPanel</name>
    <message>
        <source>#HINT_CREATE_ON_SD_CARD</source>
        <translation>Создать файлы для SD-карты блока управления</translation>
    </message>
    <message>
        <source>#HINT_LOAD_FROM_UNIT</source>
        <translation>Загрузить конфигурацию из блока управления</translation>
    </message>
    <message>
        <source>#HINT_REPORT</source>
        <translation>Создать отчёт в формате PDF</translation>
    </message>
    <message>
        <source>#HINT_SAVE_TO_FILE_BUTTON</source>
        <translation>Сохранить конфигурацию в файл</translation>
    </message>
    <message>
        <source>#HINT_SAVE_TO_UNIT</source>
        <translation>Записать конфигурацию в блок управления</translation>
    </message>
    <message>
        <source>#LoadFromUnit</source>
        <translation>Загрузить из блока</translation>
    </message>
    <message>
        <source>#Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>#SDCard</source>
        <translation>SD-карта</translation>
    </message>
    <message>
        <source>#SaveToFile</source>
        <translation>Сохранить в файл</translation>
    </message>
    <message>
        <source>#SaveToUnit</source>
        <translation>Сохранить в блок</translation>
    </message>
</context>
<context>
    <name>TvErrorScreen</name>
    <message>
        <source>#Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>SensorActuatorListModel</name>
    <message>
        <source>#Addresses</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>#Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>ShevSensorListModel</name>
    <message>
        <source>#HINT_BGU_SENSOR</source>
        <translation>Ручной извещатель</translation>
    </message>
    <message>
        <source>#HINT_SD1_SENSOR</source>
        <translation>шлейф дымовых извещателей 1</translation>
    </message>
    <message>
        <source>#HINT_SD2_SENSOR</source>
        <translation>шлейф дымовых извещателей 2</translation>
    </message>
    <message>
        <source>#HINT_DRIVELINE_FAILURE_SENSOR</source>
        <translation>неисправность линии приводов</translation>
    </message>
</context>
<context>
    <name>WeatherSensorListModel</name>
    <message>
        <source>#HINT_RAIN_SENSOR</source>
        <translation>дождь</translation>
    </message>
    <message>
        <source>#HINT_WIND_LOW_SENSOR</source>
        <translation>нижний порог ветра</translation>
    </message>
    <message>
        <source>#HINT_WIND_MIDDLE_SENSOR</source>
        <translation>средний порог ветра</translation>
    </message>
    <message>
        <source>#HINT_WIND_HIGH_SENSOR</source>
        <translation>верхний порог ветра</translation>
    </message>
    <message>
        <source>#HINT_BLOCK_SENSOR_1</source>
        <translation>Контакт блокировки 1 используется как датчик блокировки</translation>
    </message>
    <message>
        <source>#HINT_BLOCK_SENSOR_2</source>
        <translation>Контакт блокировки 2 используется как датчик блокировки</translation>
    </message>
</context>
<context>
    <name>VentSensorListModel</name>
    <message>
        <source>#HINT_VENT_SWITCH_SENSOR</source>
        <translation>выключатель проветривания</translation>
    </message>
    <message>
        <source>#HINT_BLOCK_SENSOR_1</source>
        <translation>Контакт блокировки 1 используется как датчик блокировки</translation>
    </message>
    <message>
        <source>#HINT_BLOCK_SENSOR_2</source>
        <translation>Контакт блокировки 2 используется как датчик блокировки</translation>
    </message>
</context>
<context>
    <name>NotificationSensorListModel</name>
    <message>
        <source>#EmergencyOpenFailure</source>
        <translation>Неисправность аварийного открытия</translation>
    </message>
    <message>
        <source>#EmergencyResetFailure</source>
        <translation>Неисправность аварийного закрытия</translation>
    </message>
    <message>
        <source>#SmokeDetectorOneFailure</source>
        <translation>Неисправность дымового извещателя 1</translation>
    </message>
    <message>
        <source>#SmokeDetectorTwoFailure</source>
        <translation>Неисправность дымового извещателя 2</translation>
    </message>
    <message>
        <source>#DrivelineFailure</source>
        <translation>Неисправность линии приводов</translation>
    </message>
    <message>
        <source>#BusBGUFailure</source>
        <translation>Ошибка шины ручных извещателей</translation>
    </message>
    <message>
        <source>#Maintenance</source>
        <translation>Техническое обслуживание</translation>
    </message>
    <message>
        <source>#NotificationOneFailure</source>
        <translation>Сигнальный контакт 1</translation>
    </message>
    <message>
        <source>#NotificationTwoFailure</source>
        <translation>Сигнальный контакт 2</translation>
    </message>
    <message>
        <source>#BatteryFailure</source>
        <translation>Неисправность аккумулятора</translation>
    </message>
    <message>
        <source>#PowerSupplyFailure</source>
        <translation>Отключение сети</translation>
    </message>
    <message>
        <source>#CANFailure</source>
        <translation>Неисправность CAN</translation>
    </message>
    <message>
        <source>#IDMStrokeEvaluation</source>
        <translation>Оценка хода IDM</translation>
    </message>
    <message>
        <source>#Stroke %1</source>
        <translation>Ход %1</translation>
    </message>
</context>
<context>
    <name>KnxSensorListModel</name>
    <message>
        <source>#knxGroupLine</source>
        <translation>Линия KNX</translation>
    </message>
</context>
<context>
    <name>ActuatorListModel</name>
    <message>
        <source>#HINT_DRIVELINE_ACTUATOR</source>
        <translation>линия приводов</translation>
    </message>
    <message>
        <source>#HINT_RELAY_1_ACTUATOR</source>
        <translation>реле 1</translation>
    </message>
    <message>
        <source>#HINT_RELAY_2_ACTUATOR</source>
        <translation>реле 2</translation>
    </message>
    <message>
        <source>#HINT_RELAY_3_ACTUATOR</source>
        <translation>реле 3</translation>
    </message>
    <message>
        <source>#HINT_RELAY_4_ACTUATOR</source>
        <translation>реле 4</translation>
    </message>
    <message>
        <source>#HINT_RELAY_5_ACTUATOR</source>
        <translation>реле 5</translation>
    </message>
    <message>
        <source>#HINT_RELAY_6_ACTUATOR</source>
        <translation>реле 6</translation>
    </message>
</context>
<context>
    <name>TQ5Device</name>
    <message>
        <source>#DeviceProbing</source>
        <translation>Проверка устройства</translation>
    </message>
    <message>
        <source>#Device.ChangeMode</source>
        <translation>Смена режима устройства</translation>
    </message>
    <message>
        <source>#Device.Mode</source>
        <translation>Режим устройства</translation>
    </message>
    <message>
        <source>#driveInfosReceived</source>
        <translation>Линии приводов обучены</translation>
    </message>
    <message>
        <source>#Firmware.FlashStarting</source>
        <translation>Запуск обновления прошивки</translation>
    </message>
    <message>
        <source>#Firmware.FlashError</source>
        <translation>Образ прошивки непригоден: обновление не запущено.</translation>
    </message>
    <message>
        <source>#Flash</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>#Firmware.Erase</source>
        <translation>Стирание флеш-памяти</translation>
    </message>
    <message>
        <source>#Firmware.Size</source>
        <translation>Размер прошивки в байтах</translation>
    </message>
    <message>
        <source>#Firmware.Flash</source>
        <translation>Запись прошивки</translation>
    </message>
    <message>
        <source>#Firmware.Flashed</source>
        <translation>Записано байт</translation>
    </message>
    <message>
        <source>#Firmware.FlashFinished</source>
        <translation>Обновление прошивки завершено</translation>
    </message>
    <message>
        <source>#Success</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>#FirmwareIsPlaceholder</source>
        <translation>Эта программа не содержит настоящей прошивки для этого устройства: обновление не запущено.</translation>
    </message>
</context>
<context>
    <name>TQ5DeviceManager</name>
    <message>
        <source>#StopCurrentHardwareAccesses</source>
        <translation>Остановка текущих обращений к устройству</translation>
    </message>
    <message>
        <source>#CurrentHardwareAccessesStopped</source>
        <translation>Текущие обращения к устройству остановлены</translation>
    </message>
    <message>
        <source>#LoadConfiguration</source>
        <translation>Загрузка конфигурации</translation>
    </message>
    <message>
        <source>RestartFailed!</source>
        <translation>Перезапуск не удался!</translation>
    </message>
    <message>
        <source>#OtherDeviceFound</source>
        <translation>Найден другой TQ5, не прежний: считывается его собственная конфигурация.</translation>
    </message>
</context>
<context>
    <name>TQ5Model</name>
    <message>
        <source>#Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>#Closed</source>
        <translation>Закрыто</translation>
    </message>
    <message>
        <source>#Open</source>
        <translation>Открыто</translation>
    </message>
    <message>
        <source>#Stop</source>
        <translation>Стоп</translation>
    </message>
</context>
<context>
    <name>TQ5FirmwareManager</name>
    <message>
        <source>#FirmwareInfo</source>
        <translation>сведения о прошивке</translation>
    </message>
    <message>
        <source>#Name</source>
        <translation>имя</translation>
    </message>
    <message>
        <source>#Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>#Date</source>
        <translation>Дата</translation>
    </message>
</context>
<context>
    <name>PrintManager</name>
    <message>
        <source>#SortConfigurations</source>
        <translation>Сортировка конфигураций</translation>
    </message>
    <message>
        <source>#SetTitle</source>
        <translation>Установка заголовка</translation>
    </message>
    <message>
        <source>#CalculatePageCount</source>
        <translation>Подсчёт числа страниц</translation>
    </message>
    <message>
        <source>#FillCoverSheet</source>
        <translation>Заполнение титульного листа</translation>
    </message>
    <message>
        <source>#WriteModuleConstructions</source>
        <translation>Запись структуры модулей</translation>
    </message>
    <message>
        <source>#WriteModules</source>
        <translation>Запись данных модулей</translation>
    </message>
    <message>
        <source>#WriteDataPoints</source>
        <translation>Запись точек данных</translation>
    </message>
    <message>
        <source>#WriteEventGroups</source>
        <translation>Запись групп событий</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>#SpecificValues</source>
        <translation>Специальные значения</translation>
    </message>
</context>
<context>
    <name>ReportCoverSheetInputs</name>
    <message>
        <source>#ProjectName</source>
        <translation>Название проекта</translation>
    </message>
    <message>
        <source>#CustomerData</source>
        <translation>Заказчик</translation>
    </message>
    <message>
        <source>#ConstructorData</source>
        <translation>Монтажная организация</translation>
    </message>
    <message>
        <source>#ObjectData</source>
        <translation>Объект</translation>
    </message>
    <message>
        <source>#ServiceDate</source>
        <translation>Дата обслуживания</translation>
    </message>
    <message>
        <source>#ServiceRepresentative</source>
        <translation>Сервисный специалист</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>#MetaDataIncomplete</source>
        <translation>Конфигурация, сохранённая в блоке управления, получена неполной или повреждённой</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>#GroupsOfUnitNotRead %1</source>
        <translation>%1. Группы событий этого блока управления не удалось прочитать; его модули взяты из его параметров.</translation>
    </message>
    <message>
        <source>#ReplaceUnreadGroupsQuestion %1</source>
        <translation>Группы событий блока управления %1 не удалось прочитать. При сохранении группы событий, сохранённые в блоке, будут заменены показанными здесь. Всё равно сохранить?</translation>
    </message>
    <message>
        <source>#SaveFileWithoutUnreadGroupsQuestion %1</source>
        <translation>Группы событий блока управления %1 не удалось прочитать. Файл не будет их содержать. Всё равно сохранить файл?</translation>
    </message>
    <message>
        <source>#BackupWithoutUnreadGroupsQuestion %1</source>
        <translation>Группы событий блока управления %1 не удалось прочитать. Резервная копия не будет их содержать, а её восстановление заменит их в блоке. Всё равно сохранить резервную копию?</translation>
    </message>
    <message>
        <source>#SdCardSetWithoutUnreadGroupsQuestion %1</source>
        <translation>Группы событий блока управления %1 не удалось прочитать. С этим набором для SD-карты блок заменит сохранённые в нём группы событий показанными здесь. Всё равно записать набор?</translation>
    </message>
    <message>
        <source>#SavedWithoutGroupsOfUnits %1</source>
        <translation>Сохранено без групп событий блока управления %1: их не удалось прочитать из блока.</translation>
    </message>
    <message>
        <source>#DeviceRemovedNotSaved</source>
        <translation>Соединение с блоком управления было потеряно. Изменённую конфигурацию не удалось сохранить автоматически, поэтому она остаётся в окне: исправьте её и сохраните в файл. Причина:</translation>
    </message>
    <message>
        <source>#ControlUnitFoundReadAfterSave</source>
        <translation>Блок управления снова найден. Он будет прочитан после сохранения изменённой конфигурации в файл, чтобы чтение не заменило единственную копию изменений.</translation>
    </message>
    <message>
        <source>#DeviceRemovedNothingKept</source>
        <translation>Соединение с блоком управления было потеряно до чтения его конфигурации. Сохранять нечего.</translation>
    </message>
    <message>
        <source>#SaveToFileNoUnit</source>
        <translation>Конфигурация не сохранена в файл: нет блока управления для сохранения.</translation>
    </message>
    <message>
        <source>#SaveToFileNumbering</source>
        <translation>Конфигурация не сохранена в файл: CAN-адреса блоков управления не соответствуют последнему CAN-адресу установки.</translation>
    </message>
    <message>
        <source>#SaveToFileUnit</source>
        <translation>Конфигурация не сохранена в файл: этот блок управления нельзя сохранить в текущем виде:</translation>
    </message>
    <message>
        <source>#SaveToFileNotWritten</source>
        <translation>Конфигурация не сохранена: не удалось записать этот файл:</translation>
    </message>
    <message>
        <source>#SaveToFileTooLarge</source>
        <translation>Конфигурация не сохранена: файл был бы больше, чем программа может снова загрузить. Удалите группы или участников и сохраните снова.</translation>
    </message>
    <message>
        <source>#SaveToFileValueNotStorable %1</source>
        <translation>Конфигурация не сохранена: значение в %1 имеет тип, который файл конфигурации не хранит, поэтому файл нельзя было бы снова загрузить.</translation>
    </message>
    <message>
        <source>#SaveToFileKeyRepeated %1 %2</source>
        <translation>Конфигурация не сохранена: ключ %2 встречался бы дважды в %1, поэтому файл нельзя было бы снова загрузить.</translation>
    </message>
    <message>
        <source>#SaveToFileNotReadable %1</source>
        <translation>Конфигурация не сохранена: файл нельзя было бы снова загрузить (%1).</translation>
    </message>
    <message>
        <source>#SaveToFileNoDevice</source>
        <translation>Конфигурация не сохранена в файл: не подключён блок управления, из которого её можно прочитать.</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>#FileNotMoved</source>
        <translation>Не удалось переместить файл в</translation>
    </message>
    <message>
        <source>#3 IMKs were recognized! A maximum of 2 IMKs are supported per control unit. The perfect functionality of the control unit and the software cannot be guaranteed with 3 IMKs.</source>
        <translation>Обнаружено 3 модуля IMK! Один центральный блок поддерживает не более 2 модулей IMK. При 3 модулях IMK безупречная работа центрального блока и программы не гарантируется.</translation>
    </message>
    <message>
        <source>#CanId</source>
        <translation>CAN-ID</translation>
    </message>
    <message>
        <source>#CheckPassword</source>
        <translation>Проверка пароля</translation>
    </message>
    <message>
        <source>#ControlUnitFound</source>
        <translation>Центральный блок найден</translation>
    </message>
    <message>
        <source>#ControlUnitLoaded</source>
        <translation>Центральный блок загружен</translation>
    </message>
    <message>
        <source>#ControlUnitMissing</source>
        <translation>Центральный блок отсутствует</translation>
    </message>
    <message>
        <source>#DeviceRemoved</source>
        <translation>Устройство отключено</translation>
    </message>
    <message>
        <source>#EndCreatingPDF</source>
        <translation>Создание PDF-файла завершено</translation>
    </message>
    <message>
        <source>#EndRestoreBackup</source>
        <translation>Восстановление резервной копии завершено</translation>
    </message>
    <message>
        <source>#ErrorCreatingPDF</source>
        <translation>Ошибка при создании PDF-файла</translation>
    </message>
    <message>
        <source>#FirmwareUpdateFinished</source>
        <translation>Обновление микропрограммы завершено</translation>
    </message>
    <message>
        <source>#Format Finished</source>
        <translation>Форматирование завершено</translation>
    </message>
    <message>
        <source>#GetCurrentConfiguration</source>
        <translation>Сбор текущей конфигурации</translation>
    </message>
    <message>
        <source>#GetLiveDatas</source>
        <translation>Чтение текущих данных</translation>
    </message>
    <message>
        <source>#GotCurrentConfiguration</source>
        <translation>Текущая конфигурация собрана</translation>
    </message>
    <message>
        <source>#InitializeConfigurator</source>
        <translation>Инициализация конфигуратора</translation>
    </message>
    <message>
        <source>#InitializeVKSTool</source>
        <translation>Инициализация инструмента ввода в эксплуатацию</translation>
    </message>
    <message>
        <source>#InitializeVirtualDevice</source>
        <translation>Инициализация виртуального устройства</translation>
    </message>
    <message>
        <source>#LogDeleted</source>
        <translation>Журнал удалён</translation>
    </message>
    <message>
        <source>#LogDeletedFailed</source>
        <translation>Не удалось удалить файлы журнала</translation>
    </message>
    <message>
        <source>#MaintenanceSaved</source>
        <translation>Срок обслуживания сохранён</translation>
    </message>
    <message>
        <source>#PasswordDeleted</source>
        <translation>Пароль удалён</translation>
    </message>
    <message>
        <source>#SystemTimeSynchronized</source>
        <translation>Системное время синхронизировано</translation>
    </message>
    <message>
        <source>#The module configuration was changed. All eventgroups are deleted.</source>
        <translation>Конфигурация модулей изменена. Все группы событий удалены.</translation>
    </message>
    <message>
        <source>#connectionErrorOccured</source>
        <translation>Произошла ошибка соединения</translation>
    </message>
    <message>
        <source>#deleteManagerInstances</source>
        <translation>Освобождение данных конфигурации</translation>
    </message>
    <message>
        <source>#deletedManagerInstances</source>
        <translation>Данные конфигурации освобождены</translation>
    </message>
    <message>
        <source>#StartSavingConfigurationToFile</source>
        <translation>Начато сохранение конфигурации в файл</translation>
    </message>
    <message>
        <source>#EndSavingConfigurationToFile</source>
        <translation>Сохранение конфигурации в файл завершено</translation>
    </message>
    <message>
        <source>#StartLoadConfigurationsFromFile</source>
        <translation>Начата загрузка конфигураций из файла</translation>
    </message>
    <message>
        <source>#DeserializingMetaData</source>
        <translation>Чтение документа конфигурации</translation>
    </message>
    <message>
        <source>#ConfigurationFileUnreadable</source>
        <translation>Файл не является читаемым файлом конфигурации; текущая конфигурация сохранена.</translation>
    </message>
    <message>
        <source>#ConfigurationFileKeyRepeated %1</source>
        <translation>(файл указывает ключ %1 дважды)</translation>
    </message>
    <message>
        <source>#LoadConfigurationFromFile</source>
        <translation>Загрузка конфигурации из файла</translation>
    </message>
    <message>
        <source>#FunctionNotAvailableYet</source>
        <translation>Эта функция пока недоступна в этой версии.</translation>
    </message>
    <message>
        <source>#StartLoadConfigFromUnit</source>
        <translation>Начата загрузка конфигурации из блока управления</translation>
    </message>
    <message>
        <source>#ResetConfigurationFromUnit</source>
        <translation>Сброс конфигурации блока управления</translation>
    </message>
    <message>
        <source>#loadConnectedControlUnitModules</source>
        <translation>Загрузка модулей подключённого блока управления</translation>
    </message>
    <message>
        <source>#SavingConfigurations</source>
        <translation>Сохранение конфигураций</translation>
    </message>
    <message>
        <source>#SavingCancelled</source>
        <translation>Сохранение отменено</translation>
    </message>
    <message>
        <source>#UnitLockedByPassword</source>
        <translation>Блок управления защищён паролем: сначала введите пароль.</translation>
    </message>
    <message>
        <source>#PasswordNotDeleted</source>
        <translation>Не удалось удалить пароль на всех блоках управления.</translation>
    </message>
    <message>
        <source>#PasswordMustBeHexadecimal</source>
        <translation>Пароль не сохранён: он может содержать только цифры 0-9 и буквы a-f, парами.</translation>
    </message>
    <message>
        <source>#SavePassword</source>
        <translation>Сохранение пароля</translation>
    </message>
    <message>
        <source>#DeletePassword</source>
        <translation>Удаление пароля</translation>
    </message>
    <message>
        <source>#StartWritingWifiSettings</source>
        <translation>Начата запись настроек Wi-Fi</translation>
    </message>
    <message>
        <source>#StopLiveData</source>
        <translation>Остановка текущих данных</translation>
    </message>
    <message>
        <source>#SynchronizeSystemTime</source>
        <translation>Синхронизация системного времени</translation>
    </message>
    <message>
        <source>#ExportLogFile</source>
        <translation>Экспорт файла журнала</translation>
    </message>
    <message>
        <source>#ExportLogFileFailed</source>
        <translation>Не удалось записать файл журнала.</translation>
    </message>
    <message>
        <source>#FormatFileSystem</source>
        <translation>Форматирование файловой системы</translation>
    </message>
    <message>
        <source>#StartCreatingPDF</source>
        <translation>Начато создание файла PDF</translation>
    </message>
    <message>
        <source>#OpenAssemblyInstructions</source>
        <translation>Открыть инструкцию по монтажу</translation>
    </message>
    <message>
        <source>#VariantViewNotAvailable</source>
        <translation>Представление этого варианта пока не входит в эту версию; показано представление конфигуратора.</translation>
    </message>
    <message>
        <source>#DeviceBusy</source>
        <translation>Центральный блок ещё занят, подождите</translation>
    </message>
    <message>
        <source>#RequestValuesIncomplete</source>
        <translation>Запрос не выполнен: его значения неполны.</translation>
    </message>
    <message>
        <source>#NoUnitConnected</source>
        <translation>Центральный блок не подключён: ему ничего не отправлено.</translation>
    </message>
    <message>
        <source>#UnitNotBackAfterConfigurationWritten</source>
        <translation>Конфигурация записана в центральный блок, но после перезапуска центральный блок не подключился снова.</translation>
    </message>
    <message>
        <source>#UnitNotBackAfterFormat</source>
        <translation>Файловая система центрального блока отформатирована, но после перезапуска центральный блок не подключился снова.</translation>
    </message>
    <message>
        <source>#UnitNotBackAfterWifiWritten</source>
        <translation>Настройки Wi-Fi записаны в центральный блок, но после перезапуска центральный блок не подключился снова.</translation>
    </message>
    <message>
        <source>#UnitNotBackAfterSystemTimeSet</source>
        <translation>Системное время центрального блока установлено, но после перезапуска центральный блок не подключился снова.</translation>
    </message>
    <message>
        <source>#UnitNotBackAfterMaintenanceSaved</source>
        <translation>Дата техобслуживания записана в центральный блок, но после перезапуска центральный блок не подключился снова.</translation>
    </message>
    <message>
        <source>#creatingScript</source>
        <translation>Создание файлов для SD-карты</translation>
    </message>
    <message>
        <source>#StartRestoreBackup</source>
        <translation>Восстановление резервной копии начато</translation>
    </message>
    <message>
        <source>#RestoreBackupCompositionDiffers</source>
        <translation>Модули центральных блоков отличаются от резервной копии. Ничего не записано.</translation>
    </message>
    <message>
        <source>#SaveRefusedUnitMissing %1</source>
        <translation>Не сохранено: центральный блок %1 не ответил при последнем чтении. Сначала снова загрузите конфигурацию из центральных блоков.</translation>
    </message>
    <message>
        <source>#SaveRefusedUnitParametersNotRead %1</source>
        <translation>Не сохранено: параметры модуля управления центрального блока %1 не удалось прочитать при последнем чтении, поэтому его модули точно не известны. Сначала снова загрузите конфигурацию из центральных блоков.</translation>
    </message>
    <message>
        <source>#ImportedUnitAddressTaken %1</source>
        <translation>Не записано: файл конфигурации содержит по этому адресу свой центральный блок %1 с его группами и участниками. Задайте этому блоку адрес блока из файла, по которому он был настроен, или адрес, не используемый в файле.</translation>
    </message>
    <message>
        <source>#NoUnitRead</source>
        <translation>Ни один блок управления не был прочитан. Сначала загрузите конфигурацию из блоков управления.</translation>
    </message>
    <message>
        <source>#RestoreBackupUnitNotInFile %1</source>
        <translation>Резервная копия не содержит конфигурации центрального блока %1. Ничего не записано.</translation>
    </message>
    <message>
        <source>#The log has no entries.</source>
        <translation>Журнал не содержит записей.</translation>
    </message>
    <message>
        <source>#The backup was not restored: the CM parameters of CAN-ID %1 could not be read.</source>
        <translation>Резервная копия не восстановлена: не удалось прочитать параметры CM для CAN-ID %1. Ничего не записано.</translation>
    </message>
    <message>
        <source>#SdCardSetNotWritten</source>
        <translation>Файлы для SD-карты записаны не полностью:</translation>
    </message>
    <message>
        <source>#SdCardFileNotWritten</source>
        <translation>Не удалось записать файл:</translation>
    </message>
    <message>
        <source>#StartFirmwareUpdate</source>
        <translation>Обновление прошивки начато</translation>
    </message>
    <message>
        <source>#ModuleId</source>
        <translation>ID модуля</translation>
    </message>
    <message>
        <source>#StartAllFirmwareUpdate</source>
        <translation>Обновление прошивки всех модулей начато</translation>
    </message>
    <message>
        <source>#AllFirmwareUpToDate</source>
        <translation>Прошивка всех модулей актуальна</translation>
    </message>
</context>
<context>
    <name>TQ5StatusViewModel</name>
    <message>
        <source>#Driveline</source>
        <translation>Линия привода</translation>
    </message>
    <message>
        <source>#SwitchInput</source>
        <translation>Вход переключателя</translation>
    </message>
    <message>
        <source>#On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>#Off</source>
        <translation>Выкл.</translation>
    </message>
</context>
<context>
    <name>BaseReport</name>
    <message>
        <source>#createdOn</source>
        <translation>Создано</translation>
    </message>
    <message>
        <source>#versionNo</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>#page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>#from</source>
        <translation>из</translation>
    </message>
    <message>
        <source>#userSignedIn</source>
        <translation>Вошедший пользователь</translation>
    </message>
    <message>
        <source>#customer</source>
        <translation>Заказчик</translation>
    </message>
    <message>
        <source>#constructor</source>
        <translation>Подрядчик</translation>
    </message>
    <message>
        <source>#object</source>
        <translation>Объект</translation>
    </message>
    <message>
        <source>#serviceDate</source>
        <translation>Дата обслуживания</translation>
    </message>
    <message>
        <source>#serviceRepresentative</source>
        <translation>Сервисный специалист</translation>
    </message>
    <message>
        <source>#DeleteFileError</source>
        <translation>Существующий файл невозможно удалить: отчёт не записан.</translation>
    </message>
    <message>
        <source>#OpenFileError</source>
        <translation>Файл отчёта невозможно открыть для записи.</translation>
    </message>
    <message>
        <source>#ReportFinished</source>
        <translation>Отчёт готов</translation>
    </message>
</context>
<context>
    <name>TQ5Report</name>
    <message>
        <source>#ConfigurationAuthor</source>
        <translation>Конфигурацию сохранил(а)</translation>
    </message>
    <message>
        <source>#Firmware</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>#Product</source>
        <translation>Изделие</translation>
    </message>
    <message>
        <source>#SerialNumber</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>#Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>#Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>#CoreConfiguration</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>#OperatingMode</source>
        <translation>Режим работы</translation>
    </message>
    <message>
        <source>#IntelligentMode</source>
        <translation>Интеллектуальный режим</translation>
    </message>
    <message>
        <source>#StandardMode</source>
        <translation>Стандартный режим</translation>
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
        <translation>Состояние устройства</translation>
    </message>
    <message>
        <source>#Voltage</source>
        <translation>Напряжение питания</translation>
    </message>
    <message>
        <source>#CompositeError</source>
        <translation>Общая неисправность</translation>
    </message>
    <message>
        <source>#Undervoltage</source>
        <translation>Пониженное напряжение</translation>
    </message>
    <message>
        <source>#BusError</source>
        <translation>Ошибка шины</translation>
    </message>
    <message>
        <source>#LK3Errors</source>
        <translation>Ошибки связи LK3</translation>
    </message>
    <message>
        <source>#SwitcherStates</source>
        <translation>Входы переключателей</translation>
    </message>
    <message>
        <source>#DrivelineStates</source>
        <translation>Линии приводов</translation>
    </message>
    <message>
        <source>#Driveline</source>
        <translation>Линия привода</translation>
    </message>
    <message>
        <source>#Control</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>#DriveStopTime</source>
        <translation>Время открытия</translation>
    </message>
    <message>
        <source>#AutoCloseTime</source>
        <translation>Автоматическое закрытие через</translation>
    </message>
    <message>
        <source>#VentilationDisabled</source>
        <translation>Проветривание только через шину</translation>
    </message>
    <message>
        <source>#StartStop</source>
        <translation>Старт-стоп</translation>
    </message>
    <message>
        <source>#DriveOffTime</source>
        <translation>Отключение питания через</translation>
    </message>
    <message>
        <source>#Switchers</source>
        <translation>Входы переключателей</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>#HINT_SAVE_TO_FILE_BUTTON_TQ5</source>
        <translation>Сохранить конфигурацию как файл TQ5</translation>
    </message>
    <message>
        <source>#HINT_SAVE_TO_FILE_BUTTON_KLV5KP</source>
        <translation>Сохраняет конфигурацию всех блоков управления в файл Q7.</translation>
    </message>
    <message>
        <source>#There was an error creating the PDF.Please restart the control unit.</source>
        <translation>При создании PDF произошла ошибка. Перезапустите блок управления.</translation>
    </message>
    <message>
        <source>#There was an error creating the Q7 file.Please restart the control unit.</source>
        <translation>При создании файла Q7 произошла ошибка. Перезапустите блок управления.</translation>
    </message>
    <message>
        <source>#When saving an error has occurred.Please restart the control unit.</source>
        <translation>При сохранении произошла ошибка. Перезапустите блок управления.</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>#Configure</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>#ControlUnit</source>
        <translation>Блок управления</translation>
    </message>
    <message>
        <source>#CreateBackup</source>
        <translation>Создать резервную копию</translation>
    </message>
    <message>
        <source>#FactoryResetQuestion</source>
        <translation>Все настройки TQ5 будут сброшены до заводских и переданы на устройство. Продолжить?</translation>
    </message>
    <message>
        <source>#FactorySettings</source>
        <translation>Заводские настройки</translation>
    </message>
    <message>
        <source>#HINT_CONFIGURE_TQ5</source>
        <translation>Прочитать и настроить найденный TQ5</translation>
    </message>
    <message>
        <source>#HINT_FACTORY_SETTINGS_TQ5</source>
        <translation>Сбросить TQ5 до заводских настроек</translation>
    </message>
    <message>
        <source>#HINT_VIRTUAL_DEVICE</source>
        <translation>Работать с виртуальным TQ5 без устройства</translation>
    </message>
    <message>
        <source>#RestoreBackup</source>
        <translation>Восстановить резервную копию</translation>
    </message>
    <message>
        <source>#SearchingControlUnit</source>
        <translation>Поиск блока управления …</translation>
    </message>
    <message>
        <source>#Transmit</source>
        <translation>Передать</translation>
    </message>
    <message>
        <source>#TransmitBackupQuestion</source>
        <translation>Эта резервная копия будет передана на TQ5 и заменит его конфигурацию:</translation>
    </message>
    <message>
        <source>#VirtualDevice</source>
        <translation>Виртуальное устройство</translation>
    </message>
    <message>
        <source>#Are you sure you want to save this settings?</source>
        <translation>Вы уверены, что хотите сохранить эти настройки?</translation>
    </message>
    <message>
        <source>#Control unit secured.</source>
        <translation>Блок управления защищён.</translation>
    </message>
    <message>
        <source>#CreateConfiguration</source>
        <translation>Создать конфигурацию</translation>
    </message>
    <message>
        <source>#DeleteAllEventgroupsAndRestoreDefaultEventGroups</source>
        <translation>Удалить все группы и восстановить группы по умолчанию?</translation>
    </message>
    <message>
        <source>#FirmwareUpdate</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>#Format</source>
        <translation>Форматировать</translation>
    </message>
    <message>
        <source>#FormatFailed</source>
        <translation>Форматирование не удалось.</translation>
    </message>
    <message>
        <source>#HINT_CREATE_ON_SD_CARD</source>
        <translation>Записывает файлы конфигурации для SD-карты в папку.</translation>
    </message>
    <message>
        <source>#It takes up to 30 seconds to find a USB connection</source>
        <translation>Поиск USB-соединения занимает до 30 секунд</translation>
    </message>
    <message>
        <source>#Password deleted.</source>
        <translation>Пароль удалён.</translation>
    </message>
    <message>
        <source>#Password not deleted.</source>
        <translation>Пароль не удалён.</translation>
    </message>
    <message>
        <source>#Password save. Control unit secured.</source>
        <translation>Пароль сохранён. Блок управления защищён.</translation>
    </message>
    <message>
        <source>#Password not saved.</source>
        <translation>Пароль не сохранён.</translation>
    </message>
    <message>
        <source>#Please restarting the control unit through seperating the device from all power supplies</source>
        <translation>Перезапустите блок управления, отключив его от всех источников питания</translation>
    </message>
    <message>
        <source>#SureToFormatTheCMFileSystem?</source>
        <translation>Вы уверены, что хотите отформатировать файловую систему модуля управления?</translation>
    </message>
    <message>
        <source>#The passwords do not match.</source>
        <translation>Пароли не совпадают.</translation>
    </message>
    <message>
        <source>#View Configuration</source>
        <translation>Просмотреть конфигурацию</translation>
    </message>
    <message>
        <source>#createOnSDCard</source>
        <translation>Создать на SD-карте</translation>
    </message>
</context>
<context>
    <name>TQ5Config</name>
    <message>
        <source>#ConfigItem</source>
        <translation>Основные настройки</translation>
    </message>
    <message>
        <source>#ConfigItemDescription</source>
        <translation>Режим работы и сетевые интерфейсы</translation>
    </message>
    <message>
        <source>#HINT_KNX</source>
        <translation>Использовать интерфейс KNX</translation>
    </message>
    <message>
        <source>#HINT_LON</source>
        <translation>Использовать интерфейс LON</translation>
    </message>
    <message>
        <source>#HINT_UseNetworkInterface</source>
        <translation>Управлять TQ5 через сетевой интерфейс</translation>
    </message>
    <message>
        <source>#HINT_syncDrivesButton</source>
        <translation>Обучить приводы всех шести линий</translation>
    </message>
    <message>
        <source>#IntelligentMode</source>
        <translation>Интеллектуальный режим (S12)</translation>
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
        <translation>Режим работы</translation>
    </message>
    <message>
        <source>#StandardMode</source>
        <translation>Стандартный режим</translation>
    </message>
    <message>
        <source>#UseNetworkInterface</source>
        <translation>Использовать сетевой интерфейс</translation>
    </message>
    <message>
        <source>#syncDrivesButton</source>
        <translation>Обучить линии приводов</translation>
    </message>
</context>
<context>
    <name>TQ5Configurator</name>
    <message>
        <source>#AutoCloseTime</source>
        <translation>Время проветривания</translation>
    </message>
    <message>
        <source>#BackupDiscarded</source>
        <translation>Резервная копия отклонена, ничего не передано</translation>
    </message>
    <message>
        <source>#ConfigurationLoaded</source>
        <translation>Конфигурация загружена</translation>
    </message>
    <message>
        <source>#ConfigurationNotConfirmed</source>
        <translation>Конфигурация, прочитанная с устройства, не совпадает с отправленной</translation>
    </message>
    <message>
        <source>#ConfigurationNotLoaded</source>
        <translation>Файл не содержит читаемой конфигурации TQ5; ничего не изменено</translation>
    </message>
    <message>
        <source>#ConfigurationNotReadFromDevice</source>
        <translation>Не удалось прочитать конфигурацию с устройства</translation>
    </message>
    <message>
        <source>#ConfigurationNotStored</source>
        <translation>Не удалось сохранить конфигурацию</translation>
    </message>
    <message>
        <source>#BackupNotCreated</source>
        <translation>Резервная копия не создана: не удалось прочитать конфигурацию с устройства</translation>
    </message>
    <message>
        <source>#ConfigurationNotTransmitted</source>
        <translation>Не удалось передать конфигурацию</translation>
    </message>
    <message>
        <source>#ConfigurationStored</source>
        <translation>Конфигурация сохранена</translation>
    </message>
    <message>
        <source>#ConfigurationTransmitted</source>
        <translation>Конфигурация передана</translation>
    </message>
    <message>
        <source>#ControlItem</source>
        <translation>Линия привода</translation>
    </message>
    <message>
        <source>#ControlUnitFound</source>
        <translation>TQ5 найден</translation>
    </message>
    <message>
        <source>#ControlUnitLoaded</source>
        <translation>TQ5 прочитан</translation>
    </message>
    <message>
        <source>#ControlUnitMissing</source>
        <translation>TQ5 больше не подключён</translation>
    </message>
    <message>
        <source>#DrivelineOffTime</source>
        <translation>Время отключения линии привода</translation>
    </message>
    <message>
        <source>#DrivelineStopTime</source>
        <translation>Время хода проветривания</translation>
    </message>
    <message>
        <source>#EndCreatingPDF</source>
        <translation>PDF-отчёт создан</translation>
    </message>
    <message>
        <source>#ErrorCreatingPDF</source>
        <translation>Не удалось создать PDF-отчёт</translation>
    </message>
    <message>
        <source>#FirmwareMissing</source>
        <translation>Прошивка для TQ5 отсутствует</translation>
    </message>
    <message>
        <source>#FirmwareNotUpdated</source>
        <translation>Прошивка TQ5 не была обновлена</translation>
    </message>
    <message>
        <source>#InitializeConfigurator</source>
        <translation>Запуск конфигуратора TQ5</translation>
    </message>
    <message>
        <source>#InitializeEmulator</source>
        <translation>Запуск виртуального TQ5</translation>
    </message>
    <message>
        <source>#IntelligentMode</source>
        <translation>Интеллектуальный режим (S12)</translation>
    </message>
    <message>
        <source>#Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>#On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>#OpenAssemblyInstructions</source>
        <translation>Открытие инструкции по монтажу:</translation>
    </message>
    <message>
        <source>#OperatingMode</source>
        <translation>Режим работы</translation>
    </message>
    <message>
        <source>#Reset</source>
        <translation>TQ5 прочитан заново</translation>
    </message>
    <message>
        <source>#ResetInstances</source>
        <translation>Закрытие соединения с TQ5</translation>
    </message>
    <message>
        <source>#RestartNotConfirmed</source>
        <translation>TQ5 не вернулся после перезапуска</translation>
    </message>
    <message>
        <source>#Restarted</source>
        <translation>TQ5 перезапущен</translation>
    </message>
    <message>
        <source>#Restarting</source>
        <translation>Перезапуск TQ5</translation>
    </message>
    <message>
        <source>#StandardMode</source>
        <translation>Стандартный режим</translation>
    </message>
    <message>
        <source>#StartCreatingPDF</source>
        <translation>Создание PDF-отчёта</translation>
    </message>
    <message>
        <source>#StartStop</source>
        <translation>Пуск/стоп</translation>
    </message>
    <message>
        <source>#VentilationDisabled</source>
        <translation>Проветривание заблокировано</translation>
    </message>
    <message>
        <source>#gettingDriveInfo</source>
        <translation>Обучение линий приводов</translation>
    </message>
</context>
<context>
    <name>TQ5Control</name>
    <message>
        <source>#AutoCloseTime</source>
        <translation>Время проветривания</translation>
    </message>
    <message>
        <source>#ControlItem</source>
        <translation>Линия привода</translation>
    </message>
    <message>
        <source>#ControlItemDescription</source>
        <translation>Время работы и параметры линии привода</translation>
    </message>
    <message>
        <source>#DrivelineOffTime</source>
        <translation>Время отключения линии привода</translation>
    </message>
    <message>
        <source>#DrivelineStopTime</source>
        <translation>Время хода проветривания</translation>
    </message>
    <message>
        <source>#HINT_AutoCloseTime</source>
        <translation>Минуты, после которых линия привода закрывается сама</translation>
    </message>
    <message>
        <source>#HINT_DrivelineOffTime</source>
        <translation>Секунды, после которых питание линии привода отключается</translation>
    </message>
    <message>
        <source>#HINT_DrivelineStopTime</source>
        <translation>Секунды хода линии привода на открытие при проветривании</translation>
    </message>
    <message>
        <source>#HINT_StartStop</source>
        <translation>Одно нажатие запускает ход, следующее останавливает</translation>
    </message>
    <message>
        <source>#HINT_UseAutoCloseTime</source>
        <translation>Закрывать линию привода автоматически после времени проветривания</translation>
    </message>
    <message>
        <source>#HINT_UseDrivelineStopTime</source>
        <translation>При проветривании открывать только на время хода</translation>
    </message>
    <message>
        <source>#HINT_VentilationDisabled</source>
        <translation>Блокировать команды проветривания для этой линии</translation>
    </message>
    <message>
        <source>#StartStop</source>
        <translation>Пуск/стоп</translation>
    </message>
    <message>
        <source>#UseAutoCloseTime</source>
        <translation>Использовать время проветривания</translation>
    </message>
    <message>
        <source>#UseDrivelineStopTime</source>
        <translation>Использовать время хода проветривания</translation>
    </message>
    <message>
        <source>#VentilationDisabled</source>
        <translation>Проветривание заблокировано</translation>
    </message>
    <message>
        <source>#min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>#sec</source>
        <translation>с</translation>
    </message>
    <message>
        <source>#sec.</source>
        <translation>с</translation>
    </message>
</context>
<context>
    <name>TQ5Header</name>
    <message>
        <source>#AssemblyInstructions</source>
        <translation>Инструкция по монтажу</translation>
    </message>
    <message>
        <source>#FirmwareFlash</source>
        <translation>Обновить прошивку</translation>
    </message>
    <message>
        <source>#KNXAssemblyInstructions</source>
        <translation>Инструкция по монтажу KNX</translation>
    </message>
    <message>
        <source>#SerialNumber</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>#Version</source>
        <translation>Версия</translation>
    </message>
</context>
<context>
    <name>TQ5Navigation</name>
    <message>
        <source>#HINT_TQ5_CONFIGURATION</source>
        <translation>Общие настройки TQ5</translation>
    </message>
    <message>
        <source>#HINT_VENT_CONFIGURATION</source>
        <translation>Назначение линий приводов входам кнопок</translation>
    </message>
</context>
<context>
    <name>TQ5Status</name>
    <message>
        <source>#BusError</source>
        <translation>Ошибка шины</translation>
    </message>
    <message>
        <source>#CompositeError</source>
        <translation>Общая неисправность</translation>
    </message>
    <message>
        <source>#LK3Errors</source>
        <translation>Ошибки LK3</translation>
    </message>
    <message>
        <source>#Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>#StatusItem</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>#StatusItemDescription</source>
        <translation>Текущие данные TQ5</translation>
    </message>
    <message>
        <source>#Undervoltage</source>
        <translation>Пониженное напряжение</translation>
    </message>
    <message>
        <source>#Voltage</source>
        <translation>Напряжение</translation>
    </message>
</context>
<context>
    <name>TQ5Switcher</name>
    <message>
        <source>#driveline clamp %1</source>
        <translation>Клемма линии привода %1</translation>
    </message>
    <message>
        <source>#switcher input clamp X%1</source>
        <translation>Клемма X%1 входов кнопок</translation>
    </message>
</context>
<context>
    <name>SHEVEventGroupModel</name>
    <message>
        <source>#Shevgroup</source>
        <translation>Дымоудаление</translation>
    </message>
</context>
<context>
    <name>VentEventGroupModel</name>
    <message>
        <source>#Ventgroup</source>
        <translation>Вентиляция</translation>
    </message>
</context>
<context>
    <name>WeatherEventGroupModel</name>
    <message>
        <source>#Weathergroup</source>
        <translation>Погода</translation>
    </message>
</context>
<context>
    <name>NotificationEventGroupModel</name>
    <message>
        <source>#Notificationgroup</source>
        <translation>Оповещение</translation>
    </message>
</context>
<context>
    <name>KnxEventGroupModel</name>
    <message>
        <source>#Knxgroup</source>
        <translation>Группа KNX</translation>
    </message>
</context>
<context>
    <name>VentSwitchOptions</name>
    <message>
        <source>#SelfSustain</source>
        <translation>Самоподхват</translation>
    </message>
    <message>
        <source>#Deadman</source>
        <translation>Без фиксации</translation>
    </message>
    <message>
        <source>#ImpulseGenerator</source>
        <translation>Импульсный датчик</translation>
    </message>
    <message>
        <source>#StopOnSecondPress</source>
        <translation>Стоп при повторном нажатии</translation>
    </message>
</context>
<context>
    <name>AssemblyButton</name>
    <message>
        <source>#AssemblyInstructions</source>
        <translation>Инструкция по монтажу</translation>
    </message>
    <message>
        <source>#HINT_ASSEMBLY_INSTRUCTIONS</source>
        <translation>Открывает инструкцию по монтажу блока управления в виде документа PDF.</translation>
    </message>
</context>
<context>
    <name>PasswordFoldingBox</name>
    <message>
        <source>#Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>#Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>#PasswordHexDigitsOnly</source>
        <translation>Пароль может содержать только цифры 0-9 и буквы a-f, парами (чётное число символов).</translation>
    </message>
    <message>
        <source>#PleaseEnterYourPassword</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>#PleaseEnterYourPasswordAgain</source>
        <translation>Введите пароль ещё раз</translation>
    </message>
    <message>
        <source>#Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>#The passwords do not match.</source>
        <translation>Пароли не совпадают.</translation>
    </message>
</context>
<context>
    <name>WifiSettingsFoldingBox</name>
    <message>
        <source>#Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>#Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>#ActivateWifi</source>
        <translation>Включить Wi-Fi</translation>
    </message>
    <message>
        <source>#HINT_ACTIVATE_WIFI</source>
        <translation>Включает или выключает точку доступа Wi-Fi блока управления. После сохранения блок управления перезапускается.</translation>
    </message>
    <message>
        <source>#Password too short</source>
        <translation>Пароль слишком короткий</translation>
    </message>
    <message>
        <source>#Passwords do not match</source>
        <translation>Пароли не совпадают</translation>
    </message>
    <message>
        <source>#SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>#SSID too long</source>
        <translation>SSID слишком длинный</translation>
    </message>
    <message>
        <source>#WifiSettings</source>
        <translation>Настройки Wi-Fi</translation>
    </message>
    <message>
        <source>#max20Characters</source>
        <translation>(не более 20 символов)</translation>
    </message>
    <message>
        <source>#min8Characters</source>
        <translation>(не менее 8 символов)</translation>
    </message>
</context>
<context>
    <name>InstallationPasswordOverlay</name>
    <message>
        <source>#The passwords do not match.</source>
        <translation>Пароли не совпадают.</translation>
    </message>
</context>
<context>
    <name>PasswordOverlay</name>
    <message>
        <source>#PleaseEnterYourPassword</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>#OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>MaintenanceFoldingBox</name>
    <message>
        <source>#Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>#ActivateMaintenance?</source>
        <translation>Включить обслуживание?</translation>
    </message>
    <message>
        <source>#HINT_CM_MAINTENANCE_DATE_TIME</source>
        <translation>День, когда блок управления сообщает о необходимости обслуживания.</translation>
    </message>
    <message>
        <source>#HINT_CM_MAINTENANCE_ENABLED</source>
        <translation>Если включено, блок управления напомнит об обслуживании в выбранный день.</translation>
    </message>
    <message>
        <source>#Maintenance</source>
        <translation>Обслуживание</translation>
    </message>
    <message>
        <source>#No date selected</source>
        <translation>Дата не выбрана</translation>
    </message>
</context>
<context>
    <name>CanAddressesFoldingBox</name>
    <message>
        <source>#Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>#CanAddresses</source>
        <translation>Адреса CAN</translation>
    </message>
    <message>
        <source>#HINT_MM_CAN_ADDRESS</source>
        <translation>CAN-адрес этого блока управления в установке (0 для одиночного блока).</translation>
    </message>
    <message>
        <source>#HINT_MM_CAN_LAST_ADDRESS</source>
        <translation>Наибольший CAN-адрес установки, то есть число соединённых блоков управления (0 для одиночного блока).</translation>
    </message>
    <message>
        <source>#lastAddress</source>
        <translation>Последний адрес</translation>
    </message>
    <message>
        <source>#localAddress</source>
        <translation>Собственный адрес</translation>
    </message>
</context>
<context>
    <name>SystemTimeFoldingBox</name>
    <message>
        <source>#DateAndTime</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>#HINT_MM_CONSIDER_ENERGY_SAVING_TIME</source>
        <translation>Блок управления сам переходит на летнее и зимнее время.</translation>
    </message>
    <message>
        <source>#UseSummerTime?</source>
        <translation>Использовать летнее время?</translation>
    </message>
</context>
<context>
    <name>LogFoldingBox</name>
    <message>
        <source>#Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>#DeleteLog</source>
        <translation>Удалить журнал</translation>
    </message>
    <message>
        <source>#Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>#ExportLog</source>
        <translation>Экспортировать журнал</translation>
    </message>
    <message>
        <source>#HINT_MM_LOGFILTER</source>
        <translation>Определяет, какие записи блок управления вносит в журнал событий: сведения и выше, тревоги и ошибки или только ошибки.</translation>
    </message>
    <message>
        <source>#Info</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>#Log</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>#LogFilter</source>
        <translation>Фильтр журнала</translation>
    </message>
    <message>
        <source>#ReadLog</source>
        <translation>Прочитать журнал</translation>
    </message>
</context>
<context>
    <name>MessageFoldingBox</name>
    <message>
        <source>#Messages</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>#BusAddressOutOfRange</source>
        <translation>Адрес шинного извещателя, который блок управления не принимает (от 1 до 30)</translation>
    </message>
    <message>
        <source>#RulesWithoutInputs</source>
        <translation>Группы проветривания, правила автоматики которых не выполняются ни на одном блоке управления (добавьте каждой вход)</translation>
    </message>
    <message>
        <source>#KnxInputAddressOutOfRange</source>
        <translation>Входной адрес KNX, который блок управления не принимает (от 1 до 24)</translation>
    </message>
    <message>
        <source>#KnxOutputAddressOutOfRange</source>
        <translation>Выходной адрес KNX, который блок управления не принимает (от 1 до 24)</translation>
    </message>
    <message>
        <source>#Address</source>
        <translation>адрес</translation>
    </message>
</context>
<context>
    <name>FactorySettingsButton</name>
    <message>
        <source>#FactorySettings</source>
        <translation>Заводские настройки</translation>
    </message>
    <message>
        <source>#SureToMakeFactoryReset?</source>
        <translation>Действительно сбросить блок управления к заводским настройкам?</translation>
    </message>
</context>
<context>
    <name>BackupButtons</name>
    <message>
        <source>#CreateBackup</source>
        <translation>Создать резервную копию</translation>
    </message>
    <message>
        <source>#RestoreBackup</source>
        <translation>Восстановить резервную копию</translation>
    </message>
    <message>
        <source>#RestoreBackupCanId</source>
        <translation>Восстановить резервную копию, CAN-ID</translation>
    </message>
    <message>
        <source>#RestoreBackupCanIdAll</source>
        <translation>Восстановить резервную копию всех CAN-ID</translation>
    </message>
</context>
<context>
    <name>TvFirmwareUpdateRow</name>
    <message>
        <source>#Module</source>
        <translation>Модуль</translation>
    </message>
    <message>
        <source>#Update</source>
        <translation>Обновить</translation>
    </message>
</context>
<context>
    <name>LoadConfigurationButton</name>
    <message>
        <source>#CreateConfiguration</source>
        <translation>Создать конфигурацию</translation>
    </message>
    <message>
        <source>#View Configuration</source>
        <translation>Просмотр конфигурации</translation>
    </message>
</context>
<context>
    <name>VirtualDeviceButton</name>
    <message>
        <source>#VirtualDevice</source>
        <translation>Виртуальное устройство</translation>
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
        <translation>Модуль</translation>
    </message>
    <message>
        <source>#ModuleId</source>
        <translation>ID модуля</translation>
    </message>
</context>
<context>
    <name>TvModuleVirtualDevice</name>
    <message>
        <source>#RemoveModule</source>
        <translation>Удалить модуль</translation>
    </message>
</context>
<context>
    <name>ConfiguratorView</name>
    <message>
        <source>#ViewPartNotAvailable</source>
        <translation>Эта область пока не входит в эту версию.</translation>
    </message>
</context>
<context>
    <name>ControlUnit</name>
    <message>
        <source>#CUSTOM_NAMES_CONTROL_UNIT</source>
        <translation>Щёлкните по имени, чтобы задать блоку управления собственное имя (не более 25 символов).</translation>
    </message>
    <message>
        <source>#ControlUnit</source>
        <translation>Блок управления</translation>
    </message>
    <message>
        <source>#DeleteVirtualControlUnit</source>
        <translation>Удалить виртуальный блок управления</translation>
    </message>
    <message>
        <source>#Delete this virtual control unit with all its modules and groups?</source>
        <translation>Удалить этот виртуальный блок управления со всеми его модулями и группами?</translation>
    </message>
    <message>
        <source>#FirmwareUpdates</source>
        <translation>Обновления прошивки</translation>
    </message>
    <message>
        <source>#Saving</source>
        <translation>Сохранение</translation>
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
        <translation>Добавить модуль</translation>
    </message>
    <message>
        <source>#AddVirtualDeviceToComposite</source>
        <translation>Добавить виртуальный блок управления в систему</translation>
    </message>
    <message>
        <source>#Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>#LoadWithDefaultConfiguration</source>
        <translation>Загрузить с конфигурацией по умолчанию</translation>
    </message>
    <message>
        <source>#LoadWithoutDefaultConfiguration</source>
        <translation>Загрузить без конфигурации по умолчанию</translation>
    </message>
</context>
<context>
    <name>ConfiguratorViewBaseKLV5200Plus</name>
    <message>
        <source>#DeleteAllEventgroupsAndRestoreDefaultEventGroups</source>
        <translation>Удалить все группы и восстановить группы по умолчанию?</translation>
    </message>
    <message>
        <source>#DeviceRemoved</source>
        <translation>Соединение с блоком управления потеряно. Конфигурация сохранена; сохранить её в файл?</translation>
    </message>
    <message>
        <source>#SaveToFile</source>
        <translation>Сохранить в файл</translation>
    </message>
</context>
<context>
    <name>TvSidebar</name>
    <message>
        <source>#HINT_ADD_NEW_GROUP</source>
        <translation>Добавить новую группу</translation>
    </message>
    <message>
        <source>#LoadConfigFromFile</source>
        <translation>Загрузить конфигурацию из файла</translation>
    </message>
</context>
<context>
    <name>TvNavigation</name>
    <message>
        <source>#DeleteAllGroups</source>
        <translation>Удалить все группы</translation>
    </message>
    <message>
        <source>#HINT_KNX_ICON</source>
        <translation>Группы KNX</translation>
    </message>
    <message>
        <source>#HINT_MODULE_ICON</source>
        <translation>Блоки управления и модули</translation>
    </message>
    <message>
        <source>#HINT_NOTIFICATION_ICON</source>
        <translation>Группы оповещения</translation>
    </message>
    <message>
        <source>#HINT_SHEV_ICON</source>
        <translation>Группы дымоудаления</translation>
    </message>
    <message>
        <source>#HINT_VENT_ICON</source>
        <translation>Группы вентиляции</translation>
    </message>
    <message>
        <source>#HINT_WEATHER_ICON</source>
        <translation>Погодные группы</translation>
    </message>
    <message>
        <source>#LoadAllEventGroupDefaults</source>
        <translation>Загрузить группы по умолчанию всех типов</translation>
    </message>
    <message>
        <source>#LoadControlUnitDefaults</source>
        <translation>Загрузить настройки блока управления по умолчанию</translation>
    </message>
    <message>
        <source>#LoadKNXGroupDefaults</source>
        <translation>Загрузить группы KNX по умолчанию</translation>
    </message>
    <message>
        <source>#LoadModulesDefaults</source>
        <translation>Загрузить настройки модулей по умолчанию</translation>
    </message>
    <message>
        <source>#LoadNOTIFICATIONGroupDefaults</source>
        <translation>Загрузить группы оповещения по умолчанию</translation>
    </message>
    <message>
        <source>#LoadSHEVGroupDefaults</source>
        <translation>Загрузить группы дымоудаления по умолчанию</translation>
    </message>
    <message>
        <source>#LoadVENTGroupDefaults</source>
        <translation>Загрузить группы вентиляции по умолчанию</translation>
    </message>
    <message>
        <source>#LoadWEATHERGroupDefaults</source>
        <translation>Загрузить погодные группы по умолчанию</translation>
    </message>
</context>
<context>
    <name>ConfigurationForm</name>
    <message>
        <source>#Wink</source>
        <translation>Мигнуть светодиодами модуля</translation>
    </message>
</context>
<context>
    <name>DriveBehaviour</name>
    <message>
        <source>#AllowedWindDirections</source>
        <translation>Допустимые направления ветра</translation>
    </message>
    <message>
        <source>#BuildingControlSystem</source>
        <translation>Система управления зданием</translation>
    </message>
    <message>
        <source>#DriveLine</source>
        <translation>Линия приводов</translation>
    </message>
    <message>
        <source>#GasPressure</source>
        <translation>Газовое давление</translation>
    </message>
    <message>
        <source>#IgnoreBlockingContactAfter</source>
        <translation>Игнорировать контакт блокировки через</translation>
    </message>
    <message>
        <source>#KnxMode</source>
        <translation>Режим KNX</translation>
    </message>
    <message>
        <source>#MagneticClamp</source>
        <translation>Электромагнитный фиксатор</translation>
    </message>
    <message>
        <source>#OperationMode</source>
        <translation>Режим работы</translation>
    </message>
    <message>
        <source>#RestoreLowerPriorities</source>
        <translation>Восстанавливать низшие приоритеты</translation>
    </message>
    <message>
        <source>#Retriggering</source>
        <translation>Повторный запуск</translation>
    </message>
    <message>
        <source>#SmokeExhaust</source>
        <translation>Дымоудаление</translation>
    </message>
    <message>
        <source>#Standard</source>
        <translation>Стандартный</translation>
    </message>
    <message>
        <source>#VentSwitchClose</source>
        <translation>Кнопка проветривания закрыть</translation>
    </message>
    <message>
        <source>#VentSwitchOpen</source>
        <translation>Кнопка проветривания открыть</translation>
    </message>
    <message>
        <source>#VentSwitches</source>
        <translation>Кнопки проветривания</translation>
    </message>
    <message>
        <source>#s</source>
        <translation>с</translation>
    </message>
</context>
<context>
    <name>DriveModuleConfiguration</name>
    <message>
        <source>#BlockContact1</source>
        <translation>Контакт блокировки 1</translation>
    </message>
    <message>
        <source>#BlockContact2</source>
        <translation>Контакт блокировки 2</translation>
    </message>
    <message>
        <source>#ControlVoltage</source>
        <translation>Управляющее напряжение</translation>
    </message>
    <message>
        <source>#DriveLineMonitoring</source>
        <translation>Контроль линии</translation>
    </message>
    <message>
        <source>#GasPressurePulse</source>
        <translation>Импульс газового давления</translation>
    </message>
    <message>
        <source>#NumberOfCycles</source>
        <translation>Количество циклов</translation>
    </message>
    <message>
        <source>#OffDelay</source>
        <translation>Время отключения</translation>
    </message>
    <message>
        <source>#OnDelay</source>
        <translation>Задержка включения</translation>
    </message>
    <message>
        <source>#RunningTimes</source>
        <translation>Время работы</translation>
    </message>
    <message>
        <source>#ShevRuntime</source>
        <translation>Время работы при тревоге</translation>
    </message>
    <message>
        <source>#StateDriveLine</source>
        <translation>Состояние линии приводов</translation>
    </message>
    <message>
        <source>#StateSwitch</source>
        <translation>Состояние кнопки проветривания</translation>
    </message>
    <message>
        <source>#TurnDelay</source>
        <translation>Задержка реверса</translation>
    </message>
    <message>
        <source>#VentRuntime</source>
        <translation>Время работы проветривания</translation>
    </message>
    <message>
        <source>#WiringState</source>
        <translation>Состояние проводки</translation>
    </message>
    <message>
        <source>#s</source>
        <translation>с</translation>
    </message>
</context>
<context>
    <name>IntelligentDriveModuleConfiguration</name>
    <message>
        <source>#AnalogInput</source>
        <translation>Аналоговый вход</translation>
    </message>
    <message>
        <source>#AnalogInput1</source>
        <translation>Аналоговый вход 1</translation>
    </message>
    <message>
        <source>#AnalogInput2</source>
        <translation>Аналоговый вход 2</translation>
    </message>
    <message>
        <source>#ControlVoltage</source>
        <translation>Управляющее напряжение</translation>
    </message>
    <message>
        <source>#CurrentDriveLineState</source>
        <translation>Состояние линии приводов</translation>
    </message>
    <message>
        <source>#CurrentDriveLineVoltage</source>
        <translation>Напряжение линии приводов</translation>
    </message>
    <message>
        <source>#Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>#Hysteresis</source>
        <translation>Гистерезис</translation>
    </message>
    <message>
        <source>#LowerThreshold</source>
        <translation>Нижний порог</translation>
    </message>
    <message>
        <source>#Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>#SignalInput1</source>
        <translation>Сигнальный вход 1</translation>
    </message>
    <message>
        <source>#SignalInput2</source>
        <translation>Сигнальный вход 2</translation>
    </message>
    <message>
        <source>#State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>#Stroke %1</source>
        <translation>Ход %1</translation>
    </message>
    <message>
        <source>#StrokeEvaluation</source>
        <translation>Оценка хода</translation>
    </message>
    <message>
        <source>#TeachDriveLine</source>
        <translation>Обучить линию приводов</translation>
    </message>
    <message>
        <source>#UpperThreshold</source>
        <translation>Верхний порог</translation>
    </message>
    <message>
        <source>#UseAnalogInput</source>
        <translation>Использовать аналоговый вход</translation>
    </message>
    <message>
        <source>#UseStrokeEvaluation</source>
        <translation>Использовать оценку хода</translation>
    </message>
    <message>
        <source>#V</source>
        <translation>В</translation>
    </message>
    <message>
        <source>#VentSwitch</source>
        <translation>Кнопка проветривания</translation>
    </message>
    <message>
        <source>#WiringsState</source>
        <translation>Состояние проводки</translation>
    </message>
</context>
<context>
    <name>ItemWindDirections</name>
    <message>
        <source>#East</source>
        <translation>Восток</translation>
    </message>
    <message>
        <source>#North</source>
        <translation>Север</translation>
    </message>
    <message>
        <source>#NorthEast</source>
        <translation>Северо-восток</translation>
    </message>
    <message>
        <source>#NorthWest</source>
        <translation>Северо-запад</translation>
    </message>
    <message>
        <source>#South</source>
        <translation>Юг</translation>
    </message>
    <message>
        <source>#SouthEast</source>
        <translation>Юго-восток</translation>
    </message>
    <message>
        <source>#SouthWest</source>
        <translation>Юго-запад</translation>
    </message>
    <message>
        <source>#West</source>
        <translation>Запад</translation>
    </message>
</context>
<context>
    <name>KantrixModuleConfiguration</name>
    <message>
        <source>#Behaviour</source>
        <translation>Поведение</translation>
    </message>
    <message>
        <source>#ClosingSelfSustains</source>
        <translation>Закрытие с самоподхватом</translation>
    </message>
    <message>
        <source>#Elements</source>
        <translation>Элементы</translation>
    </message>
    <message>
        <source>#ExpectedWindowCount</source>
        <translation>Ожидаемое число окон</translation>
    </message>
    <message>
        <source>#OpeningSelfSustains</source>
        <translation>Открытие с самоподхватом</translation>
    </message>
    <message>
        <source>#PowerManagement</source>
        <translation>Управление питанием</translation>
    </message>
    <message>
        <source>#VentSwitch %1</source>
        <translation>Кнопка проветривания %1</translation>
    </message>
</context>
<context>
    <name>KnxModuleConfiguration</name>
    <message>
        <source>#AnalogInput1</source>
        <translation>Аналоговый вход 1</translation>
    </message>
    <message>
        <source>#AnalogInputFive</source>
        <translation>Аналоговый вход 5</translation>
    </message>
    <message>
        <source>#AnalogInputFour</source>
        <translation>Аналоговый вход 4</translation>
    </message>
    <message>
        <source>#AnalogInputSix</source>
        <translation>Аналоговый вход 6</translation>
    </message>
    <message>
        <source>#AnalogInputThree</source>
        <translation>Аналоговый вход 3</translation>
    </message>
    <message>
        <source>#AnalogInputTwo</source>
        <translation>Аналоговый вход 2</translation>
    </message>
    <message>
        <source>#ControlVoltage</source>
        <translation>Управляющее напряжение</translation>
    </message>
    <message>
        <source>#CyclesRelay1</source>
        <translation>Циклы реле 1</translation>
    </message>
    <message>
        <source>#CyclesRelay2</source>
        <translation>Циклы реле 2</translation>
    </message>
    <message>
        <source>#CyclesRelay3</source>
        <translation>Циклы реле 3</translation>
    </message>
    <message>
        <source>#StateRelay1</source>
        <translation>Состояние реле 1</translation>
    </message>
    <message>
        <source>#StateRelay2</source>
        <translation>Состояние реле 2</translation>
    </message>
    <message>
        <source>#StateRelay3</source>
        <translation>Состояние реле 3</translation>
    </message>
</context>
<context>
    <name>LiveValues</name>
    <message>
        <source>#LiveData</source>
        <translation>Текущие данные</translation>
    </message>
</context>
<context>
    <name>NotificationContact</name>
    <message>
        <source>#Blocking</source>
        <translation>Блокирует</translation>
    </message>
    <message>
        <source>#BlocksClosing</source>
        <translation>Блокирует закрытие</translation>
    </message>
    <message>
        <source>#BlocksOpening</source>
        <translation>Блокирует открытие</translation>
    </message>
    <message>
        <source>#GroupBlocking</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>#Inverted</source>
        <translation>Инвертирован</translation>
    </message>
    <message>
        <source>#ModuleBlocking</source>
        <translation>Модуль</translation>
    </message>
    <message>
        <source>#NotificationContact %1</source>
        <translation>Сигнальный контакт %1</translation>
    </message>
</context>
<context>
    <name>PowerModuleConfiguration</name>
    <message>
        <source>#AllowVentilation</source>
        <translation>Разрешить проветривание</translation>
    </message>
    <message>
        <source>#Battery</source>
        <translation>Аккумулятор</translation>
    </message>
    <message>
        <source>#BatteryFailureBehaviour</source>
        <translation>При неисправности аккумулятора</translation>
    </message>
    <message>
        <source>#BatteryMonitoring</source>
        <translation>Контроль аккумулятора</translation>
    </message>
    <message>
        <source>#BatteryStatus</source>
        <translation>Состояние аккумулятора</translation>
    </message>
    <message>
        <source>#BatteryType</source>
        <translation>Тип аккумулятора</translation>
    </message>
    <message>
        <source>#ChargePhaseDuration</source>
        <translation>Длительность фазы заряда</translation>
    </message>
    <message>
        <source>#ChargingCurrentOne</source>
        <translation>Ток заряда 1</translation>
    </message>
    <message>
        <source>#ChargingCurrentTwo</source>
        <translation>Ток заряда 2</translation>
    </message>
    <message>
        <source>#CloseAllWindows</source>
        <translation>Закрыть все окна</translation>
    </message>
    <message>
        <source>#CloseVentilation</source>
        <translation>Закрыть проветривание</translation>
    </message>
    <message>
        <source>#CloseWindows</source>
        <translation>Закрыть окна</translation>
    </message>
    <message>
        <source>#Fuses</source>
        <translation>Предохранители</translation>
    </message>
    <message>
        <source>#Monitoring</source>
        <translation>Контроль</translation>
    </message>
    <message>
        <source>#NoChanges</source>
        <translation>Без изменений</translation>
    </message>
    <message>
        <source>#OpenAllWindows</source>
        <translation>Открыть все окна</translation>
    </message>
    <message>
        <source>#OpenVentilation</source>
        <translation>Открыть проветривание</translation>
    </message>
    <message>
        <source>#OpenWindows</source>
        <translation>Открыть окна</translation>
    </message>
    <message>
        <source>#PmeCount</source>
        <translation>Количество модулей PME</translation>
    </message>
    <message>
        <source>#PowerBattery</source>
        <translation>Ток аккумулятора</translation>
    </message>
    <message>
        <source>#PowerFailureBehaviour</source>
        <translation>При отказе сети</translation>
    </message>
    <message>
        <source>#PowerFailureDelay</source>
        <translation>Задержка при отказе сети</translation>
    </message>
    <message>
        <source>#PowerSavingMode</source>
        <translation>Режим энергосбережения</translation>
    </message>
    <message>
        <source>#PowerSupplyMonitoring</source>
        <translation>Контроль сети</translation>
    </message>
    <message>
        <source>#Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>#VoltageBattery</source>
        <translation>Напряжение аккумулятора</translation>
    </message>
    <message>
        <source>#VoltagePowerSupply</source>
        <translation>Напряжение блока питания</translation>
    </message>
    <message>
        <source>#s</source>
        <translation>с</translation>
    </message>
</context>
<context>
    <name>RelayModuleConfiguration</name>
    <message>
        <source>#ControlVoltage</source>
        <translation>Управляющее напряжение</translation>
    </message>
    <message>
        <source>#CyclesRelay1</source>
        <translation>Циклы реле 1</translation>
    </message>
    <message>
        <source>#CyclesRelay2</source>
        <translation>Циклы реле 2</translation>
    </message>
    <message>
        <source>#CyclesRelay3</source>
        <translation>Циклы реле 3</translation>
    </message>
    <message>
        <source>#CyclesRelay4</source>
        <translation>Циклы реле 4</translation>
    </message>
    <message>
        <source>#CyclesRelay5</source>
        <translation>Циклы реле 5</translation>
    </message>
    <message>
        <source>#CyclesRelay6</source>
        <translation>Циклы реле 6</translation>
    </message>
    <message>
        <source>#StateRelay1</source>
        <translation>Состояние реле 1</translation>
    </message>
    <message>
        <source>#StateRelay2</source>
        <translation>Состояние реле 2</translation>
    </message>
    <message>
        <source>#StateRelay3</source>
        <translation>Состояние реле 3</translation>
    </message>
    <message>
        <source>#StateRelay4</source>
        <translation>Состояние реле 4</translation>
    </message>
    <message>
        <source>#StateRelay5</source>
        <translation>Состояние реле 5</translation>
    </message>
    <message>
        <source>#StateRelay6</source>
        <translation>Состояние реле 6</translation>
    </message>
</context>
<context>
    <name>RelaySettings</name>
    <message>
        <source>#Collected</source>
        <translation>Собирательно</translation>
    </message>
    <message>
        <source>#LastWins</source>
        <translation>Последний побеждает</translation>
    </message>
    <message>
        <source>#Permanent</source>
        <translation>Постоянный</translation>
    </message>
    <message>
        <source>#Relay %1</source>
        <translation>Реле %1</translation>
    </message>
    <message>
        <source>#ResetRelays</source>
        <translation>Сбросить реле</translation>
    </message>
    <message>
        <source>#SignalBehaviour</source>
        <translation>Сигнал</translation>
    </message>
    <message>
        <source>#SignalDuration</source>
        <translation>Длительность сигнала</translation>
    </message>
    <message>
        <source>#SwitchingBehaviour</source>
        <translation>Переключение</translation>
    </message>
    <message>
        <source>#Timed</source>
        <translation>По времени</translation>
    </message>
    <message>
        <source>#s</source>
        <translation>с</translation>
    </message>
</context>
<context>
    <name>SensorModuleConfiguration</name>
    <message>
        <source>#AfterTenSeconds</source>
        <translation>Через 10 секунд</translation>
    </message>
    <message>
        <source>#AlarmReset</source>
        <translation>Сброс тревоги</translation>
    </message>
    <message>
        <source>#AlarmResetBy</source>
        <translation>Тревога сбрасывается</translation>
    </message>
    <message>
        <source>#AlarmResetTakesEffect</source>
        <translation>Сброс действует</translation>
    </message>
    <message>
        <source>#BreakGlassUnitClose</source>
        <translation>ЗАКРЫТЬ на ручном извещателе</translation>
    </message>
    <message>
        <source>#BreakGlassUnitCloseAndFrontButton</source>
        <translation>ЗАКРЫТЬ на ручном извещателе и кнопка на панели</translation>
    </message>
    <message>
        <source>#BreakGlassUnitOpen</source>
        <translation>ОТКРЫТЬ на ручном извещателе</translation>
    </message>
    <message>
        <source>#BreakGlassUnits</source>
        <translation>Ручные извещатели</translation>
    </message>
    <message>
        <source>#ControlVoltage</source>
        <translation>Управляющее напряжение</translation>
    </message>
    <message>
        <source>#EmergencyCloseDeadman</source>
        <translation>Аварийное закрытие без фиксации</translation>
    </message>
    <message>
        <source>#FailureLed</source>
        <translation>Светодиод неисправности</translation>
    </message>
    <message>
        <source>#FireAlarmPanelLineOne</source>
        <translation>Линия 1 как вход пожарной станции</translation>
    </message>
    <message>
        <source>#FireAlarmPanelLineTwo</source>
        <translation>Линия 2 как вход пожарной станции</translation>
    </message>
    <message>
        <source>#FrontButton</source>
        <translation>Кнопка на панели</translation>
    </message>
    <message>
        <source>#Immediately</source>
        <translation>Сразу</translation>
    </message>
    <message>
        <source>#Maintenance</source>
        <translation>Обслуживание</translation>
    </message>
    <message>
        <source>#MaintenanceBlocksVentilation</source>
        <translation>Обслуживание блокирует проветривание</translation>
    </message>
    <message>
        <source>#MaintenanceDue</source>
        <translation>Срок обслуживания</translation>
    </message>
    <message>
        <source>#MaintenanceEnabled</source>
        <translation>Срок обслуживания активен</translation>
    </message>
    <message>
        <source>#MaintenanceLed</source>
        <translation>Светодиод обслуживания</translation>
    </message>
    <message>
        <source>#MaintenanceLedFlashes</source>
        <translation>Обслуживание мигает светодиодом</translation>
    </message>
    <message>
        <source>#MaintenanceSwitchesContact</source>
        <translation>Обслуживание переключает сигнальный контакт</translation>
    </message>
    <message>
        <source>#Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>#OperationLed</source>
        <translation>Светодиод работы</translation>
    </message>
    <message>
        <source>#ShowFailure</source>
        <translation>Показать неисправность</translation>
    </message>
    <message>
        <source>#ShowFailureAndEvaluateSmokeDetectors</source>
        <translation>Показать неисправность и учитывать дымовые извещатели</translation>
    </message>
    <message>
        <source>#ShowFailureAndTriggerShev</source>
        <translation>Показать неисправность и запустить дымоудаление</translation>
    </message>
    <message>
        <source>#SmokeDetectorLine1</source>
        <translation>Шлейф дымовых извещателей 1</translation>
    </message>
    <message>
        <source>#SmokeDetectorLine2</source>
        <translation>Шлейф дымовых извещателей 2</translation>
    </message>
    <message>
        <source>#SmokeDetectorResetBy</source>
        <translation>Дымовые извещатели сбрасываются</translation>
    </message>
    <message>
        <source>#SmokeDetectors</source>
        <translation>Дымовые извещатели</translation>
    </message>
    <message>
        <source>#StateSwitches</source>
        <translation>Состояние кнопок проветривания</translation>
    </message>
    <message>
        <source>#SurveillanceEmergencyClose</source>
        <translation>Контроль аварийного закрытия</translation>
    </message>
    <message>
        <source>#SurveillanceEmergencyOpen</source>
        <translation>Контроль аварийного открытия</translation>
    </message>
    <message>
        <source>#SurveillanceLineOne</source>
        <translation>Контроль линии 1</translation>
    </message>
    <message>
        <source>#SurveillanceLineTwo</source>
        <translation>Контроль линии 2</translation>
    </message>
    <message>
        <source>#UnitLog</source>
        <translation>Журнал событий блока управления</translation>
    </message>
    <message>
        <source>#VentSwitchClose</source>
        <translation>Кнопка проветривания закрыть</translation>
    </message>
    <message>
        <source>#VentSwitchOpen</source>
        <translation>Кнопка проветривания открыть</translation>
    </message>
    <message>
        <source>#VentSwitches</source>
        <translation>Кнопки проветривания</translation>
    </message>
    <message>
        <source>#VoltageEmergencyClose</source>
        <translation>Напряжение аварийного закрытия</translation>
    </message>
    <message>
        <source>#VoltageEmergencyOpen</source>
        <translation>Напряжение аварийного открытия</translation>
    </message>
    <message>
        <source>#VoltageSmokeDetectorOne</source>
        <translation>Напряжение дымового извещателя 1</translation>
    </message>
    <message>
        <source>#VoltageSmokeDetectorTwo</source>
        <translation>Напряжение дымового извещателя 2</translation>
    </message>
</context>
<context>
    <name>WeatherModuleConfiguration</name>
    <message>
        <source>#ClosingContact</source>
        <translation>Замыкающий контакт</translation>
    </message>
    <message>
        <source>#CurrentWindDirection</source>
        <translation>Текущее направление ветра</translation>
    </message>
    <message>
        <source>#Deactivated</source>
        <translation>Отключён</translation>
    </message>
    <message>
        <source>#HighThreshold</source>
        <translation>Верхний порог</translation>
    </message>
    <message>
        <source>#LowerThreshold</source>
        <translation>Нижний порог</translation>
    </message>
    <message>
        <source>#MainWindDirection</source>
        <translation>Основное направление ветра</translation>
    </message>
    <message>
        <source>#MiddleThreshold</source>
        <translation>Средний порог</translation>
    </message>
    <message>
        <source>#Rain</source>
        <translation>Дождь</translation>
    </message>
    <message>
        <source>#RainDetector</source>
        <translation>Датчик дождя</translation>
    </message>
    <message>
        <source>#RainSensor</source>
        <translation>Вход дождя</translation>
    </message>
    <message>
        <source>#Sensors</source>
        <translation>Датчики</translation>
    </message>
    <message>
        <source>#SwitchOffDelay</source>
        <translation>Задержка выключения</translation>
    </message>
    <message>
        <source>#SwitchOnDelay</source>
        <translation>Задержка включения</translation>
    </message>
    <message>
        <source>#WindDirectionSensor</source>
        <translation>Установлен датчик направления ветра</translation>
    </message>
    <message>
        <source>#WindSensor</source>
        <translation>Вход ветра</translation>
    </message>
    <message>
        <source>#WindSpeed</source>
        <translation>Скорость ветра</translation>
    </message>
    <message>
        <source>#WindSpeedSensor</source>
        <translation>Датчик скорости ветра</translation>
    </message>
    <message>
        <source>#WindThresholds</source>
        <translation>Пороги ветра</translation>
    </message>
    <message>
        <source>#m/s</source>
        <translation>м/с</translation>
    </message>
    <message>
        <source>#s</source>
        <translation>с</translation>
    </message>
</context>
<context>
    <name>ActionRow</name>
    <message>
        <source>#Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>#Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>#Block</source>
        <translation>Блокировать</translation>
    </message>
</context>
<context>
    <name>AddressList</name>
    <message>
        <source>#Add</source>
        <translation>Добавить</translation>
    </message>
</context>
<context>
    <name>Automation</name>
    <message>
        <source>#Jan</source>
        <translation>янв</translation>
    </message>
    <message>
        <source>#Feb</source>
        <translation>фев</translation>
    </message>
    <message>
        <source>#Mar</source>
        <translation>мар</translation>
    </message>
    <message>
        <source>#Apr</source>
        <translation>апр</translation>
    </message>
    <message>
        <source>#May</source>
        <translation>май</translation>
    </message>
    <message>
        <source>#Jun</source>
        <translation>июн</translation>
    </message>
    <message>
        <source>#Jul</source>
        <translation>июл</translation>
    </message>
    <message>
        <source>#Aug</source>
        <translation>авг</translation>
    </message>
    <message>
        <source>#Sep</source>
        <translation>сен</translation>
    </message>
    <message>
        <source>#Oct</source>
        <translation>окт</translation>
    </message>
    <message>
        <source>#Nov</source>
        <translation>ноя</translation>
    </message>
    <message>
        <source>#Dec</source>
        <translation>дек</translation>
    </message>
    <message>
        <source>#Mo</source>
        <translation>пн</translation>
    </message>
    <message>
        <source>#Di</source>
        <translation>вт</translation>
    </message>
    <message>
        <source>#Mi</source>
        <translation>ср</translation>
    </message>
    <message>
        <source>#Do</source>
        <translation>чт</translation>
    </message>
    <message>
        <source>#Fr</source>
        <translation>пт</translation>
    </message>
    <message>
        <source>#Sa</source>
        <translation>сб</translation>
    </message>
    <message>
        <source>#So</source>
        <translation>вс</translation>
    </message>
    <message>
        <source>#oclock</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>#Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>#TimeToOpen</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>#Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>#WeekDay</source>
        <translation>День недели</translation>
    </message>
</context>
<context>
    <name>BusBGUBus</name>
    <message>
        <source>#Usage</source>
        <translation>Использование</translation>
    </message>
    <message>
        <source>#BusBgu</source>
        <translation>Ручной извещатель шины</translation>
    </message>
    <message>
        <source>#SmokeDetector</source>
        <translation>Дымовой извещатель</translation>
    </message>
    <message>
        <source>#Vent</source>
        <translation>Проветривание</translation>
    </message>
    <message>
        <source>#Addresses</source>
        <translation>Адреса</translation>
    </message>
</context>
<context>
    <name>DataPointBox</name>
    <message>
        <source>#description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>#If you delete this data point, some groups may not work.</source>
        <translation>Если удалить эту точку данных, некоторые группы могут перестать работать.</translation>
    </message>
</context>
<context>
    <name>DataPointView</name>
    <message>
        <source>#KNXAssemblyInstructions</source>
        <translation>Инструкция по монтажу KNX</translation>
    </message>
    <message>
        <source>#AddDataPoint</source>
        <translation>Добавить точку данных</translation>
    </message>
</context>
<context>
    <name>DelaySpinBox</name>
    <message>
        <source>#s</source>
        <translation>с</translation>
    </message>
</context>
<context>
    <name>DescriptionBox</name>
    <message>
        <source>#description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>EventGroup</name>
    <message>
        <source>#ControlUnit</source>
        <translation>Блок управления</translation>
    </message>
    <message>
        <source>#DeleteEventGroup</source>
        <translation>Удалить группу</translation>
    </message>
    <message>
        <source>#Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>#Automation</source>
        <translation>Автоматика</translation>
    </message>
    <message>
        <source>#ConfigureSensorsAndActuators</source>
        <translation>Назначить датчики и исполнительные устройства</translation>
    </message>
    <message>
        <source>#Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>EventGroupTutorial</name>
    <message>
        <source>Priorisierung</source>
        <translation>Приоритеты</translation>
    </message>
    <message>
        <source>Verschieben Sie die Gruppen, um ihre Priorität festzulegen: Je höher eine Gruppe in der Liste steht, desto höher ist ihre Priorität.</source>
        <translation>Перемещайте группы, чтобы задать их приоритет: чем выше группа в списке, тем выше её приоритет.</translation>
    </message>
    <message>
        <source>Zwischen den Gruppenarten gelten feste Prioritätsstufen: Brandgruppen stehen immer an erster Stelle, Lüftungsgruppen haben immer die niedrigste Priorität.</source>
        <translation>Между видами групп действуют фиксированные уровни приоритета: пожарные группы всегда на первом месте, группы проветривания всегда имеют самый низкий приоритет.</translation>
    </message>
    <message>
        <source>Nutzungsindikatoren</source>
        <translation>Индикаторы использования</translation>
    </message>
    <message>
        <source>Die Nutzungsindikatoren zeigen, wie oft ein Sensor oder Aktor innerhalb einer Gruppenart verwendet wird. Verwendungen über Gruppenarten hinweg werden nicht angezeigt, außer bei KNX-Datenpunkten, deren Verwendung gruppenübergreifend angezeigt wird. Für Relaiskontakte steht diese Information im Meldungsfenster.</source>
        <translation>Индикаторы использования показывают, как часто датчик или исполнительное устройство используется в пределах одного вида групп. Использование в разных видах групп не показывается, кроме точек данных KNX, использование которых показывается по всем группам. Для контактов реле эта информация приводится в окне сообщений.</translation>
    </message>
</context>
<context>
    <name>KNXDataPoint</name>
    <message>
        <source>#I</source>
        <translation>Вх</translation>
    </message>
    <message>
        <source>#O</source>
        <translation>Вых</translation>
    </message>
    <message>
        <source>#Usage</source>
        <translation>Использование</translation>
    </message>
    <message>
        <source>#Shev</source>
        <translation>Дымоудаление</translation>
    </message>
    <message>
        <source>#Weather</source>
        <translation>Погода</translation>
    </message>
    <message>
        <source>#Vent</source>
        <translation>Проветривание</translation>
    </message>
    <message>
        <source>#Notify</source>
        <translation>Оповещение</translation>
    </message>
    <message>
        <source>#VentSwitchBehavior</source>
        <translation>Поведение кнопки проветривания</translation>
    </message>
    <message>
        <source>#ImpulseGenerator</source>
        <translation>Импульсный датчик</translation>
    </message>
    <message>
        <source>#ContiniousSignal</source>
        <translation>Постоянный сигнал</translation>
    </message>
    <message>
        <source>HINT_IMPULSE_GENERATOR</source>
        <translation>Один импульс запускает движение, следующий останавливает его.</translation>
    </message>
    <message>
        <source>HINT_CONTINIOUS_SIGNAL</source>
        <translation>Движение продолжается, пока присутствует сигнал.</translation>
    </message>
    <message>
        <source>#InputAddresses</source>
        <translation>Входные адреса</translation>
    </message>
    <message>
        <source>#OutputAddresses</source>
        <translation>Выходные адреса</translation>
    </message>
</context>
<context>
    <name>KnxGroup</name>
    <message>
        <source>#Knxgroup</source>
        <translation>Группа KNX</translation>
    </message>
</context>
<context>
    <name>MatrixView</name>
    <message>
        <source>#Sensors</source>
        <translation>Датчики</translation>
    </message>
    <message>
        <source>#Actuators</source>
        <translation>Исполнительные устройства</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>#Notificationgroup</source>
        <translation>Оповещение</translation>
    </message>
    <message>
        <source>#s</source>
        <translation>с</translation>
    </message>
    <message>
        <source>#Delay</source>
        <translation>Задержка</translation>
    </message>
</context>
<context>
    <name>SHEV</name>
    <message>
        <source>#Shevgroup</source>
        <translation>Дымоудаление</translation>
    </message>
    <message>
        <source>#s</source>
        <translation>с</translation>
    </message>
    <message>
        <source>#InvertDirection?</source>
        <translation>Инвертировать направление?</translation>
    </message>
    <message>
        <source>#shevActivateOptions</source>
        <translation>Срабатывание</translation>
    </message>
    <message>
        <source>#canActivateShev?</source>
        <translation>Может вызывать тревогу?</translation>
    </message>
    <message>
        <source>#openDelay</source>
        <translation>Задержка открытия</translation>
    </message>
    <message>
        <source>#Note: With certain cross-group sensor-actuator constellations in connection with an emergency open delay, it can happen that if emergency close was pressed before the emergency open command was executed, i.e. before the emergency open delay has expired, the original command is triggered, when its delay has expired.</source>
        <translation>Примечание: при некоторых межгрупповых сочетаниях датчиков и исполнительных устройств с задержкой аварийного открытия может случиться, что если аварийное закрытие было нажато до выполнения команды аварийного открытия, то есть до истечения её задержки, исходная команда будет выполнена по истечении своей задержки.</translation>
    </message>
    <message>
        <source>#shevOptions</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>#resetShev?</source>
        <translation>Может сбрасывать тревогу?</translation>
    </message>
    <message>
        <source>#closeWindows?</source>
        <translation>Закрывать при сбросе?</translation>
    </message>
    <message>
        <source>#closeDelay</source>
        <translation>Задержка закрытия</translation>
    </message>
    <message>
        <source>#Note: With certain cross-group sensor-actuator constellations in connection with an emergency close delay, it can happen that if emergency open was pressed before the emergency close command was executed, i.e. before the emergency close delay has expired, the original command is triggered, when its delay has expired.</source>
        <translation>Примечание: при некоторых межгрупповых сочетаниях датчиков и исполнительных устройств с задержкой аварийного закрытия может случиться, что если аварийное открытие было нажато до выполнения команды аварийного закрытия, то есть до истечения её задержки, исходная команда будет выполнена по истечении своей задержки.</translation>
    </message>
</context>
<context>
    <name>SpeedStrokeOptions</name>
    <message>
        <source>#stroke</source>
        <translation>Ход</translation>
    </message>
    <message>
        <source>#speed</source>
        <translation>Скорость</translation>
    </message>
</context>
<context>
    <name>TabulatedModuleConfigurationView</name>
    <message>
        <source>#Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>#Datapoints</source>
        <translation>Точки данных</translation>
    </message>
</context>
<context>
    <name>ValueRangeMonths</name>
    <message>
        <source>#Jan</source>
        <translation>янв</translation>
    </message>
    <message>
        <source>#Feb</source>
        <translation>фев</translation>
    </message>
    <message>
        <source>#Mar</source>
        <translation>мар</translation>
    </message>
    <message>
        <source>#Apr</source>
        <translation>апр</translation>
    </message>
    <message>
        <source>#May</source>
        <translation>май</translation>
    </message>
    <message>
        <source>#Jun</source>
        <translation>июн</translation>
    </message>
    <message>
        <source>#Jul</source>
        <translation>июл</translation>
    </message>
    <message>
        <source>#Aug</source>
        <translation>авг</translation>
    </message>
    <message>
        <source>#Sep</source>
        <translation>сен</translation>
    </message>
    <message>
        <source>#Okt</source>
        <translation>окт</translation>
    </message>
    <message>
        <source>#Nov</source>
        <translation>ноя</translation>
    </message>
    <message>
        <source>#Dec</source>
        <translation>дек</translation>
    </message>
</context>
<context>
    <name>Vent</name>
    <message>
        <source>#Ventgroup</source>
        <translation>Вентиляция</translation>
    </message>
    <message>
        <source>#s</source>
        <translation>с</translation>
    </message>
    <message>
        <source>#InvertDirection?</source>
        <translation>Инвертировать направление?</translation>
    </message>
    <message>
        <source>#OpeningOptions</source>
        <translation>Открытие</translation>
    </message>
    <message>
        <source>#openWindow?</source>
        <translation>Может открывать?</translation>
    </message>
    <message>
        <source>#openDelay</source>
        <translation>Задержка открытия</translation>
    </message>
    <message>
        <source>#Note: With certain cross-group sensor-actuator constellations in connection with an open delay, it can happen that if close was pressed before the open command was executed, i.e. before the open delay has expired, the original command is triggered, when its delay has expired.</source>
        <translation>Примечание: при некоторых межгрупповых сочетаниях датчиков и исполнительных устройств с задержкой открытия может случиться, что если закрытие было нажато до выполнения команды открытия, то есть до истечения задержки открытия, исходная команда будет выполнена по истечении своей задержки.</translation>
    </message>
    <message>
        <source>#HINT_OPEN_SPEED</source>
        <translation>Скорость открытия в процентах</translation>
    </message>
    <message>
        <source>#ClosingOptions</source>
        <translation>Закрытие</translation>
    </message>
    <message>
        <source>#closeWindow?</source>
        <translation>Может закрывать?</translation>
    </message>
    <message>
        <source>#closeDelay</source>
        <translation>Задержка закрытия</translation>
    </message>
    <message>
        <source>#Note: With certain cross-group sensor-actuator constellations in connection with an close delay, it can happen that if open was pressed before the close command was executed, i.e. before the close delay has expired, the original command is triggered, when its delay has expired.</source>
        <translation>Примечание: при некоторых межгрупповых сочетаниях датчиков и исполнительных устройств с задержкой закрытия может случиться, что если открытие было нажато до выполнения команды закрытия, то есть до истечения задержки закрытия, исходная команда будет выполнена по истечении своей задержки.</translation>
    </message>
    <message>
        <source>#HINT_CLOSE_SPEED</source>
        <translation>Скорость закрытия в процентах</translation>
    </message>
    <message>
        <source>#Automation</source>
        <translation>Автоматика</translation>
    </message>
    <message>
        <source>#AddAutomation</source>
        <translation>Добавить автоматику</translation>
    </message>
    <message>
        <source>#Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Weather</name>
    <message>
        <source>#Weathergroup</source>
        <translation>Погода</translation>
    </message>
    <message>
        <source>#InvertDirection?</source>
        <translation>Инвертировать направление?</translation>
    </message>
    <message>
        <source>#ClosingOptions</source>
        <translation>Закрытие</translation>
    </message>
</context>
<context>
    <name>WeekDays</name>
    <message>
        <source>#Mo</source>
        <translation>пн</translation>
    </message>
    <message>
        <source>#Tu</source>
        <translation>вт</translation>
    </message>
    <message>
        <source>#We</source>
        <translation>ср</translation>
    </message>
    <message>
        <source>#Th</source>
        <translation>чт</translation>
    </message>
    <message>
        <source>#Fr</source>
        <translation>пт</translation>
    </message>
    <message>
        <source>#Sa</source>
        <translation>сб</translation>
    </message>
    <message>
        <source>#Su</source>
        <translation>вс</translation>
    </message>
</context>
<context>
    <name>CentralView</name>
    <message>
        <source>#Saving</source>
        <translation>Сохранение</translation>
    </message>
    <message>
        <source>#Loading</source>
        <translation>Загрузка</translation>
    </message>
</context>
<context>
    <name>ConfigurationPage</name>
    <message>
        <source>#Only control units with CAN-ID 0 of 0 can be found.</source>
        <translation>Могут быть найдены только блоки управления с CAN-ID 0 из 0.</translation>
    </message>
    <message>
        <source>#Control unit %1 of %2</source>
        <translation>Блок управления %1 из %2</translation>
    </message>
    <message>
        <source>#Connecting control unit %1 of %2</source>
        <translation>Подключение блока управления %1 из %2</translation>
    </message>
    <message>
        <source>#Restoring factory settings</source>
        <translation>Восстановление заводских настроек</translation>
    </message>
    <message>
        <source>#Connected to control unit %1 of %2</source>
        <translation>Подключено к блоку управления %1 из %2</translation>
    </message>
    <message>
        <source>#Load File</source>
        <translation>Загрузка файла</translation>
    </message>
    <message>
        <source>#Load configuration</source>
        <translation>Загрузка конфигурации</translation>
    </message>
    <message>
        <source>#Import configuration from file</source>
        <translation>Импорт конфигурации из файла</translation>
    </message>
    <message>
        <source>#The password is too short. It must be at least 8 characters long.</source>
        <translation>Пароль слишком короткий. Он должен содержать не менее 8 символов.</translation>
    </message>
    <message>
        <source>#The password is too long. It must be at most 20 characters long.</source>
        <translation>Пароль слишком длинный. Он должен содержать не более 20 символов.</translation>
    </message>
    <message>
        <source>#The passwords do not match.</source>
        <translation>Пароли не совпадают.</translation>
    </message>
    <message>
        <source>#The loaded file has more control units than you selected. Please check the input.</source>
        <translation>В загруженном файле больше блоков управления, чем выбрано. Проверьте ввод.</translation>
    </message>
    <message>
        <source>#The loaded file has less control units than you selected. If you continue you must select the right CAN-ID.</source>
        <translation>В загруженном файле меньше блоков управления, чем выбрано. Чтобы продолжить, выберите правильный CAN-ID.</translation>
    </message>
    <message>
        <source>#Updating Firmware</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>#Updated Firmware</source>
        <translation>Прошивка обновлена</translation>
    </message>
    <message>
        <source>#Restored factory settings</source>
        <translation>Заводские настройки восстановлены</translation>
    </message>
    <message>
        <source>#Synchronizing system time</source>
        <translation>Синхронизация системного времени</translation>
    </message>
    <message>
        <source>#Synchronized system time</source>
        <translation>Системное время синхронизировано</translation>
    </message>
    <message>
        <source>#This step did not finish. Please check the control unit and its connection, then go back and try again.</source>
        <translation>Этот шаг не завершён. Проверьте блок управления и соединение, затем вернитесь и повторите попытку.</translation>
    </message>
    <message>
        <source>#Please configure the control unit</source>
        <translation>Настройте блок управления</translation>
    </message>
    <message>
        <source>#CanId</source>
        <translation>CAN-ID</translation>
    </message>
    <message>
        <source>#of</source>
        <translation>из</translation>
    </message>
    <message>
        <source>#PMECount</source>
        <translation>Расширения модуля питания</translation>
    </message>
    <message>
        <source>#HINT_PM_PME_COUNT</source>
        <translation>Количество расширений, подключённых к модулю питания.</translation>
    </message>
    <message>
        <source>#BatteryChargeInAh</source>
        <translation>Ёмкость аккумулятора, А·ч</translation>
    </message>
    <message>
        <source>#HINT_PM_BATTERY_TYPE</source>
        <translation>Ёмкость аккумуляторов, подключённых к модулю питания.</translation>
    </message>
    <message>
        <source>#WiFiPassword:</source>
        <translation>Пароль Wi-Fi:</translation>
    </message>
    <message>
        <source>#Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>#Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>DocumentationPage</name>
    <message>
        <source>#Creating report failed</source>
        <translation>Не удалось создать отчёт</translation>
    </message>
    <message>
        <source>#Created PDF report</source>
        <translation>PDF-отчёт создан</translation>
    </message>
    <message>
        <source>#Saving to file failed</source>
        <translation>Не удалось сохранить в файл</translation>
    </message>
    <message>
        <source>#Control unit %1 of %2</source>
        <translation>Блок управления %1 из %2</translation>
    </message>
    <message>
        <source>#Creating PDF report</source>
        <translation>Создание PDF-отчёта</translation>
    </message>
    <message>
        <source>#Creating Q7 file</source>
        <translation>Создание файла Q7</translation>
    </message>
    <message>
        <source>#Created Q7 file</source>
        <translation>Файл Q7 создан</translation>
    </message>
    <message>
        <source>#Take results</source>
        <translation>Сохранить результаты</translation>
    </message>
    <message>
        <source>#Go to Overview</source>
        <translation>К обзору</translation>
    </message>
</context>
<context>
    <name>GeneralInfoPage</name>
    <message>
        <source>#What is the FA number? (optional)</source>
        <translation>Какой номер FA? (необязательно)</translation>
    </message>
    <message>
        <source>#FaNumber</source>
        <translation>Номер FA</translation>
    </message>
    <message>
        <source>#How many control units should be configured?</source>
        <translation>Сколько блоков управления нужно настроить?</translation>
    </message>
    <message>
        <source>#Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>#Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>LandingPage</name>
    <message>
        <source>#What do you want to do?</source>
        <translation>Что вы хотите сделать?</translation>
    </message>
    <message>
        <source>#ConfigureStandardControlUnit</source>
        <translation>Настроить стандартный блок управления</translation>
    </message>
    <message>
        <source>#ConfigureControlUnitWithFile</source>
        <translation>Настроить блок управления из файла</translation>
    </message>
    <message>
        <source>#DocumentControlUnit</source>
        <translation>Документировать блок управления</translation>
    </message>
</context>
<context>
    <name>ModulePage</name>
    <message>
        <source>#Control unit %1 of %2</source>
        <translation>Блок управления %1 из %2</translation>
    </message>
    <message>
        <source>#Construction of control unit %1 does not correspond to the construction from the loaded file.
 Expected construction of the modules:</source>
        <translation>Состав блока управления %1 не соответствует составу из загруженного файла.
 Ожидаемый состав модулей:</translation>
    </message>
    <message>
        <source>#Search again</source>
        <translation>Искать снова</translation>
    </message>
</context>
<context>
    <name>SavingPage</name>
    <message>
        <source>#Saving control unit %1 of %2</source>
        <translation>Сохранение блока управления %1 из %2</translation>
    </message>
    <message>
        <source>#Saved control unit %1 of %2</source>
        <translation>Блок управления %1 из %2 сохранён</translation>
    </message>
    <message>
        <source>#Please plug in the next control unit and then press &apos;next&apos;</source>
        <translation>Подключите следующий блок управления и нажмите «Далее»</translation>
    </message>
    <message>
        <source>#Only control units with CAN-ID 0 of 0 can be found.</source>
        <translation>Могут быть найдены только блоки управления с CAN-ID 0 из 0.</translation>
    </message>
    <message>
        <source>#Go to Overview</source>
        <translation>К обзору</translation>
    </message>
    <message>
        <source>#Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>#Document configuration</source>
        <translation>Документировать конфигурацию</translation>
    </message>
    <message>
        <source>#Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>ControlUnitOverview</name>
    <message>
        <source>#ControlUnit</source>
        <translation>Блок управления</translation>
    </message>
</context>
<context>
    <name>DriveModuleGeneralInfo</name>
    <message>
        <source>#ControlVoltage</source>
        <translation>Управляющее напряжение</translation>
    </message>
    <message>
        <source>#WiringState</source>
        <translation>Состояние проводки</translation>
    </message>
    <message>
        <source>#BlockContact1</source>
        <translation>Блокирующий контакт 1</translation>
    </message>
    <message>
        <source>#BlockContact2</source>
        <translation>Блокирующий контакт 2</translation>
    </message>
    <message>
        <source>#DriveLineMonitoring</source>
        <translation>Контроль линии</translation>
    </message>
    <message>
        <source>#StateSwitch</source>
        <translation>Состояние кнопки</translation>
    </message>
    <message>
        <source>#StateDriveLine</source>
        <translation>Состояние линии привода</translation>
    </message>
    <message>
        <source>#NumberOfCycles</source>
        <translation>Количество циклов</translation>
    </message>
</context>
<context>
    <name>GeneralInfo</name>
    <message>
        <source>#Inputs</source>
        <translation>Входы</translation>
    </message>
    <message>
        <source>#VentSwitches</source>
        <translation>Кнопки проветривания</translation>
    </message>
    <message>
        <source>#VentSwitchOpen</source>
        <translation>Кнопка проветривания «открыть»</translation>
    </message>
    <message>
        <source>#VentSwitchClose</source>
        <translation>Кнопка проветривания «закрыть»</translation>
    </message>
    <message>
        <source>#F/W-Update</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>#installedFwVersion:</source>
        <translation>Установленная версия прошивки</translation>
    </message>
    <message>
        <source>#installedFwDate:</source>
        <translation>Дата установленной прошивки</translation>
    </message>
    <message>
        <source>#availableFwVersion:</source>
        <translation>Доступная версия прошивки</translation>
    </message>
    <message>
        <source>#availableFwDate:</source>
        <translation>Дата доступной прошивки</translation>
    </message>
    <message>
        <source>#The firmware update did not finish. Please check the connection and try again.</source>
        <translation>Обновление прошивки не завершено. Проверьте соединение и повторите попытку.</translation>
    </message>
    <message>
        <source>#FirmwareUpdate</source>
        <translation>Обновить прошивку</translation>
    </message>
</context>
<context>
    <name>IntelligentDriveModuleGeneralInfo</name>
    <message>
        <source>#ControlVoltage</source>
        <translation>Управляющее напряжение</translation>
    </message>
    <message>
        <source>#WiringsState</source>
        <translation>Состояние проводки</translation>
    </message>
    <message>
        <source>#VentSwitch</source>
        <translation>Кнопка проветривания</translation>
    </message>
    <message>
        <source>#SignalInput1</source>
        <translation>Сигнальный вход 1</translation>
    </message>
    <message>
        <source>#SignalInput2</source>
        <translation>Сигнальный вход 2</translation>
    </message>
    <message>
        <source>#AnalogInput1</source>
        <translation>Аналоговый вход 1</translation>
    </message>
    <message>
        <source>#AnalogInput2</source>
        <translation>Аналоговый вход 2</translation>
    </message>
    <message>
        <source>#DriveLine</source>
        <translation>Линия привода</translation>
    </message>
    <message>
        <source>#CurrentDriveLineState</source>
        <translation>Текущее состояние линии привода</translation>
    </message>
    <message>
        <source>#CurrentDriveLineVoltage</source>
        <translation>Текущее напряжение линии привода</translation>
    </message>
    <message>
        <source>#S12Status</source>
        <translation>Состояние S12</translation>
    </message>
    <message>
        <source>#State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>#Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>#Position</source>
        <translation>Положение</translation>
    </message>
</context>
<context>
    <name>KnxModuleGeneralInfo</name>
    <message>
        <source>#ControlVoltage</source>
        <translation>Управляющее напряжение</translation>
    </message>
    <message>
        <source>#AnalogInput1</source>
        <translation>Аналоговый вход 1</translation>
    </message>
    <message>
        <source>#AnalogInputTwo</source>
        <translation>Аналоговый вход 2</translation>
    </message>
    <message>
        <source>#AnalogInputThree</source>
        <translation>Аналоговый вход 3</translation>
    </message>
    <message>
        <source>#AnalogInputFour</source>
        <translation>Аналоговый вход 4</translation>
    </message>
    <message>
        <source>#AnalogInputFive</source>
        <translation>Аналоговый вход 5</translation>
    </message>
    <message>
        <source>#AnalogInputSix</source>
        <translation>Аналоговый вход 6</translation>
    </message>
    <message>
        <source>#StateRelay1</source>
        <translation>Состояние реле 1</translation>
    </message>
    <message>
        <source>#StateRelay2</source>
        <translation>Состояние реле 2</translation>
    </message>
    <message>
        <source>#StateRelay3</source>
        <translation>Состояние реле 3</translation>
    </message>
    <message>
        <source>#CyclesRelay1</source>
        <translation>Циклы реле 1</translation>
    </message>
    <message>
        <source>#CyclesRelay2</source>
        <translation>Циклы реле 2</translation>
    </message>
    <message>
        <source>#CyclesRelay3</source>
        <translation>Циклы реле 3</translation>
    </message>
</context>
<context>
    <name>PowerModuleGeneralInfo</name>
    <message>
        <source>#BatteryPM</source>
        <translation>Аккумулятор</translation>
    </message>
    <message>
        <source>#PowerSupplyPM</source>
        <translation>Сетевое питание</translation>
    </message>
    <message>
        <source>#VoltageBattery</source>
        <translation>Напряжение аккумулятора</translation>
    </message>
    <message>
        <source>#VoltagePowerSupply</source>
        <translation>Напряжение питания</translation>
    </message>
    <message>
        <source>#PowerBattery</source>
        <translation>Ток аккумулятора</translation>
    </message>
    <message>
        <source>#BatteryCharge</source>
        <translation>Заряд аккумулятора</translation>
    </message>
    <message>
        <source>#BatteryShortCircuit</source>
        <translation>Короткое замыкание аккумулятора</translation>
    </message>
    <message>
        <source>#Fuses</source>
        <translation>Предохранители</translation>
    </message>
    <message>
        <source>#Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>#Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>#No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>#ShortCircuit</source>
        <translation>Короткое замыкание</translation>
    </message>
    <message>
        <source>#Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>#DeepDisc</source>
        <translation>Глубокий разряд</translation>
    </message>
    <message>
        <source>#Missing</source>
        <translation>Отсутствует</translation>
    </message>
    <message>
        <source>#LoadManDefect</source>
        <translation>Неисправен контроллер заряда</translation>
    </message>
    <message>
        <source>#Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>#MissingOrDefect</source>
        <translation>Отсутствует или неисправен</translation>
    </message>
    <message>
        <source>#F1 missing</source>
        <translation>F1 отсутствует</translation>
    </message>
    <message>
        <source>#F2 missing</source>
        <translation>F2 отсутствует</translation>
    </message>
    <message>
        <source>#F1+F2 missing</source>
        <translation>F1 и F2 отсутствуют</translation>
    </message>
</context>
<context>
    <name>RelayModuleGeneralInfo</name>
    <message>
        <source>#ControlVoltage</source>
        <translation>Управляющее напряжение</translation>
    </message>
    <message>
        <source>#StateRelay1</source>
        <translation>Состояние реле 1</translation>
    </message>
    <message>
        <source>#StateRelay2</source>
        <translation>Состояние реле 2</translation>
    </message>
    <message>
        <source>#StateRelay3</source>
        <translation>Состояние реле 3</translation>
    </message>
    <message>
        <source>#StateRelay4</source>
        <translation>Состояние реле 4</translation>
    </message>
    <message>
        <source>#StateRelay5</source>
        <translation>Состояние реле 5</translation>
    </message>
    <message>
        <source>#StateRelay6</source>
        <translation>Состояние реле 6</translation>
    </message>
    <message>
        <source>#CyclesRelay1</source>
        <translation>Циклы реле 1</translation>
    </message>
    <message>
        <source>#CyclesRelay2</source>
        <translation>Циклы реле 2</translation>
    </message>
    <message>
        <source>#CyclesRelay3</source>
        <translation>Циклы реле 3</translation>
    </message>
    <message>
        <source>#CyclesRelay4</source>
        <translation>Циклы реле 4</translation>
    </message>
    <message>
        <source>#CyclesRelay5</source>
        <translation>Циклы реле 5</translation>
    </message>
    <message>
        <source>#CyclesRelay6</source>
        <translation>Циклы реле 6</translation>
    </message>
</context>
<context>
    <name>SensorModuleGeneralInfo</name>
    <message>
        <source>#ControlVoltage</source>
        <translation>Управляющее напряжение</translation>
    </message>
    <message>
        <source>#VoltageEmergencyOpen</source>
        <translation>Напряжение аварийного открытия</translation>
    </message>
    <message>
        <source>#VoltageSmokeDetectorOne</source>
        <translation>Напряжение линии извещателей 1</translation>
    </message>
    <message>
        <source>#VoltageSmokeDetectorTwo</source>
        <translation>Напряжение линии извещателей 2</translation>
    </message>
    <message>
        <source>#VoltageEmergencyClose</source>
        <translation>Напряжение аварийного закрытия</translation>
    </message>
    <message>
        <source>#StateSwitches</source>
        <translation>Состояние кнопок</translation>
    </message>
</context>
<context>
    <name>VentSwitchRow</name>
    <message>
        <source>#SelfSustain</source>
        <translation>С фиксацией</translation>
    </message>
    <message>
        <source>#Deadman</source>
        <translation>Без фиксации</translation>
    </message>
    <message>
        <source>#ImpulseGenerator</source>
        <translation>Импульс</translation>
    </message>
    <message>
        <source>#StopWithSecondPress</source>
        <translation>Стоп при повторном нажатии</translation>
    </message>
</context>
<context>
    <name>WeatherModuleGeneralInfo</name>
    <message>
        <source>#Rain</source>
        <translation>Дождь</translation>
    </message>
    <message>
        <source>#WindSpeed</source>
        <translation>Скорость ветра</translation>
    </message>
    <message>
        <source>#CurrentWindDirection</source>
        <translation>Текущее направление ветра</translation>
    </message>
    <message>
        <source>#MainWindDirection</source>
        <translation>Основное направление ветра</translation>
    </message>
</context>
<context>
    <name>LiveModuleView</name>
    <message>
        <source>#Synchronize</source>
        <translation>Синхронизировать</translation>
    </message>
</context>
<context>
    <name>SuperModule</name>
    <message>
        <source>#BatteryOffDescription</source>
        <translation>Светодиод аккумулятора не горит: аккумулятор не подключён или разряжен.</translation>
    </message>
    <message>
        <source>#HINT_BATTERY_OFF</source>
        <translation>Проверьте подключение аккумулятора и при необходимости замените его.</translation>
    </message>
    <message>
        <source>#bslowBatteryDescription</source>
        <translation>Светодиод аккумулятора мигает медленно: аккумулятор разряжается.</translation>
    </message>
    <message>
        <source>#bfastBatteryDescription</source>
        <translation>Светодиод аккумулятора мигает часто: идёт зарядка.</translation>
    </message>
    <message>
        <source>#FailureOnDescription</source>
        <translation>Светодиод неисправности горит: модуль сообщает о неисправности.</translation>
    </message>
    <message>
        <source>#HINT_PM_FAILURE_ON</source>
        <translation>Проверьте сетевое питание, аккумулятор и предохранители.</translation>
    </message>
    <message>
        <source>#HINT_CMSM_FAILURE_ON</source>
        <translation>Проверьте входы, дымовые извещатели и ручные пожарные извещатели.</translation>
    </message>
    <message>
        <source>#HINT_IACDMX_FAILURE_ON</source>
        <translation>Проверьте линию привода, приводы и контроль линии.</translation>
    </message>
    <message>
        <source>#HINT_RM6_FAILURE_ON</source>
        <translation>Проверьте релейные выходы и их проводку.</translation>
    </message>
    <message>
        <source>#HINT_WM_FAILURE_ON</source>
        <translation>Проверьте метеодатчики и их проводку.</translation>
    </message>
    <message>
        <source>#HINT_IMK_FAILURE_ON</source>
        <translation>Проверьте подключение модуля к шине KNX.</translation>
    </message>
    <message>
        <source>#bslowDescriptionFailure</source>
        <translation>Светодиод неисправности мигает медленно: имеется неисправность.</translation>
    </message>
    <message>
        <source>#HINT_BSLOW_PM_FAILURE</source>
        <translation>Проверьте аккумулятор и его заряд.</translation>
    </message>
    <message>
        <source>#HINT_BSLOW_CMSM_FAILURE</source>
        <translation>Проверьте проводку входов и оконечные элементы линий.</translation>
    </message>
    <message>
        <source>#bfastDescriptionFailure</source>
        <translation>Светодиод неисправности мигает часто: серьёзная неисправность.</translation>
    </message>
    <message>
        <source>#HINT_BFAST_PM_FAILURE</source>
        <translation>Проверьте сетевое питание и предохранители модуля питания.</translation>
    </message>
    <message>
        <source>#HINT_BFAST_CMSM_FAILURE</source>
        <translation>Проверьте линию дымовых извещателей и проводку модуля.</translation>
    </message>
    <message>
        <source>#F0Description</source>
        <translation>Светодиод неисправности коротко вспыхивает каждые 2 с (F0).</translation>
    </message>
    <message>
        <source>#F1Description</source>
        <translation>Светодиод неисправности медленно мигает с длинными паузами (F1).</translation>
    </message>
    <message>
        <source>#F2Description</source>
        <translation>Светодиод неисправности мигает 5 раз, затем пауза (F2).</translation>
    </message>
    <message>
        <source>#F3Description</source>
        <translation>Светодиод неисправности мигает 3 раза, затем пауза (F3).</translation>
    </message>
    <message>
        <source>#F4Description</source>
        <translation>Светодиод неисправности мигает 4 раза, затем пауза (F4).</translation>
    </message>
    <message>
        <source>#F5Description</source>
        <translation>Светодиод неисправности мигает 1 раз, затем пауза (F5).</translation>
    </message>
    <message>
        <source>#F6Description</source>
        <translation>Светодиод неисправности мигает 2 раза, затем пауза (F6).</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F0</source>
        <translation>Общая неисправность модуля управления; перезапустите блок управления.</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F1</source>
        <translation>Неисправность линии извещателей; проверьте извещатели и проводку.</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F2</source>
        <translation>Неисправность линии ручных извещателей; проверьте их и проводку.</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F3</source>
        <translation>Неисправность линии привода; проверьте приводы и проводку.</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F4</source>
        <translation>Неисправность питания; проверьте сеть и аккумулятор.</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F5</source>
        <translation>Ошибка связи на шине модулей; проверьте проводку шины.</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F6</source>
        <translation>Ошибка конфигурации; снова загрузите конфигурацию в блок управления.</translation>
    </message>
    <message>
        <source>#AlarmOnDescription</source>
        <translation>Светодиод тревоги горит: сработала тревога.</translation>
    </message>
    <message>
        <source>#HINT_CMSM_ALARM_ON</source>
        <translation>Активна пожарная тревога; окна открываются для дымоудаления.</translation>
    </message>
    <message>
        <source>#HINT_IACDMX_ALARM_ON</source>
        <translation>Линия привода работает в режиме тревоги.</translation>
    </message>
    <message>
        <source>#bslowDescriptionAlarm</source>
        <translation>Светодиод тревоги мигает медленно: тревога ожидает сброса.</translation>
    </message>
    <message>
        <source>#HINT_BSLOW_CMSM_ALARM</source>
        <translation>Тревога сработала и ожидает сброса.</translation>
    </message>
    <message>
        <source>#bfastDescriptionAlarm</source>
        <translation>Светодиод тревоги мигает часто: тревога активна.</translation>
    </message>
    <message>
        <source>#HINT_BFAST_CMSM_ALARM</source>
        <translation>Тревога активна; квитируйте её на блоке управления.</translation>
    </message>
    <message>
        <source>#bfastOpenDescription</source>
        <translation>Светодиод «открыто» мигает часто: линия открывается.</translation>
    </message>
    <message>
        <source>#HINT_IACDMX_CMSM_OPEN</source>
        <translation>Приводы открываются.</translation>
    </message>
    <message>
        <source>#bfastCloseDescription</source>
        <translation>Светодиод «закрыто» мигает часто: линия закрывается.</translation>
    </message>
    <message>
        <source>#HINT_IACDMX_CMSM_CLOSE</source>
        <translation>Приводы закрываются.</translation>
    </message>
    <message>
        <source>#ProgOnDescription</source>
        <translation>Светодиод программирования горит: модулю можно присвоить адрес.</translation>
    </message>
    <message>
        <source>#HINT_IMK_PROG_ON</source>
        <translation>Модуль находится в режиме программирования KNX.</translation>
    </message>
    <message>
        <source>#PowerSupplyOffDescription</source>
        <translation>Светодиод питания не горит: нет сетевого питания.</translation>
    </message>
    <message>
        <source>#HINT_POWER_SUPPLY_OFF</source>
        <translation>Нет сетевого питания; блок работает от аккумулятора.</translation>
    </message>
    <message>
        <source>#bslowPowerSupplyDescription</source>
        <translation>Светодиод питания мигает медленно: низкое напряжение питания.</translation>
    </message>
    <message>
        <source>#bfastPowerSupplyDescription</source>
        <translation>Светодиод питания мигает часто: неисправность сетевого питания.</translation>
    </message>
    <message>
        <source>#HINT_BFAST_POWER_SUPPLY</source>
        <translation>Сетевое питание нестабильно; проверьте питающую линию.</translation>
    </message>
</context>
<context>
    <name>ViewLicenseCentralView</name>
    <message>
        <source>#The used connection doesn&apos;t support a firmware update.

                                    Please use a USB connection to update the firmware.</source>
        <translation>Используемое соединение не поддерживает обновление прошивки.

                                    Для обновления используйте USB-соединение.</translation>
    </message>
    <message>
        <source>#GeneralInformations of %1</source>
        <translation>Общие сведения: %1</translation>
    </message>
</context>
<context>
    <name>TimerNumberCheck</name>
    <message>
        <source>#TimerNumbersBeyondLimit %1 %2 %3 %4</source>
        <translation>Блоку управления %1 требуется %2 номеров таймеров для правил автоматики и %3 для задержек; его программа поддерживает не более %4 каждого вида. Удалите правила автоматики или задержки его групп.</translation>
    </message>
</context>
</TS>
