#pragma once

#include <QObject>
#include <QTimer>

class QNetworkReply;

// Aborts a network reply that takes too long. It lives as a child of the reply and dies with it.
class ReplyTimeout : public QObject
{
    Q_OBJECT

public:
    // The reply is aborted when it has not finished within the given time.
    static void set(QNetworkReply* reply, int milliseconds);
    // The reply is aborted when no data has arrived for the given time; every received chunk restarts the clock,
    // so a large but steady download is never cut off while a stalled one is.
    static void setInactivity(QNetworkReply* reply, int milliseconds);

private:
    ReplyTimeout(QNetworkReply* reply, int milliseconds);

private slots:
    void onTimeout();

private:
    QTimer mTimer;
};
