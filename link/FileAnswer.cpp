#include "link/FileAnswer.h"

#include "base/Bytes.h"

namespace {

bool onlyZeroBytes(const QByteArray& bytes, int from)
{
    for (int i = from; i < bytes.size(); ++i) {
        if (bytes.at(i) != '\0') {
            return false;
        }
    }
    return true;
}

} // namespace

FileAnswer::FileAnswer(const QByteArray& reply, Content kind)
{
    if (reply.isEmpty()) {
        mVerdict = Verdict::Missing;
        return;
    }
    if (reply.size() < 4) {
        mVerdict = Verdict::CutShort;
        mArrived = 0;
        return;
    }
    mAnnounced = (Bytes::byteAt(reply, 2) << 8) | Bytes::byteAt(reply, 3);
    mArrived = reply.size() - 4;
    // The file's length is the announced one plus a multiple of 65536: the longest such length the payload holds,
    // where only the fill of the last report may follow it.
    if (mArrived < mAnnounced) {
        mVerdict = Verdict::CutShort;
        return;
    }
    const int length = mAnnounced + (mArrived - mAnnounced) / 65536 * 65536;
    if (mArrived - length > reportFill || !onlyZeroBytes(reply, 4 + length)) {
        // Bytes beyond every length the header allows: a few gained on the way, or, nearer the next length it allows
        // (a file 64 KiB longer), the rest of that longer file lost.
        mVerdict = 2 * (mArrived - length) >= 65536 ? Verdict::CutShort : Verdict::TooLong;
        return;
    }
    if (length == 0) {
        mVerdict = Verdict::Missing;
        return;
    }
    if (kind == Content::Text && reply.indexOf('\0', 4) >= 0 && reply.indexOf('\0', 4) < 4 + length) {
        mVerdict = Verdict::CutShort;
        return;
    }
    mVerdict = Verdict::Whole;
    mContent = reply.mid(4, length);
}
