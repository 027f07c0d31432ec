#pragma once

#include <QByteArray>

// How the answer to the read of a named file is judged, the same for every file and both links: the answer begins
// with a 4-byte header whose bytes 2-3 announce the file's length (modulo 65536, all the header has room for), and the
// payload behind it, counted as it arrived, must hold exactly that many bytes. Only an answer with no bytes at all, or
// a whole header that announces 0 bytes, says that the unit does not hold the file; an answer that is shorter than its
// header or than the length announced was cut short, and one that is longer gained bytes on the way. Neither is ever
// handed on as the file. The USB link hands on whole input reports: the zero bytes that fill the last of them
// (fewer than one report holds) are no part of the answer. A text file holds no zero byte: one within its announced
// length stands where bytes of the answer were lost (the fill of a report among them), and such an answer is cut
// short too.
//
// Readers: DeviceFileTransfer (every file read: "meta.txt" for DeviceReading, "passwd.txt" for DeviceIdentification,
// "log.bin" and "repMeta.txt" for DeviceMaintenance, and the check that a password file is gone after its delete).
class FileAnswer
{
public:
    enum class Verdict
    {
        // The unit holds no such file.
        Missing,
        // The whole file: content() holds it.
        Whole,
        // Shorter than its header, or than the length the header announces.
        CutShort,
        // Longer than the length the header announces.
        TooLong,
    };

    // The most zero bytes that fill the last input report of the USB link behind an answer (a report carries 63 bytes
    // of an answer).
    static constexpr int reportFill = 62;

    enum class Content
    {
        Binary,
        Text,
    };

    explicit FileAnswer(const QByteArray& reply, Content kind = Content::Binary);

    Verdict verdict() const { return mVerdict; }
    bool isWhole() const { return mVerdict == Verdict::Whole; }
    bool isMissing() const { return mVerdict == Verdict::Missing; }
    // The file's bytes as the unit holds them (zero bytes included); empty unless the answer is whole.
    QByteArray content() const { return mContent; }
    // The length the header announces (modulo 65536); 0 without a whole header.
    int announced() const { return mAnnounced; }
    // The payload behind the header as it arrived.
    int arrived() const { return mArrived; }

private:
    Verdict mVerdict = Verdict::Missing;
    QByteArray mContent;
    int mAnnounced = 0;
    int mArrived = 0;
};
