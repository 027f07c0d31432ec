/*
 * Hands a shared TQ5Info to the views as read-only values, reading the struct afresh on each call
 * and keeping no copy.
 */
#include "tq5/TQ5InfoViewModel.h"

TQ5InfoViewModel::TQ5InfoViewModel(TQ5Info* info, QObject* parent)
    : QObject(parent)
    , mInfo(info)
{
}

QString TQ5InfoViewModel::product() const
{
    return mInfo->product;
}

QString TQ5InfoViewModel::version() const
{
    return mInfo->version.toString();
}

QDate TQ5InfoViewModel::releaseDate() const
{
    return mInfo->releaseDate;
}

QString TQ5InfoViewModel::bootloaderVersion() const
{
    return mInfo->bootloaderVersion.toString();
}

QDate TQ5InfoViewModel::bootloaderReleaseDate() const
{
    return mInfo->bootloaderReleaseDate;
}

quint32 TQ5InfoViewModel::serialNumber() const
{
    return mInfo->serialNumber;
}

quint16 TQ5InfoViewModel::hardwareRevision() const
{
    return mInfo->hardwareRevision;
}

// To be called once the struct holds the new values, since bindings read the properties again when
// infoChanged arrives.
void TQ5InfoViewModel::onInfoLoaded()
{
    emit infoChanged();
}
