#pragma once

#include <QByteArray>
#include <QList>
#include <atomic>
#include <netinet/in.h>
#include <thread>

// Sends one long answer of the simulated unit over TCP the way a unit must: the program's transport drops the last
// byte of every read, so the answer goes in pieces, each ending with the byte that read drops, and the next piece
// leaves only once the program has read the one before (the kernel says how many bytes the program's socket has
// handed to it), so that each piece is one read however late the program's thread gets to it. The pieces go from a
// thread of their own, straight onto the socket's descriptor, so a test thread that is busy drawing views does not
// hold them back either.
class SimPieceSender
{
public:
    // The answer bytes one piece carries at most, before its trailer byte: well below what the loopback carries in one
    // segment, so a piece never arrives in two parts.
    static constexpr int pieceBytes = 16 * 1024;

    // The pieces of an answer as they go on the wire: the answer cut into pieceBytes, each followed by trailer.
    static QList<QByteArray> pieces(const QByteArray& answer, char trailer);

    // Starts sending on descriptor (owned by its QTcpSocket, which must not write meanwhile) after delayMs.
    SimPieceSender(qintptr descriptor, QList<QByteArray> pieces, int delayMs);
    // Stops after the piece under way and waits for the thread.
    ~SimPieceSender();

    SimPieceSender(const SimPieceSender&) = delete;
    SimPieceSender& operator=(const SimPieceSender&) = delete;

private:
    void run(int delayMs);
    bool pause(int ms);
    bool sendAll(const QByteArray& bytes);
    // Waits until the peer has read the sent bytes of this answer (readBefore: what it had read when the answer began).
    // False when stopped or when the peer reads nothing for a long time.
    bool waitUntilRead(qint64 readBefore, qint64 sent);
    // How many bytes the peer's program has read from its socket so far; -1 when the kernel does not say.
    qint64 peerReadBytes() const;
    // The same, asked again for a while when the kernel does not say: a query can fail for a moment on a loaded
    // machine, and taken for a peer the kernel never describes it would let a piece follow before the program read
    // the one before, and the program would take both for one read.
    qint64 peerReadBytesAskingAgain() const;

    const qintptr mDescriptor;
    const QList<QByteArray> mPieces;
    sockaddr_in mLocal {};
    sockaddr_in mPeer {};
    bool mKnowsPeer = false;
    std::atomic<bool> mStop { false };
    std::thread mThread;
};
