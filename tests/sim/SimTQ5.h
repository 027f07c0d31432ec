#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>
#include <mutex>

// One simulated TQ5 controller as its firmware and bootloader answer the program: 64-byte requests in,
// 64-byte replies out. It keeps a mode (firmware or bootloader), the 81 configuration words (80 and their
// checksum word), the application flash, the information and status blocks, and records every request.
// Faults are scripted per command and occurrence. Thread-safe; SimTQ5HidApi is its USB front end.
class SimTQ5
{
public:
    enum class Mode
    {
        Firmware,
        Bootloader
    };

    enum class Fault
    {
        None,
        TimeOut, // no reply at all
        ErrorReply, // a reply whose first byte is not 0x00
        WriteError, // the write itself fails
        Refusal, // a valid reply whose reply code does not acknowledge the command
        // The device carries the request out, but its reply comes only after the program's read for it waited in
        // vain, before the next request goes out.
        LateReply,
        // The device carries the request out, but its reply comes only once the next request went out, ahead of
        // that one's reply.
        ReplyAfterNextRequest,
        // The device carries the request out and answers with the first shortReplyLength bytes of its reply.
        ShortReply
    };

    // When a reply reaches the program's side of the bus.
    enum class Delivery
    {
        AtOnce,
        AfterReadWait,
        AfterNextRequest
    };

    static constexpr quint32 flashStart = 0x08003000;
    static constexpr quint32 flashEnd = 0x08040000;
    static constexpr int pageSize = 1024;
    static constexpr int wordCount = 81;
    // A short reply: report byte 0, the reply code and three bytes of payload.
    static constexpr int shortReplyLength = 5;

    explicit SimTQ5(QString serial = QStringLiteral("TQ5SIM0001"), QString product = QStringLiteral("TQ5V2"));

    QString serial() const;
    QString product() const;

    // Handles one request (the 64-byte report after the report id). Returns the reply, empty for none;
    // writeFailed is set when the scripted fault is a failed write. switched is set when the device
    // re-enumerates after the request (mode switch). delivery tells when the reply arrives.
    QByteArray handle(const QByteArray& report, bool* writeFailed, bool* switched, Delivery* delivery);

    // State.
    Mode mode() const;
    void setMode(Mode mode);
    // Overrides the flags byte of the mode reply (bit 0 bootloader, bit 1 firmware); -1 answers the mode.
    void setModeFlags(int flags);
    // A mode switch request leaves the device in its mode (it still re-enumerates).
    void setSwitchIgnored(bool ignored);
    QVector<quint16> words() const;
    // Sets words 0 to 79 and a matching checksum word.
    void setConfiguration(const QVector<quint16>& words);
    void setWord(int address, quint16 value);
    // A word whose writes the device acknowledges but does not take (its firmware keeps its own value); the
    // checksum it then stores covers the words it holds, so a read-back passes the checksum and shows the word.
    void setWordHeld(int address, bool held);
    static quint16 checksum(const QVector<quint16>& words);
    QByteArray flash() const;
    void setFlash(const QByteArray& content);
    // Report bytes 2 to 15 of the information reply and 2 to 12 of the status reply.
    void setInfo(const QByteArray& bytes);
    void setStatus(const QByteArray& bytes);

    // Faults: the occurrence-th request (1-based, counted from now) with this command code, or of any
    // command when command is 0, gets the fault; from then on every further one too when sticky.
    void scriptFault(quint8 command, int occurrence, Fault fault, bool sticky = false);
    void clearFaults();

    // Records.
    QList<QByteArray> requests() const; // 64-byte reports in arrival order
    int count(quint8 command) const;
    int switches() const;
    void clearRecords();

private:
    struct Script
    {
        quint8 command = 0;
        int remaining = 0;
        Fault fault = Fault::None;
        bool sticky = false;
    };

    Fault faultFor(quint8 command);
    QByteArray answer(const QByteArray& report, bool* switched);

    mutable std::mutex mMutex;
    const QString mSerial;
    const QString mProduct;
    Mode mMode = Mode::Firmware;
    int mModeFlags = -1;
    bool mSwitchIgnored = false;
    QList<int> mHeldWords;
    QVector<quint16> mWords;
    QByteArray mFlash;
    QByteArray mInfo;
    QByteArray mStatus;
    QList<Script> mScripts;
    QList<QByteArray> mRequests;
    int mSwitches = 0;
};
