#pragma once

#include <QDate>
#include <QString>
#include <QVersionNumber>

// What a TQ5 tells about itself: product, bootloader and firmware versions with their dates, serial number
// and hardware revision.
struct TQ5Info
{
    QString product = QStringLiteral("TQ5");
    QVersionNumber bootloaderVersion { 0, 0, 1, 0 };
    QVersionNumber version { 0, 0, 1, 0 };
    QDate bootloaderReleaseDate { 1970, 1, 1 };
    QDate releaseDate { 1970, 1, 1 };
    quint32 serialNumber = 0;
    quint16 hardwareRevision = 0;
};
