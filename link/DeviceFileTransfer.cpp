#include "link/DeviceFileTransfer.h"

#include "link/Device.h"
#include "link/DeviceIdentification.h"
#include "link/DeviceMaintenance.h"
#include "link/DeviceProtocol.h"
#include "link/DeviceReading.h"
#include "link/DeviceRestart.h"
#include "link/DeviceWriting.h"
#include "link/EventLogDecoder.h"
#include "link/FileAnswer.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

DeviceFileTransfer::DeviceFileTransfer(Device& device)
    : mDevice(device)
{
}

void DeviceFileTransfer::readFile(int fileCommand, const QString& fileName, char canId, char carry)
{
    readFileOnce(fileCommand, fileName, canId, carry, false, ReadFor::Content);
}

void DeviceFileTransfer::readFileOnce(
    int fileCommand, const QString& fileName, char canId, char carry, bool again, ReadFor purpose)
{
    const int troublesBefore = mDevice.linkTroubles();
    const int lateBefore = mDevice.lateAnswers();
    mDevice.send(
        DeviceProtocol::readFileRequest(fileCommand, fileName, canId),
        [this, fileCommand, fileName, canId, carry, troublesBefore, lateBefore, again, purpose](
            const QByteArray& reply) {
            // Even a file the unit does not hold is answered with a header: the USB link hands on a read that got
            // nothing at all as an empty answer.
            if (reply.isEmpty()) {
                onReadFileUnanswered(fileCommand, fileName, canId, carry, troublesBefore, lateBefore, again, purpose);
                return;
            }
            if (mDevice.lateAnswers() != lateBefore) {
                onReadFileAnsweredLate(fileName, canId, carry, purpose);
                return;
            }
            onReadFileReply(fileName, canId, carry, reply, purpose);
        },
        [this, fileCommand, fileName, canId, carry, troublesBefore, lateBefore, again, purpose](const QByteArray&) {
            onReadFileUnanswered(fileCommand, fileName, canId, carry, troublesBefore, lateBefore, again, purpose);
        },
        RequestFlag::PayloadLength);
}

void DeviceFileTransfer::onReadFileUnanswered(int fileCommand, const QString& fileName, char canId, char carry,
    int troublesBefore, int lateBefore, bool again, ReadFor purpose)
{
    // The unit holds the file but answered after the read had ended: the link dropped that answer.
    if (mDevice.lateAnswers() != lateBefore) {
        onReadFileAnsweredLate(fileName, canId, carry, purpose);
        return;
    }
    // A unit may leave the read of a file it does not hold unanswered, which the TCP link ends as a failed request.
    // While the unit still answers the probe, the file is not there; otherwise the unit is gone. A read that broke
    // with the line says nothing of the file: taken as missing, a unit's document would be lost with the next write.
    if (mDevice.linkTroubles() != troublesBefore) {
        onReadFileFailed(fileName, canId, carry, purpose);
        return;
    }
    mDevice.probeUnit(
        [this, fileCommand, fileName, canId, carry, troublesBefore, lateBefore, again, purpose]() {
            // The file's answer came in while the probe went: the file is there but was not read.
            if (mDevice.lateAnswers() != lateBefore) {
                onReadFileAnsweredLate(fileName, canId, carry, purpose);
                return;
            }
            // A unit busy with its file system can miss the read's time-out once and still answer the probe. Taken
            // as missing, a password file would leave a secured unit open and a document would be overwritten with
            // the next write: only a second read left unanswered means the file is not there.
            if (!again) {
                readFileOnce(fileCommand, fileName, canId, carry, true, purpose);
                return;
            }
            // The USB link says that the line broke only after the read has ended: a unit back at once answers the
            // probe, and its file would count as missing.
            if (mDevice.linkTroubles() != troublesBefore) {
                onReadFileFailed(fileName, canId, carry, purpose);
                return;
            }
            onReadFileReply(fileName, canId, carry, QByteArray(), purpose);
        },
        [this, fileName, canId, carry, purpose]() { onReadFileFailed(fileName, canId, carry, purpose); });
}

void DeviceFileTransfer::onReadFileAnsweredLate(const QString& fileName, char canId, char carry, ReadFor purpose)
{
    qCritical() << "the answer to reading" << fileName << "came too late";
    if (purpose == ReadFor::ConfirmingDelete) {
        // The unit answered: the file is still there.
        onDeleteFileReply(fileName, false);
        return;
    }
    if (fileName == QLatin1String("meta.txt")) {
        mDevice.mReading->onDocumentAnsweredLate(canId, carry);
        return;
    }
    // Any other file was there but not read: what it holds is unknown, as after a failed read.
    onReadFileFailed(fileName, canId, carry, purpose);
}

