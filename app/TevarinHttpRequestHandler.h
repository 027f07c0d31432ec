#pragma once

#include <QJsonDocument>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QStringList>
#include <QUrl>

class QNetworkReply;
class QSaveFile;

// One HTTP job of the self-update: either the manifest, or the set of update files.
class TevarinHttpRequestHandler : public QObject
{
    Q_OBJECT

public:
    // Manifest job; the reply must finish within timeoutMs.
    TevarinHttpRequestHandler(const QUrl& jsonUrl, int timeoutMs);
    // File job: archiveUrls[i] is stored as fileNames[i] in folder; a download that receives nothing for
    // inactivityMs is given up.
    TevarinHttpRequestHandler(
        const QList<QUrl>& archiveUrls, const QStringList& fileNames, const QString& folder, int inactivityMs);
    ~TevarinHttpRequestHandler() override;

    void getJSON();
    void getUpdate();
    // Gives the job up: running replies are aborted without reaching our signals, unfinished files are discarded.
    void cancel();

signals:
    void httpRequestFinished();
    void httpRequestFileReceived(QJsonDocument document);
    void httpRequestArchiveReceived(int urlCounter);
    // The manifest or one of the files could not be fetched or stored.
    void httpRequestFailed();

private:
    void onJsonReplyFinished(QNetworkReply* reply);
    void onArchiveReplyFinished(QNetworkReply* reply, QSaveFile* file);
    static bool isHttpOk(QNetworkReply* reply);

    QNetworkAccessManager mNetworkManager;
    QUrl mJsonUrl;
    QList<QUrl> mArchiveUrls;
    QStringList mFileNames;
    QString mFolder;
    int mArchiveCount = 0;
    int mTimeoutMs = 0;
};
