/*
 * Loads the firmware files from the resources once, at construction, and answers questions about
 * them from memory. Each file passes through loadFirmware, which converts and checks it and enters
 * the result in three tables keyed by firmware type: image, version text and used length. The
 * getters only look up these tables, and the version getters first map a module type to its
 * program image. The flash sector lookup and the update decision are static and use none of this
 * state.
 */
#include "managers/FirmwareManager.h"

#include "base/Bytes.h"
#include "managers/FirmwareImage.h"

#include <QFile>
#include <QMetaEnum>
#include <QtDebug>

namespace {

constexpr int moduleProgramSize = 32768;
constexpr int kantrixProgramOffset = 16384;
constexpr int eepromSize = 2048;
// The application image goes from the start of sector 1 to the end of sector 5; anything larger would reach
// sectors the update must not erase.
constexpr int controlModuleRegion = 0x08080000 - 0x08008000;
// Four bytes are read from here: build, version, then the date word with its low byte first.
constexpr int controlModuleVersionAt = 456;
// Version byte, build, date word: the block sits just before the CRC word of a module program image.
constexpr int hexVersionBlock = 6;

// "major.minor.build  day.month.year"; the build byte counts as signed.
QString versionText(quint8 build, quint8 version, quint16 date)
{
    // Version 0x23, build 5 and date 0x306F give "2.3.5  15.3.2024": 0x306F holds 24 in the top
    // seven bits, 3 in the next four and 15 in the low five. The two spaces matter, because
    // versionField splits at single spaces and finds the date in field 2, behind an empty field 1.
    return QStringLiteral("%1.%2.%3  %4.%5.%6")
        .arg(version >> 4)
        .arg(version & 0x0F)
        .arg(int(qint8(build)))
        .arg(date & 0x1F)
        .arg((date >> 5) & 0x0F)
        .arg(2000 + (date >> 9));
}

QString readCmVersion(const QByteArray& image)
{
    if (image.isEmpty()) {
        return QString();
    }
    const int at = controlModuleVersionAt;
    return versionText(Bytes::byteAt(image, at), Bytes::byteAt(image, at + 1),
        quint16(Bytes::byteAt(image, at + 2) | (Bytes::byteAt(image, at + 3) << 8)));
}

QString readHexVersion(const QByteArray& image, int length)
{
    if (length < hexVersionBlock || length > image.size()) {
        return QString();
    }
    // Counted back from the used length: with 100 bytes, the version is at 94, the build at 95,
    // the date at 96 and 97, and the CRC word follows at 98. The high date byte comes first
    // because the image is word-swapped, unlike in readCmVersion.
    return versionText(Bytes::byteAt(image, length - 5), Bytes::byteAt(image, length - 6),
        quint16((Bytes::byteAt(image, length - 4) << 8) | Bytes::byteAt(image, length - 3)));
}

} // namespace

// Has to agree with the address limits in flashSector: the sizes add up to 0x100000, and sector 4,
// for example, starts after four times 0x8000, at 0x08020000.
const int FirmwareManager::sectorSizes[8] = { 0x8000, 0x8000, 0x8000, 0x8000, 0x20000, 0x40000, 0x40000, 0x40000 };

FirmwareManager::FirmwareManager(QObject* parent)
    : QObject(parent)
{
    // Makes the enum known to Qt by this name, as queued signals carrying it require.
    qRegisterMetaType<FirmwareManager::Type>("FirmwareManager::Type");
    // The firmware files are compiled into the resource library, which is linked in whole, so its bundle is
    // registered before this runs.
    loadAllFirmwares();
}

FirmwareManager::~FirmwareManager() { }

FirmwareManager* FirmwareManager::instance()
{
    return ProcessSingleton<FirmwareManager>::instance();
}

void FirmwareManager::setInstance(FirmwareManager* manager)
{
    ProcessSingleton<FirmwareManager>::setInstance(manager);
}