void DeviceFileTransfer::onReadFileReply(
    const QString& fileName, char canId, char carry, const QByteArray& reply, ReadFor purpose)
{
    if (purpose == ReadFor::ConfirmingDelete) {
        // Gone only where the unit holds no such file; an answer cut short or grown on the way still shows one.
        const bool gone = FileAnswer(reply).isMissing();
        if (!gone) {
            qCritical() << "the unit" << int(canId) << "still holds" << fileName << "after its delete";
        }
        onDeleteFileReply(fileName, gone);
        return;
    }
    // Every file passes the one rule of its length: a missing file is handed on as empty, one cut short or grown on
    // the way fails its read as a read without answer does, and is never handed on as the file.
    // The header of the last answer read stays on record, as for every package answer.
    mDevice.unpackReply(reply, false);
    const FileAnswer answer(
        reply, fileName == QLatin1String("log.bin") ? FileAnswer::Content::Binary : FileAnswer::Content::Text);
    if (!answer.isWhole() && !answer.isMissing()) {
        qCritical() << "the answer to reading" << fileName << "of" << int(canId) << "has" << answer.arrived()
                    << "bytes, its header announces" << answer.announced() << "modulo 65536"
                    << (answer.verdict() == FileAnswer::Verdict::TooLong ? "(too long)" : "(cut short)");
        if (fileName == QLatin1String("meta.txt")) {
            mDevice.mReading->onDocumentIncomplete(canId, carry);
        } else {
            onReadFileFailed(fileName, canId, carry, purpose);
        }
        return;
    }
    const QByteArray content = answer.content();
    if (fileName == QLatin1String("meta.txt")) {
        mDevice.mReading->onDocumentReply(canId, carry, content);
    } else if (fileName == QLatin1String("log.bin")) {
        mDevice.mMaintenance->onFileRead();
        // The log is binary: zero bytes are part of the records.
        emit mDevice.logReady(EventLogDecoder::decode(content), canId);
    } else if (fileName == QLatin1String("repMeta.txt")) {
        mDevice.mMaintenance->onFileRead();
        emit mDevice.reportMetaDataReady(DeviceProtocol::removeNulBytes(content));
    } else if (fileName == QLatin1String("passwd.txt")) {
        mDevice.mIdentification->onPasswordRead(canId, carry, content);
    }
}

void DeviceFileTransfer::onReadFileFailed(const QString& fileName, char canId, char carry, ReadFor purpose)
{
    qCritical() << "reading" << fileName << "failed";
    if (purpose == ReadFor::ConfirmingDelete) {
        // Nothing shows that the file is gone.
        onDeleteFileReply(fileName, false);
        return;
    }
    if (fileName == QLatin1String("passwd.txt")) {
        mDevice.mIdentification->failed();
    } else if (fileName == QLatin1String("meta.txt")) {
        mDevice.mReading->onDocumentFailed(canId, carry);
    } else if (fileName == QLatin1String("log.bin")) {
        mDevice.mMaintenance->onFileReadFailed(QCoreApplication::translate("Device", "#GetLiveLogFailed"));
    } else if (fileName == QLatin1String("repMeta.txt")) {
        mDevice.mMaintenance->onFileReadFailed(QCoreApplication::translate("Device", "#ReadReportMetaDataFailed"));
    }
}

void DeviceFileTransfer::writeFile(
    int fileCommand, const QString& fileName, const QByteArray& data, char canId, char carry)
{
    if (data.isEmpty()) {
        qCritical() << "not writing" << fileName << "without content";
        return;
    }
    mDevice.sendJudged(
        DeviceProtocol::writeFileRequest(fileCommand, fileName, data, canId),
        [this, fileName, canId, carry, data](RequestAnswerTable::Verdict verdict, const QByteArray&) {
            onWriteFileReply(fileName, canId, carry, data, verdict);
        },
        [this, fileName](const QByteArray&) { onWriteFileFailed(fileName); }, RequestFlag::ReadAfterChunkWrite);
}

void DeviceFileTransfer::onWriteFileFailed(const QString& fileName)
{
    qCritical() << "writing" << fileName << "failed";
    if (mDevice.mOperation == Device::Operation::Writing && mDevice.mWriting->isUploading()) {
        mDevice.mWriting->failed();
    } else if (fileName == QLatin1String("passwd.txt")) {
        mDevice.mMaintenance->onPasswordWriteFailed();
    } else if (fileName == QLatin1String("wificfg.jsn") && mDevice.mOperation == Device::Operation::Maintenance) {
        mDevice.failOperation(QCoreApplication::translate("Device", "#SaveWifiSettingsFailed"));
    } else if (fileName == QLatin1String("repMeta.txt")) {
        mDevice.mMaintenance->onFileReadFailed(QCoreApplication::translate("Device", "#SaveReportMetaDataFailed"));
    }
}

