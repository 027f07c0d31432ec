/*
 * Paces a long answer over TCP by asking the kernel how far the peer's program has read. The
 * constructor looks up both socket addresses and starts a thread, which waits out the delay, notes
 * the peer's read count and then alternates between sending a piece and waiting until that count
 * has grown by everything sent so far. The destructor raises mStop, which the waiting and sending
 * loops check, and joins the thread. Only mStop changes while both threads run.
 */
#include "SimPieceSender.h"

#include <QDebug>
#include <QElapsedTimer>

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/sock_diag.h>
#include <linux/tcp.h>

namespace {

// A peer that reads nothing for this long has given up the answer.
constexpr int peerReadLimitMs = 60000;
// How long the kernel is asked again when it does not describe the peer's socket.
constexpr int describeLimitMs = 2000;

} // namespace

QList<QByteArray> SimPieceSender::pieces(const QByteArray& answer, char trailer)
{
    QList<QByteArray> result;
    // The isEmpty() test gives an empty answer one piece holding just the trailer. 40000 bytes
    // become pieces of 16384, 16384 and 7232 bytes, each one byte longer on the wire.
    for (int offset = 0; offset < answer.size() || result.isEmpty(); offset += pieceBytes) {
        result.append(answer.mid(offset, pieceBytes) + trailer);
    }
    return result;
}

SimPieceSender::SimPieceSender(qintptr descriptor, QList<QByteArray> pieces, int delayMs)
    : mDescriptor(descriptor)
    , mPieces(std::move(pieces))
{
    socklen_t localLength = sizeof(mLocal);
    socklen_t peerLength = sizeof(mPeer);
    // The kernel query is built for IPv4 addresses only, so any other family counts as an unknown
    // peer and the sender falls back to fixed pauses.
    mKnowsPeer = getsockname(static_cast<int>(descriptor), reinterpret_cast<sockaddr*>(&mLocal), &localLength) == 0
        && getpeername(static_cast<int>(descriptor), reinterpret_cast<sockaddr*>(&mPeer), &peerLength) == 0
        && mLocal.sin_family == AF_INET && mPeer.sin_family == AF_INET;
    // Started last, because run() reads the addresses and mKnowsPeer without a lock.
    mThread = std::thread([this, delayMs]() { run(delayMs); });
}

SimPieceSender::~SimPieceSender()
{
    mStop = true;
    mThread.join();
}

void SimPieceSender::run(int delayMs)
{
    if (!pause(delayMs)) {
        return;
    }
    // The program has read every answer before this one when it asks again.
    const qint64 readBefore = peerReadBytesAskingAgain();
    qint64 sent = 0;
    for (int i = 0; i < mPieces.size(); ++i) {
        // The first piece has nothing to wait for. Before the second, sent is 16385 for a full
        // first piece, as the trailer counts among the bytes the peer reads.
        if ((i > 0 && !waitUntilRead(readBefore, sent)) || !sendAll(mPieces.at(i))) {
            return;
        }
        sent += mPieces.at(i).size();
    }
}

// Sleeps in steps of 1 ms so that a stop cuts a long delay short; false means stopped.
bool SimPieceSender::pause(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        if (mStop) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return !mStop;
}

bool SimPieceSender::sendAll(const QByteArray& bytes)
{
    int sent = 0;
    while (sent < bytes.size()) {
        if (mStop) {
            return false;
        }
        // MSG_NOSIGNAL turns a closed connection into an error return; otherwise SIGPIPE could end
        // the whole test process.
        const ssize_t written
            = ::send(static_cast<int>(mDescriptor), bytes.constData() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (written > 0) {
            sent += static_cast<int>(written);
        } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            // A full send buffer is no failure: wait for room, but at most 10 ms, so that mStop is
            // looked at again.
            pollfd wait { static_cast<int>(mDescriptor), POLLOUT, 0 };
            ::poll(&wait, 1, 10);
        } else {
            return false;
        }
    }
    return true;
}

