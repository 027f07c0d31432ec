/*
 * Puts a single-shot timer on a network reply as its child; when it runs out, a reply still
 * running is aborted and so finishes with an error.
 */
#include "app/ReplyTimeout.h"

#include <QNetworkReply>
#include <QtDebug>

ReplyTimeout::ReplyTimeout(QNetworkReply* reply, int milliseconds)
    : QObject(reply)
{
    mTimer.setSingleShot(true);
    mTimer.setInterval(milliseconds);
    connect(&mTimer, &QTimer::timeout, this, &ReplyTimeout::onTimeout);
    mTimer.start();
}

void ReplyTimeout::set(QNetworkReply* reply, int milliseconds)
{
    if (reply == nullptr) {
        return;
    }
    // Not leaked: the constructor makes the reply its parent, which deletes it.
    new ReplyTimeout(reply, milliseconds);
}

void ReplyTimeout::setInactivity(QNetworkReply* reply, int milliseconds)
{
    if (reply == nullptr) {
        return;
    }
    auto* timeout = new ReplyTimeout(reply, milliseconds);
    // Calling start() on a running timer begins the full interval anew.
    connect(reply, &QNetworkReply::downloadProgress, timeout, [timeout]() { timeout->mTimer.start(); });
}

void ReplyTimeout::onTimeout()
{
    auto* reply = qobject_cast<QNetworkReply*>(parent());
    if (reply == nullptr) {
        qCritical() << "ReplyTimeout was used on a non-QNetworkReply object!";
        return;
    }
    if (reply->isRunning()) {
        qWarning() << "Request timed out:" << reply->url().toString();
        reply->abort();
    }
}