void DeviceFileTransfer::onWriteFileReply(
    const QString& fileName, char canId, char carry, const QByteArray& data, RequestAnswerTable::Verdict verdict)
{
    using Verdict = RequestAnswerTable::Verdict;
    // A named file is written only where the unit acknowledges every packet; the program file's answer says nothing,
    // and only a packet left without any answer means it was not written.
    const bool written = verdict == Verdict::Acknowledged || verdict == Verdict::Answered;
    if (mDevice.mOperation == Device::Operation::Writing && !mDevice.mRestart->isRestarting()
        && (fileName == QLatin1String("sc.jsn") || fileName == QLatin1String("meta.txt")
            || fileName == QLatin1String("main.c") || fileName == QLatin1String("tmr_ev.jsn"))) {
        if (verdict == Verdict::Refused) {
            mDevice.mWriting->fileRefused(fileName);
        } else if (!written) {
            onWriteFileFailed(fileName);
        } else {
            mDevice.mWriting->uploadNextFile(fileName);
        }
    } else if (fileName == QLatin1String("passwd.txt")) {
        mDevice.mMaintenance->onPasswordWritten(canId, data, written);
    } else if (!written) {
        qCritical() << "the unit did not store" << fileName;
        onWriteFileFailed(fileName);
    } else if (fileName == QLatin1String("wificfg.jsn")) {
        mDevice.mMaintenance->onWifiConfigWritten();
    } else if (fileName == QLatin1String("repMeta.txt")) {
        if (canId == carry) {
            QThread::msleep(static_cast<unsigned long>(mDevice.mTimings.reportMetaDataPauseMs));
            // The report's collection of live data that follows needs the unit free.
            mDevice.mMaintenance->onFileRead();
            emit mDevice.saveReportMetaDataFinished();
        }
    }
}

void DeviceFileTransfer::deleteFile(int fileCommand, char canId, const QString& fileName)
{
    if (!mDevice.mConnection || fileName.isEmpty()) {
        if (fileName == QLatin1String("passwd.txt")) {
            mDevice.mPendingCanIds.clear();
            mDevice.mMaintenance->onPasswordsDeleted(false);
        } else if (fileName == QLatin1String("log.bin")) {
            mDevice.mMaintenance->onLogDeleted(false);
        } else {
            emit mDevice.fileDeleted(fileName, false);
        }
        return;
    }
    mDevice.sendJudged(
        DeviceProtocol::deleteFileRequest(fileCommand, canId, fileName),
        [this, fileName, canId](RequestAnswerTable::Verdict verdict, const QByteArray&) {
            // A unit answers the delete of a file it does not hold as one it did not carry out. A password file that
            // is not there is gone all the same: where the delete was not confirmed, the file is read once more.
            if (fileName == QLatin1String("passwd.txt") && verdict == RequestAnswerTable::Verdict::Refused) {
                confirmGone(canId, fileName);
                return;
            }
            onDeleteFileReply(fileName, verdict == RequestAnswerTable::Verdict::Acknowledged);
        },
        [this, fileName](const QByteArray&) {
            // A delete that never got its answer did not happen as far as anyone can tell.
            if (fileName == QLatin1String("passwd.txt")) {
                mDevice.mPendingCanIds.clear();
                mPasswordsDeleted = true;
                mDevice.mMaintenance->onPasswordsDeleted(false);
            } else if (fileName == QLatin1String("log.bin")) {
                mDevice.mMaintenance->onLogDeleted(false);
            }
        });
}

void DeviceFileTransfer::confirmGone(char canId, const QString& fileName)
{
    // The same rule as every read of a file: a unit may leave the read of a file it does not hold unanswered, and one
    // busy once may miss a read of a file it holds; only a second read left unanswered while the unit answers the
    // probe shows the file is not there.
    readFileOnce(DeviceProtocol::namedFileCommand, fileName, canId, 0, false, ReadFor::ConfirmingDelete);
}

void DeviceFileTransfer::onDeleteFileReply(const QString& fileName, bool deleted)
{
    if (fileName == QLatin1String("passwd.txt")) {
        mPasswordsDeleted = mPasswordsDeleted && deleted;
        if (!mDevice.mPendingCanIds.isEmpty()) {
            deleteFile(DeviceProtocol::namedFileCommand, mDevice.mPendingCanIds.takeFirst(), fileName);
            return;
        }
        const bool allDeleted = mPasswordsDeleted;
        mPasswordsDeleted = true;
        mDevice.mMaintenance->onPasswordsDeleted(allDeleted);
    } else if (fileName == QLatin1String("log.bin")) {
        mDevice.mMaintenance->onLogDeleted(deleted);
    }
}
