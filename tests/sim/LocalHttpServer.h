#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

// A small HTTP/1.1 server for tests, listening on 127.0.0.1 only. It serves fixed answers per path, records
// every request it receives and can be told to stall on a path (read the request, never answer) or to hang up on
// it (read the request, close the connection without an answer).
// Paths without an answer get 404. Each answer closes its connection.
class LocalHttpServer : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        QByteArray method;
        QString path; // the request target as sent, e.g. "/peltoUpdates.json"
        QHash<QByteArray, QByteArray> headers; // header names in lower case
    };

    explicit LocalHttpServer(QObject* parent = nullptr);
    ~LocalHttpServer() override;

    // Listens on 127.0.0.1 at the given port (0: any free port).
    bool listen(quint16 port = 0);
    quint16 port() const;
    // "http://127.0.0.1:PORT/"
    QString baseUrl() const;

    void setResponse(const QString& path, const QByteArray& body, int status = 200,
        const QByteArray& contentType = QByteArrayLiteral("application/octet-stream"));
    void setStalled(const QString& path, bool stalled = true);
    void setHangingUp(const QString& path, bool hangingUp = true);
    // Stops listening: a new connection to its port is refused.
    void stopListening();
    void removeResponse(const QString& path);

    QList<Request> requests() const { return mRequests; }
    QStringList requestedPaths() const;
    void clearRequests() { mRequests.clear(); }

signals:
    void requestReceived(QByteArray method, QString path);

private:
    struct Response
    {
        int status = 200;
        QByteArray contentType;
        QByteArray body;
        bool stalled = false;
        bool hangingUp = false;
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);

    QTcpServer mServer;
    QHash<QString, Response> mResponses;
    QHash<QTcpSocket*, QByteArray> mBuffers;
    QList<Request> mRequests;
};
