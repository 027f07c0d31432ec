#pragma once

#include <QByteArray>
#include <QDate>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVersionNumber>
#include <mutex>

// The TQ5 firmware image compiled into the program: loaded once, its version and date read from the image,
// compared with a device's installed firmware and described in one status line. A process-wide singleton.
class TQ5FirmwareManager : public QObject
{
    Q_OBJECT

public:
    enum FWInfo
    {
        Name = 0,
        File = 1,
        Version = 2,
        Date = 3
    };
    Q_ENUM(FWInfo)

    static constexpr const char* resourcePath = ":/TQ5/firmware";

    // Created on the first call (thread-safe), which loads the image compiled into the program.
    static TQ5FirmwareManager* instance();

    bool load(QString path);
    QByteArray image() const;
    // The entry, or a null string before a successful load.
    QString info(FWInfo key) const;
    // False only when the installed firmware is known and older than the image.
    bool isUpToDate(QVersionNumber installedVersion, QDate installedDate) const;
    QString infoText() const;

private:
    TQ5FirmwareManager();

    mutable std::mutex mMutex;
    QByteArray mImage;
    QMap<quint8, QString> mInfo;
};