bool SimPieceSender::waitUntilRead(qint64 readBefore, qint64 sent)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const qint64 read = peerReadBytesAskingAgain();
        if (read < 0 || readBefore < 0) {
            // A peer the kernel does not describe (not the tests' case): give it a moment to read.
            return pause(20);
        }
        // Both counts cover the connection's whole life, so the difference is what was read of
        // this answer alone.
        if (read - readBefore >= sent) {
            return true;
        }
        if (mStop || clock.elapsed() > peerReadLimitMs) {
            if (!mStop) {
                qWarning() << "simulated unit: the program read nothing of the answer for" << peerReadLimitMs << "ms";
            }
            return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

qint64 SimPieceSender::peerReadBytesAskingAgain() const
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const qint64 read = peerReadBytes();
        // Without known IPv4 addresses the query can never succeed, so asking again would only
        // waste the time limit.
        if (read >= 0 || !mKnowsPeer || mStop || clock.elapsed() > describeLimitMs) {
            return read;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

qint64 SimPieceSender::peerReadBytes() const
{
    if (!mKnowsPeer) {
        return -1;
    }
    // The kernel's description of the peer's socket (sock_diag): the bytes it received and the bytes still unread.
    const int diag = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (diag < 0) {
        return -1;
    }
    struct
    {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } message {};
    message.header.nlmsg_len = sizeof(message);
    message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    // Without a dump flag the kernel looks up the one socket that matches the id below.
    message.header.nlmsg_flags = NLM_F_REQUEST;
    message.request.sdiag_family = AF_INET;
    message.request.sdiag_protocol = IPPROTO_TCP;
    message.request.idiag_states = ~0U;
    // Extension n is requested by bit n - 1.
    message.request.idiag_ext = 1 << (INET_DIAG_INFO - 1);
    // The socket asked about is the peer's, so its own address is the source and ours the
    // destination. Ports and addresses are already in network byte order, as the query expects
    // them.
    message.request.id.idiag_sport = mPeer.sin_port;
    message.request.id.idiag_dport = mLocal.sin_port;
    message.request.id.idiag_src[0] = mPeer.sin_addr.s_addr;
    message.request.id.idiag_dst[0] = mLocal.sin_addr.s_addr;
    message.request.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    message.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    // Stays -1 on every path that finds no byte count, which callers take as "not described".
    qint64 result = -1;
    alignas(nlmsghdr) char answer[8192];
    if (::send(diag, &message, sizeof(message), 0) == static_cast<ssize_t>(sizeof(message))) {
        const ssize_t length = ::recv(diag, answer, sizeof(answer), 0);
        const auto* header = reinterpret_cast<const nlmsghdr*>(answer);
        if (length > 0 && NLMSG_OK(header, static_cast<unsigned>(length))
            && header->nlmsg_type == SOCK_DIAG_BY_FAMILY) {
            const auto* description = static_cast<const inet_diag_msg*>(NLMSG_DATA(header));
            int left = static_cast<int>(header->nlmsg_len - NLMSG_LENGTH(sizeof(*description)));
            for (auto* attribute = reinterpret_cast<const rtattr*>(description + 1); RTA_OK(attribute, left);
                 attribute = RTA_NEXT(attribute, left)) {
                // A kernel with a shorter tcp_info does not deliver the received count, so the
                // payload size is checked before the field is read.
                if (attribute->rta_type == INET_DIAG_INFO
                    && RTA_PAYLOAD(attribute) >= offsetof(tcp_info, tcpi_bytes_received) + sizeof(quint64)) {
                    const auto* info = static_cast<const tcp_info*>(RTA_DATA(attribute));
                    // With 16385 bytes received and 385 still queued, the program has read 16000.
                    result = static_cast<qint64>(info->tcpi_bytes_received) - description->idiag_rqueue;
                }
            }
        }
    }
    ::close(diag);
    return result;
}
