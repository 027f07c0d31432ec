/*
 * Exposes a TQ5Info through read-only Qt properties that share one change signal, so a reload of
 * the struct refreshes them together. The class stores only a pointer and learns of new values
 * through onInfoLoaded.
 */
#pragma once

#include "tq5/TQ5Info.h"

#include <QObject>

// The identity of the connected TQ5 for the views.
class TQ5InfoViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString product READ product NOTIFY infoChanged)
    Q_PROPERTY(QString version READ version NOTIFY infoChanged)
    Q_PROPERTY(QDate releaseDate READ releaseDate NOTIFY infoChanged)
    Q_PROPERTY(QString bootloaderVersion READ bootloaderVersion NOTIFY infoChanged)
    Q_PROPERTY(QDate bootloaderReleaseDate READ bootloaderReleaseDate NOTIFY infoChanged)
    Q_PROPERTY(quint32 serialNumber READ serialNumber NOTIFY infoChanged)
    Q_PROPERTY(quint16 hardwareRevision READ hardwareRevision NOTIFY infoChanged)

public:
    TQ5InfoViewModel(TQ5Info* info, QObject* parent = nullptr);

    QString product() const;
    QString version() const;
    QDate releaseDate() const;
    QString bootloaderVersion() const;
    QDate bootloaderReleaseDate() const;
    quint32 serialNumber() const;
    quint16 hardwareRevision() const;

signals:
    void infoChanged();

public slots:
    void onInfoLoaded();

private:
    // Not owned: it must be non-null and stay alive as long as the getters can be called.
    TQ5Info* mInfo;
};
