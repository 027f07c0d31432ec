#pragma once

#include "base/ProcessSingleton.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QUrl>
#include <QVector>

class IProcessLauncher;
class TevarinHttpRequestHandler;

// The process-wide self-update: asks the update server for its manifest, compares versions, downloads the update
// files and hands them to the external unpacker.
class UpdateManager : public QObject
{
    Q_OBJECT

public:
    enum UpdateErrors
    {
        NO_CONNECTION = 0,
        JSON_CORRUPT = 1,
        ARCHIVE_LOST = 2,
        DOWNLOAD_FAILED = 3,
        DOWNLAOD_UNCOMPLETE = 4, // spelt this way: the update dialog uses this key
    };
    Q_ENUM(UpdateErrors)

    // One file of an update as the manifest lists it.
    struct UpdateFile
    {
        QString key; // manifest key of its URL, e.g. "download-dll"
        QString fileName; // the fixed name it is stored under
        QUrl url;
        QByteArray sha256; // expected digest, empty when the manifest gives none (or an unusable one)
    };

    static constexpr int defaultManifestTimeoutMs = 5000;
    static constexpr int defaultDownloadInactivityMs = 30000;

    explicit UpdateManager(QObject* parent = nullptr);
    ~UpdateManager() override;

    static UpdateManager* instance();
    static void setInstance(UpdateManager* manager);

    // True when version a is newer than version b (dotted numbers; a part that is no number counts as 0).
    static bool isNewer(const QString& a, const QString& b);

    // The folder the update files are downloaded into.
    static QString updateFolder();

    void setLauncher(const QSharedPointer<IProcessLauncher>& launcher);
    void setManifestTimeout(int milliseconds);
    void setDownloadInactivityTimeout(int milliseconds);

    // The files of the manifest's update. Returns false, with a reason in error, when a listed entry is unusable:
    // a required file is missing, a URL leaves the update server or a digest is missing or malformed.
    bool updateFiles(const QJsonDocument& manifest, QVector<UpdateFile>* files, QString* error) const;

signals:
    void newVersionAvailable(QString newVersion, QString changeLog);
    void versionUptoDate();
    void updateReady();
    void errorWhileUpdate(UpdateErrors error);

public slots:
    // The check the program runs at start-up: a server it cannot reach is no news to the user (a computer without
    // a connection would otherwise meet the same error at every start), so only the log hears of it.
    void checkForUpdates();
    // The check the user asked for: a server it cannot reach is reported as NO_CONNECTION.
    void checkForUpdatesOnRequest();
    void download();
    void install();

    void jSONFileReceived(QJsonDocument documents);
    void archiveReceived(int urlCounter);

private slots:
    void onManifestRequestFailed();
    void onDownloadFailed();

private:
    QUrl baseUrl() const;
    void startCheck(bool reportNoConnection);
    bool verifyFiles(const QVector<UpdateFile>& files, QString* error) const;
    void replaceHandler(QPointer<TevarinHttpRequestHandler>& slot, TevarinHttpRequestHandler* handler);

    const QString mPlatformKey = QStringLiteral("windows");
    QJsonDocument mManifest;
    int mArchivesReceived = 0;
    QVector<UpdateFile> mPendingFiles;
    bool mDownloadFailed = false;
    bool mReportNoConnection = false;
    int mManifestTimeoutMs = defaultManifestTimeoutMs;
    int mDownloadInactivityMs = defaultDownloadInactivityMs;
    QSharedPointer<IProcessLauncher> mLauncher;
    QPointer<TevarinHttpRequestHandler> mManifestHandler;
    QPointer<TevarinHttpRequestHandler> mDownloadHandler;

    ProcessSingleton<UpdateManager> mSingleton { this };
};
