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
    <name>Configuration</name>
    <message>
        <source>#UnitConfigurationInvalid %1</source>
        <translation>Centrale %1 : la configuration enregistrée n'est pas une configuration valide</translation>
    </message>
    <message>
        <source>#UnitConfigurationWithoutCanId %1</source>
        <translation>Centrale %1 : la configuration enregistrée n'indique aucune adresse CAN</translation>
    </message>
    <message>
        <source>#UnitConfigurationCanIdInvalid %1 %2</source>
        <translation>Centrale %1 : la configuration enregistrée indique l'adresse CAN %2, qui n'est pas comprise entre 0 et 30</translation>
    </message>
    <message>
        <source>#UnitConfigurationOfAnotherUnit %1 %2</source>
        <translation>Centrale %1 : la configuration enregistrée est celle de la centrale %2</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooManyModules %1 %2 %3</source>
        <translation>Centrale %1 : la configuration enregistrée contient %2 modules, plus qu'une centrale n'en a (%3)</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooManyGroups %1 %2 %3</source>
        <translation>Centrale %1 : la configuration enregistrée contient %2 groupes d'événements, plus que le programme n'en lit (%3)</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooLarge %1 %2 %3</source>
        <translation>Centrale %1 : le document de configuration aurait %2 octets, plus que le programme n'en lit (%3)</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooManyDataPoints %1 %2 %3</source>
        <translation>Centrale %1 : la configuration enregistrée contient %2 points de données, plus que le programme n'en lit (%3)</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointOfAnotherUnit %1 %2 %3</source>
        <translation>Centrale %1, entrée de point de données %2 : le point de données appartient à l'adresse CAN %3</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooManyMembers %1 %2 %3 %4</source>
        <translation>Centrale %1, entrée de groupe d'événements %2 : le groupe contient %3 membres dans une liste, plus que le programme n'en lit (%4)</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooManyRules %1 %2 %3 %4</source>
        <translation>Centrale %1, entrée de groupe d'événements %2 : le groupe contient %3 règles horaires, plus que le programme n'en lit (%4)</translation>
    </message>
    <message>
        <source>#UnitConfigurationTooManyAddresses %1 %2 %3 %4</source>
        <translation>Centrale %1, entrée de point de données %2 : le point de données contient %3 adresses dans une liste, plus que le programme n'en lit (%4)</translation>
    </message>
    <message>
        <source>#UnitConfigurationGroupListInvalid %1 %2 %3</source>
        <translation>Centrale %1, entrée de groupe d'événements %2 : %3 du groupe n'est pas une liste</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointListInvalid %1 %2 %3</source>
        <translation>Centrale %1, entrée de point de données %2 : %3 du point de données n'est pas une liste</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleTypeUnknown %1 %2 %3</source>
        <translation>Centrale %1, entrée de module %2 : le type de module %3 est inconnu de ce programme</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleOfAnotherUnit %1 %2 %3</source>
        <translation>Centrale %1, entrée de module %2 : le module appartient à l'adresse CAN %3</translation>
    </message>
    <message>
        <source>#UnitConfigurationCanAddressInvalid %1 %2 %3</source>
        <translation>Centrale %1, entrée de module %2 : l'adresse CAN %3 de la centrale n'est pas la sienne</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleIdTwice %1 %2 %3</source>
        <translation>Centrale %1, entrée de module %2 : l'identifiant de module %3 figure deux fois</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleItemTwice %1 %2 %3 %4 %5</source>
        <translation>Centrale %1, entrée de module %2 : le paramètre %3 est donné deux fois, comme « %4 » et comme « %5 »</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleIdInvalid %1 %2 %3</source>
        <translation>Centrale %1, entrée de module %2 : %3 n'est pas un identifiant de module d'une centrale (0 à 64 pour les autres modules ; 65 pour le module d'alimentation et 66 pour la centrale elle-même, et pour eux seuls)</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleIdOutOfOrder %1 %2 %3 %4</source>
        <translation>Centrale %1, entrée de module %2 : l'identifiant de module %3 devrait être %4 ; les modules d'une centrale sont numérotés 0, 1, 2 ... dans l'ordre de leur liste</translation>
    </message>
    <message>
        <source>#UnitConfigurationWithoutControlUnit %1</source>
        <translation>Centrale %1 : la configuration enregistrée ne contient aucune centrale</translation>
    </message>
    <message>
        <source>#UnitConfigurationGroupTypeUnknown %1 %2 %3</source>
        <translation>Centrale %1, entrée de groupe d'événements %2 : le type de groupe %3 est inconnu de ce programme</translation>
    </message>
    <message>
        <source>#UnitConfigurationCountInvalid %1 %2</source>
        <translation>Centrale %1 : la configuration enregistrée indique %2 centrales, ce qui n'est pas un nombre de 0 à 30</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleInvalid %1 %2 %3</source>
        <translation>Centrale %1, entrée de module %2 : l'entrée %3 n'est pas un module</translation>
    </message>
    <message>
        <source>#UnitConfigurationGroupInvalid %1 %2 %3</source>
        <translation>Centrale %1, entrée de groupe d'événements %2 : l'entrée %3 n'est pas un groupe d'événements</translation>
    </message>
    <message>
        <source>#UnitConfigurationSensorInvalid %1 %2 %3 %4</source>
        <translation>Centrale %1, entrée de groupe d'événements %2, capteur %3 : l'entrée %4 n'est pas un capteur</translation>
    </message>
    <message>
        <source>#UnitConfigurationActuatorInvalid %1 %2 %3 %4</source>
        <translation>Centrale %1, entrée de groupe d'événements %2, actionneur %3 : l'entrée %4 n'est pas un actionneur</translation>
    </message>
    <message>
        <source>#UnitConfigurationModuleKeyMissing %1 %2 %3</source>
        <translation>Centrale %1, entrée de module %2 : la clé %3, avec laquelle tout module est enregistré, manque</translation>
    </message>
    <message>
        <source>#UnitConfigurationSensorKeyMissing %1 %2 %3 %4</source>
        <translation>Centrale %1, entrée de groupe d'événements %2, capteur %3 : la clé %4, avec laquelle tout capteur est enregistré, manque</translation>
    </message>
    <message>
        <source>#UnitConfigurationActuatorKeyMissing %1 %2 %3 %4</source>
        <translation>Centrale %1, entrée de groupe d'événements %2, actionneur %3 : la clé %4, avec laquelle tout actionneur est enregistré, manque</translation>
    </message>
    <message>
        <source>#UnitConfigurationSensorIdInvalid %1 %2 %3 %4 %5</source>
        <translation>Centrale %1, entrée de groupe d'événements %2, capteur %3 : son %4 %5 n'est pas un nombre entier de 0 à 255</translation>
    </message>
    <message>
        <source>#UnitConfigurationActuatorIdInvalid %1 %2 %3 %4 %5</source>
        <translation>Centrale %1, entrée de groupe d'événements %2, actionneur %3 : son %4 %5 n'est pas un nombre entier de 0 à 255</translation>
    </message>
    <message>
        <source>#UnitConfigurationRuleInvalid %1 %2 %3 %4</source>
        <translation>Centrale %1, entrée de groupe d'événements %2, règle horaire %3 : l'entrée %4 n'est pas une règle horaire</translation>
    </message>
    <message>
        <source>#UnitConfigurationGroupValueInvalid %1 %2 %3 %4</source>
        <translation>Centrale %1, entrée de groupe d'événements %2 : sa valeur %3 %4 n'est pas un texte</translation>
    </message>
    <message>
        <source>#UnitConfigurationRuleValueInvalid %1 %2 %3 %4 %5</source>
        <translation>Centrale %1, entrée de groupe d'événements %2, règle horaire %3 : sa valeur %4 %5 n'est pas admise par la règle</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointInvalid %1 %2 %3</source>
        <translation>Centrale %1, entrée de point de données %2 : l'entrée %3 n'est pas un point de données</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointIdInvalid %1 %2 %3</source>
        <translation>Centrale %1, entrée de point de données %2 : l'identifiant de module %3 n'est pas un nombre entier de 0 à 255</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointUiIdInvalid %1 %2 %3</source>
        <translation>Centrale %1, entrée de point de données %2 : l'identifiant %3 n'est pas un nombre entier de 32 bits</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointUiIdTwice %1 %2 %3</source>
        <translation>Centrale %1, entrée de point de données %2 : l'identifiant %3 est déjà celui d'un point de données précédent</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointKeyMissing %1 %2 %3</source>
        <translation>Centrale %1, entrée de point de données %2 : la clé %3, avec laquelle tout point de données est enregistré, manque</translation>
    </message>
    <message>
        <source>#UnitConfigurationDataPointValueInvalid %1 %2 %3 %4</source>
        <translation>Centrale %1, entrée de point de données %2 : la valeur %4 de sa clé %3 n'est pas une valeur avec laquelle un point de données est enregistré</translation>
    </message>
    <message>
        <source>#UnitConfigurationAddressInvalid %1 %2 %3 %4</source>
        <translation>Centrale %1, entrée de point de données %2, adresse %3 : %4 n'est pas un nombre entier de 0 à 2147483647</translation>
    </message>
    <message>
        <source>#UnitConfigurationOutputAddressInvalid %1 %2 %3 %4</source>
        <translation>Centrale %1, entrée de point de données %2, adresse de sortie %3 : %4 n'est pas un nombre entier de 0 à 2147483647</translation>
    </message>
    <message>
        <source>#MetaDataUnreadable</source>
        <translation>La configuration enregistrée sur la centrale est illisible</translation>
    </message>
    <message>
        <source>#MetaDataInvalid</source>
        <translation>Le fichier enregistré sur la centrale n'est pas une configuration valide</translation>
    </message>
</context>
<context>
    <name>DataPointManager</name>
    <message>
        <source>#AddDataPoints</source>
        <translation>Ajout des points de données</translation>
    </message>
</context>
<context>
    <name>EventGroupManager</name>
    <message>
        <source>#deletion failed!</source>
        <translation>Échec de la suppression !</translation>
    </message>
    <message>
        <source>#no event group found</source>
        <translation>aucun groupe trouvé</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>#The factory reset was not made: the CM parameters of CAN-ID %1 could not be read.</source>
        <translation>La réinitialisation d&apos;usine n&apos;a pas été effectuée : les paramètres CM de l&apos;ID CAN %1 n&apos;ont pas pu être lus. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>#The CAN addresses were not changed: the CM parameters of CAN-ID %1 could not be read.</source>
        <translation>Les adresses CAN n&apos;ont pas été modifiées : les paramètres CM de l&apos;ID CAN %1 n&apos;ont pas pu être lus. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>#UnitModuleTypeUnknown %1 %2</source>
        <translation>La centrale %1 contient un module de type %2, inconnu de ce programme. La centrale n'a pas été lue et rien n'y est écrit.</translation>
    </message>
    <message>
        <source>#UnitModuleListEntryUnreadable %1 %2</source>
        <translation>Centrale %1 : l'entrée %2 de la liste des modules de ses paramètres ne peut pas être lue comme un module. La centrale n'a pas été lue et rien n'y est écrit.</translation>
    </message>
    <message>
        <source>#CMParameterNotAvailableForCanId</source>
        <translation>Paramètres du module de commande indisponibles pour l'ID CAN</translation>
    </message>
    <message>
        <source>#CreateModules</source>
        <translation>Création des modules</translation>
    </message>
    <message>
        <source>#DeserializingEventGroups</source>
        <translation>Lecture des groupes d'événements</translation>
    </message>
    <message>
        <source>#DeserializingMetaData</source>
        <translation>Lecture du document de configuration</translation>
    </message>
    <message>
        <source>#DeviceBusy</source>
        <translation>La centrale est encore occupée, veuillez patienter</translation>
    </message>
    <message>
        <source>#EndWritingPDUAddresses</source>
        <translation>Paramètres des modules écrits</translation>
    </message>
    <message>
        <source>#EndWritingRAWData</source>
        <translation>Fichiers de la centrale écrits</translation>
    </message>
    <message>
        <source>#FinishLoadingConfiguration</source>
        <translation>Configuration chargée</translation>
    </message>
    <message>
        <source>#FinishedFalshing</source>
        <translation>Mise à jour du micrologiciel terminée</translation>
    </message>
    <message>
        <source>#GetInfo</source>
        <translation>Lecture des informations :</translation>
    </message>
    <message>
        <source>#GetModuleParameter</source>
        <translation>Lecture des paramètres du module de commande, ID CAN </translation>
    </message>
    <message>
        <source>#IdentificationFailed</source>
        <translation>La centrale connectée n'a pas pu être identifiée</translation>
    </message>
    <message>
        <source>#LoadConfigurationCanId</source>
        <translation>Chargement de la configuration, ID CAN</translation>
    </message>
    <message>
        <source>#LoadMetaData</source>
        <translation>Chargement du document de configuration</translation>
    </message>
    <message>
        <source>#ModuleId</source>
        <translation>ID du module</translation>
    </message>
    <message>
        <source>#NoMetaDataAvailable</source>
        <translation>Aucun document de configuration disponible</translation>
    </message>
    <message>
        <source>#MetaDataRefused</source>
        <translation>Configuration endommagée non lue ; modules repris des paramètres de la centrale</translation>
    </message>
    <message>
        <source>#ReadingConfigurationFailed</source>
        <translation>La lecture de la configuration a échoué</translation>
    </message>
    <message>
        <source>#RestartConnectedDevice</source>
        <translation>Redémarrage de la centrale connectée</translation>
    </message>
    <message>
        <source>#SaveRawData</source>
        <translation>Transfert des fichiers</translation>
    </message>
    <message>
        <source>#SetModuleInfo</source>
        <translation>Lecture des informations des modules</translation>
    </message>
    <message>
        <source>#StartReadingMetaData</source>
        <translation>Document de configuration reçu</translation>
    </message>
    <message>
        <source>#StartWritingPDUAddresses</source>
        <translation>Écriture des paramètres des modules, ID CAN</translation>
    </message>
    <message>
        <source>#StartWritingRAWData</source>
        <translation>Création des fichiers de la centrale</translation>
    </message>
    <message>
        <source>#StopLiveData</source>
        <translation>Arrêt des données en direct</translation>
    </message>
    <message>
        <source>#StopMonitoring</source>
        <translation>Arrêt de la surveillance de la connexion</translation>
    </message>
    <message>
        <source>#WriteCMParams</source>
        <translation>Écriture des paramètres du module de commande</translation>
    </message>
    <message>
        <source>#WriteMainCFile</source>
        <translation>Écriture du programme</translation>
    </message>
    <message>
        <source>#WriteMetaFile</source>
        <translation>Écriture du document de configuration</translation>
    </message>
    <message>
        <source>#WriteTimerFile</source>
        <translation>Écriture du fichier de programmation horaire</translation>
    </message>
    <message>
        <source>#WritingConfigurationFailed</source>
        <translation>L'écriture de la configuration a échoué</translation>
    </message>
    <message>
        <source>#checkModuleCompositionFrom</source>
        <translation>Vérification de la composition des modules</translation>
    </message>
    <message>
        <source>#saveDefaultConfiguration</source>
        <translation>Écriture de la configuration d'usine</translation>
    </message>
    <message>
        <source>error while reading occured</source>
        <translation>Une erreur est survenue lors de la lecture</translation>
    </message>
    <message>
        <source>error while writing occured</source>
        <translation>Une erreur est survenue lors de l'écriture</translation>
    </message>
    <message>
        <source>#FirmwareIsPlaceholder</source>
        <translation>Ce programme ne contient pas de véritable micrologiciel pour ce module : la mise à jour n'a pas été lancée.</translation>
    </message>
    <message>
        <source>#FirmwareTooLarge</source>
        <translation>L'image du micrologiciel dépasse la mémoire du module : la mise à jour n'a pas été lancée.</translation>
    </message>
    <message>
        <source>#FirmwareUpdateNotSupported</source>
        <translation>La mise à jour du micrologiciel n'est pas possible via cette connexion ; reliez la centrale par USB.</translation>
    </message>
    <message>
        <source>#FirmwareFlashError</source>
        <translation>Échec de la mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>#FirmwareNotUpdated</source>
        <translation>Le module n’indique pas la nouvelle version du micrologiciel : le micrologiciel n’a pas été mis à jour</translation>
    </message>
    <message>
        <source>#GetNewFirmware</source>
        <translation>Chargement du nouveau micrologiciel</translation>
    </message>
    <message>
        <source>#JumpToBootloader</source>
        <translation>Démarrage du chargeur d'amorçage</translation>
    </message>
    <message>
        <source>#FlashControlModule</source>
        <translation>Mise à jour du module de commande</translation>
    </message>
    <message>
        <source>#EraseFlash</source>
        <translation>Effacement de la mémoire flash</translation>
    </message>
    <message>
        <source>#WriteNewFlash</source>
        <translation>Écriture du nouveau micrologiciel</translation>
    </message>
    <message>
        <source>#processing</source>
        <translation>Traitement en cours</translation>
    </message>
    <message>
        <source>#Flash</source>
        <translation>Mise à jour </translation>
    </message>
    <message>
        <source>#OveridePage0</source>
        <translation>Effacement de la première page</translation>
    </message>
    <message>
        <source>#FlashFile</source>
        <translation>Écriture du programme</translation>
    </message>
    <message>
        <source>#EEPFile</source>
        <translation>Écriture des données EEPROM</translation>
    </message>
    <message>
        <source>#WriteNewFlashFinished</source>
        <translation>Le nouveau micrologiciel a été écrit</translation>
    </message>
    <message>
        <source>#handleSuccessfulFlash</source>
        <translation>Mise à jour du micrologiciel réussie</translation>
    </message>
    <message>
        <source>#ProcessedFirmwareUpdate</source>
        <translation>Micrologiciel transféré, finalisation de la mise à jour</translation>
    </message>
    <message>
        <source>#RestartModule</source>
        <translation>Redémarrage du module</translation>
    </message>
    <message>
        <source>maximum processing count reached - go on with work</source>
        <translation>Durée maximale de traitement atteinte</translation>
    </message>
    <message>
        <source>#PasswordInvalid</source>
        <translation>Le mot de passe doit comporter un nombre pair de chiffres hexadécimaux (0-9, A-F).</translation>
    </message>
    <message>
        <source>#PasswordSaved</source>
        <translation>Mot de passe enregistré</translation>
    </message>
    <message>
        <source>#SavePasswordFailed</source>
        <translation>Le mot de passe n'a pas pu être enregistré sur toutes les centrales</translation>
    </message>
    <message>
        <source>#UnitRefusedFile %1 %2</source>
        <translation>La centrale %1 n&apos;a pas enregistré le fichier « %2 ».</translation>
    </message>
    <message>
        <source>#SavePasswordOnlyOnUnits %1</source>
        <translation>Le mot de passe n&apos;a pas pu être enregistré sur toutes les centrales. Ces centrales ont maintenant le nouveau mot de passe : %1</translation>
    </message>
    <message>
        <source>#SavePasswordNextUnit</source>
        <translation>Enregistrement du mot de passe sur la centrale suivante</translation>
    </message>
    <message>
        <source>#SaveWifiSettingsFailed</source>
        <translation>Les paramètres Wi-Fi n'ont pas pu être enregistrés</translation>
    </message>
    <message>
        <source>#PreparingSystemtime</source>
        <translation>Préparation de l'heure système</translation>
    </message>
    <message>
        <source>#setSystemTime</source>
        <translation>Réglage de l'heure système de la centrale</translation>
    </message>
    <message>
        <source>#setSystemTimeNearlyFinished</source>
        <translation>Heure système réglée, redémarrage</translation>
    </message>
    <message>
        <source>#SetSystemTimeFailed</source>
        <translation>L'heure système n'a pas pu être réglée</translation>
    </message>
    <message>
        <source>#SaveMaintenanceFailed</source>
        <translation>La date de maintenance n'a pas pu être enregistrée</translation>
    </message>
    <message>
        <source>#FormatFailed</source>
        <translation>Échec du formatage du système de fichiers</translation>
    </message>
    <message>
        <source>#GetLiveLog</source>
        <translation>Lecture du journal des événements</translation>
    </message>
    <message>
        <source>#GetLiveLogFailed</source>
        <translation>Le journal des événements n'a pas pu être lu</translation>
    </message>
    <message>
        <source>#ReadReportMetaDataFailed</source>
        <translation>Les données de la page de garde du rapport n&apos;ont pas pu être lues depuis la centrale</translation>
    </message>
    <message>
        <source>#SaveReportMetaDataFailed</source>
        <translation>Les données de la page de garde du rapport n&apos;ont pas pu être enregistrées sur la centrale</translation>
    </message>
    <message>
        <source>#TriggerEvent</source>
        <translation>Déclenchement d'un événement sur</translation>
    </message>
    <message>
        <source>#StartTeachDriveLineFrom</source>
        <translation>Apprentissage de la ligne d'entraînement de</translation>
    </message>
    <message>
        <source>#Teach driveline moduleId %1 finished</source>
        <translation>Apprentissage de la ligne d'entraînement du module %1 terminé</translation>
    </message>
    <message>
        <source>#Teach driveline moduleId %1 maybe failed</source>
        <translation>L'apprentissage de la ligne d'entraînement du module %1 a peut-être échoué</translation>
    </message>
    <message>
        <source>#RestartDevice</source>
        <translation>Redémarrage de la centrale</translation>
    </message>
    <message>
        <source>#GotLiveDatas</source>
        <translation>Données en direct lues</translation>
    </message>
    <message>
        <source>#MetaDataAnsweredLate</source>
        <translation>la centrale a envoyé sa configuration enregistrée trop tard pour qu&apos;elle soit lue</translation>
    </message>
    <message>
        <source>#StoredConfigurationOfUnit %1 %2</source>
        <translation>Centrale %1 : %2</translation>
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
    <name>MetaModule</name>
    <message>
        <source>#ControlUnit</source>
        <translation>contrôle central</translation>
    </message>
</context>
<context>
    <name>ModuleController</name>
    <message>
        <source>#ControlUnit</source>
        <translation>contrôle central</translation>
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
    <name>SensorTests</name>
    <message>
        <source>#TestInputs</source>
        <translation>Tester les entrées</translation>
    </message>
    <message>
        <source>#TestInputsHint</source>
        <translation>Un bouton envoie à la centrale un bref événement de cette entrée : la centrale réagit comme si l'entrée avait commuté.</translation>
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
<context>
    <name>QTranslator</name>
    <message>
        <source>#Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>#FirmwareVersion</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>#FirmwareDate</source>
        <translation>Date du firmware</translation>
    </message>
    <message>
        <source>#AvailableFirmwareVersion</source>
        <translation>Version du firmware disponible</translation>
    </message>
    <message>
        <source>#AvailableFirmwareDate</source>
        <translation>Date du firmware disponible</translation>
    </message>
    <message>
        <source>#HardwareRevision</source>
        <translation>Révision matérielle</translation>
    </message>
    <message>
        <source>#PmeCount</source>
        <translation>Nombre de modules d&apos;alimentation</translation>
    </message>
    <message>
        <source>#BatteryType</source>
        <translation>Type de batterie</translation>
    </message>
    <message>
        <source>#ChargerContantPower1</source>
        <translation>Chargeur courant constant 1</translation>
    </message>
    <message>
        <source>#ChargerContantPower2</source>
        <translation>Chargeur courant constant 2</translation>
    </message>
    <message>
        <source>#DurationChargePhase</source>
        <translation>Durée de la phase de charge</translation>
    </message>
    <message>
        <source>#BatteryMonitoring</source>
        <translation>Surveillance de la batterie</translation>
    </message>
    <message>
        <source>#PowerSupplyMonitoring</source>
        <translation>Surveillance de l&apos;alimentation</translation>
    </message>
    <message>
        <source>#PowerFailureBehavior</source>
        <translation>Comportement en cas de panne secteur</translation>
    </message>
    <message>
        <source>#BatteryFailureBehavior</source>
        <translation>Comportement en cas de défaut batterie</translation>
    </message>
    <message>
        <source>#PowerFailureDelay</source>
        <translation>Temporisation panne secteur</translation>
    </message>
    <message>
        <source>#SmokeDetectorLineReset</source>
        <translation>Réarmement de la ligne de détecteurs de fumée</translation>
    </message>
    <message>
        <source>#BguEmgOpenSurveillance</source>
        <translation>Surveillance du déclencheur manuel d&apos;ouverture</translation>
    </message>
    <message>
        <source>#BguEmgCloseSurveillance</source>
        <translation>Surveillance du déclencheur manuel de fermeture</translation>
    </message>
    <message>
        <source>#SDLine1Surveillance</source>
        <translation>Surveillance de la ligne de détecteurs 1</translation>
    </message>
    <message>
        <source>#SDLine2Surveillance</source>
        <translation>Surveillance de la ligne de détecteurs 2</translation>
    </message>
    <message>
        <source>#AlarmReset</source>
        <translation>Réarmement de l&apos;alarme</translation>
    </message>
    <message>
        <source>#AlarmResetDuration</source>
        <translation>Durée du réarmement de l&apos;alarme</translation>
    </message>
    <message>
        <source>#CM_EMG_CLOSE_DEADMAN</source>
        <translation>Fermeture d&apos;urgence en mode homme mort</translation>
    </message>
    <message>
        <source>#BMZSignalLine1</source>
        <translation>Signal de la centrale incendie ligne 1</translation>
    </message>
    <message>
        <source>#BMZSignalLine2</source>
        <translation>Signal de la centrale incendie ligne 2</translation>
    </message>
    <message>
        <source>#MaintenanceDateTime</source>
        <translation>Date et heure de maintenance</translation>
    </message>
    <message>
        <source>#FailreFlashing</source>
        <translation>Clignotement de la LED de défaut</translation>
    </message>
    <message>
        <source>#BlockVentilation</source>
        <translation>Bloquer la ventilation</translation>
    </message>
    <message>
        <source>#CMFlashingLED</source>
        <translation>LED clignotante du module de commande</translation>
    </message>
    <message>
        <source>#VentModeOpenBtn</source>
        <translation>Mode de ventilation du bouton Ouvrir</translation>
    </message>
    <message>
        <source>#VentModeCloseBtn</source>
        <translation>Mode de ventilation du bouton Fermer</translation>
    </message>
    <message>
        <source>#RestorLowerPrios</source>
        <translation>Rétablir les priorités inférieures</translation>
    </message>
    <message>
        <source>#OnDelay</source>
        <translation>Temporisation d&apos;enclenchement</translation>
    </message>
    <message>
        <source>#TurnDelay</source>
        <translation>Temporisation d&apos;inversion</translation>
    </message>
    <message>
        <source>#OffDelay</source>
        <translation>Temporisation de déclenchement</translation>
    </message>
    <message>
        <source>#AllowedWindDirection</source>
        <translation>Direction du vent autorisée</translation>
    </message>
    <message>
        <source>#NotContact1Mode</source>
        <translation>Mode du contact de signalisation 1</translation>
    </message>
    <message>
        <source>#NotContact1Open</source>
        <translation>Contact de signalisation 1 ouverture</translation>
    </message>
    <message>
        <source>#NotContact1Close</source>
        <translation>Contact de signalisation 1 fermeture</translation>
    </message>
    <message>
        <source>#NotContact1Inverted</source>
        <translation>Contact de signalisation 1 inversé</translation>
    </message>
    <message>
        <source>#NotContact2Mode</source>
        <translation>Mode du contact de signalisation 2</translation>
    </message>
    <message>
        <source>#NotContact2Open</source>
        <translation>Contact de signalisation 2 ouverture</translation>
    </message>
    <message>
        <source>#NotContact2Close</source>
        <translation>Contact de signalisation 2 fermeture</translation>
    </message>
    <message>
        <source>#NotContact2Inverted</source>
        <translation>Contact de signalisation 2 inversé</translation>
    </message>
    <message>
        <source>#IgnoreLockInputAfter</source>
        <translation>Ignorer l&apos;entrée de blocage après</translation>
    </message>
    <message>
        <source>#Retriggering</source>
        <translation>Redéclenchement</translation>
    </message>
    <message>
        <source>#ShevRuntime</source>
        <translation>Durée de course désenfumage</translation>
    </message>
    <message>
        <source>#OperationMode</source>
        <translation>Mode de fonctionnement</translation>
    </message>
    <message>
        <source>#DGBDuration</source>
        <translation>Durée ressort à gaz</translation>
    </message>
    <message>
        <source>#VentRuntime</source>
        <translation>Durée de course ventilation</translation>
    </message>
    <message>
        <source>#MODULE_BLOCKING</source>
        <translation>Blocage du module</translation>
    </message>
    <message>
        <source>#GROUP_BLOCKING</source>
        <translation>Blocage du groupe</translation>
    </message>
    <message>
        <source>#StrokeEvaluation</source>
        <translation>Évaluation de la course</translation>
    </message>
    <message>
        <source>#UseAnalogInput</source>
        <translation>Utiliser l&apos;entrée analogique</translation>
    </message>
    <message>
        <source>#Lower</source>
        <translation>Limite inférieure</translation>
    </message>
    <message>
        <source>#Higher</source>
        <translation>Limite supérieure</translation>
    </message>
    <message>
        <source>#Hyseresis</source>
        <translation>Hystérésis</translation>
    </message>
    <message>
        <source>#Stroke1</source>
        <translation>Course 1</translation>
    </message>
    <message>
        <source>#Stroke2</source>
        <translation>Course 2</translation>
    </message>
    <message>
        <source>#Stroke3</source>
        <translation>Course 3</translation>
    </message>
    <message>
        <source>#Stroke4</source>
        <translation>Course 4</translation>
    </message>
    <message>
        <source>#Stroke5</source>
        <translation>Course 5</translation>
    </message>
    <message>
        <source>#Stroke6</source>
        <translation>Course 6</translation>
    </message>
    <message>
        <source>#Rel1SwitchingBehaviour</source>
        <translation>Relais 1 comportement de commutation</translation>
    </message>
    <message>
        <source>#Rel2SwitchingBehaviour</source>
        <translation>Relais 2 comportement de commutation</translation>
    </message>
    <message>
        <source>#Rel3SwitchingBehaviour</source>
        <translation>Relais 3 comportement de commutation</translation>
    </message>
    <message>
        <source>#Rel4SwitchingBehaviour</source>
        <translation>Relais 4 comportement de commutation</translation>
    </message>
    <message>
        <source>#Rel5SwitchingBehaviour</source>
        <translation>Relais 5 comportement de commutation</translation>
    </message>
    <message>
        <source>#Rel6SwitchingBehaviour</source>
        <translation>Relais 6 comportement de commutation</translation>
    </message>
    <message>
        <source>#Rel1SignalBehavior</source>
        <translation>Relais 1 comportement du signal</translation>
    </message>
    <message>
        <source>#Rel2SignalBehavior</source>
        <translation>Relais 2 comportement du signal</translation>
    </message>
    <message>
        <source>#Rel3SignalBehavior</source>
        <translation>Relais 3 comportement du signal</translation>
    </message>
    <message>
        <source>#Rel4SignalBehavior</source>
        <translation>Relais 4 comportement du signal</translation>
    </message>
    <message>
        <source>#Rel5SignalBehavior</source>
        <translation>Relais 5 comportement du signal</translation>
    </message>
    <message>
        <source>#Rel6SignalBehavior</source>
        <translation>Relais 6 comportement du signal</translation>
    </message>
    <message>
        <source>#Rel1TimerDuration</source>
        <translation>Relais 1 durée de temporisation</translation>
    </message>
    <message>
        <source>#Rel2TimerDuration</source>
        <translation>Relais 2 durée de temporisation</translation>
    </message>
    <message>
        <source>#Rel3TimerDuration</source>
        <translation>Relais 3 durée de temporisation</translation>
    </message>
    <message>
        <source>#Rel4TimerDuration</source>
        <translation>Relais 4 durée de temporisation</translation>
    </message>
    <message>
        <source>#Rel5TimerDuration</source>
        <translation>Relais 5 durée de temporisation</translation>
    </message>
    <message>
        <source>#Rel6TimerDuration</source>
        <translation>Relais 6 durée de temporisation</translation>
    </message>
    <message>
        <source>#WindSensor</source>
        <translation>Capteur de vent</translation>
    </message>
    <message>
        <source>#RainSensor</source>
        <translation>Capteur de pluie</translation>
    </message>
    <message>
        <source>#UseWindDirectionIndicator</source>
        <translation>Utiliser l&apos;indicateur de direction du vent</translation>
    </message>
    <message>
        <source>#HighThreshold</source>
        <translation>Seuil haut</translation>
    </message>
    <message>
        <source>#MiddleThreshold</source>
        <translation>Seuil moyen</translation>
    </message>
    <message>
        <source>#LowerThreshold</source>
        <translation>Seuil bas</translation>
    </message>
    <message>
        <source>#Deactivate</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>#TevarinSensor</source>
        <translation>Capteur Tevarin</translation>
    </message>
    <message>
        <source>#ClosingContact</source>
        <translation>Contact à fermeture</translation>
    </message>
    <message>
        <source>#Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>#ShowFailure</source>
        <translation>Afficher le défaut</translation>
    </message>
    <message>
        <source>#ShowFailureAndTriggerShev</source>
        <translation>Afficher le défaut et déclencher le désenfumage</translation>
    </message>
    <message>
        <source>#ShowFailureAndEvaluateSmokeDetectors</source>
        <translation>Afficher le défaut et évaluer les détecteurs de fumée</translation>
    </message>
    <message>
        <source>#NoChanges</source>
        <translation>Aucun changement</translation>
    </message>
    <message>
        <source>#CloseWindows</source>
        <translation>Fermer les fenêtres</translation>
    </message>
    <message>
        <source>#OpenWindows</source>
        <translation>Ouvrir les fenêtres</translation>
    </message>
    <message>
        <source>#WindspeedLow</source>
        <translation>Vitesse du vent faible</translation>
    </message>
    <message>
        <source>#WindspeedMiddle</source>
        <translation>Vitesse du vent moyenne</translation>
    </message>
    <message>
        <source>#WindspeedHigh</source>
        <translation>Vitesse du vent élevée</translation>
    </message>
    <message>
        <source>#CollectedSignal</source>
        <translation>Signal groupé</translation>
    </message>
    <message>
        <source>#LastWins</source>
        <translation>Le dernier l&apos;emporte</translation>
    </message>
    <message>
        <source>#TimedSignal</source>
        <translation>Signal temporisé</translation>
    </message>
    <message>
        <source>#PermanentSignal</source>
        <translation>Signal permanent</translation>
    </message>
    <message>
        <source>#SelfSustain</source>
        <translation>Auto-maintien</translation>
    </message>
    <message>
        <source>#SelfSustainWithStop</source>
        <translation>Auto-maintien avec arrêt</translation>
    </message>
    <message>
        <source>#Deadman</source>
        <translation>Homme mort</translation>
    </message>
    <message>
        <source>#ImpulseGenerator</source>
        <translation>Générateur d&apos;impulsions</translation>
    </message>
    <message>
        <source>#BguCloseReset</source>
        <translation>Réarmement par le déclencheur de fermeture</translation>
    </message>
    <message>
        <source>#FrontButtonDoesReset</source>
        <translation>Réarmement par le bouton en façade</translation>
    </message>
    <message>
        <source>#BguCloseAndFrontButtonDoesReset</source>
        <translation>Réarmement par le déclencheur de fermeture et le bouton en façade</translation>
    </message>
    <message>
        <source>#ShevResetImmediately</source>
        <translation>Réarmer le désenfumage immédiatement</translation>
    </message>
    <message>
        <source>#Shev10SecOverride</source>
        <translation>Désenfumage dérogeable 10 s</translation>
    </message>
    <message>
        <source>#Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>#MagneticClamp</source>
        <translation>Ventouse électromagnétique</translation>
    </message>
    <message>
        <source>#GasPressure</source>
        <translation>Ressort à gaz</translation>
    </message>
    <message>
        <source>#PowerSavingMode</source>
        <translation>Mode économie d&apos;énergie</translation>
    </message>
    <message>
        <source>#CloseAllWindows</source>
        <translation>Fermer toutes les fenêtres</translation>
    </message>
    <message>
        <source>#OpenAllWindows</source>
        <translation>Ouvrir toutes les fenêtres</translation>
    </message>
    <message>
        <source>#AllowVentilation</source>
        <translation>Autoriser la ventilation</translation>
    </message>
    <message>
        <source>#CloseVentilation</source>
        <translation>Fermer la ventilation</translation>
    </message>
    <message>
        <source>#OpenVentilation</source>
        <translation>Ouvrir la ventilation</translation>
    </message>
    <message>
        <source>#StandardLED</source>
        <translation>LED standard</translation>
    </message>
    <message>
        <source>#Alternative</source>
        <translation>Alternatif</translation>
    </message>
    <message>
        <source>#Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>#Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>#Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>#Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>#Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>#Overview</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>#Modules</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>#ControlUnit</source>
        <translation>Centrale de commande</translation>
    </message>
    <message>
        <source>#CommonValues</source>
        <translation>Valeurs générales</translation>
    </message>
    <message>
        <source>#LEDs</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>#OperationLed</source>
        <translation>LED de fonctionnement</translation>
    </message>
    <message>
        <source>#FailureLed</source>
        <translation>LED de défaut</translation>
    </message>
    <message>
        <source>#AlarmLed</source>
        <translation>LED d&apos;alarme</translation>
    </message>
    <message>
        <source>#Inputs</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>#Sensors</source>
        <translation>Capteurs</translation>
    </message>
    <message>
        <source>#ExternLeds</source>
        <translation>LED externes</translation>
    </message>
    <message>
        <source>#ControlVoltage</source>
        <translation>Tension de commande</translation>
    </message>
    <message>
        <source>#StateVentSwitch</source>
        <translation>État du bouton de ventilation</translation>
    </message>
    <message>
        <source>#State1</source>
        <translation>État 1</translation>
    </message>
    <message>
        <source>#Cycles1</source>
        <translation>Cycles 1</translation>
    </message>
    <message>
        <source>#State2</source>
        <translation>État 2</translation>
    </message>
    <message>
        <source>#Cycles2</source>
        <translation>Cycles 2</translation>
    </message>
    <message>
        <source>#State3</source>
        <translation>État 3</translation>
    </message>
    <message>
        <source>#Cycles3</source>
        <translation>Cycles 3</translation>
    </message>
    <message>
        <source>#MetaData</source>
        <translation>Métadonnées</translation>
    </message>
    <message>
        <source>#AlaramState</source>
        <translation>État d&apos;alarme</translation>
    </message>
    <message>
        <source>#CanId</source>
        <translation>ID CAN</translation>
    </message>
    <message>
        <source>#MaxCanId</source>
        <translation>ID CAN maximal</translation>
    </message>
    <message>
        <source>#Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>#PowerSupply</source>
        <translation>Alimentation</translation>
    </message>
    <message>
        <source>#VoltagePowerSupply</source>
        <translation>Tension d&apos;alimentation</translation>
    </message>
    <message>
        <source>#PowerSupplyLed</source>
        <translation>LED d&apos;alimentation</translation>
    </message>
    <message>
        <source>#BatteryLed</source>
        <translation>LED de batterie</translation>
    </message>
    <message>
        <source>#Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>#VoltageBattery</source>
        <translation>Tension de la batterie</translation>
    </message>
    <message>
        <source>#PowerBattery</source>
        <translation>Puissance de la batterie</translation>
    </message>
    <message>
        <source>#StatusPowerSupply</source>
        <translation>État de l&apos;alimentation</translation>
    </message>
    <message>
        <source>#StatusBattery</source>
        <translation>État de la batterie</translation>
    </message>
    <message>
        <source>#StateBguEmgOpen</source>
        <translation>État du déclencheur manuel d&apos;ouverture</translation>
    </message>
    <message>
        <source>#SmokeDetectorLine1</source>
        <translation>Ligne de détecteurs de fumée 1</translation>
    </message>
    <message>
        <source>#SmokeDetectorLine2</source>
        <translation>Ligne de détecteurs de fumée 2</translation>
    </message>
    <message>
        <source>#StateBguEmgClose</source>
        <translation>État du déclencheur manuel de fermeture</translation>
    </message>
    <message>
        <source>#StateResetBtn</source>
        <translation>État du bouton de réarmement</translation>
    </message>
    <message>
        <source>#Relay</source>
        <translation>Relais</translation>
    </message>
    <message>
        <source>#StateNotificationContact</source>
        <translation>État du contact de signalisation</translation>
    </message>
    <message>
        <source>#OpenLED</source>
        <translation>LED Ouvert</translation>
    </message>
    <message>
        <source>#CloseLED</source>
        <translation>LED Fermé</translation>
    </message>
    <message>
        <source>#WiringState</source>
        <translation>État du câblage</translation>
    </message>
    <message>
        <source>#LsineMonitoring</source>
        <translation>Surveillance de ligne</translation>
    </message>
    <message>
        <source>#NotificationContact1</source>
        <translation>Contact de signalisation 1</translation>
    </message>
    <message>
        <source>#NotificationContact2</source>
        <translation>Contact de signalisation 2</translation>
    </message>
    <message>
        <source>#DriveLine</source>
        <translation>Ligne de moteurs</translation>
    </message>
    <message>
        <source>#Cycles</source>
        <translation>Cycles</translation>
    </message>
    <message>
        <source>#StateDriveLine</source>
        <translation>État de la ligne de moteurs</translation>
    </message>
    <message>
        <source>#Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>#AnalogInpupt1</source>
        <translation>Entrée analogique 1</translation>
    </message>
    <message>
        <source>#AnalogInpupt2</source>
        <translation>Entrée analogique 2</translation>
    </message>
    <message>
        <source>#Devices</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>#Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>#CurrentDriveLineVoltage</source>
        <translation>Tension actuelle de la ligne de moteurs</translation>
    </message>
    <message>
        <source>#State4</source>
        <translation>État 4</translation>
    </message>
    <message>
        <source>#Cycles4</source>
        <translation>Cycles 4</translation>
    </message>
    <message>
        <source>#State5</source>
        <translation>État 5</translation>
    </message>
    <message>
        <source>#Cycles5</source>
        <translation>Cycles 5</translation>
    </message>
    <message>
        <source>#State6</source>
        <translation>État 6</translation>
    </message>
    <message>
        <source>#Cycles6</source>
        <translation>Cycles 6</translation>
    </message>
    <message>
        <source>#WindLed</source>
        <translation>LED vent</translation>
    </message>
    <message>
        <source>#RainLed</source>
        <translation>LED pluie</translation>
    </message>
    <message>
        <source>#Rain</source>
        <translation>Pluie</translation>
    </message>
    <message>
        <source>#WindSpeed</source>
        <translation>Vitesse du vent</translation>
    </message>
    <message>
        <source>#CurrentWindDirection</source>
        <translation>Direction actuelle du vent</translation>
    </message>
    <message>
        <source>#ControlWinddirection</source>
        <translation>Direction du vent de commande</translation>
    </message>
    <message>
        <source>#Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>#SuppliedInBatteryMode</source>
        <translation>Alimenté en mode batterie</translation>
    </message>
    <message>
        <source>#notSuppliedInBatteryMode</source>
        <translation>Non alimenté en mode batterie</translation>
    </message>
    <message>
        <source>#None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>#PulseGenerator</source>
        <translation>Générateur d&apos;impulsions</translation>
    </message>
    <message>
        <source>#AnalogInput1</source>
        <translation>Entrée analogique 1</translation>
    </message>
    <message>
        <source>#AnalogInput2</source>
        <translation>Entrée analogique 2</translation>
    </message>
    <message>
        <source>#AnalogInput3</source>
        <translation>Entrée analogique 3</translation>
    </message>
    <message>
        <source>#AnalogInput4</source>
        <translation>Entrée analogique 4</translation>
    </message>
    <message>
        <source>#AnalogInput5</source>
        <translation>Entrée analogique 5</translation>
    </message>
    <message>
        <source>#AnalogInput6</source>
        <translation>Entrée analogique 6</translation>
    </message>
    <message>
        <source>#OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>#ShortCircuit</source>
        <translation>Court-circuit</translation>
    </message>
    <message>
        <source>#DeepDischarge</source>
        <translation>Décharge profonde</translation>
    </message>
    <message>
        <source>#Missing</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>#LoadManDefect</source>
        <translation>Régulateur de charge défectueux</translation>
    </message>
    <message>
        <source>#On</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>#ErrorSup</source>
        <translation>Erreur d&apos;alimentation</translation>
    </message>
    <message>
        <source>#ErrorCl1</source>
        <translation>Erreur ligne de fermeture 1</translation>
    </message>
    <message>
        <source>#ErrorCl2</source>
        <translation>Erreur ligne de fermeture 2</translation>
    </message>
    <message>
        <source>#ErrorRel</source>
        <translation>Erreur de relais</translation>
    </message>
    <message>
        <source>#Open</source>
        <translation>Ouvert</translation>
    </message>
    <message>
        <source>#Close</source>
        <translation>Fermé</translation>
    </message>
    <message>
        <source>#Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>#Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>#MovingOpen</source>
        <translation>En ouverture</translation>
    </message>
    <message>
        <source>#MovingClose</source>
        <translation>En fermeture</translation>
    </message>
    <message>
        <source>#Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>#No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>#AllFree</source>
        <translation>Tous libres</translation>
    </message>
    <message>
        <source>#NW</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>#W</source>
        <translation>O</translation>
    </message>
    <message>
        <source>#SW</source>
        <translation>SO</translation>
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
        <translation>Déclencheur manuel</translation>
    </message>
    <message>
        <source>#SD1</source>
        <translation>Détecteur de fumée 1</translation>
    </message>
    <message>
        <source>#SD2</source>
        <translation>Détecteur de fumée 2</translation>
    </message>
    <message>
        <source>#Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>#InvertedDirection</source>
        <translation>Sens inversé</translation>
    </message>
    <message>
        <source>#CanActivateShev</source>
        <translation>Peut déclencher le désenfumage</translation>
    </message>
    <message>
        <source>#OpenDelay</source>
        <translation>Temporisation d&apos;ouverture</translation>
    </message>
    <message>
        <source>#CanResetShev</source>
        <translation>Peut réarmer le désenfumage</translation>
    </message>
    <message>
        <source>#CloseWhenReset</source>
        <translation>Fermer au réarmement</translation>
    </message>
    <message>
        <source>#CloseDelay</source>
        <translation>Temporisation de fermeture</translation>
    </message>
    <message>
        <source>#BGUOpenFailure</source>
        <translation>Défaut du déclencheur à l&apos;ouverture</translation>
    </message>
    <message>
        <source>#BGUResetFailure</source>
        <translation>Défaut du déclencheur au réarmement</translation>
    </message>
    <message>
        <source>#SD1Fault</source>
        <translation>Défaut détecteur de fumée 1</translation>
    </message>
    <message>
        <source>#SD2Fault</source>
        <translation>Défaut détecteur de fumée 2</translation>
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
        <translation>Défaut</translation>
    </message>
    <message>
        <source>#Stroke</source>
        <translation>Course</translation>
    </message>
    <message>
        <source>#BatteryFailure</source>
        <translation>Défaut de batterie</translation>
    </message>
    <message>
        <source>#PowerFailure</source>
        <translation>Panne secteur</translation>
    </message>
    <message>
        <source>#delay</source>
        <translation>temporisation</translation>
    </message>
    <message>
        <source>#automation</source>
        <translation>automatisme</translation>
    </message>
    <message>
        <source>#NONE</source>
        <translation>AUCUNE</translation>
    </message>
    <message>
        <source>#OPEN</source>
        <translation>OUVRIR</translation>
    </message>
    <message>
        <source>#CLOSE</source>
        <translation>FERMER</translation>
    </message>
    <message>
        <source>#RESET</source>
        <translation>RÉARMER</translation>
    </message>
    <message>
        <source>#Jan</source>
        <translation>janv.</translation>
    </message>
    <message>
        <source>#Feb</source>
        <translation>févr.</translation>
    </message>
    <message>
        <source>#Mar</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>#Apr</source>
        <translation>avr.</translation>
    </message>
    <message>
        <source>#May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>#Jun</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>#Jul</source>
        <translation>juil.</translation>
    </message>
    <message>
        <source>#Aug</source>
        <translation>août</translation>
    </message>
    <message>
        <source>#Sep</source>
        <translation>sept.</translation>
    </message>
    <message>
        <source>#Oct</source>
        <translation>oct.</translation>
    </message>
    <message>
        <source>#Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>#Dec</source>
        <translation>déc.</translation>
    </message>
    <message>
        <source>#Mo</source>
        <translation>lun.</translation>
    </message>
    <message>
        <source>#Di</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>#Mi</source>
        <translation>mer.</translation>
    </message>
    <message>
        <source>#Do</source>
        <translation>jeu.</translation>
    </message>
    <message>
        <source>#Fr</source>
        <translation>ven.</translation>
    </message>
    <message>
        <source>#Sa</source>
        <translation>sam.</translation>
    </message>
    <message>
        <source>#So</source>
        <translation>dim.</translation>
    </message>
    <message>
        <source>#o&apos;clock</source>
        <translation>h</translation>
    </message>
    <message>
        <source>#ShevGroups</source>
        <translation>Groupes de désenfumage</translation>
    </message>
    <message>
        <source>#VentGroups</source>
        <translation>Groupes de ventilation</translation>
    </message>
    <message>
        <source>#WeatherGroups</source>
        <translation>Groupes météo</translation>
    </message>
    <message>
        <source>#NotificationGroups</source>
        <translation>Groupes de signalisation</translation>
    </message>
    <message>
        <source>#KnxGroups</source>
        <translation>Groupes KNX</translation>
    </message>
    <message>
        <source>#Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>#CanOpenWindows</source>
        <translation>Peut ouvrir les fenêtres</translation>
    </message>
    <message>
        <source>#OpenStrok</source>
        <translation>Course d&apos;ouverture</translation>
    </message>
    <message>
        <source>#OpenSpeed</source>
        <translation>Vitesse d&apos;ouverture</translation>
    </message>
    <message>
        <source>#CanCloseWindows</source>
        <translation>Peut fermer les fenêtres</translation>
    </message>
    <message>
        <source>#CloseStrok</source>
        <translation>Course de fermeture</translation>
    </message>
    <message>
        <source>#CloseSpeed</source>
        <translation>Vitesse de fermeture</translation>
    </message>
    <message>
        <source>#Outp</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>#LowThreshold</source>
        <translation>Seuil bas</translation>
    </message>
    <message>
        <source>#Wind</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>#KnxGroup</source>
        <translation>Groupe KNX</translation>
    </message>
    <message>
        <source>#BlockSensor</source>
        <translation>Capteur de blocage</translation>
    </message>
    <message>
        <source>#CanFailure</source>
        <translation>Défaut CAN</translation>
    </message>
    <message>
        <source>#AnalogInput</source>
        <translation>Entrée analogique</translation>
    </message>
    <message>
        <source>#BusBGUFailure</source>
        <translation>Défaut du déclencheur manuel bus</translation>
    </message>
    <message>
        <source>#DataPoints</source>
        <translation>Points de données</translation>
    </message>
    <message>
        <source>#BusBgu</source>
        <translation>Déclencheur manuel bus</translation>
    </message>
    <message>
        <source>#BusCan</source>
        <translation>Bus CAN</translation>
    </message>
    <message>
        <source>#BusKnx</source>
        <translation>Bus KNX</translation>
    </message>
    <message>
        <source>#Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>#SmokeDetector</source>
        <translation>Détecteur de fumée</translation>
    </message>
    <message>
        <source>#ShevGroup</source>
        <translation>Groupe de désenfumage</translation>
    </message>
    <message>
        <source>#VentGroup</source>
        <translation>Groupe de ventilation</translation>
    </message>
    <message>
        <source>#WeatherGroup</source>
        <translation>Groupe météo</translation>
    </message>
    <message>
        <source>#NotificationGroup</source>
        <translation>Groupe de signalisation</translation>
    </message>
    <message>
        <source>#Addresses</source>
        <translation>Adresses</translation>
    </message>
    <message>
        <source>#InputAddresses</source>
        <translation>Adresses d&apos;entrée</translation>
    </message>
    <message>
        <source>#OutputAddresses</source>
        <translation>Adresses de sortie</translation>
    </message>
    <message>
        <source>#CreatedOn</source>
        <translation>Créé le</translation>
    </message>
    <message>
        <source>#VersionNo</source>
        <translation>N° de version</translation>
    </message>
    <message>
        <source>#Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>#From</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>#CustomerData</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>#ConstructorData</source>
        <translation>Installateur</translation>
    </message>
    <message>
        <source>#ObjectData</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>#ServiceDate</source>
        <translation>Date de service</translation>
    </message>
    <message>
        <source>#ServiceRepresentative</source>
        <translation>Technicien de service</translation>
    </message>
    <message>
        <source>#UserSignedIn</source>
        <translation>Utilisateur connecté</translation>
    </message>
    <message>
        <source>#ERROR: Logtext missing!</source>
        <translation>ERREUR : texte de journal manquant !</translation>
    </message>
    <message>
        <source>#CM+ startup V%1.%2.%3</source>
        <translation>Module de commande démarré, firmware V%1.%2.%3</translation>
    </message>
    <message>
        <source>#WATCHDOG RESET!!!</source>
        <translation>RÉINITIALISATION PAR LE CHIEN DE GARDE !</translation>
    </message>
    <message>
        <source>#RTOS Malloc fail!!!</source>
        <translation>Système d&apos;exploitation : échec d&apos;allocation mémoire !</translation>
    </message>
    <message>
        <source>#TASK STACK CORRUPTED!</source>
        <translation>Pile de tâche corrompue !</translation>
    </message>
    <message>
        <source>#UPS fault!</source>
        <translation>Défaut de l&apos;ASI !</translation>
    </message>
    <message>
        <source>#UPS ok</source>
        <translation>ASI OK</translation>
    </message>
    <message>
        <source>#ETH ll_init failure!</source>
        <translation>Échec de l&apos;initialisation Ethernet !</translation>
    </message>
    <message>
        <source>#IP from DHCP: %1.%2.%3.%4</source>
        <translation>IP via DHCP : %1.%2.%3.%4</translation>
    </message>
    <message>
        <source>#DHCP timeout, static IP: %1.%2.%3.%4</source>
        <translation>Délai DHCP dépassé, IP statique : %1.%2.%3.%4</translation>
    </message>
    <message>
        <source>#Couldn&apos;t open or buffer the ethcfg.jsn file!</source>
        <translation>Impossible d&apos;ouvrir ou de lire le fichier ethcfg.jsn !</translation>
    </message>
    <message>
        <source>#Write CM-Params: malloc failed!</source>
        <translation>Écriture des paramètres du module de commande : échec d&apos;allocation mémoire !</translation>
    </message>
    <message>
        <source>#hubf_setestr_fkt(): not enough heap...</source>
        <translation>hubf_setestr_fkt() : mémoire insuffisante</translation>
    </message>
    <message>
        <source>#ID %1: power save switch off</source>
        <translation>Module %1 : économie d&apos;énergie désactivée</translation>
    </message>
    <message>
        <source>#ID %1: couldn&apos;t set selector!</source>
        <translation>Module %1 : impossible de positionner le sélecteur !</translation>
    </message>
    <message>
        <source>#ID %1: couldn&apos;t reset selector!</source>
        <translation>Module %1 : impossible de réinitialiser le sélecteur !</translation>
    </message>
    <message>
        <source>#mbf_querysystem(): konfig present, %1 IOM&apos;s are missing!</source>
        <translation>Interrogation du système : configuration présente, %1 modules d&apos;entrées/sorties manquants !</translation>
    </message>
    <message>
        <source>#WM %1: wind %2</source>
        <translation>Module météo %1 : vent %2</translation>
    </message>
    <message>
        <source>#WM %1: no wind %2</source>
        <translation>Module météo %1 : pas de vent %2</translation>
    </message>
    <message>
        <source>#WM %1: rain</source>
        <translation>Module météo %1 : pluie</translation>
    </message>
    <message>
        <source>#WM %1: no rain</source>
        <translation>Module météo %1 : pas de pluie</translation>
    </message>
    <message>
        <source>#Power good!</source>
        <translation>Alimentation correcte !</translation>
    </message>
    <message>
        <source>#Power Fail!</source>
        <translation>Panne secteur !</translation>
    </message>
    <message>
        <source>#Battery Fail!</source>
        <translation>Défaut de batterie !</translation>
    </message>
    <message>
        <source>#No IOM, starting Test...</source>
        <translation>Aucun module d&apos;entrées/sorties, démarrage du test...</translation>
    </message>
    <message>
        <source>#Boottime %1 ms</source>
        <translation>Temps de démarrage %1 ms</translation>
    </message>
    <message>
        <source>#PicoC has ended...</source>
        <translation>Le programme d&apos;application s&apos;est terminé...</translation>
    </message>
    <message>
        <source>#ID %1: WRG missing!</source>
        <translation>Module %1 : indicateur de direction du vent absent !</translation>
    </message>
    <message>
        <source>#RVS250 fault %1</source>
        <translation>Défaut du système de signalisation bus %1</translation>
    </message>
    <message>
        <source>#RVS250 ok</source>
        <translation>Système de signalisation bus OK</translation>
    </message>
    <message>
        <source>#ID %1: RWA-LZM-Stop</source>
        <translation>Module %1 : durée de course désenfumage écoulée, arrêt</translation>
    </message>
    <message>
        <source>#ID %1: LZM-Stop</source>
        <translation>Module %1 : durée de course écoulée, arrêt</translation>
    </message>
    <message>
        <source>#ID %1: auto-close</source>
        <translation>Module %1 : fermeture automatique</translation>
    </message>
    <message>
        <source>#Malloc-Fail timer struct member %1!</source>
        <translation>Échec d&apos;allocation mémoire pour l&apos;entrée de minuterie %1 !</translation>
    </message>
    <message>
        <source>#Couldn&apos;t open or buffer the timer list file!</source>
        <translation>Impossible d&apos;ouvrir ou de lire le fichier de la liste des minuteries !</translation>
    </message>
    <message>
        <source>#Delay timer %1 not available!</source>
        <translation>Minuterie de temporisation %1 indisponible !</translation>
    </message>
    <message>
        <source>#Couldn&apos;t open or buffer the wificfg file!</source>
        <translation>Impossible d&apos;ouvrir ou de lire le fichier de configuration Wi-Fi !</translation>
    </message>
    <message>
        <source>#WiFi Server enabled, IP %1.%2.%3.%4, Port %5</source>
        <translation>Serveur Wi-Fi activé, IP %1.%2.%3.%4, port %5</translation>
    </message>
    <message>
        <source>#Wifi: couldn&apos;t enable server: %1</source>
        <translation>Wi-Fi : impossible d&apos;activer le serveur : %1</translation>
    </message>
    <message>
        <source>#Wifi: couldn&apos;t disable server: %1</source>
        <translation>Wi-Fi : impossible de désactiver le serveur : %1</translation>
    </message>
    <message>
        <source>#CAN: asciitx failure!</source>
        <translation>CAN : échec de la transmission de texte !</translation>
    </message>
    <message>
        <source>#canf_tx_pcmsg: Queue Failure!</source>
        <translation>canf_tx_pcmsg : erreur de file d&apos;attente !</translation>
    </message>
    <message>
        <source>#canf_sendframe: Queue Failure!</source>
        <translation>canf_sendframe : erreur de file d&apos;attente !</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: process running!</source>
        <translation>canf_rdfile_wrusb : processus en cours !</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: Queue Fail!</source>
        <translation>canf_rdfile_wrusb : erreur de file d&apos;attente !</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: Queue 2/3 Fail!</source>
        <translation>canf_rdfile_wrusb : erreur de file d&apos;attente 2/3 !</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: Queue 3/3 Fail!</source>
        <translation>canf_rdfile_wrusb : erreur de file d&apos;attente 3/3 !</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: receive 1 timeout!</source>
        <translation>canf_rdfile_wrusb : délai de réception 1 dépassé !</translation>
    </message>
    <message>
        <source>#canf_rdfile_wrusb: receive 2 timeout!</source>
        <translation>canf_rdfile_wrusb : délai de réception 2 dépassé !</translation>
    </message>
    <message>
        <source>#canf_send_multi: Queue 0 Fail!</source>
        <translation>canf_send_multi : erreur de file d&apos;attente 0 !</translation>
    </message>
    <message>
        <source>#canf_send_multi: process running!</source>
        <translation>canf_send_multi : processus en cours !</translation>
    </message>
    <message>
        <source>#canf_send_multi: Queue %1 Fail!</source>
        <translation>canf_send_multi : erreur de file d&apos;attente %1 !</translation>
    </message>
    <message>
        <source>#canfi_rec_pcframe: error!</source>
        <translation>canfi_rec_pcframe : erreur !</translation>
    </message>
    <message>
        <source>#iniShevGroup mallocFail!!</source>
        <translation>Initialisation du groupe de désenfumage : échec d&apos;allocation mémoire !</translation>
    </message>
    <message>
        <source>#iniVhevGroup mallocFail!!</source>
        <translation>Initialisation du groupe de ventilation : échec d&apos;allocation mémoire !</translation>
    </message>
    <message>
        <source>#iniWeatherGroup mallocFail!!</source>
        <translation>Initialisation du groupe météo : échec d&apos;allocation mémoire !</translation>
    </message>
    <message>
        <source>#iniNotifiGroup mallocFail!!</source>
        <translation>Initialisation du groupe de signalisation : échec d&apos;allocation mémoire !</translation>
    </message>
    <message>
        <source>#FWUPDATE requested, no flash needed!</source>
        <translation>Mise à jour du firmware demandée, aucune programmation nécessaire !</translation>
    </message>
    <message>
        <source>#FWUPDATE requested, flashing...</source>
        <translation>Mise à jour du firmware demandée, programmation en cours...</translation>
    </message>
    <message>
        <source>#ID %1: Powersupply or Driveline fault!</source>
        <translation>Module %1 : défaut d&apos;alimentation ou de ligne de moteurs !</translation>
    </message>
    <message>
        <source>#ID %1, vent command: close</source>
        <translation>Module %1, commande de ventilation : fermer</translation>
    </message>
    <message>
        <source>#ID %1, vent command: open</source>
        <translation>Module %1, commande de ventilation : ouvrir</translation>
    </message>
    <message>
        <source>#ID %1, vent command: stop</source>
        <translation>Module %1, commande de ventilation : arrêt</translation>
    </message>
    <message>
        <source>#ID %1, mk1: %2</source>
        <translation>Module %1, contact de signalisation 1 : %2</translation>
    </message>
    <message>
        <source>#ID %1, mk2: %2</source>
        <translation>Module %1, contact de signalisation 2 : %2</translation>
    </message>
    <message>
        <source>#ID %1: AN1</source>
        <translation>Module %1 : entrée analogique 1</translation>
    </message>
    <message>
        <source>#ID %1: AN2</source>
        <translation>Module %1 : entrée analogique 2</translation>
    </message>
    <message>
        <source>#ID %1, threshold %2: %3</source>
        <translation>Module %1, seuil %2 : %3</translation>
    </message>
    <message>
        <source>#ID %1, open position: %2</source>
        <translation>Module %1, position ouverte : %2</translation>
    </message>
    <message>
        <source>#ID %1, closed position: %2</source>
        <translation>Module %1, position fermée : %2</translation>
    </message>
    <message>
        <source>#ID %1: reset pushed</source>
        <translation>Module %1 : bouton de réarmement appuyé</translation>
    </message>
    <message>
        <source>#ID %1: HSE Alarm!</source>
        <translation>Module %1 : alarme du déclencheur manuel !</translation>
    </message>
    <message>
        <source>#ID %1: RM1 Alarm!</source>
        <translation>Module %1 : alarme détecteur de fumée 1 !</translation>
    </message>
    <message>
        <source>#ID %1: RM2 Alarm!</source>
        <translation>Module %1 : alarme détecteur de fumée 2 !</translation>
    </message>
    <message>
        <source>#ID %1: Alarm reset!</source>
        <translation>Module %1 : alarme réarmée !</translation>
    </message>
    <message>
        <source>#ID %1, HSE fault: %2</source>
        <translation>Module %1, défaut du déclencheur manuel : %2</translation>
    </message>
    <message>
        <source>#ID %1, RM1 fault: %2</source>
        <translation>Module %1, défaut détecteur de fumée 1 : %2</translation>
    </message>
    <message>
        <source>#ID %1, RM2 fault: %2</source>
        <translation>Module %1, défaut détecteur de fumée 2 : %2</translation>
    </message>
    <message>
        <source>#ID %1, NZ fault: %2</source>
        <translation>Module %1, défaut de fermeture d&apos;urgence : %2</translation>
    </message>
    <message>
        <source>#Service state: %1</source>
        <translation>État de service : %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open or buffer the mqtt.jsn file!</source>
        <translation>Impossible d&apos;ouvrir ou de lire le fichier mqtt.jsn !</translation>
    </message>
    <message>
        <source>CAN Filewrite TMO %1!</source>
        <translation>Délai d&apos;écriture de fichier CAN dépassé %1 !</translation>
    </message>
    <message>
        <source>canf_send_ping: Queue Fail!</source>
        <translation>canf_send_ping : erreur de file d&apos;attente !</translation>
    </message>
    <message>
        <source>JSON CAN receive failure %1!</source>
        <translation>Erreur de réception JSON CAN %1 !</translation>
    </message>
    <message>
        <source>CAN rec multi fail %1!</source>
        <translation>Échec de la réception CAN multitrame %1 !</translation>
    </message>
    <message>
        <source>JSON Par len fault: %1!</source>
        <translation>Erreur de longueur de paramètre JSON : %1 !</translation>
    </message>
    <message>
        <source>CAN rec multi: no data!</source>
        <translation>Réception CAN multitrame : aucune donnée !</translation>
    </message>
    <message>
        <source>TEST %1: %2</source>
        <translation>Test %1 : %2</translation>
    </message>
    <message>
        <source>CAN rec multi: malloc fail!</source>
        <translation>Réception CAN multitrame : échec d&apos;allocation mémoire !</translation>
    </message>
    <message>
        <source>Sem deadlock %1!</source>
        <translation>Interblocage de sémaphore %1 !</translation>
    </message>
    <message>
        <source>usbf_read_long() fault %1!</source>
        <translation>Erreur de lecture USB %1 !</translation>
    </message>
    <message>
        <source>ID %1, vent command: idle</source>
        <translation>Module %1, commande de ventilation : repos</translation>
    </message>
    <message>
        <source>Too many IM-K!</source>
        <translation>Trop de modules KNX !</translation>
    </message>
    <message>
        <source>Too many KXM!</source>
        <translation>Trop de modules de ligne de moteurs !</translation>
    </message>
    <message>
        <source>Out of fb callback slots!</source>
        <translation>Plus d&apos;emplacements de rappel de retour disponibles !</translation>
    </message>
    <message>
        <source>MQTT topic too large: %1</source>
        <translation>Sujet MQTT trop long : %1</translation>
    </message>
    <message>
        <source>IP from DHCP: %1.%2.%3.%4</source>
        <translation>Adresse IP via DHCP : %1.%2.%3.%4</translation>
    </message>
    <message>
        <source>Static IP address: %1.%2.%3.%4</source>
        <translation>Adresse IP statique : %1.%2.%3.%4</translation>
    </message>
    <message>
        <source>Exception %1 occured!</source>
        <translation>Exception %1 survenue !</translation>
    </message>
    <message>
        <source>FC06 fault %1, cid %2</source>
        <translation>Erreur du code de fonction 06 %1, ID CAN %2</translation>
    </message>
    <message>
        <source>Event Group type %1 call with wrong module id: %2!</source>
        <translation>Groupe d&apos;événements de type %1 appelé avec un mauvais ID de module : %2 !</translation>
    </message>
    <message>
        <source>Shev group trigger prio %1 cmd %2</source>
        <translation>Groupe de désenfumage déclenché, priorité %1, commande %2</translation>
    </message>
    <message>
        <source>Event Queue full!</source>
        <translation>File d&apos;attente des événements pleine !</translation>
    </message>
    <message>
        <source>WM %1 wind direction change: %2</source>
        <translation>Module météo %1 changement de direction du vent : %2</translation>
    </message>
    <message>
        <source>WM %1 fault state: %2</source>
        <translation>Module météo %1 état de défaut : %2</translation>
    </message>
    <message>
        <source>#Actuators</source>
        <translation>Actionneurs</translation>
    </message>
</context>
<context>
    <name>StandardModuleModel</name>
    <message>
        <source>#ControlUnit</source>
        <translation>contrôle central</translation>
    </message>
</context>
<context>
    <name>ModuleManager</name>
    <message>
        <source>#AddModules</source>
        <translation>Ajouter des modules</translation>
    </message>
    <message>
        <source>#CanIdAlreadyInUse</source>
        <translation>CAN-ID déjà utilisé</translation>
    </message>
</context>
<context>
    <name>Pelto</name>
    <message>
        <source>#CancelLoading</source>
        <translation>Annuler le chargement</translation>
    </message>
    <message>
        <source>#StartVirtualDevice</source>
        <translation>Démarrer l'appareil virtuel</translation>
    </message>
    <message>
        <source>#StartPlugin</source>
        <translation>Démarrer le plugin</translation>
    </message>
    <message>
        <source>#StartSearchingControlUnit</source>
        <translation>Recherche des centrales de commande</translation>
    </message>
    <message>
        <source>#ShowStartOptionsForProduct</source>
        <translation>Afficher les options de démarrage pour le produit</translation>
    </message>
    <message>
        <source>#CheckingForUpdates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>#DownloadingUpdate</source>
        <translation>Téléchargement de la mise à jour</translation>
    </message>
    <message>
        <source>#InstallUpdate</source>
        <translation>Installer la mise à jour</translation>
    </message>
    <message>
        <source>#QuitApplication</source>
        <translation>L'application est fermée</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>#AboutText</source>
        <translation>Outil de mise en service et de configuration des centrales de commande d'entraînements de fenêtres.</translation>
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
        <translation>Le CM+ est en mode bootloader.
Le firmware est peut-être endommagé.
Veuillez redémarrer le CM+ ou effectuer une mise à jour du firmware.</translation>
    </message>
    <message>
        <source>#Restart CM+</source>
        <translation>Redémarrer le CM+</translation>
    </message>
    <message>
        <source>#Update CM+</source>
        <translation>Mettre à jour le CM+</translation>
    </message>
</context>
<context>
    <name>CompanyHeader</name>
    <message>
        <source>#HINT_ABOUT</source>
        <translation>À propos de Pelto</translation>
    </message>
    <message>
        <source>#HINT_CHECK_FOR_UPDATES</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>#HINT_USER_SETTINGS</source>
        <translation>Paramètres utilisateur</translation>
    </message>
</context>
<context>
    <name>HeaderBar</name>
    <message>
        <source>#HINT_BACK_BUTTON</source>
        <translation>Retour au choix du produit</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>#PleaseWait</source>
        <translation>Veuillez patienter …</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>#AnnouncementText</source>
        <translation>Cette version de Pelto sera remplacée par un programme successeur et ne sera plus développée après sa sortie. Vous trouverez la nouvelle version sur notre page de téléchargement.</translation>
    </message>
    <message>
        <source>#AnnouncementTitle</source>
        <translation>À propos de cette version</translation>
    </message>
    <message>
        <source>#Are you sure you want to close the software?</source>
        <translation>Voulez-vous terminer la mise en service et revenir à la page d&apos;accueil ? Les résultats non récupérés seront perdus.</translation>
    </message>
    <message>
        <source>#CM Parameters of CAN-ID %1 could not be loaded. The process was canceled.</source>
        <translation>Les paramètres CM de l'ID CAN %1 n'ont pas pu être chargés. L'opération a été annulée.</translation>
    </message>
    <message>
        <source>#CM+ Firmware is not up to date. 
If you do not update, the system cannot function properly. 
Do you want to update it?</source>
        <translation>Le firmware CM+ n'est pas à jour. 
Sans mise à jour, le système ne peut pas fonctionner correctement. 
Voulez-vous le mettre à jour ?</translation>
    </message>
    <message>
        <source>#Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>#ChooseProduct</source>
        <translation>Choisir un produit</translation>
    </message>
    <message>
        <source>#ChooseProductDescription</source>
        <translation>Choisissez la centrale de commande que vous souhaitez mettre en service, configurer ou consulter.</translation>
    </message>
    <message>
        <source>#Do you want to leave the software? All unsaved changes will be lost.</source>
        <translation>Voulez-vous revenir à la page d&apos;accueil ? Toutes les modifications non enregistrées seront perdues.</translation>
    </message>
    <message>
        <source>#Error while read CM+ parameters. Please try to format the CM+ or try to update CM+ firmware.</source>
        <translation>Erreur lors de la lecture des paramètres CM+. Veuillez formater le CM+ ou mettre à jour son firmware.</translation>
    </message>
    <message>
        <source>#FirmwareUpdateRequired</source>
        <translation>Le firmware n'est pas à jour. Une mise à jour est nécessaire. Voulez-vous l'effectuer maintenant ?</translation>
    </message>
    <message>
        <source>#Format</source>
        <translation>Formater</translation>
    </message>
    <message>
        <source>#KLV5200plusDescription</source>
        <translation>Configurer, mettre en service et entretenir une centrale</translation>
    </message>
    <message>
        <source>#KLV5200plusView</source>
        <translation>KLV5200plus Consultation</translation>
    </message>
    <message>
        <source>#KLV5200plusViewDescription</source>
        <translation>Consulter l'état et les informations d'une centrale</translation>
    </message>
    <message>
        <source>#OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>#OpenDownloadPage</source>
        <translation>Ouvrir la page de téléchargement</translation>
    </message>
    <message>
        <source>#TQ5Description</source>
        <translation>Configurer un contrôleur TQ5</translation>
    </message>
    <message>
        <source>#The module composition of the file and the physically module composition do not match!</source>
        <translation>La composition des modules du fichier ne correspond pas à la composition physique !</translation>
    </message>
    <message>
        <source>#The used connection doesn't support a firmware update.
Please use a USB connection to update the firmware.</source>
        <translation>La connexion utilisée ne permet pas de mettre à jour le firmware.
Veuillez utiliser une connexion USB pour mettre à jour le firmware.</translation>
    </message>
    <message>
        <source>#Update CM+</source>
        <translation>Mettre à jour le CM+</translation>
    </message>
    <message>
        <source>#VKSToolDescription</source>
        <translation>Mise en service guidée</translation>
    </message>
    <message>
        <source>#SaveAnyway</source>
        <translation>Enregistrer quand même</translation>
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
        <translation>Annuler</translation>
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
        <translation>Fermer</translation>
    </message>
    <message>
        <source>#Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>#Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>#NewVersionAvailable</source>
        <translation>Nouvelle version disponible :</translation>
    </message>
    <message>
        <source>#UpdateDownloading</source>
        <translation>Téléchargement de la mise à jour …</translation>
    </message>
    <message>
        <source>#UpdateError</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>#UpdateReady</source>
        <translation>La mise à jour est prête à être installée. Pelto sera remplacé ; veuillez ensuite fermer le programme.</translation>
    </message>
    <message>
        <source>#VersionUpToDate</source>
        <translation>Pelto est à jour.</translation>
    </message>
    <message>
        <source>#downloadFailed</source>
        <translation>Le téléchargement a échoué.</translation>
    </message>
    <message>
        <source>#downloadUncomplete</source>
        <translation>Le téléchargement est incomplet.</translation>
    </message>
    <message>
        <source>#noConnection</source>
        <translation>Aucune connexion au serveur de mise à jour.</translation>
    </message>
    <message>
        <source>#noJSON</source>
        <translation>Les informations de mise à jour du serveur ne sont pas valides.</translation>
    </message>
    <message>
        <source>#updateCorrupt</source>
        <translation>La mise à jour est incomplète ou endommagée et ne sera pas installée.</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>#Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>#Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>#UserSettings</source>
        <translation>Paramètres utilisateur</translation>
    </message>
</context>
<context>
    <name>PeltoFileDialog</name>
    <message>
        <source>#ChooseFile</source>
        <translation>Choisir un fichier</translation>
    </message>
</context>
<context>
    <name>DisconnectedMissingOverlay</name>
    <message>
        <source>#Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>#Missing</source>
        <translation>Introuvable</translation>
    </message>
</context>
<context>
    <name>TvControlPanel</name>
    <message>
        <source>#HINT_CREATE_ON_SD_CARD</source>
        <translation>Créer les fichiers pour la carte SD de la centrale</translation>
    </message>
    <message>
        <source>#HINT_LOAD_FROM_UNIT</source>
        <translation>Charger la configuration depuis la centrale</translation>
    </message>
    <message>
        <source>#HINT_REPORT</source>
        <translation>Créer un rapport PDF</translation>
    </message>
    <message>
        <source>#HINT_SAVE_TO_FILE_BUTTON</source>
        <translation>Enregistrer la configuration dans un fichier</translation>
    </message>
    <message>
        <source>#HINT_SAVE_TO_UNIT</source>
        <translation>Écrire la configuration dans la centrale</translation>
    </message>
    <message>
        <source>#LoadFromUnit</source>
        <translation>Charger depuis la centrale</translation>
    </message>
    <message>
        <source>#Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>#SDCard</source>
        <translation>Carte SD</translation>
    </message>
    <message>
        <source>#SaveToFile</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>#SaveToUnit</source>
        <translation>Enregistrer dans la centrale</translation>
    </message>
</context>
<context>
    <name>TvErrorScreen</name>
    <message>
        <source>#Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>SensorActuatorListModel</name>
    <message>
        <source>#Addresses</source>
        <translation>Adresses</translation>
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
        <translation>Déclencheur manuel</translation>
    </message>
    <message>
        <source>#HINT_SD1_SENSOR</source>
        <translation>ligne de détecteurs de fumée 1</translation>
    </message>
    <message>
        <source>#HINT_SD2_SENSOR</source>
        <translation>ligne de détecteurs de fumée 2</translation>
    </message>
    <message>
        <source>#HINT_DRIVELINE_FAILURE_SENSOR</source>
        <translation>défaut de ligne de moteurs</translation>
    </message>
</context>
<context>
    <name>WeatherSensorListModel</name>
    <message>
        <source>#HINT_RAIN_SENSOR</source>
        <translation>pluie</translation>
    </message>
    <message>
        <source>#HINT_WIND_LOW_SENSOR</source>
        <translation>seuil de vent bas</translation>
    </message>
    <message>
        <source>#HINT_WIND_MIDDLE_SENSOR</source>
        <translation>seuil de vent moyen</translation>
    </message>
    <message>
        <source>#HINT_WIND_HIGH_SENSOR</source>
        <translation>seuil de vent haut</translation>
    </message>
    <message>
        <source>#HINT_BLOCK_SENSOR_1</source>
        <translation>Le contact de blocage 1 sert de capteur de blocage</translation>
    </message>
    <message>
        <source>#HINT_BLOCK_SENSOR_2</source>
        <translation>Le contact de blocage 2 sert de capteur de blocage</translation>
    </message>
</context>
<context>
    <name>VentSensorListModel</name>
    <message>
        <source>#HINT_VENT_SWITCH_SENSOR</source>
        <translation>interrupteur de ventilation</translation>
    </message>
    <message>
        <source>#HINT_BLOCK_SENSOR_1</source>
        <translation>Le contact de blocage 1 sert de capteur de blocage</translation>
    </message>
    <message>
        <source>#HINT_BLOCK_SENSOR_2</source>
        <translation>Le contact de blocage 2 sert de capteur de blocage</translation>
    </message>
</context>
<context>
    <name>NotificationSensorListModel</name>
    <message>
        <source>#EmergencyOpenFailure</source>
        <translation>Défaut d'ouverture de secours</translation>
    </message>
    <message>
        <source>#EmergencyResetFailure</source>
        <translation>Défaut de fermeture de secours</translation>
    </message>
    <message>
        <source>#SmokeDetectorOneFailure</source>
        <translation>Défaut détecteur de fumée 1</translation>
    </message>
    <message>
        <source>#SmokeDetectorTwoFailure</source>
        <translation>Défaut détecteur de fumée 2</translation>
    </message>
    <message>
        <source>#DrivelineFailure</source>
        <translation>Défaut de ligne de moteurs</translation>
    </message>
    <message>
        <source>#BusBGUFailure</source>
        <translation>Erreur bus déclencheurs manuels</translation>
    </message>
    <message>
        <source>#Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>#NotificationOneFailure</source>
        <translation>Contact de signalisation 1</translation>
    </message>
    <message>
        <source>#NotificationTwoFailure</source>
        <translation>Contact de signalisation 2</translation>
    </message>
    <message>
        <source>#BatteryFailure</source>
        <translation>Défaut batterie</translation>
    </message>
    <message>
        <source>#PowerSupplyFailure</source>
        <translation>Panne de secteur</translation>
    </message>
    <message>
        <source>#CANFailure</source>
        <translation>Défaut CAN</translation>
    </message>
    <message>
        <source>#IDMStrokeEvaluation</source>
        <translation>Évaluation de course IDM</translation>
    </message>
    <message>
        <source>#Stroke %1</source>
        <translation>Course %1</translation>
    </message>
</context>
<context>
    <name>KnxSensorListModel</name>
    <message>
        <source>#knxGroupLine</source>
        <translation>Ligne KNX</translation>
    </message>
</context>
<context>
    <name>ActuatorListModel</name>
    <message>
        <source>#HINT_DRIVELINE_ACTUATOR</source>
        <translation>ligne de moteurs</translation>
    </message>
    <message>
        <source>#HINT_RELAY_1_ACTUATOR</source>
        <translation>relais 1</translation>
    </message>
    <message>
        <source>#HINT_RELAY_2_ACTUATOR</source>
        <translation>relais 2</translation>
    </message>
    <message>
        <source>#HINT_RELAY_3_ACTUATOR</source>
        <translation>relais 3</translation>
    </message>
    <message>
        <source>#HINT_RELAY_4_ACTUATOR</source>
        <translation>relais 4</translation>
    </message>
    <message>
        <source>#HINT_RELAY_5_ACTUATOR</source>
        <translation>relais 5</translation>
    </message>
    <message>
        <source>#HINT_RELAY_6_ACTUATOR</source>
        <translation>relais 6</translation>
    </message>
</context>
<context>
    <name>TQ5Device</name>
    <message>
        <source>#DeviceProbing</source>
        <translation>Vérification de l'appareil</translation>
    </message>
    <message>
        <source>#Device.ChangeMode</source>
        <translation>Changement du mode de l'appareil</translation>
    </message>
    <message>
        <source>#Device.Mode</source>
        <translation>Mode de l'appareil</translation>
    </message>
    <message>
        <source>#driveInfosReceived</source>
        <translation>Lignes d'entraînement apprises</translation>
    </message>
    <message>
        <source>#Firmware.FlashStarting</source>
        <translation>Démarrage de la mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>#Firmware.FlashError</source>
        <translation>L'image du micrologiciel est inutilisable : la mise à jour n'a pas été lancée.</translation>
    </message>
    <message>
        <source>#Flash</source>
        <translation>Programmation</translation>
    </message>
    <message>
        <source>#Firmware.Erase</source>
        <translation>Effacement de la mémoire flash</translation>
    </message>
    <message>
        <source>#Firmware.Size</source>
        <translation>Taille du micrologiciel en octets</translation>
    </message>
    <message>
        <source>#Firmware.Flash</source>
        <translation>Écriture du micrologiciel</translation>
    </message>
    <message>
        <source>#Firmware.Flashed</source>
        <translation>Octets écrits</translation>
    </message>
    <message>
        <source>#Firmware.FlashFinished</source>
        <translation>Mise à jour du micrologiciel terminée</translation>
    </message>
    <message>
        <source>#Success</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>#FirmwareIsPlaceholder</source>
        <translation>Ce programme ne contient pas de véritable micrologiciel pour cet appareil : la mise à jour n'a pas été lancée.</translation>
    </message>
</context>
<context>
    <name>TQ5DeviceManager</name>
    <message>
        <source>#StopCurrentHardwareAccesses</source>
        <translation>Arrêt des accès en cours à l'appareil</translation>
    </message>
    <message>
        <source>#CurrentHardwareAccessesStopped</source>
        <translation>Accès en cours à l'appareil arrêtés</translation>
    </message>
    <message>
        <source>#LoadConfiguration</source>
        <translation>Chargement de la configuration</translation>
    </message>
    <message>
        <source>RestartFailed!</source>
        <translation>Échec du redémarrage !</translation>
    </message>
    <message>
        <source>#OtherDeviceFound</source>
        <translation>Un autre TQ5 que le précédent a été trouvé : sa propre configuration est lue.</translation>
    </message>
</context>
<context>
    <name>TQ5Model</name>
    <message>
        <source>#Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>#Closed</source>
        <translation>Fermé</translation>
    </message>
    <message>
        <source>#Open</source>
        <translation>Ouvert</translation>
    </message>
    <message>
        <source>#Stop</source>
        <translation>Arrêt intermédiaire</translation>
    </message>
</context>
<context>
    <name>TQ5FirmwareManager</name>
    <message>
        <source>#FirmwareInfo</source>
        <translation>informations du micrologiciel</translation>
    </message>
    <message>
        <source>#Name</source>
        <translation>nom</translation>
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
        <translation>Tri des configurations</translation>
    </message>
    <message>
        <source>#SetTitle</source>
        <translation>Définition du titre</translation>
    </message>
    <message>
        <source>#CalculatePageCount</source>
        <translation>Calcul du nombre de pages</translation>
    </message>
    <message>
        <source>#FillCoverSheet</source>
        <translation>Remplissage de la page de garde</translation>
    </message>
    <message>
        <source>#WriteModuleConstructions</source>
        <translation>Écriture de la structure des modules</translation>
    </message>
    <message>
        <source>#WriteModules</source>
        <translation>Écriture des données des modules</translation>
    </message>
    <message>
        <source>#WriteDataPoints</source>
        <translation>Écriture des points de données</translation>
    </message>
    <message>
        <source>#WriteEventGroups</source>
        <translation>Écriture des groupes d&apos;événements</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>#SpecificValues</source>
        <translation>Valeurs spécifiques</translation>
    </message>
</context>
<context>
    <name>ReportCoverSheetInputs</name>
    <message>
        <source>#ProjectName</source>
        <translation>Nom du projet</translation>
    </message>
    <message>
        <source>#CustomerData</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>#ConstructorData</source>
        <translation>Installateur</translation>
    </message>
    <message>
        <source>#ObjectData</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>#ServiceDate</source>
        <translation>Date de service</translation>
    </message>
    <message>
        <source>#ServiceRepresentative</source>
        <translation>Technicien de service</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>#MetaDataIncomplete</source>
        <translation>La configuration enregistrée sur la centrale est arrivée incomplète ou endommagée</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>#GroupsOfUnitNotRead %1</source>
        <translation>%1. Les groupes d&apos;événements de cette centrale n&apos;ont pas pu être lus ; ses modules ont été repris de ses paramètres.</translation>
    </message>
    <message>
        <source>#ReplaceUnreadGroupsQuestion %1</source>
        <translation>Les groupes d&apos;événements de la centrale %1 n&apos;ont pas pu être lus. L&apos;enregistrement remplace les groupes d&apos;événements enregistrés sur la centrale par ceux affichés ici. Enregistrer quand même ?</translation>
    </message>
    <message>
        <source>#SaveFileWithoutUnreadGroupsQuestion %1</source>
        <translation>Les groupes d&apos;événements de la centrale %1 n&apos;ont pas pu être lus. Le fichier ne les contiendra pas. Enregistrer le fichier quand même ?</translation>
    </message>
    <message>
        <source>#BackupWithoutUnreadGroupsQuestion %1</source>
        <translation>Les groupes d&apos;événements de la centrale %1 n&apos;ont pas pu être lus. La sauvegarde ne les contiendra pas, et sa restauration les remplacerait sur la centrale. Enregistrer la sauvegarde quand même ?</translation>
    </message>
    <message>
        <source>#SdCardSetWithoutUnreadGroupsQuestion %1</source>
        <translation>Les groupes d&apos;événements de la centrale %1 n&apos;ont pas pu être lus. Avec ce jeu de fichiers pour carte SD, la centrale remplace les groupes d&apos;événements qu&apos;elle enregistre par ceux affichés ici. Écrire le jeu quand même ?</translation>
    </message>
    <message>
        <source>#SavedWithoutGroupsOfUnits %1</source>
        <translation>Enregistré sans les groupes d&apos;événements de la centrale %1 : ils n&apos;ont pas pu être lus sur la centrale.</translation>
    </message>
    <message>
        <source>#DeviceRemovedNotSaved</source>
        <translation>La connexion à la centrale a été perdue. La configuration modifiée n&apos;a pas pu être sauvegardée automatiquement, elle reste donc affichée : corrigez-la et enregistrez-la dans un fichier. Raison :</translation>
    </message>
    <message>
        <source>#ControlUnitFoundReadAfterSave</source>
        <translation>L'unité de commande a été retrouvée. Elle sera lue dès que la configuration modifiée aura été enregistrée dans un fichier, afin que la lecture ne remplace pas la seule copie des modifications.</translation>
    </message>
    <message>
        <source>#DeviceRemovedNothingKept</source>
        <translation>La connexion à la centrale a été perdue avant la lecture de sa configuration. Il n&apos;y a aucune configuration à conserver.</translation>
    </message>
    <message>
        <source>#SaveToFileNoUnit</source>
        <translation>La configuration n'a pas été enregistrée dans le fichier : il n'y a aucune centrale à enregistrer.</translation>
    </message>
    <message>
        <source>#SaveToFileNumbering</source>
        <translation>La configuration n'a pas été enregistrée dans le fichier : les adresses CAN des centrales ne correspondent pas à la dernière adresse CAN de l'installation.</translation>
    </message>
    <message>
        <source>#SaveToFileUnit</source>
        <translation>La configuration n'a pas été enregistrée dans le fichier : cette centrale ne peut pas être enregistrée en l'état :</translation>
    </message>
    <message>
        <source>#SaveToFileNotWritten</source>
        <translation>La configuration n'a pas été enregistrée : ce fichier n'a pas pu être écrit :</translation>
    </message>
    <message>
        <source>#SaveToFileTooLarge</source>
        <translation>La configuration n'a pas été enregistrée : le fichier serait plus grand que ce que le programme peut recharger. Supprimez des groupes ou des membres et enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>#SaveToFileValueNotStorable %1</source>
        <translation>La configuration n'a pas été enregistrée : la valeur à %1 est d'un type qu'un fichier de configuration ne contient pas ; le fichier ne pourrait pas être rechargé.</translation>
    </message>
    <message>
        <source>#SaveToFileKeyRepeated %1 %2</source>
        <translation>La configuration n'a pas été enregistrée : la clé %2 figurerait deux fois à %1 ; le fichier ne pourrait pas être rechargé.</translation>
    </message>
    <message>
        <source>#SaveToFileNotReadable %1</source>
        <translation>La configuration n'a pas été enregistrée : le fichier ne pourrait pas être rechargé (%1).</translation>
    </message>
    <message>
        <source>#SaveToFileNoDevice</source>
        <translation>La configuration n'a pas été enregistrée dans le fichier : aucune centrale n'est connectée pour la lire.</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>#FileNotMoved</source>
        <translation>Impossible de déplacer le fichier vers</translation>
    </message>
    <message>
        <source>#3 IMKs were recognized! A maximum of 2 IMKs are supported per control unit. The perfect functionality of the control unit and the software cannot be guaranteed with 3 IMKs.</source>
        <translation>3 IMK ont été détectés ! Une centrale prend en charge au plus 2 IMK. Avec 3 IMK, le bon fonctionnement de la centrale et du logiciel ne peut pas être garanti.</translation>
    </message>
    <message>
        <source>#CanId</source>
        <translation>ID CAN</translation>
    </message>
    <message>
        <source>#CheckPassword</source>
        <translation>Vérification du mot de passe</translation>
    </message>
    <message>
        <source>#ControlUnitFound</source>
        <translation>Centrale trouvée</translation>
    </message>
    <message>
        <source>#ControlUnitLoaded</source>
        <translation>Centrale chargée</translation>
    </message>
    <message>
        <source>#ControlUnitMissing</source>
        <translation>Centrale manquante</translation>
    </message>
    <message>
        <source>#DeviceRemoved</source>
        <translation>Appareil déconnecté</translation>
    </message>
    <message>
        <source>#EndCreatingPDF</source>
        <translation>Création du fichier PDF terminée</translation>
    </message>
    <message>
        <source>#EndRestoreBackup</source>
        <translation>Restauration de la sauvegarde terminée</translation>
    </message>
    <message>
        <source>#ErrorCreatingPDF</source>
        <translation>Erreur lors de la création du fichier PDF</translation>
    </message>
    <message>
        <source>#FirmwareUpdateFinished</source>
        <translation>Mise à jour du micrologiciel terminée</translation>
    </message>
    <message>
        <source>#Format Finished</source>
        <translation>Formatage terminé</translation>
    </message>
    <message>
        <source>#GetCurrentConfiguration</source>
        <translation>Collecte de la configuration actuelle</translation>
    </message>
    <message>
        <source>#GetLiveDatas</source>
        <translation>Lecture des données en direct</translation>
    </message>
    <message>
        <source>#GotCurrentConfiguration</source>
        <translation>Configuration actuelle collectée</translation>
    </message>
    <message>
        <source>#InitializeConfigurator</source>
        <translation>Initialisation du configurateur</translation>
    </message>
    <message>
        <source>#InitializeVKSTool</source>
        <translation>Initialisation de l'outil de mise en service</translation>
    </message>
    <message>
        <source>#InitializeVirtualDevice</source>
        <translation>Initialisation de l'appareil virtuel</translation>
    </message>
    <message>
        <source>#LogDeleted</source>
        <translation>Journal supprimé</translation>
    </message>
    <message>
        <source>#LogDeletedFailed</source>
        <translation>La suppression des fichiers journaux a échoué</translation>
    </message>
    <message>
        <source>#MaintenanceSaved</source>
        <translation>Date de maintenance enregistrée</translation>
    </message>
    <message>
        <source>#PasswordDeleted</source>
        <translation>Mot de passe supprimé</translation>
    </message>
    <message>
        <source>#SystemTimeSynchronized</source>
        <translation>Heure système synchronisée</translation>
    </message>
    <message>
        <source>#The module configuration was changed. All eventgroups are deleted.</source>
        <translation>La configuration des modules a été modifiée. Tous les groupes d'événements ont été supprimés.</translation>
    </message>
    <message>
        <source>#connectionErrorOccured</source>
        <translation>Une erreur de connexion s'est produite</translation>
    </message>
    <message>
        <source>#deleteManagerInstances</source>
        <translation>Libération des données de configuration</translation>
    </message>
    <message>
        <source>#deletedManagerInstances</source>
        <translation>Données de configuration libérées</translation>
    </message>
    <message>
        <source>#StartSavingConfigurationToFile</source>
        <translation>Enregistrement de la configuration dans un fichier démarré</translation>
    </message>
    <message>
        <source>#EndSavingConfigurationToFile</source>
        <translation>Enregistrement de la configuration dans un fichier terminé</translation>
    </message>
    <message>
        <source>#StartLoadConfigurationsFromFile</source>
        <translation>Chargement des configurations depuis un fichier démarré</translation>
    </message>
    <message>
        <source>#DeserializingMetaData</source>
        <translation>Lecture du document de configuration</translation>
    </message>
    <message>
        <source>#ConfigurationFileUnreadable</source>
        <translation>Le fichier n'est pas un fichier de configuration lisible ; la configuration actuelle a été conservée.</translation>
    </message>
    <message>
        <source>#ConfigurationFileKeyRepeated %1</source>
        <translation>(le fichier nomme la clé %1 deux fois)</translation>
    </message>
    <message>
        <source>#LoadConfigurationFromFile</source>
        <translation>Charger la configuration depuis un fichier</translation>
    </message>
    <message>
        <source>#FunctionNotAvailableYet</source>
        <translation>Cette fonction n'est pas encore disponible dans cette version.</translation>
    </message>
    <message>
        <source>#StartLoadConfigFromUnit</source>
        <translation>Chargement de la configuration depuis la centrale démarré</translation>
    </message>
    <message>
        <source>#ResetConfigurationFromUnit</source>
        <translation>Réinitialiser la configuration de la centrale</translation>
    </message>
    <message>
        <source>#loadConnectedControlUnitModules</source>
        <translation>Charger les modules de la centrale connectée</translation>
    </message>
    <message>
        <source>#SavingConfigurations</source>
        <translation>Enregistrement des configurations</translation>
    </message>
    <message>
        <source>#SavingCancelled</source>
        <translation>Enregistrement annulé</translation>
    </message>
    <message>
        <source>#UnitLockedByPassword</source>
        <translation>La centrale est protégée par un mot de passe : saisissez d'abord le mot de passe.</translation>
    </message>
    <message>
        <source>#PasswordNotDeleted</source>
        <translation>Le mot de passe n&apos;a pas pu être supprimé sur toutes les centrales.</translation>
    </message>
    <message>
        <source>#PasswordMustBeHexadecimal</source>
        <translation>Mot de passe non enregistré : il ne peut contenir que les chiffres 0-9 et les lettres a-f, par paires.</translation>
    </message>
    <message>
        <source>#SavePassword</source>
        <translation>Enregistrement du mot de passe</translation>
    </message>
    <message>
        <source>#DeletePassword</source>
        <translation>Suppression du mot de passe</translation>
    </message>
    <message>
        <source>#StartWritingWifiSettings</source>
        <translation>Écriture des paramètres Wi-Fi lancée</translation>
    </message>
    <message>
        <source>#StopLiveData</source>
        <translation>Arrêt des données en direct</translation>
    </message>
    <message>
        <source>#SynchronizeSystemTime</source>
        <translation>Synchronisation de l&apos;heure système</translation>
    </message>
    <message>
        <source>#ExportLogFile</source>
        <translation>Exportation du fichier journal</translation>
    </message>
    <message>
        <source>#ExportLogFileFailed</source>
        <translation>Le fichier journal n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>#FormatFileSystem</source>
        <translation>Formatage du système de fichiers</translation>
    </message>
    <message>
        <source>#StartCreatingPDF</source>
        <translation>Création du fichier PDF lancée</translation>
    </message>
    <message>
        <source>#OpenAssemblyInstructions</source>
        <translation>Ouvrir les instructions de montage</translation>
    </message>
    <message>
        <source>#VariantViewNotAvailable</source>
        <translation>La vue de cette variante ne fait pas encore partie de cette version ; la vue du configurateur est affichée.</translation>
    </message>
    <message>
        <source>#DeviceBusy</source>
        <translation>La centrale est encore occupée, veuillez patienter</translation>
    </message>
    <message>
        <source>#RequestValuesIncomplete</source>
        <translation>La demande n&apos;a pas été exécutée : ses valeurs sont incomplètes.</translation>
    </message>
    <message>
        <source>#NoUnitConnected</source>
        <translation>Aucune centrale n&apos;est connectée : rien ne lui a été envoyé.</translation>
    </message>
    <message>
        <source>#UnitNotBackAfterConfigurationWritten</source>
        <translation>La configuration a été écrite dans la centrale, mais la centrale ne s&apos;est pas reconnectée après son redémarrage.</translation>
    </message>
    <message>
        <source>#UnitNotBackAfterFormat</source>
        <translation>Le système de fichiers de la centrale a été formaté, mais la centrale ne s&apos;est pas reconnectée après son redémarrage.</translation>
    </message>
    <message>
        <source>#UnitNotBackAfterWifiWritten</source>
        <translation>Les paramètres Wi-Fi ont été écrits dans la centrale, mais la centrale ne s&apos;est pas reconnectée après son redémarrage.</translation>
    </message>
    <message>
        <source>#UnitNotBackAfterSystemTimeSet</source>
        <translation>L&apos;heure système de la centrale a été réglée, mais la centrale ne s&apos;est pas reconnectée après son redémarrage.</translation>
    </message>
    <message>
        <source>#UnitNotBackAfterMaintenanceSaved</source>
        <translation>La date de maintenance a été écrite dans la centrale, mais la centrale ne s&apos;est pas reconnectée après son redémarrage.</translation>
    </message>
    <message>
        <source>#creatingScript</source>
        <translation>Création des fichiers pour la carte SD</translation>
    </message>
    <message>
        <source>#StartRestoreBackup</source>
        <translation>Restauration de la sauvegarde démarrée</translation>
    </message>
    <message>
        <source>#RestoreBackupCompositionDiffers</source>
        <translation>Les modules des centrales diffèrent de la sauvegarde. Rien n'a été écrit.</translation>
    </message>
    <message>
        <source>#SaveRefusedUnitMissing %1</source>
        <translation>Non enregistré : la centrale %1 n&apos;a pas répondu à la dernière lecture. Chargez d&apos;abord à nouveau la configuration depuis les centrales.</translation>
    </message>
    <message>
        <source>#SaveRefusedUnitParametersNotRead %1</source>
        <translation>Non enregistré : les paramètres du module de commande de la centrale %1 n&apos;ont pas pu être lus lors de la dernière lecture ; ses modules ne sont donc pas connus avec certitude. Chargez d&apos;abord à nouveau la configuration depuis les centrales.</translation>
    </message>
    <message>
        <source>#ImportedUnitAddressTaken %1</source>
        <translation>Non écrit : le fichier de configuration contient à cette adresse sa propre centrale %1, avec ses groupes et leurs membres. Donnez à cette centrale l&apos;adresse de la centrale du fichier avec laquelle elle a été configurée, ou une adresse que le fichier n&apos;utilise pas.</translation>
    </message>
    <message>
        <source>#NoUnitRead</source>
        <translation>Aucune centrale n'a été lue. Chargez d'abord la configuration depuis les centrales.</translation>
    </message>
    <message>
        <source>#RestoreBackupUnitNotInFile %1</source>
        <translation>La sauvegarde ne contient aucune configuration pour la centrale %1. Rien n'a été écrit.</translation>
    </message>
    <message>
        <source>#The log has no entries.</source>
        <translation>Le journal ne contient aucune entrée.</translation>
    </message>
    <message>
        <source>#The backup was not restored: the CM parameters of CAN-ID %1 could not be read.</source>
        <translation>La sauvegarde n&apos;a pas été restaurée : les paramètres CM de l&apos;ID CAN %1 n&apos;ont pas pu être lus. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>#SdCardSetNotWritten</source>
        <translation>Fichiers de la carte SD pas entièrement écrits :</translation>
    </message>
    <message>
        <source>#SdCardFileNotWritten</source>
        <translation>Impossible d'écrire le fichier :</translation>
    </message>
    <message>
        <source>#StartFirmwareUpdate</source>
        <translation>Mise à jour du micrologiciel démarrée</translation>
    </message>
    <message>
        <source>#ModuleId</source>
        <translation>ID du module</translation>
    </message>
    <message>
        <source>#StartAllFirmwareUpdate</source>
        <translation>Mise à jour du micrologiciel de tous les modules démarrée</translation>
    </message>
    <message>
        <source>#AllFirmwareUpToDate</source>
        <translation>Le micrologiciel de tous les modules est à jour</translation>
    </message>
</context>
<context>
    <name>TQ5StatusViewModel</name>
    <message>
        <source>#Driveline</source>
        <translation>Ligne d'entraînement</translation>
    </message>
    <message>
        <source>#SwitchInput</source>
        <translation>Entrée de commutation</translation>
    </message>
    <message>
        <source>#On</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>#Off</source>
        <translation>Arrêt</translation>
    </message>
</context>
<context>
    <name>BaseReport</name>
    <message>
        <source>#createdOn</source>
        <translation>Créé le</translation>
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
        <translation>sur</translation>
    </message>
    <message>
        <source>#userSignedIn</source>
        <translation>Utilisateur connecté</translation>
    </message>
    <message>
        <source>#customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>#constructor</source>
        <translation>Installateur</translation>
    </message>
    <message>
        <source>#object</source>
        <translation>Bâtiment</translation>
    </message>
    <message>
        <source>#serviceDate</source>
        <translation>Date de maintenance</translation>
    </message>
    <message>
        <source>#serviceRepresentative</source>
        <translation>Technicien de maintenance</translation>
    </message>
    <message>
        <source>#DeleteFileError</source>
        <translation>Le fichier existant ne peut pas être supprimé : le rapport n'a pas été écrit.</translation>
    </message>
    <message>
        <source>#OpenFileError</source>
        <translation>Le fichier du rapport ne peut pas être ouvert en écriture.</translation>
    </message>
    <message>
        <source>#ReportFinished</source>
        <translation>Rapport terminé</translation>
    </message>
</context>
<context>
    <name>TQ5Report</name>
    <message>
        <source>#ConfigurationAuthor</source>
        <translation>Configuration enregistrée par</translation>
    </message>
    <message>
        <source>#Firmware</source>
        <translation>Micrologiciel</translation>
    </message>
    <message>
        <source>#Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>#SerialNumber</source>
        <translation>Numéro de série</translation>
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
        <translation>Réglages généraux</translation>
    </message>
    <message>
        <source>#OperatingMode</source>
        <translation>Mode de fonctionnement</translation>
    </message>
    <message>
        <source>#IntelligentMode</source>
        <translation>Mode intelligent</translation>
    </message>
    <message>
        <source>#StandardMode</source>
        <translation>Mode standard</translation>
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
        <translation>État de l'appareil</translation>
    </message>
    <message>
        <source>#Voltage</source>
        <translation>Tension d'alimentation</translation>
    </message>
    <message>
        <source>#CompositeError</source>
        <translation>Défaut groupé</translation>
    </message>
    <message>
        <source>#Undervoltage</source>
        <translation>Sous-tension</translation>
    </message>
    <message>
        <source>#BusError</source>
        <translation>Erreur de bus</translation>
    </message>
    <message>
        <source>#LK3Errors</source>
        <translation>Erreurs de communication LK3</translation>
    </message>
    <message>
        <source>#SwitcherStates</source>
        <translation>Entrées de commutation</translation>
    </message>
    <message>
        <source>#DrivelineStates</source>
        <translation>Lignes d'entraînement</translation>
    </message>
    <message>
        <source>#Driveline</source>
        <translation>Ligne d'entraînement</translation>
    </message>
    <message>
        <source>#Control</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>#DriveStopTime</source>
        <translation>Durée de course ouverture</translation>
    </message>
    <message>
        <source>#AutoCloseTime</source>
        <translation>Fermeture automatique après</translation>
    </message>
    <message>
        <source>#VentilationDisabled</source>
        <translation>Ventilation uniquement par le bus</translation>
    </message>
    <message>
        <source>#StartStop</source>
        <translation>Marche-arrêt</translation>
    </message>
    <message>
        <source>#DriveOffTime</source>
        <translation>Alimentation coupée après</translation>
    </message>
    <message>
        <source>#Switchers</source>
        <translation>Entrées de commutation</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>#HINT_SAVE_TO_FILE_BUTTON_TQ5</source>
        <translation>Enregistrer la configuration en fichier TQ5</translation>
    </message>
    <message>
        <source>#HINT_SAVE_TO_FILE_BUTTON_KLV5KP</source>
        <translation>Enregistre la configuration de toutes les centrales dans un fichier Q7.</translation>
    </message>
    <message>
        <source>#There was an error creating the PDF.Please restart the control unit.</source>
        <translation>Une erreur s'est produite lors de la création du PDF. Veuillez redémarrer la centrale.</translation>
    </message>
    <message>
        <source>#There was an error creating the Q7 file.Please restart the control unit.</source>
        <translation>Une erreur s'est produite lors de la création du fichier Q7. Veuillez redémarrer la centrale.</translation>
    </message>
    <message>
        <source>#When saving an error has occurred.Please restart the control unit.</source>
        <translation>Une erreur s'est produite lors de l'enregistrement. Veuillez redémarrer la centrale.</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>#Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>#ControlUnit</source>
        <translation>Unité de commande</translation>
    </message>
    <message>
        <source>#CreateBackup</source>
        <translation>Créer une sauvegarde</translation>
    </message>
    <message>
        <source>#FactoryResetQuestion</source>
        <translation>Tous les réglages du TQ5 seront remis aux réglages d'usine et transmis à l'appareil. Continuer ?</translation>
    </message>
    <message>
        <source>#FactorySettings</source>
        <translation>Réglages d'usine</translation>
    </message>
    <message>
        <source>#HINT_CONFIGURE_TQ5</source>
        <translation>Lire et configurer le TQ5 trouvé</translation>
    </message>
    <message>
        <source>#HINT_FACTORY_SETTINGS_TQ5</source>
        <translation>Remettre le TQ5 aux réglages d'usine</translation>
    </message>
    <message>
        <source>#HINT_VIRTUAL_DEVICE</source>
        <translation>Travailler sur un TQ5 virtuel sans appareil</translation>
    </message>
    <message>
        <source>#RestoreBackup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>#SearchingControlUnit</source>
        <translation>Recherche de l'unité de commande …</translation>
    </message>
    <message>
        <source>#Transmit</source>
        <translation>Transmettre</translation>
    </message>
    <message>
        <source>#TransmitBackupQuestion</source>
        <translation>Cette sauvegarde sera transmise au TQ5 et remplacera sa configuration :</translation>
    </message>
    <message>
        <source>#VirtualDevice</source>
        <translation>Appareil virtuel</translation>
    </message>
    <message>
        <source>#Are you sure you want to save this settings?</source>
        <translation>Voulez-vous vraiment enregistrer ces paramètres ?</translation>
    </message>
    <message>
        <source>#Control unit secured.</source>
        <translation>Centrale sécurisée.</translation>
    </message>
    <message>
        <source>#CreateConfiguration</source>
        <translation>Créer la configuration</translation>
    </message>
    <message>
        <source>#DeleteAllEventgroupsAndRestoreDefaultEventGroups</source>
        <translation>Supprimer tous les groupes et rétablir les groupes par défaut ?</translation>
    </message>
    <message>
        <source>#FirmwareUpdate</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>#Format</source>
        <translation>Formater</translation>
    </message>
    <message>
        <source>#FormatFailed</source>
        <translation>Le formatage a échoué.</translation>
    </message>
    <message>
        <source>#HINT_CREATE_ON_SD_CARD</source>
        <translation>Écrit les fichiers de la configuration pour la carte SD dans un dossier.</translation>
    </message>
    <message>
        <source>#It takes up to 30 seconds to find a USB connection</source>
        <translation>La recherche d'une connexion USB peut prendre jusqu'à 30 secondes</translation>
    </message>
    <message>
        <source>#Password deleted.</source>
        <translation>Mot de passe supprimé.</translation>
    </message>
    <message>
        <source>#Password not deleted.</source>
        <translation>Mot de passe non supprimé.</translation>
    </message>
    <message>
        <source>#Password save. Control unit secured.</source>
        <translation>Mot de passe enregistré. Centrale sécurisée.</translation>
    </message>
    <message>
        <source>#Password not saved.</source>
        <translation>Mot de passe non enregistré.</translation>
    </message>
    <message>
        <source>#Please restarting the control unit through seperating the device from all power supplies</source>
        <translation>Veuillez redémarrer la centrale en la débranchant de toutes ses alimentations</translation>
    </message>
    <message>
        <source>#SureToFormatTheCMFileSystem?</source>
        <translation>Voulez-vous vraiment formater le système de fichiers du module de commande ?</translation>
    </message>
    <message>
        <source>#The passwords do not match.</source>
        <translation>Les mots de passe ne correspondent pas.</translation>
    </message>
    <message>
        <source>#View Configuration</source>
        <translation>Afficher la configuration</translation>
    </message>
    <message>
        <source>#createOnSDCard</source>
        <translation>Créer sur carte SD</translation>
    </message>
</context>
<context>
    <name>TQ5Config</name>
    <message>
        <source>#ConfigItem</source>
        <translation>Réglages de base</translation>
    </message>
    <message>
        <source>#ConfigItemDescription</source>
        <translation>Mode de fonctionnement et interfaces réseau</translation>
    </message>
    <message>
        <source>#HINT_KNX</source>
        <translation>Utiliser l'interface KNX</translation>
    </message>
    <message>
        <source>#HINT_LON</source>
        <translation>Utiliser l'interface LON</translation>
    </message>
    <message>
        <source>#HINT_UseNetworkInterface</source>
        <translation>Commander le TQ5 par une interface réseau</translation>
    </message>
    <message>
        <source>#HINT_syncDrivesButton</source>
        <translation>Apprendre les entraînements des six lignes</translation>
    </message>
    <message>
        <source>#IntelligentMode</source>
        <translation>Mode intelligent (S12)</translation>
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
        <translation>Mode de fonctionnement</translation>
    </message>
    <message>
        <source>#StandardMode</source>
        <translation>Mode standard</translation>
    </message>
    <message>
        <source>#UseNetworkInterface</source>
        <translation>Utiliser une interface réseau</translation>
    </message>
    <message>
        <source>#syncDrivesButton</source>
        <translation>Apprendre les lignes d'entraînement</translation>
    </message>
</context>
<context>
    <name>TQ5Configurator</name>
    <message>
        <source>#AutoCloseTime</source>
        <translation>Durée d'aération</translation>
    </message>
    <message>
        <source>#BackupDiscarded</source>
        <translation>Sauvegarde abandonnée, rien n'a été transmis</translation>
    </message>
    <message>
        <source>#ConfigurationLoaded</source>
        <translation>Configuration chargée</translation>
    </message>
    <message>
        <source>#ConfigurationNotConfirmed</source>
        <translation>La configuration relue dans l'appareil ne correspond pas à celle envoyée</translation>
    </message>
    <message>
        <source>#ConfigurationNotLoaded</source>
        <translation>Le fichier ne contient aucune configuration TQ5 lisible ; rien n'a été modifié</translation>
    </message>
    <message>
        <source>#ConfigurationNotReadFromDevice</source>
        <translation>La configuration n'a pas pu être lue dans l'appareil</translation>
    </message>
    <message>
        <source>#ConfigurationNotStored</source>
        <translation>La configuration n'a pas pu être enregistrée</translation>
    </message>
    <message>
        <source>#BackupNotCreated</source>
        <translation>Aucune sauvegarde créée : la configuration n&apos;a pas pu être lue depuis l&apos;appareil</translation>
    </message>
    <message>
        <source>#ConfigurationNotTransmitted</source>
        <translation>La configuration n'a pas pu être transmise</translation>
    </message>
    <message>
        <source>#ConfigurationStored</source>
        <translation>Configuration enregistrée</translation>
    </message>
    <message>
        <source>#ConfigurationTransmitted</source>
        <translation>Configuration transmise</translation>
    </message>
    <message>
        <source>#ControlItem</source>
        <translation>Ligne d'entraînement</translation>
    </message>
    <message>
        <source>#ControlUnitFound</source>
        <translation>TQ5 trouvé</translation>
    </message>
    <message>
        <source>#ControlUnitLoaded</source>
        <translation>TQ5 lu</translation>
    </message>
    <message>
        <source>#ControlUnitMissing</source>
        <translation>TQ5 n'est plus connecté</translation>
    </message>
    <message>
        <source>#DrivelineOffTime</source>
        <translation>Temps de coupure de la ligne</translation>
    </message>
    <message>
        <source>#DrivelineStopTime</source>
        <translation>Durée de course d'aération</translation>
    </message>
    <message>
        <source>#EndCreatingPDF</source>
        <translation>Rapport PDF créé</translation>
    </message>
    <message>
        <source>#ErrorCreatingPDF</source>
        <translation>Le rapport PDF n'a pas pu être créé</translation>
    </message>
    <message>
        <source>#FirmwareMissing</source>
        <translation>Aucun micrologiciel disponible pour le TQ5</translation>
    </message>
    <message>
        <source>#FirmwareNotUpdated</source>
        <translation>Le micrologiciel du TQ5 n'a pas été mis à jour</translation>
    </message>
    <message>
        <source>#InitializeConfigurator</source>
        <translation>Démarrage du configurateur TQ5</translation>
    </message>
    <message>
        <source>#InitializeEmulator</source>
        <translation>Démarrage du TQ5 virtuel</translation>
    </message>
    <message>
        <source>#IntelligentMode</source>
        <translation>Mode intelligent (S12)</translation>
    </message>
    <message>
        <source>#Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>#On</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>#OpenAssemblyInstructions</source>
        <translation>Ouverture des instructions de montage :</translation>
    </message>
    <message>
        <source>#OperatingMode</source>
        <translation>Mode de fonctionnement</translation>
    </message>
    <message>
        <source>#Reset</source>
        <translation>TQ5 relu</translation>
    </message>
    <message>
        <source>#ResetInstances</source>
        <translation>Fermeture de la connexion au TQ5</translation>
    </message>
    <message>
        <source>#RestartNotConfirmed</source>
        <translation>Le TQ5 ne s'est pas reconnecté après le redémarrage</translation>
    </message>
    <message>
        <source>#Restarted</source>
        <translation>TQ5 redémarré</translation>
    </message>
    <message>
        <source>#Restarting</source>
        <translation>Redémarrage du TQ5</translation>
    </message>
    <message>
        <source>#StandardMode</source>
        <translation>Mode standard</translation>
    </message>
    <message>
        <source>#StartCreatingPDF</source>
        <translation>Création du rapport PDF</translation>
    </message>
    <message>
        <source>#StartStop</source>
        <translation>Marche/arrêt</translation>
    </message>
    <message>
        <source>#VentilationDisabled</source>
        <translation>Aération bloquée</translation>
    </message>
    <message>
        <source>#gettingDriveInfo</source>
        <translation>Apprentissage des lignes d'entraînement</translation>
    </message>
</context>
<context>
    <name>TQ5Control</name>
    <message>
        <source>#AutoCloseTime</source>
        <translation>Durée d'aération</translation>
    </message>
    <message>
        <source>#ControlItem</source>
        <translation>Ligne d'entraînement</translation>
    </message>
    <message>
        <source>#ControlItemDescription</source>
        <translation>Durées et options de la ligne d'entraînement</translation>
    </message>
    <message>
        <source>#DrivelineOffTime</source>
        <translation>Temps de coupure de la ligne</translation>
    </message>
    <message>
        <source>#DrivelineStopTime</source>
        <translation>Durée de course d'aération</translation>
    </message>
    <message>
        <source>#HINT_AutoCloseTime</source>
        <translation>Minutes après lesquelles la ligne se ferme d'elle-même</translation>
    </message>
    <message>
        <source>#HINT_DrivelineOffTime</source>
        <translation>Secondes après lesquelles l'alimentation de la ligne se coupe</translation>
    </message>
    <message>
        <source>#HINT_DrivelineStopTime</source>
        <translation>Secondes pendant lesquelles la ligne s'ouvre lors de l'aération</translation>
    </message>
    <message>
        <source>#HINT_StartStop</source>
        <translation>Un appui démarre la course, le suivant l'arrête</translation>
    </message>
    <message>
        <source>#HINT_UseAutoCloseTime</source>
        <translation>Fermer la ligne d'elle-même après une durée d'aération</translation>
    </message>
    <message>
        <source>#HINT_UseDrivelineStopTime</source>
        <translation>Ne s'ouvrir que pendant une durée de course lors de l'aération</translation>
    </message>
    <message>
        <source>#HINT_VentilationDisabled</source>
        <translation>Bloquer les commandes d'aération de cette ligne</translation>
    </message>
    <message>
        <source>#StartStop</source>
        <translation>Marche/arrêt</translation>
    </message>
    <message>
        <source>#UseAutoCloseTime</source>
        <translation>Utiliser une durée d'aération</translation>
    </message>
    <message>
        <source>#UseDrivelineStopTime</source>
        <translation>Utiliser une durée de course d'aération</translation>
    </message>
    <message>
        <source>#VentilationDisabled</source>
        <translation>Aération bloquée</translation>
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
        <translation>Instructions de montage</translation>
    </message>
    <message>
        <source>#FirmwareFlash</source>
        <translation>Mettre à jour le micrologiciel</translation>
    </message>
    <message>
        <source>#KNXAssemblyInstructions</source>
        <translation>Instructions de montage KNX</translation>
    </message>
    <message>
        <source>#SerialNumber</source>
        <translation>Numéro de série</translation>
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
        <translation>Réglages généraux du TQ5</translation>
    </message>
    <message>
        <source>#HINT_VENT_CONFIGURATION</source>
        <translation>Affectation des lignes d'entraînement aux entrées de bouton</translation>
    </message>
</context>
<context>
    <name>TQ5Status</name>
    <message>
        <source>#BusError</source>
        <translation>Erreur de bus</translation>
    </message>
    <message>
        <source>#CompositeError</source>
        <translation>Défaut groupé</translation>
    </message>
    <message>
        <source>#LK3Errors</source>
        <translation>Erreurs LK3</translation>
    </message>
    <message>
        <source>#Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>#StatusItem</source>
        <translation>État</translation>
    </message>
    <message>
        <source>#StatusItemDescription</source>
        <translation>Données en direct du TQ5</translation>
    </message>
    <message>
        <source>#Undervoltage</source>
        <translation>Sous-tension</translation>
    </message>
    <message>
        <source>#Voltage</source>
        <translation>Tension</translation>
    </message>
</context>
<context>
    <name>TQ5Switcher</name>
    <message>
        <source>#driveline clamp %1</source>
        <translation>Borne de ligne d'entraînement %1</translation>
    </message>
    <message>
        <source>#switcher input clamp X%1</source>
        <translation>Borne X%1 des entrées de bouton</translation>
    </message>
</context>
<context>
    <name>SHEVEventGroupModel</name>
    <message>
        <source>#Shevgroup</source>
        <translation>Désenfumage</translation>
    </message>
</context>
<context>
    <name>VentEventGroupModel</name>
    <message>
        <source>#Ventgroup</source>
        <translation>Ventilation</translation>
    </message>
</context>
<context>
    <name>WeatherEventGroupModel</name>
    <message>
        <source>#Weathergroup</source>
        <translation>Météo</translation>
    </message>
</context>
<context>
    <name>NotificationEventGroupModel</name>
    <message>
        <source>#Notificationgroup</source>
        <translation>Notification</translation>
    </message>
</context>
<context>
    <name>KnxEventGroupModel</name>
    <message>
        <source>#Knxgroup</source>
        <translation>Groupe KNX</translation>
    </message>
</context>
<context>
    <name>VentSwitchOptions</name>
    <message>
        <source>#SelfSustain</source>
        <translation>Auto-maintien</translation>
    </message>
    <message>
        <source>#Deadman</source>
        <translation>Homme mort</translation>
    </message>
    <message>
        <source>#ImpulseGenerator</source>
        <translation>Générateur d’impulsions</translation>
    </message>
    <message>
        <source>#StopOnSecondPress</source>
        <translation>Arrêt à la deuxième pression</translation>
    </message>
</context>
<context>
    <name>AssemblyButton</name>
    <message>
        <source>#AssemblyInstructions</source>
        <translation>Instructions de montage</translation>
    </message>
    <message>
        <source>#HINT_ASSEMBLY_INSTRUCTIONS</source>
        <translation>Ouvre les instructions de montage de la centrale de commande au format PDF.</translation>
    </message>
</context>
<context>
    <name>PasswordFoldingBox</name>
    <message>
        <source>#Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>#Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>#PasswordHexDigitsOnly</source>
        <translation>Le mot de passe ne peut contenir que les chiffres 0-9 et les lettres a-f, par paires (un nombre pair de caractères).</translation>
    </message>
    <message>
        <source>#PleaseEnterYourPassword</source>
        <translation>Veuillez saisir votre mot de passe</translation>
    </message>
    <message>
        <source>#PleaseEnterYourPasswordAgain</source>
        <translation>Veuillez saisir à nouveau votre mot de passe</translation>
    </message>
    <message>
        <source>#Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>#The passwords do not match.</source>
        <translation>Les mots de passe ne correspondent pas.</translation>
    </message>
</context>
<context>
    <name>WifiSettingsFoldingBox</name>
    <message>
        <source>#Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>#Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>#ActivateWifi</source>
        <translation>Activer le Wi-Fi</translation>
    </message>
    <message>
        <source>#HINT_ACTIVATE_WIFI</source>
        <translation>Active ou désactive le point d&apos;accès Wi-Fi de la centrale. La centrale redémarre après l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>#Password too short</source>
        <translation>Mot de passe trop court</translation>
    </message>
    <message>
        <source>#Passwords do not match</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message>
        <source>#SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>#SSID too long</source>
        <translation>SSID trop long</translation>
    </message>
    <message>
        <source>#WifiSettings</source>
        <translation>Paramètres Wi-Fi</translation>
    </message>
    <message>
        <source>#max20Characters</source>
        <translation>(20 caractères max.)</translation>
    </message>
    <message>
        <source>#min8Characters</source>
        <translation>(8 caractères min.)</translation>
    </message>
</context>
<context>
    <name>InstallationPasswordOverlay</name>
    <message>
        <source>#The passwords do not match.</source>
        <translation>Les mots de passe ne correspondent pas.</translation>
    </message>
</context>
<context>
    <name>PasswordOverlay</name>
    <message>
        <source>#PleaseEnterYourPassword</source>
        <translation>Veuillez saisir votre mot de passe</translation>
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
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>#ActivateMaintenance?</source>
        <translation>Activer la maintenance ?</translation>
    </message>
    <message>
        <source>#HINT_CM_MAINTENANCE_DATE_TIME</source>
        <translation>Le jour où la centrale signale que la maintenance est due.</translation>
    </message>
    <message>
        <source>#HINT_CM_MAINTENANCE_ENABLED</source>
        <translation>Activée, la centrale rappelle la maintenance le jour choisi.</translation>
    </message>
    <message>
        <source>#Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>#No date selected</source>
        <translation>Aucune date sélectionnée</translation>
    </message>
</context>
<context>
    <name>CanAddressesFoldingBox</name>
    <message>
        <source>#Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>#CanAddresses</source>
        <translation>Adresses CAN</translation>
    </message>
    <message>
        <source>#HINT_MM_CAN_ADDRESS</source>
        <translation>L&apos;adresse CAN de cette centrale dans l&apos;installation (0 pour une centrale seule).</translation>
    </message>
    <message>
        <source>#HINT_MM_CAN_LAST_ADDRESS</source>
        <translation>La plus haute adresse CAN de l&apos;installation, soit le nombre de centrales reliées (0 pour une centrale seule).</translation>
    </message>
    <message>
        <source>#lastAddress</source>
        <translation>Dernière adresse</translation>
    </message>
    <message>
        <source>#localAddress</source>
        <translation>Adresse locale</translation>
    </message>
</context>
<context>
    <name>SystemTimeFoldingBox</name>
    <message>
        <source>#DateAndTime</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>#HINT_MM_CONSIDER_ENERGY_SAVING_TIME</source>
        <translation>La centrale passe d&apos;elle-même de l&apos;heure d&apos;été à l&apos;heure d&apos;hiver.</translation>
    </message>
    <message>
        <source>#UseSummerTime?</source>
        <translation>Utiliser l&apos;heure d&apos;été ?</translation>
    </message>
</context>
<context>
    <name>LogFoldingBox</name>
    <message>
        <source>#Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>#DeleteLog</source>
        <translation>Supprimer le journal</translation>
    </message>
    <message>
        <source>#Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>#ExportLog</source>
        <translation>Exporter le journal</translation>
    </message>
    <message>
        <source>#HINT_MM_LOGFILTER</source>
        <translation>Choisit les entrées que la centrale écrit dans son journal : informations et plus, alarmes et erreurs, ou erreurs seulement.</translation>
    </message>
    <message>
        <source>#Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>#Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>#LogFilter</source>
        <translation>Filtre du journal</translation>
    </message>
    <message>
        <source>#ReadLog</source>
        <translation>Lire le journal</translation>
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
        <translation>Adresse de détecteur bus refusée par la centrale (1 à 30)</translation>
    </message>
    <message>
        <source>#RulesWithoutInputs</source>
        <translation>Groupes de ventilation dont les règles d&apos;automatisation ne s&apos;exécutent sur aucune centrale (donnez une entrée à chacun)</translation>
    </message>
    <message>
        <source>#KnxInputAddressOutOfRange</source>
        <translation>Adresse d'entrée KNX refusée par la centrale (1 à 24)</translation>
    </message>
    <message>
        <source>#KnxOutputAddressOutOfRange</source>
        <translation>Adresse de sortie KNX refusée par la centrale (1 à 24)</translation>
    </message>
    <message>
        <source>#Address</source>
        <translation>adresse</translation>
    </message>
</context>
<context>
    <name>FactorySettingsButton</name>
    <message>
        <source>#FactorySettings</source>
        <translation>Réglages d&apos;usine</translation>
    </message>
    <message>
        <source>#SureToMakeFactoryReset?</source>
        <translation>Voulez-vous vraiment rétablir les réglages d&apos;usine de la centrale ?</translation>
    </message>
</context>
<context>
    <name>BackupButtons</name>
    <message>
        <source>#CreateBackup</source>
        <translation>Créer une sauvegarde</translation>
    </message>
    <message>
        <source>#RestoreBackup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>#RestoreBackupCanId</source>
        <translation>Restaurer la sauvegarde, CAN-ID</translation>
    </message>
    <message>
        <source>#RestoreBackupCanIdAll</source>
        <translation>Restaurer la sauvegarde de tous les CAN-ID</translation>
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
        <translation>Mettre à jour</translation>
    </message>
</context>
<context>
    <name>LoadConfigurationButton</name>
    <message>
        <source>#CreateConfiguration</source>
        <translation>Créer la configuration</translation>
    </message>
    <message>
        <source>#View Configuration</source>
        <translation>Afficher la configuration</translation>
    </message>
</context>
<context>
    <name>VirtualDeviceButton</name>
    <message>
        <source>#VirtualDevice</source>
        <translation>Appareil virtuel</translation>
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
        <translation>ID du module</translation>
    </message>
</context>
<context>
    <name>TvModuleVirtualDevice</name>
    <message>
        <source>#RemoveModule</source>
        <translation>Retirer le module</translation>
    </message>
</context>
<context>
    <name>ConfiguratorView</name>
    <message>
        <source>#ViewPartNotAvailable</source>
        <translation>Cette zone ne fait pas encore partie de cette version.</translation>
    </message>
</context>
<context>
    <name>ControlUnit</name>
    <message>
        <source>#CUSTOM_NAMES_CONTROL_UNIT</source>
        <translation>Cliquez sur le nom pour donner à la centrale un nom personnalisé (25 caractères au plus).</translation>
    </message>
    <message>
        <source>#ControlUnit</source>
        <translation>contrôle central</translation>
    </message>
    <message>
        <source>#DeleteVirtualControlUnit</source>
        <translation>Supprimer la centrale virtuelle</translation>
    </message>
    <message>
        <source>#Delete this virtual control unit with all its modules and groups?</source>
        <translation>Supprimer cette centrale virtuelle avec tous ses modules et groupes ?</translation>
    </message>
    <message>
        <source>#FirmwareUpdates</source>
        <translation>Mises à jour du micrologiciel</translation>
    </message>
    <message>
        <source>#Saving</source>
        <translation>Enregistrement</translation>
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
        <translation>Ajouter un module</translation>
    </message>
    <message>
        <source>#AddVirtualDeviceToComposite</source>
        <translation>Ajouter une centrale virtuelle à l'installation</translation>
    </message>
    <message>
        <source>#Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>#LoadWithDefaultConfiguration</source>
        <translation>Charger avec la configuration par défaut</translation>
    </message>
    <message>
        <source>#LoadWithoutDefaultConfiguration</source>
        <translation>Charger sans configuration par défaut</translation>
    </message>
</context>
<context>
    <name>ConfiguratorViewBaseKLV5200Plus</name>
    <message>
        <source>#DeleteAllEventgroupsAndRestoreDefaultEventGroups</source>
        <translation>Supprimer tous les groupes et rétablir les groupes par défaut ?</translation>
    </message>
    <message>
        <source>#DeviceRemoved</source>
        <translation>La connexion à la centrale a été perdue. La configuration a été conservée ; voulez-vous l'enregistrer dans un fichier ?</translation>
    </message>
    <message>
        <source>#SaveToFile</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
</context>
<context>
    <name>TvSidebar</name>
    <message>
        <source>#HINT_ADD_NEW_GROUP</source>
        <translation>Ajouter un nouveau groupe</translation>
    </message>
    <message>
        <source>#LoadConfigFromFile</source>
        <translation>Charger la configuration depuis un fichier</translation>
    </message>
</context>
<context>
    <name>TvNavigation</name>
    <message>
        <source>#DeleteAllGroups</source>
        <translation>Supprimer tous les groupes</translation>
    </message>
    <message>
        <source>#HINT_KNX_ICON</source>
        <translation>Groupes KNX</translation>
    </message>
    <message>
        <source>#HINT_MODULE_ICON</source>
        <translation>Centrales et modules</translation>
    </message>
    <message>
        <source>#HINT_NOTIFICATION_ICON</source>
        <translation>Groupes de notification</translation>
    </message>
    <message>
        <source>#HINT_SHEV_ICON</source>
        <translation>Groupes de désenfumage</translation>
    </message>
    <message>
        <source>#HINT_VENT_ICON</source>
        <translation>Groupes de ventilation</translation>
    </message>
    <message>
        <source>#HINT_WEATHER_ICON</source>
        <translation>Groupes météo</translation>
    </message>
    <message>
        <source>#LoadAllEventGroupDefaults</source>
        <translation>Charger les groupes par défaut de tous les types</translation>
    </message>
    <message>
        <source>#LoadControlUnitDefaults</source>
        <translation>Charger les réglages par défaut de la centrale</translation>
    </message>
    <message>
        <source>#LoadKNXGroupDefaults</source>
        <translation>Charger les groupes KNX par défaut</translation>
    </message>
    <message>
        <source>#LoadModulesDefaults</source>
        <translation>Charger les réglages par défaut des modules</translation>
    </message>
    <message>
        <source>#LoadNOTIFICATIONGroupDefaults</source>
        <translation>Charger les groupes de notification par défaut</translation>
    </message>
    <message>
        <source>#LoadSHEVGroupDefaults</source>
        <translation>Charger les groupes de désenfumage par défaut</translation>
    </message>
    <message>
        <source>#LoadVENTGroupDefaults</source>
        <translation>Charger les groupes de ventilation par défaut</translation>
    </message>
    <message>
        <source>#LoadWEATHERGroupDefaults</source>
        <translation>Charger les groupes météo par défaut</translation>
    </message>
</context>
<context>
    <name>ConfigurationForm</name>
    <message>
        <source>#Wink</source>
        <translation>Faire clignoter le module</translation>
    </message>
</context>
<context>
    <name>DriveBehaviour</name>
    <message>
        <source>#AllowedWindDirections</source>
        <translation>Directions de vent autorisées</translation>
    </message>
    <message>
        <source>#BuildingControlSystem</source>
        <translation>Gestion technique du bâtiment</translation>
    </message>
    <message>
        <source>#DriveLine</source>
        <translation>Ligne moteur</translation>
    </message>
    <message>
        <source>#GasPressure</source>
        <translation>Pression de gaz</translation>
    </message>
    <message>
        <source>#IgnoreBlockingContactAfter</source>
        <translation>Ignorer le contact de blocage après</translation>
    </message>
    <message>
        <source>#KnxMode</source>
        <translation>Mode KNX</translation>
    </message>
    <message>
        <source>#MagneticClamp</source>
        <translation>Ventouse magnétique</translation>
    </message>
    <message>
        <source>#OperationMode</source>
        <translation>Mode de fonctionnement</translation>
    </message>
    <message>
        <source>#RestoreLowerPriorities</source>
        <translation>Rétablir les priorités inférieures</translation>
    </message>
    <message>
        <source>#Retriggering</source>
        <translation>Redéclenchement</translation>
    </message>
    <message>
        <source>#SmokeExhaust</source>
        <translation>Désenfumage</translation>
    </message>
    <message>
        <source>#Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>#VentSwitchClose</source>
        <translation>Interrupteur d’aération fermer</translation>
    </message>
    <message>
        <source>#VentSwitchOpen</source>
        <translation>Interrupteur d’aération ouvrir</translation>
    </message>
    <message>
        <source>#VentSwitches</source>
        <translation>Interrupteurs d’aération</translation>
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
        <translation>Contact de blocage 1</translation>
    </message>
    <message>
        <source>#BlockContact2</source>
        <translation>Contact de blocage 2</translation>
    </message>
    <message>
        <source>#ControlVoltage</source>
        <translation>Tension de commande</translation>
    </message>
    <message>
        <source>#DriveLineMonitoring</source>
        <translation>Surveillance de ligne</translation>
    </message>
    <message>
        <source>#GasPressurePulse</source>
        <translation>Impulsion de pression de gaz</translation>
    </message>
    <message>
        <source>#NumberOfCycles</source>
        <translation>Nombre de cycles</translation>
    </message>
    <message>
        <source>#OffDelay</source>
        <translation>Temps de coupure</translation>
    </message>
    <message>
        <source>#OnDelay</source>
        <translation>Délai de démarrage</translation>
    </message>
    <message>
        <source>#RunningTimes</source>
        <translation>Durées de marche</translation>
    </message>
    <message>
        <source>#ShevRuntime</source>
        <translation>Durée de marche en alarme</translation>
    </message>
    <message>
        <source>#StateDriveLine</source>
        <translation>État de la ligne moteur</translation>
    </message>
    <message>
        <source>#StateSwitch</source>
        <translation>État de l’interrupteur d’aération</translation>
    </message>
    <message>
        <source>#TurnDelay</source>
        <translation>Délai d’inversion</translation>
    </message>
    <message>
        <source>#VentRuntime</source>
        <translation>Durée de marche en aération</translation>
    </message>
    <message>
        <source>#WiringState</source>
        <translation>État du câblage</translation>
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
        <translation>Entrée analogique</translation>
    </message>
    <message>
        <source>#AnalogInput1</source>
        <translation>Entrée analogique 1</translation>
    </message>
    <message>
        <source>#AnalogInput2</source>
        <translation>Entrée analogique 2</translation>
    </message>
    <message>
        <source>#ControlVoltage</source>
        <translation>Tension de commande</translation>
    </message>
    <message>
        <source>#CurrentDriveLineState</source>
        <translation>État de la ligne moteur</translation>
    </message>
    <message>
        <source>#CurrentDriveLineVoltage</source>
        <translation>Tension de la ligne moteur</translation>
    </message>
    <message>
        <source>#Devices</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>#Hysteresis</source>
        <translation>Hystérésis</translation>
    </message>
    <message>
        <source>#LowerThreshold</source>
        <translation>Seuil bas</translation>
    </message>
    <message>
        <source>#Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>#SignalInput1</source>
        <translation>Entrée de signal 1</translation>
    </message>
    <message>
        <source>#SignalInput2</source>
        <translation>Entrée de signal 2</translation>
    </message>
    <message>
        <source>#State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>#Stroke %1</source>
        <translation>Course %1</translation>
    </message>
    <message>
        <source>#StrokeEvaluation</source>
        <translation>Évaluation de course</translation>
    </message>
    <message>
        <source>#TeachDriveLine</source>
        <translation>Apprentissage de la ligne moteur</translation>
    </message>
    <message>
        <source>#UpperThreshold</source>
        <translation>Seuil haut</translation>
    </message>
    <message>
        <source>#UseAnalogInput</source>
        <translation>Utiliser l’entrée analogique</translation>
    </message>
    <message>
        <source>#UseStrokeEvaluation</source>
        <translation>Utiliser l’évaluation de course</translation>
    </message>
    <message>
        <source>#V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>#VentSwitch</source>
        <translation>Interrupteur d’aération</translation>
    </message>
    <message>
        <source>#WiringsState</source>
        <translation>État du câblage</translation>
    </message>
</context>
<context>
    <name>ItemWindDirections</name>
    <message>
        <source>#East</source>
        <translation>Est</translation>
    </message>
    <message>
        <source>#North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>#NorthEast</source>
        <translation>Nord-est</translation>
    </message>
    <message>
        <source>#NorthWest</source>
        <translation>Nord-ouest</translation>
    </message>
    <message>
        <source>#South</source>
        <translation>Sud</translation>
    </message>
    <message>
        <source>#SouthEast</source>
        <translation>Sud-est</translation>
    </message>
    <message>
        <source>#SouthWest</source>
        <translation>Sud-ouest</translation>
    </message>
    <message>
        <source>#West</source>
        <translation>Ouest</translation>
    </message>
</context>
<context>
    <name>KantrixModuleConfiguration</name>
    <message>
        <source>#Behaviour</source>
        <translation>Comportement</translation>
    </message>
    <message>
        <source>#ClosingSelfSustains</source>
        <translation>Fermeture auto-maintenue</translation>
    </message>
    <message>
        <source>#Elements</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>#ExpectedWindowCount</source>
        <translation>Nombre de fenêtres attendu</translation>
    </message>
    <message>
        <source>#OpeningSelfSustains</source>
        <translation>Ouverture auto-maintenue</translation>
    </message>
    <message>
        <source>#PowerManagement</source>
        <translation>Gestion de l’énergie</translation>
    </message>
    <message>
        <source>#VentSwitch %1</source>
        <translation>Interrupteur d’aération %1</translation>
    </message>
</context>
<context>
    <name>KnxModuleConfiguration</name>
    <message>
        <source>#AnalogInput1</source>
        <translation>Entrée analogique 1</translation>
    </message>
    <message>
        <source>#AnalogInputFive</source>
        <translation>Entrée analogique 5</translation>
    </message>
    <message>
        <source>#AnalogInputFour</source>
        <translation>Entrée analogique 4</translation>
    </message>
    <message>
        <source>#AnalogInputSix</source>
        <translation>Entrée analogique 6</translation>
    </message>
    <message>
        <source>#AnalogInputThree</source>
        <translation>Entrée analogique 3</translation>
    </message>
    <message>
        <source>#AnalogInputTwo</source>
        <translation>Entrée analogique 2</translation>
    </message>
    <message>
        <source>#ControlVoltage</source>
        <translation>Tension de commande</translation>
    </message>
    <message>
        <source>#CyclesRelay1</source>
        <translation>Cycles relais 1</translation>
    </message>
    <message>
        <source>#CyclesRelay2</source>
        <translation>Cycles relais 2</translation>
    </message>
    <message>
        <source>#CyclesRelay3</source>
        <translation>Cycles relais 3</translation>
    </message>
    <message>
        <source>#StateRelay1</source>
        <translation>État relais 1</translation>
    </message>
    <message>
        <source>#StateRelay2</source>
        <translation>État relais 2</translation>
    </message>
    <message>
        <source>#StateRelay3</source>
        <translation>État relais 3</translation>
    </message>
</context>
<context>
    <name>LiveValues</name>
    <message>
        <source>#LiveData</source>
        <translation>Données en direct</translation>
    </message>
</context>
<context>
    <name>NotificationContact</name>
    <message>
        <source>#Blocking</source>
        <translation>Bloque</translation>
    </message>
    <message>
        <source>#BlocksClosing</source>
        <translation>Bloque la fermeture</translation>
    </message>
    <message>
        <source>#BlocksOpening</source>
        <translation>Bloque l’ouverture</translation>
    </message>
    <message>
        <source>#GroupBlocking</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>#Inverted</source>
        <translation>Inversé</translation>
    </message>
    <message>
        <source>#ModuleBlocking</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>#NotificationContact %1</source>
        <translation>Contact de signalisation %1</translation>
    </message>
</context>
<context>
    <name>PowerModuleConfiguration</name>
    <message>
        <source>#AllowVentilation</source>
        <translation>Autoriser la ventilation</translation>
    </message>
    <message>
        <source>#Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>#BatteryFailureBehaviour</source>
        <translation>En cas de défaut batterie</translation>
    </message>
    <message>
        <source>#BatteryMonitoring</source>
        <translation>Surveillance de la batterie</translation>
    </message>
    <message>
        <source>#BatteryStatus</source>
        <translation>État de la batterie</translation>
    </message>
    <message>
        <source>#BatteryType</source>
        <translation>Type de batterie</translation>
    </message>
    <message>
        <source>#ChargePhaseDuration</source>
        <translation>Durée de la phase de charge</translation>
    </message>
    <message>
        <source>#ChargingCurrentOne</source>
        <translation>Courant de charge 1</translation>
    </message>
    <message>
        <source>#ChargingCurrentTwo</source>
        <translation>Courant de charge 2</translation>
    </message>
    <message>
        <source>#CloseAllWindows</source>
        <translation>Fermer toutes les fenêtres</translation>
    </message>
    <message>
        <source>#CloseVentilation</source>
        <translation>Fermer la ventilation</translation>
    </message>
    <message>
        <source>#CloseWindows</source>
        <translation>Fermer les fenêtres</translation>
    </message>
    <message>
        <source>#Fuses</source>
        <translation>Fusibles</translation>
    </message>
    <message>
        <source>#Monitoring</source>
        <translation>Surveillance</translation>
    </message>
    <message>
        <source>#NoChanges</source>
        <translation>Aucun changement</translation>
    </message>
    <message>
        <source>#OpenAllWindows</source>
        <translation>Ouvrir toutes les fenêtres</translation>
    </message>
    <message>
        <source>#OpenVentilation</source>
        <translation>Ouvrir la ventilation</translation>
    </message>
    <message>
        <source>#OpenWindows</source>
        <translation>Ouvrir les fenêtres</translation>
    </message>
    <message>
        <source>#PmeCount</source>
        <translation>Nombre de modules PME</translation>
    </message>
    <message>
        <source>#PowerBattery</source>
        <translation>Courant de batterie</translation>
    </message>
    <message>
        <source>#PowerFailureBehaviour</source>
        <translation>En cas de coupure secteur</translation>
    </message>
    <message>
        <source>#PowerFailureDelay</source>
        <translation>Délai en cas de coupure secteur</translation>
    </message>
    <message>
        <source>#PowerSavingMode</source>
        <translation>Mode économie d’énergie</translation>
    </message>
    <message>
        <source>#PowerSupplyMonitoring</source>
        <translation>Surveillance du secteur</translation>
    </message>
    <message>
        <source>#Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>#VoltageBattery</source>
        <translation>Tension batterie</translation>
    </message>
    <message>
        <source>#VoltagePowerSupply</source>
        <translation>Tension d’alimentation</translation>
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
        <translation>Tension de commande</translation>
    </message>
    <message>
        <source>#CyclesRelay1</source>
        <translation>Cycles relais 1</translation>
    </message>
    <message>
        <source>#CyclesRelay2</source>
        <translation>Cycles relais 2</translation>
    </message>
    <message>
        <source>#CyclesRelay3</source>
        <translation>Cycles relais 3</translation>
    </message>
    <message>
        <source>#CyclesRelay4</source>
        <translation>Cycles relais 4</translation>
    </message>
    <message>
        <source>#CyclesRelay5</source>
        <translation>Cycles relais 5</translation>
    </message>
    <message>
        <source>#CyclesRelay6</source>
        <translation>Cycles relais 6</translation>
    </message>
    <message>
        <source>#StateRelay1</source>
        <translation>État relais 1</translation>
    </message>
    <message>
        <source>#StateRelay2</source>
        <translation>État relais 2</translation>
    </message>
    <message>
        <source>#StateRelay3</source>
        <translation>État relais 3</translation>
    </message>
    <message>
        <source>#StateRelay4</source>
        <translation>État relais 4</translation>
    </message>
    <message>
        <source>#StateRelay5</source>
        <translation>État relais 5</translation>
    </message>
    <message>
        <source>#StateRelay6</source>
        <translation>État relais 6</translation>
    </message>
</context>
<context>
    <name>RelaySettings</name>
    <message>
        <source>#Collected</source>
        <translation>Cumulé</translation>
    </message>
    <message>
        <source>#LastWins</source>
        <translation>Le dernier l’emporte</translation>
    </message>
    <message>
        <source>#Permanent</source>
        <translation>Permanent</translation>
    </message>
    <message>
        <source>#Relay %1</source>
        <translation>Relais %1</translation>
    </message>
    <message>
        <source>#ResetRelays</source>
        <translation>Réinitialiser les relais</translation>
    </message>
    <message>
        <source>#SignalBehaviour</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>#SignalDuration</source>
        <translation>Durée du signal</translation>
    </message>
    <message>
        <source>#SwitchingBehaviour</source>
        <translation>Commutation</translation>
    </message>
    <message>
        <source>#Timed</source>
        <translation>Temporisé</translation>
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
        <translation>Après 10 secondes</translation>
    </message>
    <message>
        <source>#AlarmReset</source>
        <translation>Réinitialisation de l’alarme</translation>
    </message>
    <message>
        <source>#AlarmResetBy</source>
        <translation>Alarme réinitialisée par</translation>
    </message>
    <message>
        <source>#AlarmResetTakesEffect</source>
        <translation>Réinitialisation effective</translation>
    </message>
    <message>
        <source>#BreakGlassUnitClose</source>
        <translation>FERMER au déclencheur manuel</translation>
    </message>
    <message>
        <source>#BreakGlassUnitCloseAndFrontButton</source>
        <translation>FERMER au déclencheur manuel et bouton en façade</translation>
    </message>
    <message>
        <source>#BreakGlassUnitOpen</source>
        <translation>OUVRIR au déclencheur manuel</translation>
    </message>
    <message>
        <source>#BreakGlassUnits</source>
        <translation>Déclencheurs manuels</translation>
    </message>
    <message>
        <source>#ControlVoltage</source>
        <translation>Tension de commande</translation>
    </message>
    <message>
        <source>#EmergencyCloseDeadman</source>
        <translation>Fermeture d’urgence en homme mort</translation>
    </message>
    <message>
        <source>#FailureLed</source>
        <translation>LED de défaut</translation>
    </message>
    <message>
        <source>#FireAlarmPanelLineOne</source>
        <translation>Ligne 1 comme entrée de centrale incendie</translation>
    </message>
    <message>
        <source>#FireAlarmPanelLineTwo</source>
        <translation>Ligne 2 comme entrée de centrale incendie</translation>
    </message>
    <message>
        <source>#FrontButton</source>
        <translation>Bouton en façade</translation>
    </message>
    <message>
        <source>#Immediately</source>
        <translation>Immédiatement</translation>
    </message>
    <message>
        <source>#Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>#MaintenanceBlocksVentilation</source>
        <translation>La maintenance bloque la ventilation</translation>
    </message>
    <message>
        <source>#MaintenanceDue</source>
        <translation>Maintenance prévue le</translation>
    </message>
    <message>
        <source>#MaintenanceEnabled</source>
        <translation>Date de maintenance active</translation>
    </message>
    <message>
        <source>#MaintenanceLed</source>
        <translation>LED de maintenance</translation>
    </message>
    <message>
        <source>#MaintenanceLedFlashes</source>
        <translation>La maintenance fait clignoter une LED</translation>
    </message>
    <message>
        <source>#MaintenanceSwitchesContact</source>
        <translation>La maintenance commute le contact de signalisation</translation>
    </message>
    <message>
        <source>#Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>#OperationLed</source>
        <translation>LED de fonctionnement</translation>
    </message>
    <message>
        <source>#ShowFailure</source>
        <translation>Afficher le défaut</translation>
    </message>
    <message>
        <source>#ShowFailureAndEvaluateSmokeDetectors</source>
        <translation>Afficher le défaut et évaluer les détecteurs de fumée</translation>
    </message>
    <message>
        <source>#ShowFailureAndTriggerShev</source>
        <translation>Afficher le défaut et déclencher le désenfumage</translation>
    </message>
    <message>
        <source>#SmokeDetectorLine1</source>
        <translation>Ligne de détecteurs de fumée 1</translation>
    </message>
    <message>
        <source>#SmokeDetectorLine2</source>
        <translation>Ligne de détecteurs de fumée 2</translation>
    </message>
    <message>
        <source>#SmokeDetectorResetBy</source>
        <translation>Détecteurs de fumée réinitialisés par</translation>
    </message>
    <message>
        <source>#SmokeDetectors</source>
        <translation>Détecteurs de fumée</translation>
    </message>
    <message>
        <source>#StateSwitches</source>
        <translation>État des interrupteurs d’aération</translation>
    </message>
    <message>
        <source>#SurveillanceEmergencyClose</source>
        <translation>Surveillance fermeture d’urgence</translation>
    </message>
    <message>
        <source>#SurveillanceEmergencyOpen</source>
        <translation>Surveillance ouverture d’urgence</translation>
    </message>
    <message>
        <source>#SurveillanceLineOne</source>
        <translation>Surveillance ligne 1</translation>
    </message>
    <message>
        <source>#SurveillanceLineTwo</source>
        <translation>Surveillance ligne 2</translation>
    </message>
    <message>
        <source>#UnitLog</source>
        <translation>Journal des événements de la centrale</translation>
    </message>
    <message>
        <source>#VentSwitchClose</source>
        <translation>Interrupteur d’aération fermer</translation>
    </message>
    <message>
        <source>#VentSwitchOpen</source>
        <translation>Interrupteur d’aération ouvrir</translation>
    </message>
    <message>
        <source>#VentSwitches</source>
        <translation>Interrupteurs d’aération</translation>
    </message>
    <message>
        <source>#VoltageEmergencyClose</source>
        <translation>Tension fermeture d’urgence</translation>
    </message>
    <message>
        <source>#VoltageEmergencyOpen</source>
        <translation>Tension ouverture d’urgence</translation>
    </message>
    <message>
        <source>#VoltageSmokeDetectorOne</source>
        <translation>Tension détecteur de fumée 1</translation>
    </message>
    <message>
        <source>#VoltageSmokeDetectorTwo</source>
        <translation>Tension détecteur de fumée 2</translation>
    </message>
</context>
<context>
    <name>WeatherModuleConfiguration</name>
    <message>
        <source>#ClosingContact</source>
        <translation>Contact à fermeture</translation>
    </message>
    <message>
        <source>#CurrentWindDirection</source>
        <translation>Direction actuelle du vent</translation>
    </message>
    <message>
        <source>#Deactivated</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>#HighThreshold</source>
        <translation>Seuil haut</translation>
    </message>
    <message>
        <source>#LowerThreshold</source>
        <translation>Seuil bas</translation>
    </message>
    <message>
        <source>#MainWindDirection</source>
        <translation>Direction principale du vent</translation>
    </message>
    <message>
        <source>#MiddleThreshold</source>
        <translation>Seuil moyen</translation>
    </message>
    <message>
        <source>#Rain</source>
        <translation>Pluie</translation>
    </message>
    <message>
        <source>#RainDetector</source>
        <translation>Détecteur de pluie</translation>
    </message>
    <message>
        <source>#RainSensor</source>
        <translation>Entrée pluie</translation>
    </message>
    <message>
        <source>#Sensors</source>
        <translation>Capteurs</translation>
    </message>
    <message>
        <source>#SwitchOffDelay</source>
        <translation>Délai de désactivation</translation>
    </message>
    <message>
        <source>#SwitchOnDelay</source>
        <translation>Délai d’activation</translation>
    </message>
    <message>
        <source>#WindDirectionSensor</source>
        <translation>Capteur de direction du vent installé</translation>
    </message>
    <message>
        <source>#WindSensor</source>
        <translation>Entrée vent</translation>
    </message>
    <message>
        <source>#WindSpeed</source>
        <translation>Vitesse du vent</translation>
    </message>
    <message>
        <source>#WindSpeedSensor</source>
        <translation>Anémomètre</translation>
    </message>
    <message>
        <source>#WindThresholds</source>
        <translation>Seuils de vent</translation>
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
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>#Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>#Block</source>
        <translation>Bloquer</translation>
    </message>
</context>
<context>
    <name>AddressList</name>
    <message>
        <source>#Add</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>Automation</name>
    <message>
        <source>#Jan</source>
        <translation>janv.</translation>
    </message>
    <message>
        <source>#Feb</source>
        <translation>févr.</translation>
    </message>
    <message>
        <source>#Mar</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>#Apr</source>
        <translation>avr.</translation>
    </message>
    <message>
        <source>#May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>#Jun</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>#Jul</source>
        <translation>juil.</translation>
    </message>
    <message>
        <source>#Aug</source>
        <translation>août</translation>
    </message>
    <message>
        <source>#Sep</source>
        <translation>sept.</translation>
    </message>
    <message>
        <source>#Oct</source>
        <translation>oct.</translation>
    </message>
    <message>
        <source>#Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>#Dec</source>
        <translation>déc.</translation>
    </message>
    <message>
        <source>#Mo</source>
        <translation>lu</translation>
    </message>
    <message>
        <source>#Di</source>
        <translation>ma</translation>
    </message>
    <message>
        <source>#Mi</source>
        <translation>me</translation>
    </message>
    <message>
        <source>#Do</source>
        <translation>je</translation>
    </message>
    <message>
        <source>#Fr</source>
        <translation>ve</translation>
    </message>
    <message>
        <source>#Sa</source>
        <translation>sa</translation>
    </message>
    <message>
        <source>#So</source>
        <translation>di</translation>
    </message>
    <message>
        <source>#oclock</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>#Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>#TimeToOpen</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>#Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>#WeekDay</source>
        <translation>Jour de la semaine</translation>
    </message>
</context>
<context>
    <name>BusBGUBus</name>
    <message>
        <source>#Usage</source>
        <translation>Utilisation</translation>
    </message>
    <message>
        <source>#BusBgu</source>
        <translation>Déclencheur manuel bus</translation>
    </message>
    <message>
        <source>#SmokeDetector</source>
        <translation>Détecteur de fumée</translation>
    </message>
    <message>
        <source>#Vent</source>
        <translation>Ventilation</translation>
    </message>
    <message>
        <source>#Addresses</source>
        <translation>Adresses</translation>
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
        <translation>Si vous supprimez ce point de données, certains groupes risquent de ne plus fonctionner.</translation>
    </message>
</context>
<context>
    <name>DataPointView</name>
    <message>
        <source>#KNXAssemblyInstructions</source>
        <translation>Notice de montage KNX</translation>
    </message>
    <message>
        <source>#AddDataPoint</source>
        <translation>Ajouter un point de données</translation>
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
        <translation>Centrale</translation>
    </message>
    <message>
        <source>#DeleteEventGroup</source>
        <translation>Supprimer le groupe</translation>
    </message>
    <message>
        <source>#Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>#Automation</source>
        <translation>Automatisation</translation>
    </message>
    <message>
        <source>#ConfigureSensorsAndActuators</source>
        <translation>Affecter capteurs et actionneurs</translation>
    </message>
    <message>
        <source>#Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>EventGroupTutorial</name>
    <message>
        <source>Priorisierung</source>
        <translation>Priorités</translation>
    </message>
    <message>
        <source>Verschieben Sie die Gruppen, um ihre Priorität festzulegen: Je höher eine Gruppe in der Liste steht, desto höher ist ihre Priorität.</source>
        <translation>Déplacez les groupes pour définir leur priorité : plus un groupe est haut dans la liste, plus sa priorité est élevée.</translation>
    </message>
    <message>
        <source>Zwischen den Gruppenarten gelten feste Prioritätsstufen: Brandgruppen stehen immer an erster Stelle, Lüftungsgruppen haben immer die niedrigste Priorität.</source>
        <translation>Des niveaux de priorité fixes s'appliquent entre les types de groupes : les groupes incendie passent toujours en premier, les groupes de ventilation ont toujours la priorité la plus basse.</translation>
    </message>
    <message>
        <source>Nutzungsindikatoren</source>
        <translation>Indicateurs d'utilisation</translation>
    </message>
    <message>
        <source>Die Nutzungsindikatoren zeigen, wie oft ein Sensor oder Aktor innerhalb einer Gruppenart verwendet wird. Verwendungen über Gruppenarten hinweg werden nicht angezeigt, außer bei KNX-Datenpunkten, deren Verwendung gruppenübergreifend angezeigt wird. Für Relaiskontakte steht diese Information im Meldungsfenster.</source>
        <translation>Les indicateurs d'utilisation montrent combien de fois un capteur ou un actionneur est utilisé dans un type de groupe. Les utilisations entre types de groupes ne sont pas affichées, sauf pour les points de données KNX, dont l'utilisation est affichée pour tous les groupes. Pour les contacts de relais, cette information figure dans la fenêtre des messages.</translation>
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
        <translation>S</translation>
    </message>
    <message>
        <source>#Usage</source>
        <translation>Utilisation</translation>
    </message>
    <message>
        <source>#Shev</source>
        <translation>Désenfumage</translation>
    </message>
    <message>
        <source>#Weather</source>
        <translation>Météo</translation>
    </message>
    <message>
        <source>#Vent</source>
        <translation>Ventilation</translation>
    </message>
    <message>
        <source>#Notify</source>
        <translation>Signalisation</translation>
    </message>
    <message>
        <source>#VentSwitchBehavior</source>
        <translation>Comportement du bouton de ventilation</translation>
    </message>
    <message>
        <source>#ImpulseGenerator</source>
        <translation>Générateur d'impulsions</translation>
    </message>
    <message>
        <source>#ContiniousSignal</source>
        <translation>Signal continu</translation>
    </message>
    <message>
        <source>HINT_IMPULSE_GENERATOR</source>
        <translation>Une impulsion démarre le mouvement, la suivante l'arrête.</translation>
    </message>
    <message>
        <source>HINT_CONTINIOUS_SIGNAL</source>
        <translation>Le mouvement dure tant que le signal est présent.</translation>
    </message>
    <message>
        <source>#InputAddresses</source>
        <translation>Adresses d'entrée</translation>
    </message>
    <message>
        <source>#OutputAddresses</source>
        <translation>Adresses de sortie</translation>
    </message>
</context>
<context>
    <name>KnxGroup</name>
    <message>
        <source>#Knxgroup</source>
        <translation>Groupe KNX</translation>
    </message>
</context>
<context>
    <name>MatrixView</name>
    <message>
        <source>#Sensors</source>
        <translation>Capteurs</translation>
    </message>
    <message>
        <source>#Actuators</source>
        <translation>Actionneurs</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>#Notificationgroup</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>#s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>#Delay</source>
        <translation>Temporisation</translation>
    </message>
</context>
<context>
    <name>SHEV</name>
    <message>
        <source>#Shevgroup</source>
        <translation>Désenfumage</translation>
    </message>
    <message>
        <source>#s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>#InvertDirection?</source>
        <translation>Inverser le sens ?</translation>
    </message>
    <message>
        <source>#shevActivateOptions</source>
        <translation>Déclenchement</translation>
    </message>
    <message>
        <source>#canActivateShev?</source>
        <translation>Peut déclencher l'alarme ?</translation>
    </message>
    <message>
        <source>#openDelay</source>
        <translation>Temporisation d'ouverture</translation>
    </message>
    <message>
        <source>#Note: With certain cross-group sensor-actuator constellations in connection with an emergency open delay, it can happen that if emergency close was pressed before the emergency open command was executed, i.e. before the emergency open delay has expired, the original command is triggered, when its delay has expired.</source>
        <translation>Remarque : avec certaines combinaisons capteurs-actionneurs entre groupes et une temporisation d'ouverture de secours, il peut arriver que, si la fermeture de secours a été actionnée avant l'exécution de l'ouverture de secours, c'est-à-dire avant l'expiration de sa temporisation, la commande d'origine soit exécutée à l'expiration de sa temporisation.</translation>
    </message>
    <message>
        <source>#shevOptions</source>
        <translation>Réarmement</translation>
    </message>
    <message>
        <source>#resetShev?</source>
        <translation>Peut réarmer l'alarme ?</translation>
    </message>
    <message>
        <source>#closeWindows?</source>
        <translation>Fermer au réarmement ?</translation>
    </message>
    <message>
        <source>#closeDelay</source>
        <translation>Temporisation de fermeture</translation>
    </message>
    <message>
        <source>#Note: With certain cross-group sensor-actuator constellations in connection with an emergency close delay, it can happen that if emergency open was pressed before the emergency close command was executed, i.e. before the emergency close delay has expired, the original command is triggered, when its delay has expired.</source>
        <translation>Remarque : avec certaines combinaisons capteurs-actionneurs entre groupes et une temporisation de fermeture de secours, il peut arriver que, si l'ouverture de secours a été actionnée avant l'exécution de la fermeture de secours, c'est-à-dire avant l'expiration de sa temporisation, la commande d'origine soit exécutée à l'expiration de sa temporisation.</translation>
    </message>
</context>
<context>
    <name>SpeedStrokeOptions</name>
    <message>
        <source>#stroke</source>
        <translation>Course</translation>
    </message>
    <message>
        <source>#speed</source>
        <translation>Vitesse</translation>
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
        <translation>Points de données</translation>
    </message>
</context>
<context>
    <name>ValueRangeMonths</name>
    <message>
        <source>#Jan</source>
        <translation>janv.</translation>
    </message>
    <message>
        <source>#Feb</source>
        <translation>févr.</translation>
    </message>
    <message>
        <source>#Mar</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>#Apr</source>
        <translation>avr.</translation>
    </message>
    <message>
        <source>#May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>#Jun</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>#Jul</source>
        <translation>juil.</translation>
    </message>
    <message>
        <source>#Aug</source>
        <translation>août</translation>
    </message>
    <message>
        <source>#Sep</source>
        <translation>sept.</translation>
    </message>
    <message>
        <source>#Okt</source>
        <translation>oct.</translation>
    </message>
    <message>
        <source>#Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>#Dec</source>
        <translation>déc.</translation>
    </message>
</context>
<context>
    <name>Vent</name>
    <message>
        <source>#Ventgroup</source>
        <translation>Ventilation</translation>
    </message>
    <message>
        <source>#s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>#InvertDirection?</source>
        <translation>Inverser le sens ?</translation>
    </message>
    <message>
        <source>#OpeningOptions</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>#openWindow?</source>
        <translation>Peut ouvrir ?</translation>
    </message>
    <message>
        <source>#openDelay</source>
        <translation>Temporisation d'ouverture</translation>
    </message>
    <message>
        <source>#Note: With certain cross-group sensor-actuator constellations in connection with an open delay, it can happen that if close was pressed before the open command was executed, i.e. before the open delay has expired, the original command is triggered, when its delay has expired.</source>
        <translation>Remarque : avec certaines combinaisons capteurs-actionneurs entre groupes et une temporisation d'ouverture, il peut arriver que, si la fermeture a été actionnée avant l'exécution de l'ouverture, c'est-à-dire avant l'expiration de la temporisation d'ouverture, la commande d'origine soit exécutée à l'expiration de sa temporisation.</translation>
    </message>
    <message>
        <source>#HINT_OPEN_SPEED</source>
        <translation>Vitesse d'ouverture en pour cent</translation>
    </message>
    <message>
        <source>#ClosingOptions</source>
        <translation>Fermeture</translation>
    </message>
    <message>
        <source>#closeWindow?</source>
        <translation>Peut fermer ?</translation>
    </message>
    <message>
        <source>#closeDelay</source>
        <translation>Temporisation de fermeture</translation>
    </message>
    <message>
        <source>#Note: With certain cross-group sensor-actuator constellations in connection with an close delay, it can happen that if open was pressed before the close command was executed, i.e. before the close delay has expired, the original command is triggered, when its delay has expired.</source>
        <translation>Remarque : avec certaines combinaisons capteurs-actionneurs entre groupes et une temporisation de fermeture, il peut arriver que, si l'ouverture a été actionnée avant l'exécution de la fermeture, c'est-à-dire avant l'expiration de la temporisation de fermeture, la commande d'origine soit exécutée à l'expiration de sa temporisation.</translation>
    </message>
    <message>
        <source>#HINT_CLOSE_SPEED</source>
        <translation>Vitesse de fermeture en pour cent</translation>
    </message>
    <message>
        <source>#Automation</source>
        <translation>Automatisation</translation>
    </message>
    <message>
        <source>#AddAutomation</source>
        <translation>Ajouter une automatisation</translation>
    </message>
    <message>
        <source>#Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Weather</name>
    <message>
        <source>#Weathergroup</source>
        <translation>Météo</translation>
    </message>
    <message>
        <source>#InvertDirection?</source>
        <translation>Inverser le sens ?</translation>
    </message>
    <message>
        <source>#ClosingOptions</source>
        <translation>Fermeture</translation>
    </message>
</context>
<context>
    <name>WeekDays</name>
    <message>
        <source>#Mo</source>
        <translation>lu</translation>
    </message>
    <message>
        <source>#Tu</source>
        <translation>ma</translation>
    </message>
    <message>
        <source>#We</source>
        <translation>me</translation>
    </message>
    <message>
        <source>#Th</source>
        <translation>je</translation>
    </message>
    <message>
        <source>#Fr</source>
        <translation>ve</translation>
    </message>
    <message>
        <source>#Sa</source>
        <translation>sa</translation>
    </message>
    <message>
        <source>#Su</source>
        <translation>di</translation>
    </message>
</context>
<context>
    <name>CentralView</name>
    <message>
        <source>#Saving</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>#Loading</source>
        <translation>Chargement</translation>
    </message>
</context>
<context>
    <name>ConfigurationPage</name>
    <message>
        <source>#Only control units with CAN-ID 0 of 0 can be found.</source>
        <translation>Seules les centrales avec l&apos;ID CAN 0 sur 0 peuvent être trouvées.</translation>
    </message>
    <message>
        <source>#Control unit %1 of %2</source>
        <translation>Centrale %1 sur %2</translation>
    </message>
    <message>
        <source>#Connecting control unit %1 of %2</source>
        <translation>Connexion à la centrale %1 sur %2</translation>
    </message>
    <message>
        <source>#Restoring factory settings</source>
        <translation>Restauration des réglages d&apos;usine</translation>
    </message>
    <message>
        <source>#Connected to control unit %1 of %2</source>
        <translation>Connecté à la centrale %1 sur %2</translation>
    </message>
    <message>
        <source>#Load File</source>
        <translation>Chargement du fichier</translation>
    </message>
    <message>
        <source>#Load configuration</source>
        <translation>Chargement de la configuration</translation>
    </message>
    <message>
        <source>#Import configuration from file</source>
        <translation>Importation de la configuration depuis le fichier</translation>
    </message>
    <message>
        <source>#The password is too short. It must be at least 8 characters long.</source>
        <translation>Le mot de passe est trop court. Il doit comporter au moins 8 caractères.</translation>
    </message>
    <message>
        <source>#The password is too long. It must be at most 20 characters long.</source>
        <translation>Le mot de passe est trop long. Il doit comporter au plus 20 caractères.</translation>
    </message>
    <message>
        <source>#The passwords do not match.</source>
        <translation>Les mots de passe ne correspondent pas.</translation>
    </message>
    <message>
        <source>#The loaded file has more control units than you selected. Please check the input.</source>
        <translation>Le fichier chargé contient plus de centrales que sélectionné. Veuillez vérifier la saisie.</translation>
    </message>
    <message>
        <source>#The loaded file has less control units than you selected. If you continue you must select the right CAN-ID.</source>
        <translation>Le fichier chargé contient moins de centrales que sélectionné. Si vous continuez, vous devez choisir le bon ID CAN.</translation>
    </message>
    <message>
        <source>#Updating Firmware</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>#Updated Firmware</source>
        <translation>Firmware mis à jour</translation>
    </message>
    <message>
        <source>#Restored factory settings</source>
        <translation>Réglages d&apos;usine restaurés</translation>
    </message>
    <message>
        <source>#Synchronizing system time</source>
        <translation>Synchronisation de l&apos;heure système</translation>
    </message>
    <message>
        <source>#Synchronized system time</source>
        <translation>Heure système synchronisée</translation>
    </message>
    <message>
        <source>#This step did not finish. Please check the control unit and its connection, then go back and try again.</source>
        <translation>Cette étape ne s&apos;est pas terminée. Vérifiez la centrale et sa connexion, puis revenez en arrière et réessayez.</translation>
    </message>
    <message>
        <source>#Please configure the control unit</source>
        <translation>Veuillez configurer la centrale</translation>
    </message>
    <message>
        <source>#CanId</source>
        <translation>ID CAN</translation>
    </message>
    <message>
        <source>#of</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>#PMECount</source>
        <translation>Extensions d&apos;alimentation</translation>
    </message>
    <message>
        <source>#HINT_PM_PME_COUNT</source>
        <translation>Le nombre d&apos;extensions raccordées au module d&apos;alimentation.</translation>
    </message>
    <message>
        <source>#BatteryChargeInAh</source>
        <translation>Capacité de la batterie en Ah</translation>
    </message>
    <message>
        <source>#HINT_PM_BATTERY_TYPE</source>
        <translation>La capacité des batteries raccordées au module d&apos;alimentation.</translation>
    </message>
    <message>
        <source>#WiFiPassword:</source>
        <translation>Mot de passe Wi-Fi :</translation>
    </message>
    <message>
        <source>#Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>#Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>DocumentationPage</name>
    <message>
        <source>#Creating report failed</source>
        <translation>La création du rapport a échoué</translation>
    </message>
    <message>
        <source>#Created PDF report</source>
        <translation>Rapport PDF créé</translation>
    </message>
    <message>
        <source>#Saving to file failed</source>
        <translation>L&apos;enregistrement dans le fichier a échoué</translation>
    </message>
    <message>
        <source>#Control unit %1 of %2</source>
        <translation>Centrale %1 sur %2</translation>
    </message>
    <message>
        <source>#Creating PDF report</source>
        <translation>Création du rapport PDF</translation>
    </message>
    <message>
        <source>#Creating Q7 file</source>
        <translation>Création du fichier Q7</translation>
    </message>
    <message>
        <source>#Created Q7 file</source>
        <translation>Fichier Q7 créé</translation>
    </message>
    <message>
        <source>#Take results</source>
        <translation>Récupérer les résultats</translation>
    </message>
    <message>
        <source>#Go to Overview</source>
        <translation>Vers l&apos;aperçu</translation>
    </message>
</context>
<context>
    <name>GeneralInfoPage</name>
    <message>
        <source>#What is the FA number? (optional)</source>
        <translation>Quel est le numéro FA ? (facultatif)</translation>
    </message>
    <message>
        <source>#FaNumber</source>
        <translation>Numéro FA</translation>
    </message>
    <message>
        <source>#How many control units should be configured?</source>
        <translation>Combien de centrales faut-il configurer ?</translation>
    </message>
    <message>
        <source>#Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>#Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>LandingPage</name>
    <message>
        <source>#What do you want to do?</source>
        <translation>Que voulez-vous faire ?</translation>
    </message>
    <message>
        <source>#ConfigureStandardControlUnit</source>
        <translation>Configurer une centrale standard</translation>
    </message>
    <message>
        <source>#ConfigureControlUnitWithFile</source>
        <translation>Configurer la centrale avec un fichier</translation>
    </message>
    <message>
        <source>#DocumentControlUnit</source>
        <translation>Documenter la centrale</translation>
    </message>
</context>
<context>
    <name>ModulePage</name>
    <message>
        <source>#Control unit %1 of %2</source>
        <translation>Centrale %1 sur %2</translation>
    </message>
    <message>
        <source>#Construction of control unit %1 does not correspond to the construction from the loaded file.
 Expected construction of the modules:</source>
        <translation>La composition de la centrale %1 ne correspond pas à celle du fichier chargé.
 Composition attendue des modules :</translation>
    </message>
    <message>
        <source>#Search again</source>
        <translation>Rechercher à nouveau</translation>
    </message>
</context>
<context>
    <name>SavingPage</name>
    <message>
        <source>#Saving control unit %1 of %2</source>
        <translation>Enregistrement de la centrale %1 sur %2</translation>
    </message>
    <message>
        <source>#Saved control unit %1 of %2</source>
        <translation>Centrale %1 sur %2 enregistrée</translation>
    </message>
    <message>
        <source>#Please plug in the next control unit and then press &apos;next&apos;</source>
        <translation>Veuillez brancher la centrale suivante puis appuyer sur « Suivant »</translation>
    </message>
    <message>
        <source>#Only control units with CAN-ID 0 of 0 can be found.</source>
        <translation>Seules les centrales avec l&apos;ID CAN 0 sur 0 peuvent être trouvées.</translation>
    </message>
    <message>
        <source>#Go to Overview</source>
        <translation>Vers l&apos;aperçu</translation>
    </message>
    <message>
        <source>#Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>#Document configuration</source>
        <translation>Documenter la configuration</translation>
    </message>
    <message>
        <source>#Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>ControlUnitOverview</name>
    <message>
        <source>#ControlUnit</source>
        <translation>Centrale</translation>
    </message>
</context>
<context>
    <name>DriveModuleGeneralInfo</name>
    <message>
        <source>#ControlVoltage</source>
        <translation>Tension de commande</translation>
    </message>
    <message>
        <source>#WiringState</source>
        <translation>État du câblage</translation>
    </message>
    <message>
        <source>#BlockContact1</source>
        <translation>Contact de blocage 1</translation>
    </message>
    <message>
        <source>#BlockContact2</source>
        <translation>Contact de blocage 2</translation>
    </message>
    <message>
        <source>#DriveLineMonitoring</source>
        <translation>Surveillance de ligne</translation>
    </message>
    <message>
        <source>#StateSwitch</source>
        <translation>État du bouton</translation>
    </message>
    <message>
        <source>#StateDriveLine</source>
        <translation>État de la ligne d&apos;entraînement</translation>
    </message>
    <message>
        <source>#NumberOfCycles</source>
        <translation>Nombre de cycles</translation>
    </message>
</context>
<context>
    <name>GeneralInfo</name>
    <message>
        <source>#Inputs</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>#VentSwitches</source>
        <translation>Boutons d&apos;aération</translation>
    </message>
    <message>
        <source>#VentSwitchOpen</source>
        <translation>Bouton d&apos;aération ouvrir</translation>
    </message>
    <message>
        <source>#VentSwitchClose</source>
        <translation>Bouton d&apos;aération fermer</translation>
    </message>
    <message>
        <source>#F/W-Update</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>#installedFwVersion:</source>
        <translation>Version du firmware installé</translation>
    </message>
    <message>
        <source>#installedFwDate:</source>
        <translation>Date du firmware installé</translation>
    </message>
    <message>
        <source>#availableFwVersion:</source>
        <translation>Version du firmware disponible</translation>
    </message>
    <message>
        <source>#availableFwDate:</source>
        <translation>Date du firmware disponible</translation>
    </message>
    <message>
        <source>#The firmware update did not finish. Please check the connection and try again.</source>
        <translation>La mise à jour du firmware ne s&apos;est pas terminée. Vérifiez la connexion et réessayez.</translation>
    </message>
    <message>
        <source>#FirmwareUpdate</source>
        <translation>Mise à jour du firmware</translation>
    </message>
</context>
<context>
    <name>IntelligentDriveModuleGeneralInfo</name>
    <message>
        <source>#ControlVoltage</source>
        <translation>Tension de commande</translation>
    </message>
    <message>
        <source>#WiringsState</source>
        <translation>État du câblage</translation>
    </message>
    <message>
        <source>#VentSwitch</source>
        <translation>Bouton d&apos;aération</translation>
    </message>
    <message>
        <source>#SignalInput1</source>
        <translation>Entrée de signal 1</translation>
    </message>
    <message>
        <source>#SignalInput2</source>
        <translation>Entrée de signal 2</translation>
    </message>
    <message>
        <source>#AnalogInput1</source>
        <translation>Entrée analogique 1</translation>
    </message>
    <message>
        <source>#AnalogInput2</source>
        <translation>Entrée analogique 2</translation>
    </message>
    <message>
        <source>#DriveLine</source>
        <translation>Ligne d&apos;entraînement</translation>
    </message>
    <message>
        <source>#CurrentDriveLineState</source>
        <translation>État actuel de la ligne d&apos;entraînement</translation>
    </message>
    <message>
        <source>#CurrentDriveLineVoltage</source>
        <translation>Tension actuelle de la ligne d&apos;entraînement</translation>
    </message>
    <message>
        <source>#S12Status</source>
        <translation>État S12</translation>
    </message>
    <message>
        <source>#State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>#Devices</source>
        <translation>Appareils</translation>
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
        <translation>Tension de commande</translation>
    </message>
    <message>
        <source>#AnalogInput1</source>
        <translation>Entrée analogique 1</translation>
    </message>
    <message>
        <source>#AnalogInputTwo</source>
        <translation>Entrée analogique 2</translation>
    </message>
    <message>
        <source>#AnalogInputThree</source>
        <translation>Entrée analogique 3</translation>
    </message>
    <message>
        <source>#AnalogInputFour</source>
        <translation>Entrée analogique 4</translation>
    </message>
    <message>
        <source>#AnalogInputFive</source>
        <translation>Entrée analogique 5</translation>
    </message>
    <message>
        <source>#AnalogInputSix</source>
        <translation>Entrée analogique 6</translation>
    </message>
    <message>
        <source>#StateRelay1</source>
        <translation>État relais 1</translation>
    </message>
    <message>
        <source>#StateRelay2</source>
        <translation>État relais 2</translation>
    </message>
    <message>
        <source>#StateRelay3</source>
        <translation>État relais 3</translation>
    </message>
    <message>
        <source>#CyclesRelay1</source>
        <translation>Cycles relais 1</translation>
    </message>
    <message>
        <source>#CyclesRelay2</source>
        <translation>Cycles relais 2</translation>
    </message>
    <message>
        <source>#CyclesRelay3</source>
        <translation>Cycles relais 3</translation>
    </message>
</context>
<context>
    <name>PowerModuleGeneralInfo</name>
    <message>
        <source>#BatteryPM</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>#PowerSupplyPM</source>
        <translation>Alimentation secteur</translation>
    </message>
    <message>
        <source>#VoltageBattery</source>
        <translation>Tension de la batterie</translation>
    </message>
    <message>
        <source>#VoltagePowerSupply</source>
        <translation>Tension d&apos;alimentation</translation>
    </message>
    <message>
        <source>#PowerBattery</source>
        <translation>Courant de la batterie</translation>
    </message>
    <message>
        <source>#BatteryCharge</source>
        <translation>Charge de la batterie</translation>
    </message>
    <message>
        <source>#BatteryShortCircuit</source>
        <translation>Court-circuit de la batterie</translation>
    </message>
    <message>
        <source>#Fuses</source>
        <translation>Fusibles</translation>
    </message>
    <message>
        <source>#Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>#Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>#No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>#ShortCircuit</source>
        <translation>Court-circuit</translation>
    </message>
    <message>
        <source>#Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>#DeepDisc</source>
        <translation>Décharge profonde</translation>
    </message>
    <message>
        <source>#Missing</source>
        <translation>Manquant</translation>
    </message>
    <message>
        <source>#LoadManDefect</source>
        <translation>Gestionnaire de charge défectueux</translation>
    </message>
    <message>
        <source>#Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>#MissingOrDefect</source>
        <translation>Manquant ou défectueux</translation>
    </message>
    <message>
        <source>#F1 missing</source>
        <translation>F1 manquant</translation>
    </message>
    <message>
        <source>#F2 missing</source>
        <translation>F2 manquant</translation>
    </message>
    <message>
        <source>#F1+F2 missing</source>
        <translation>F1 et F2 manquants</translation>
    </message>
</context>
<context>
    <name>RelayModuleGeneralInfo</name>
    <message>
        <source>#ControlVoltage</source>
        <translation>Tension de commande</translation>
    </message>
    <message>
        <source>#StateRelay1</source>
        <translation>État relais 1</translation>
    </message>
    <message>
        <source>#StateRelay2</source>
        <translation>État relais 2</translation>
    </message>
    <message>
        <source>#StateRelay3</source>
        <translation>État relais 3</translation>
    </message>
    <message>
        <source>#StateRelay4</source>
        <translation>État relais 4</translation>
    </message>
    <message>
        <source>#StateRelay5</source>
        <translation>État relais 5</translation>
    </message>
    <message>
        <source>#StateRelay6</source>
        <translation>État relais 6</translation>
    </message>
    <message>
        <source>#CyclesRelay1</source>
        <translation>Cycles relais 1</translation>
    </message>
    <message>
        <source>#CyclesRelay2</source>
        <translation>Cycles relais 2</translation>
    </message>
    <message>
        <source>#CyclesRelay3</source>
        <translation>Cycles relais 3</translation>
    </message>
    <message>
        <source>#CyclesRelay4</source>
        <translation>Cycles relais 4</translation>
    </message>
    <message>
        <source>#CyclesRelay5</source>
        <translation>Cycles relais 5</translation>
    </message>
    <message>
        <source>#CyclesRelay6</source>
        <translation>Cycles relais 6</translation>
    </message>
</context>
<context>
    <name>SensorModuleGeneralInfo</name>
    <message>
        <source>#ControlVoltage</source>
        <translation>Tension de commande</translation>
    </message>
    <message>
        <source>#VoltageEmergencyOpen</source>
        <translation>Tension ouverture d&apos;urgence</translation>
    </message>
    <message>
        <source>#VoltageSmokeDetectorOne</source>
        <translation>Tension ligne détecteurs 1</translation>
    </message>
    <message>
        <source>#VoltageSmokeDetectorTwo</source>
        <translation>Tension ligne détecteurs 2</translation>
    </message>
    <message>
        <source>#VoltageEmergencyClose</source>
        <translation>Tension fermeture d&apos;urgence</translation>
    </message>
    <message>
        <source>#StateSwitches</source>
        <translation>État des boutons</translation>
    </message>
</context>
<context>
    <name>VentSwitchRow</name>
    <message>
        <source>#SelfSustain</source>
        <translation>Maintien automatique</translation>
    </message>
    <message>
        <source>#Deadman</source>
        <translation>Homme mort</translation>
    </message>
    <message>
        <source>#ImpulseGenerator</source>
        <translation>Impulsion</translation>
    </message>
    <message>
        <source>#StopWithSecondPress</source>
        <translation>Arrêt par un second appui</translation>
    </message>
</context>
<context>
    <name>WeatherModuleGeneralInfo</name>
    <message>
        <source>#Rain</source>
        <translation>Pluie</translation>
    </message>
    <message>
        <source>#WindSpeed</source>
        <translation>Vitesse du vent</translation>
    </message>
    <message>
        <source>#CurrentWindDirection</source>
        <translation>Direction actuelle du vent</translation>
    </message>
    <message>
        <source>#MainWindDirection</source>
        <translation>Direction principale du vent</translation>
    </message>
</context>
<context>
    <name>LiveModuleView</name>
    <message>
        <source>#Synchronize</source>
        <translation>Synchroniser</translation>
    </message>
</context>
<context>
    <name>SuperModule</name>
    <message>
        <source>#BatteryOffDescription</source>
        <translation>LED batterie éteinte : aucune batterie n&apos;est raccordée ou la batterie est vide.</translation>
    </message>
    <message>
        <source>#HINT_BATTERY_OFF</source>
        <translation>Vérifiez le raccordement de la batterie et remplacez-la si nécessaire.</translation>
    </message>
    <message>
        <source>#bslowBatteryDescription</source>
        <translation>LED batterie clignote lentement : la batterie est faible.</translation>
    </message>
    <message>
        <source>#bfastBatteryDescription</source>
        <translation>LED batterie clignote rapidement : la batterie est en charge.</translation>
    </message>
    <message>
        <source>#FailureOnDescription</source>
        <translation>LED de défaut allumée : le module signale un défaut.</translation>
    </message>
    <message>
        <source>#HINT_PM_FAILURE_ON</source>
        <translation>Vérifiez l&apos;alimentation secteur, la batterie et les fusibles.</translation>
    </message>
    <message>
        <source>#HINT_CMSM_FAILURE_ON</source>
        <translation>Vérifiez les entrées, les détecteurs de fumée et les déclencheurs manuels.</translation>
    </message>
    <message>
        <source>#HINT_IACDMX_FAILURE_ON</source>
        <translation>Vérifiez la ligne d&apos;entraînement, les moteurs et la surveillance de ligne.</translation>
    </message>
    <message>
        <source>#HINT_RM6_FAILURE_ON</source>
        <translation>Vérifiez les sorties relais et leur câblage.</translation>
    </message>
    <message>
        <source>#HINT_WM_FAILURE_ON</source>
        <translation>Vérifiez les capteurs météo et leur câblage.</translation>
    </message>
    <message>
        <source>#HINT_IMK_FAILURE_ON</source>
        <translation>Vérifiez le raccordement au bus KNX du module.</translation>
    </message>
    <message>
        <source>#bslowDescriptionFailure</source>
        <translation>LED de défaut clignote lentement : un défaut est présent.</translation>
    </message>
    <message>
        <source>#HINT_BSLOW_PM_FAILURE</source>
        <translation>Vérifiez la batterie et son état de charge.</translation>
    </message>
    <message>
        <source>#HINT_BSLOW_CMSM_FAILURE</source>
        <translation>Vérifiez le câblage des entrées et les terminaisons de ligne.</translation>
    </message>
    <message>
        <source>#bfastDescriptionFailure</source>
        <translation>LED de défaut clignote rapidement : un défaut grave est présent.</translation>
    </message>
    <message>
        <source>#HINT_BFAST_PM_FAILURE</source>
        <translation>Vérifiez l&apos;alimentation secteur et les fusibles du module d&apos;alimentation.</translation>
    </message>
    <message>
        <source>#HINT_BFAST_CMSM_FAILURE</source>
        <translation>Vérifiez la ligne des détecteurs de fumée et le câblage du module.</translation>
    </message>
    <message>
        <source>#F0Description</source>
        <translation>La LED de défaut clignote brièvement toutes les 2 s (F0).</translation>
    </message>
    <message>
        <source>#F1Description</source>
        <translation>La LED de défaut clignote lentement avec de longues pauses (F1).</translation>
    </message>
    <message>
        <source>#F2Description</source>
        <translation>La LED de défaut clignote 5 fois, puis pause (F2).</translation>
    </message>
    <message>
        <source>#F3Description</source>
        <translation>La LED de défaut clignote 3 fois, puis pause (F3).</translation>
    </message>
    <message>
        <source>#F4Description</source>
        <translation>La LED de défaut clignote 4 fois, puis pause (F4).</translation>
    </message>
    <message>
        <source>#F5Description</source>
        <translation>La LED de défaut clignote une fois, puis pause (F5).</translation>
    </message>
    <message>
        <source>#F6Description</source>
        <translation>La LED de défaut clignote 2 fois, puis pause (F6).</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F0</source>
        <translation>Défaut général du module de commande ; redémarrez la centrale.</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F1</source>
        <translation>Défaut de la ligne des détecteurs ; vérifiez les détecteurs et le câblage.</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F2</source>
        <translation>Défaut de la ligne des déclencheurs manuels ; vérifiez-les ainsi que le câblage.</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F3</source>
        <translation>Défaut de la ligne d&apos;entraînement ; vérifiez les moteurs et le câblage.</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F4</source>
        <translation>Défaut d&apos;alimentation ; vérifiez le secteur et la batterie.</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F5</source>
        <translation>Défaut de communication sur le bus des modules ; vérifiez le câblage du bus.</translation>
    </message>
    <message>
        <source>#HINT_ERROR_CODE_F6</source>
        <translation>Défaut de configuration ; rechargez la configuration dans la centrale.</translation>
    </message>
    <message>
        <source>#AlarmOnDescription</source>
        <translation>LED d&apos;alarme allumée : une alarme a été déclenchée.</translation>
    </message>
    <message>
        <source>#HINT_CMSM_ALARM_ON</source>
        <translation>L&apos;alarme fumée est active ; les fenêtres s&apos;ouvrent pour le désenfumage.</translation>
    </message>
    <message>
        <source>#HINT_IACDMX_ALARM_ON</source>
        <translation>La ligne d&apos;entraînement fonctionne en mode alarme.</translation>
    </message>
    <message>
        <source>#bslowDescriptionAlarm</source>
        <translation>LED d&apos;alarme clignote lentement : une alarme attend d&apos;être réinitialisée.</translation>
    </message>
    <message>
        <source>#HINT_BSLOW_CMSM_ALARM</source>
        <translation>Une alarme a été déclenchée et attend d&apos;être réinitialisée.</translation>
    </message>
    <message>
        <source>#bfastDescriptionAlarm</source>
        <translation>LED d&apos;alarme clignote rapidement : une alarme est active.</translation>
    </message>
    <message>
        <source>#HINT_BFAST_CMSM_ALARM</source>
        <translation>Une alarme est active ; acquittez-la sur la centrale.</translation>
    </message>
    <message>
        <source>#bfastOpenDescription</source>
        <translation>LED ouverture clignote rapidement : la ligne s&apos;ouvre.</translation>
    </message>
    <message>
        <source>#HINT_IACDMX_CMSM_OPEN</source>
        <translation>Les moteurs s&apos;ouvrent.</translation>
    </message>
    <message>
        <source>#bfastCloseDescription</source>
        <translation>LED fermeture clignote rapidement : la ligne se ferme.</translation>
    </message>
    <message>
        <source>#HINT_IACDMX_CMSM_CLOSE</source>
        <translation>Les moteurs se ferment.</translation>
    </message>
    <message>
        <source>#ProgOnDescription</source>
        <translation>LED de programmation allumée : le module peut être adressé.</translation>
    </message>
    <message>
        <source>#HINT_IMK_PROG_ON</source>
        <translation>Le module est en mode de programmation KNX.</translation>
    </message>
    <message>
        <source>#PowerSupplyOffDescription</source>
        <translation>LED d&apos;alimentation éteinte : pas de secteur.</translation>
    </message>
    <message>
        <source>#HINT_POWER_SUPPLY_OFF</source>
        <translation>Pas d&apos;alimentation secteur ; la centrale fonctionne sur batterie.</translation>
    </message>
    <message>
        <source>#bslowPowerSupplyDescription</source>
        <translation>LED d&apos;alimentation clignote lentement : la tension d&apos;alimentation est basse.</translation>
    </message>
    <message>
        <source>#bfastPowerSupplyDescription</source>
        <translation>LED d&apos;alimentation clignote rapidement : l&apos;alimentation secteur est défaillante.</translation>
    </message>
    <message>
        <source>#HINT_BFAST_POWER_SUPPLY</source>
        <translation>L&apos;alimentation secteur est instable ; vérifiez la ligne d&apos;alimentation.</translation>
    </message>
</context>
<context>
    <name>ViewLicenseCentralView</name>
    <message>
        <source>#The used connection doesn&apos;t support a firmware update.

                                    Please use a USB connection to update the firmware.</source>
        <translation>La connexion utilisée ne permet pas de mettre à jour le firmware.

                                    Veuillez utiliser une connexion USB pour la mise à jour.</translation>
    </message>
    <message>
        <source>#GeneralInformations of %1</source>
        <translation>Informations générales sur %1</translation>
    </message>
</context>
<context>
    <name>TimerNumberCheck</name>
    <message>
        <source>#TimerNumbersBeyondLimit %1 %2 %3 %4</source>
        <translation>L&apos;unité de commande %1 nécessite %2 numéros de minuterie pour les règles d&apos;automatisme et %3 pour les temporisations ; son programme en accepte au plus %4 de chaque sorte. Supprimez des règles d&apos;automatisme ou des temporisations de ses groupes.</translation>
    </message>
</context>
</TS>
