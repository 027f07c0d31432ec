/*
 * Fetches either one JSON document or a set of files over HTTP and reports the result by signals.
 * Each request is a reply owned by the network manager, with a time limit attached and a lambda
 * that leads to the matching finish handler. Files are written chunk by chunk into a QSaveFile
 * that belongs to its reply, and are committed only after a good finish. The receiver counts the
 * success signals itself to learn when the set is complete.
 */
#include "app/TevarinHttpRequestHandler.h"

#include "app/ReplyTimeout.h"
#include "base/JsonReader.h"

#include <QDir>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QtDebug>

TevarinHttpRequestHandler::TevarinHttpRequestHandler(const QUrl& jsonUrl, int timeoutMs)
    : mJsonUrl(jsonUrl)
    , mTimeoutMs(timeoutMs)
{
}

TevarinHttpRequestHandler::TevarinHttpRequestHandler(
    const QList<QUrl>& archiveUrls, const QStringList& fileNames, const QString& folder, int inactivityMs)
    : mArchiveUrls(archiveUrls)
    , mFileNames(fileNames)
    , mFolder(folder)
    , mTimeoutMs(inactivityMs)
{
}

TevarinHttpRequestHandler::~TevarinHttpRequestHandler()
{
    cancel();
}

void TevarinHttpRequestHandler::cancel()
{
    // Nobody hears of a job that was given up; half-written files are discarded with their replies.
    const auto replies = mNetworkManager.findChildren<QNetworkReply*>(QString(), Qt::FindDirectChildrenOnly);
    for (QNetworkReply* reply : replies) {
        // Must come before abort(), which emits finished and would otherwise run the finish
        // handlers and report a failure.
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        // Closed now rather than with the reply, so the folder holds no open file when a new job clears it.
        qDeleteAll(reply->findChildren<QSaveFile*>(QString(), Qt::FindDirectChildrenOnly));
        reply->deleteLater();
    }
}

bool TevarinHttpRequestHandler::isHttpOk(QNetworkReply* reply)
{
    // Only status 200 counts: a 204 without a body is a failure here although Qt reports no error.
    return reply->error() == QNetworkReply::NoError
        && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
}

void TevarinHttpRequestHandler::getJSON()
{
    QNetworkReply* reply = mNetworkManager.get(QNetworkRequest(mJsonUrl));
    ReplyTimeout::set(reply, mTimeoutMs);
    connect(reply, &QNetworkReply::finished, this, [this, reply]() { onJsonReplyFinished(reply); });
}

void TevarinHttpRequestHandler::onJsonReplyFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    if (!isHttpOk(reply)) {
        qCritical() << "JSON download failed." << reply->url().toString() << reply->errorString()
                    << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        emit httpRequestFailed();
        return;
    }
    // A body that is no JSON gives a null document.
    const QJsonDocument document = JsonReader::parse(reply->readAll());
    // A null document is also sent as received, not as failed, so the receiver has to test for it.
    emit httpRequestFileReceived(document);
    emit httpRequestFinished();
}

void TevarinHttpRequestHandler::getUpdate()
{
    if (!QDir().mkpath(mFolder)) {
        qCritical() << "Download failed. Cannot create" << mFolder;
        emit httpRequestFailed();
        return;
    }
    // The number asked for, not the number that succeeded: with five URLs each stored file emits
    // 5.
    mArchiveCount = mArchiveUrls.size();
    for (int i = 0; i < mArchiveUrls.size(); ++i) {
        // The file name is ours, never taken from the server; QSaveFile only replaces the target once the whole
        // body has arrived, so a broken download leaves no partial file behind.
        auto* file = new QSaveFile(QDir(mFolder).filePath(mFileNames.value(i)));
        if (!file->open(QIODevice::WriteOnly)) {
            qCritical() << "Download failed. Cannot write" << file->fileName() << file->errorString();
            delete file;
            emit httpRequestFailed();
            continue;
        }
        QNetworkReply* reply = mNetworkManager.get(QNetworkRequest(mArchiveUrls.at(i)));
        // From here the reply owns the file, so deleting the reply also discards whatever was not
        // committed.
        file->setParent(reply);
        ReplyTimeout::setInactivity(reply, mTimeoutMs);
        connect(reply, &QNetworkReply::readyRead, this, [reply, file]() {
            const QByteArray chunk = reply->readAll();
            if (file->write(chunk) != chunk.size()) {
                // After this commit() fails, so a short write, such as on a full disk, ends as a
                // failed download.
                file->cancelWriting();
            }
        });
        connect(reply, &QNetworkReply::finished, this, [this, reply, file]() { onArchiveReplyFinished(reply, file); });
    }
}

void TevarinHttpRequestHandler::onArchiveReplyFinished(QNetworkReply* reply, QSaveFile* file)
{
    reply->deleteLater();
    if (!isHttpOk(reply)) {
        qCritical() << "Download failed." << reply->url().toString() << reply->errorString()
                    << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        file->cancelWriting();
        emit httpRequestFailed();
        return;
    }
    // Bytes that no readyRead has taken yet; often empty, which passes the size test below.
    const QByteArray rest = reply->readAll();
    if (file->write(rest) != rest.size() || !file->commit()) {
        qCritical() << "Download failed. Cannot write" << file->fileName() << file->errorString();
        emit httpRequestFailed();
        return;
    }
    emit httpRequestArchiveReceived(mArchiveCount);
}
