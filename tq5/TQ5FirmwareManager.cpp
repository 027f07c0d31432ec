/*
 * Reads a TQ5 firmware image into memory, takes its version and release date from a four-byte
 * block at a fixed offset, and answers whether an installed firmware is older. load parses without
 * the lock and then swaps image and entries together under it; the readers copy out under the same
 * mutex. The entries are kept as text, so isUpToDate and infoText parse them back.
 */
#include "tq5/TQ5FirmwareManager.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr int versionOffset = 304;
constexpr int elfVersionOffset = 356;

} // namespace

TQ5FirmwareManager::TQ5FirmwareManager()
{
    // The resources are linked into the program as an object library: nothing to register at run time.
    load(QString::fromLatin1(resourcePath));
}

TQ5FirmwareManager* TQ5FirmwareManager::instance()
{
    static TQ5FirmwareManager manager;
    return &manager;
}

bool TQ5FirmwareManager::load(QString path)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray image = file.readAll();
    const int offset = image.mid(1, 3) == "ELF" ? elfVersionOffset : versionOffset;
    const QByteArray block = image.mid(offset, 4);
    QMap<quint8, QString> info;
    info[Name] = QFileInfo(path).fileName();
    info[File] = path;
    if (block.size() == 4) {
        // The block is little-endian: bytes 07 12 8F 2C give b0 = 7, b1 = 0x12 and d = 0x2C8F, so
        // version 1.2.7 and date 2022-04-15.
        const quint8 b0 = static_cast<quint8>(block[0]);
        const quint8 b1 = static_cast<quint8>(block[1]);
        const quint16 d = static_cast<quint16>(static_cast<quint8>(block[2]) | (static_cast<quint8>(block[3]) << 8));
        info[Version] = QVersionNumber(b1 >> 4, b1 & 0x0F, b0).toString();
        info[Date] = QDate(2000 + (d >> 9), (d >> 5) & 0x0F, d & 0x1F).toString(Qt::ISODate);
    } else {
        // An image too short to carry its version block: its version is unknown.
        info[Version] = QString();
        info[Date] = QString();
    }
    std::lock_guard lock(mMutex);
    mImage = image;
    mInfo = info;
    return true;
}

QByteArray TQ5FirmwareManager::image() const
{
    std::lock_guard lock(mMutex);
    return mImage;
}

QString TQ5FirmwareManager::info(FWInfo key) const
{
    std::lock_guard lock(mMutex);
    return mInfo.value(static_cast<quint8>(key));
}

bool TQ5FirmwareManager::isUpToDate(QVersionNumber installedVersion, QDate installedDate) const
{
    // info locks the mutex itself and std::mutex is not recursive, so the lock must not be held
    // here.
    const QVersionNumber available = QVersionNumber::fromString(info(Version));
    const QDate availableDate = QDate::fromString(info(Date), Qt::ISODate);
    if (installedVersion.segmentCount() == 0 || !installedDate.isValid()) {
        return true;
    }
    // The version decides first and the date counts only between equal versions: with 1.2.7 on
    // both sides, an image dated one day later gives false.
    if (installedVersion < available) {
        return false;
    }
    if (installedVersion > available) {
        return true;
    }
    if (availableDate.isValid()) {
        return installedDate >= availableDate;
    }
    return true;
}

QString TQ5FirmwareManager::infoText() const
{
    return QStringLiteral("%1: %2: %3 %4: %5 %6: %7")
        .arg(tr("#FirmwareInfo"), tr("#Name"), info(Name), tr("#Version"),
            QVersionNumber::fromString(info(Version)).toString(), tr("#Date"),
            QDate::fromString(info(Date), Qt::ISODate).toString(Qt::ISODate));
}