// Derives each path from the enum itself, so the names of the enumerators are part of the file
// lookup: KLV5200_IDM_EEP becomes idm.eep, KLV5200_KXM_FLASH becomes kxm.hex. Renaming one changes
// the file that is looked for.
void FirmwareManager::loadAllFirmwares()
{
    const QMetaEnum kinds = QMetaEnum::fromType<FirmwareManager::Type>();
    for (int i = 0; i < kinds.keyCount(); ++i) {
        const auto type = FirmwareManager::Type(kinds.value(i));
        const QString key = QString::fromLatin1(kinds.key(i));
        QString path;
        if (type == KLV5200_CM_FLASH) {
            // Relies on the IMK, IDM and KXM values lying next to each other in the enum; a type
            // placed between them would be loaded too. Types outside the range, other than the
            // control module, keep an empty path and are skipped.
            path = QStringLiteral(":/Firmwares/cm.bin");
        } else if (type >= KLV5200_IMK_FLASH && type <= KLV5200_KXM_EEP) {
            const QString suffix
                = key.contains(QLatin1String("FLASH")) ? QStringLiteral(".hex") : QStringLiteral(".eep");
            path = QStringLiteral(":/Firmwares/") + key.section(QLatin1Char('_'), 1, 1).toLower() + suffix;
        }
        if (!path.isEmpty()) {
            loadFirmware(type, path);
        }
    }
}

void FirmwareManager::loadFirmware(FirmwareManager::Type type, const QString& path)
{
    // The old entries go first, so a load that fails below leaves the type without an image rather
    // than with the previous one. The new entries are made only after the checks have passed.
    images.remove(type);
    versions.remove(type);
    lengths.remove(type);

    QFile file(path);
    // A file that is absent or cannot be opened is passed over without a message; the type then
    // simply has no image.
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
        return;
    }
    const QByteArray content = file.readAll();
    file.close();

    QByteArray image;
    QString version;
    int length = 0;
    if (type == KLV5200_CM_FLASH) {
        // The region is 0x78000 bytes, 491520; an image of exactly that size still fits.
        if (content.size() > controlModuleRegion) {
            qCritical("firmware %s not loaded: %d bytes do not fit the %d bytes of its flash region", qPrintable(path),
                int(content.size()), controlModuleRegion);
            return;
        }
        image = content;
        version = readCmVersion(image);
    } else {
        const bool program = (type == KLV5200_IMK_FLASH || type == KLV5200_IDM_FLASH || type == KLV5200_KXM_FLASH);
        const bool eeprom = (type == KLV5200_IMK_EEP || type == KLV5200_IDM_EEP || type == KLV5200_KXM_EEP);
        if (!program && !eeprom) {
            return;
        }
        FirmwareImage firmware(content);
        const int size = program ? moduleProgramSize : eepromSize;
        // For the KXM program, HEX address 16384 becomes the start of the image, and records that
        // start below it are left out.
        image = firmware.toBinary(size, type == KLV5200_KXM_FLASH ? kantrixProgramOffset : 0);
        // Valid only after toBinary, which sets the length as it writes.
        length = firmware.evenLength();
        // A damaged file must never be sealed with a fresh CRC and offered to a module as if it were intact.
        if (firmware.hasChecksumErrors() || firmware.hasDataBeyondSize()) {
            qCritical("firmware %s not loaded: its records are damaged or do not fit the %d bytes of its region",
                qPrintable(path), size);
            return;
        }
        if (program) {
            // Must come before sealing and reading the version, since both count back from the
            // used length.
            if (length < hexVersionBlock) {
                qCritical(
                    "firmware %s not loaded: %d bytes are too short for a program image", qPrintable(path), length);
                return;
            }
            if (type != KLV5200_KXM_FLASH) {
                // Overwrites the last word of the used length, so the file has to keep that word
                // free for the CRC. The version block lies before it and is untouched. The KXM
                // image keeps the word its file brings.
                image = FirmwareImage::insertCrc(image, length);
            }
            version = readHexVersion(image, length);
        }
        lengths.insert(type, length);
    }
    if (!image.isEmpty()) {
        images.insert(type, image);
    }
    if (!version.isEmpty()) {
        versions.insert(type, version);
    }
}

QByteArray FirmwareManager::getFirmwareImage(FirmwareManager::Type type) const
{
    return images.value(type);
}

int FirmwareManager::getFirmwareLength(FirmwareManager::Type type) const
{
    // Lengths are entered only for images converted from HEX text. For the control module this
    // gives 0 even when its image is loaded; there the size of the image itself counts.
    return lengths.value(type, 0);
}

