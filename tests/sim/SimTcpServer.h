#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <atomic>
#include <functional>
#include <memory>

class QTcpServer;
class QTcpSocket;
class QThread;
class SimControlUnit;
class SimPieceSender;
struct SimOutcome;

// TCP front end of a SimControlUnit: listens on 127.0.0.1 only. Every answer on the wire ends with one
// trailer byte, which the program's TCP transport drops from each read; control-module parameter answers start with
// their status byte. An answer longer than one piece (a large file) goes in pieces that each end with that byte, the
// next one once the program has read the one before (SimPieceSender).
class SimTcpServer : public QObject
{
    Q_OBJECT

public:
    static constexpr char trailer = '\n';

    explicit SimTcpServer(SimControlUnit* unit, QObject* parent = nullptr);
    ~SimTcpServer() override;

    // From now on the unit answers from a thread of its own, so a test thread that is busy laying out and drawing
    // views does not keep the answers from the program (whose requests wait only a short time for them). Called
    // before the first client connects, on a server without parent; the other calls may come from any thread,
    // and the signals are then emitted in the server's thread.
    void serveFromOwnThread();

    // Listens on 127.0.0.1 at port (0: any free port). Returns false when the port is taken.
    bool listen(quint16 port = 0);
    quint16 port() const;
    bool isListening() const;
    // Stops listening and drops every client (the unit is gone until listen() is called again). The port stays
    // reserved meanwhile, so connections to it are refused: a port left free could be taken by another test's server
    // on the machine, or by the program's own outgoing connection, which on loopback then connects to itself.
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
    // Ends the pieces of a long answer still under way to the socket (the program asks something else, or the link
    // goes).
    void stopPieces(QTcpSocket* socket);
    // Runs work in the server's thread and waits for it.
    void inOwnThread(const std::function<void()>& work) const;

    SimControlUnit* mUnit;
    QTcpServer* mServer;
    // Bound to the port, never listening, while the unit is away.
    QTcpSocket* mReservation = nullptr;
    QThread* mThread = nullptr;
    std::atomic<quint16> mPort { 0 };
    std::atomic<int> mAccepted { 0 };
    QList<QPointer<QTcpSocket>> mClients;
    QHash<QTcpSocket*, std::shared_ptr<SimPieceSender>> mPieceSenders;
};
