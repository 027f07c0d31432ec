#pragma once

#include "base/ProcessSingleton.h"
#include "model/modules/StandardModuleModel.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVersionNumber>

// The firmware images the program carries: the control module's application image and the converted, CRC-sealed
// images of the KNX and intelligent drive modules, with their versions, dates and used lengths.
class FirmwareManager : public QObject
{
    Q_OBJECT

public:
    // Controller product, module short name and FLASH (program) or EEP (EEPROM data).
    enum Type
    {
        KLV5200_CM_FLASH = 0,
        KLV5200_SM_FLASH = 1,
        KLV5200_SM_EEP = 2,
        KLV5200_PM_FLASH = 3,
        KLV5200_PM_EEP = 4,
        KLV5200_DM_FLASH = 5,
        KLV5200_DM_EEP = 6,
        KLV5200_DMX_FLASH = 7,
        KLV5200_DMX_EEP = 8,
        KLV5200_ACDM_FLASH = 9,
        KLV5200_ACDM_EEP = 10,
        KLV5200_ACVM_FLASH = 11,
        KLV5200_ACVM_EEP = 12,
        KLV5200_WM_FLASH = 13,
        KLV5200_WM_EEP = 14,
        KLV5200_RM6_FLASH = 15,
        KLV5200_RM6_EEP = 16,
        KLV5200_IMK_FLASH = 17,
        KLV5200_IMK_EEP = 18,
        KLV5200_IDM_FLASH = 19,
        KLV5200_IDM_EEP = 20,
        KLV5200_KXM_FLASH = 21,
        KLV5200_KXM_EEP = 22,
        KLV5200_CCC_FLASH = 23,
        KLV5200_CCC_EEP = 24
    };
    Q_ENUM(Type)

    // The control module's flash sectors 0 to 7 from 0x08000000.
    static const int sectorSizes[8];

    explicit FirmwareManager(QObject* parent = nullptr);
    ~FirmwareManager() override;

    static FirmwareManager* instance();
    static void setInstance(FirmwareManager* manager);

    void loadAllFirmwares();
    void loadFirmware(FirmwareManager::Type type, const QString& path);

    QByteArray getFirmwareImage(FirmwareManager::Type type) const;
    int getFirmwareLength(FirmwareManager::Type type) const;
    void getFirmwareTypes(
        StandardModuleModel::ModuleType moduleType, FirmwareManager::Type& flash, FirmwareManager::Type& eep) const;
    QString getFirmwareVersion(StandardModuleModel::ModuleType moduleType) const;
    QString getFirmwareDate(StandardModuleModel::ModuleType moduleType) const;

    static int flashSector(int address);

    // Whether an installed firmware needs no update from the available image: an older version needs one, a newer
    // none, and the same version needs one when the image is dated after the installed firmware. The image's date
    // is the text of getFirmwareDate (day, month, year with dots); when it reads as no date, the same version is up
    // to date.
    static bool isUpToDate(const QVersionNumber& installed, const QDate& installedDate, const QVersionNumber& available,
        const QString& availableDate);

private:
    QString versionField(StandardModuleModel::ModuleType moduleType, int field) const;

    QHash<FirmwareManager::Type, QByteArray> images;
    QHash<FirmwareManager::Type, QString> versions;
    QHash<FirmwareManager::Type, int> lengths;

    ProcessSingleton<FirmwareManager> mSingleton { this };
};