// Writes only what the module type has: CM and KXM set flash alone, and an unlisted type sets
// neither. Callers must therefore initialise both arguments to values they can recognise as
// untouched.
void FirmwareManager::getFirmwareTypes(
    StandardModuleModel::ModuleType moduleType, FirmwareManager::Type& flash, FirmwareManager::Type& eep) const
{
    switch (moduleType) {
    case StandardModuleModel::DM:
        flash = KLV5200_DM_FLASH;
        eep = KLV5200_DM_EEP;
        break;
    case StandardModuleModel::SM:
        flash = KLV5200_SM_FLASH;
        eep = KLV5200_SM_EEP;
        break;
    case StandardModuleModel::PM:
        flash = KLV5200_PM_FLASH;
        eep = KLV5200_PM_EEP;
        break;
    case StandardModuleModel::DMX:
        flash = KLV5200_DMX_FLASH;
        eep = KLV5200_DMX_EEP;
        break;
    case StandardModuleModel::WM:
        flash = KLV5200_WM_FLASH;
        eep = KLV5200_WM_EEP;
        break;
    case StandardModuleModel::RM6:
        flash = KLV5200_RM6_FLASH;
        eep = KLV5200_RM6_EEP;
        break;
    case StandardModuleModel::IMK:
        flash = KLV5200_IMK_FLASH;
        eep = KLV5200_IMK_EEP;
        break;
    case StandardModuleModel::IDM:
        flash = KLV5200_IDM_FLASH;
        eep = KLV5200_IDM_EEP;
        break;
    case StandardModuleModel::KXM:
        flash = KLV5200_KXM_FLASH;
        break;
    case StandardModuleModel::ACVM:
        flash = KLV5200_ACVM_FLASH;
        eep = KLV5200_ACVM_EEP;
        break;
    case StandardModuleModel::ACDM:
        flash = KLV5200_ACDM_FLASH;
        eep = KLV5200_ACDM_EEP;
        break;
    case StandardModuleModel::CM:
        flash = KLV5200_CM_FLASH;
        break;
    case StandardModuleModel::CCC:
        flash = KLV5200_CCC_FLASH;
        eep = KLV5200_CCC_EEP;
        break;
    default:
        break;
    }
}

QString FirmwareManager::versionField(StandardModuleModel::ModuleType moduleType, int field) const
{
    // Sentinels that no module type maps its program image to: an untouched value means "no program image".
    Type flash = KLV5200_KXM_EEP;
    Type eep = KLV5200_KXM_EEP;
    getFirmwareTypes(moduleType, flash, eep);
    // Also covers a type that has a program image by name but none loaded, which likewise gives an
    // empty text.
    if (flash == KLV5200_KXM_EEP || !versions.contains(flash)) {
        return QString();
    }
    const QStringList parts = versions.value(flash).split(QLatin1Char(' '));
    return field < parts.size() ? parts.at(field) : QString();
}

QString FirmwareManager::getFirmwareVersion(StandardModuleModel::ModuleType moduleType) const
{
    return versionField(moduleType, 0);
}

QString FirmwareManager::getFirmwareDate(StandardModuleModel::ModuleType moduleType) const
{
    return versionField(moduleType, 2);
}

// Each limit is the first address of the next sector, so 0x0800FFFF is in sector 1 and 0x08010000
// in sector 2. Addresses outside the flash are not refused: lower ones give 0, higher ones 7.
int FirmwareManager::flashSector(int address)
{
    if (address < 0x08008000) {
        return 0;
    }
    if (address < 0x08010000) {
        return 1;
    }
    if (address < 0x08018000) {
        return 2;
    }
    if (address < 0x08020000) {
        return 3;
    }
    if (address < 0x08040000) {
        return 4;
    }
    if (address < 0x08080000) {
        return 5;
    }
    if (address < 0x080C0000) {
        return 6;
    }
    return 7;
}

bool FirmwareManager::isUpToDate(const QVersionNumber& installed, const QDate& installedDate,
    const QVersionNumber& available, const QString& availableDate)
{
    // Compares number by number, so 2.10 is newer than 2.9. The dates count only when the versions
    // are equal.
    const int order = QVersionNumber::compare(installed, available);
    if (order != 0) {
        return order > 0;
    }
    // versionText writes day and month without leading zeros, as in 5.3.2024, which this first
    // pattern reads.
    QDate imageDate = QDate::fromString(availableDate, QStringLiteral("d.M.yyyy"));
    if (!imageDate.isValid()) {
        imageDate = QDate::fromString(availableDate, QStringLiteral("dd.MM.yyyy"));
    }
    // Equal dates count as up to date; only an image dated later asks for an update.
    return !(imageDate.isValid() && installedDate < imageDate);
}
