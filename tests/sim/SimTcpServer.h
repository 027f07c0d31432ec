#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QTcpServer;
class QTcpSocket;
class SimControlUnit;
struct SimOutcome;

// TCP front end of a SimControlUnit: listens on 127.0.0.1 only. Every answer on the wire ends with one
// trailer byte, which the program's TCP transport drops; control-module parameter answers start with their
// status byte.
class SimTcpServer : public QObject
{
    Q_OBJECT

public:
    static constexpr char trailer = '\n';

    explicit SimTcpServer(SimControlUnit* unit, QObject* parent = nullptr);
    ~SimTcpServer() override;

    // Listens on 127.0.0.1 at port (0: any free port). Returns false when the port is taken.
    bool listen(quint16 port = 0);
    quint16 port() const;
    bool isListening() const;
    // Stops listening and drops every client (the unit is gone until listen() is called again).
    void goAway();
    // Drops the clients but keeps listening.
    void dropClients();

    int acceptedConnections() const;
    int clientCount() const;

signals:
    void clientConnected();
    void clientDisconnected();
    // Bytes from a client have been handed to the unit (its state may have changed).
    void received();

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void apply(QTcpSocket* socket, const SimOutcome& outcome);

    SimControlUnit* mUnit;
    QTcpServer* mServer;
    quint16 mPort = 0;
    int mAccepted = 0;
    QList<QPointer<QTcpSocket>> mClients;
};
