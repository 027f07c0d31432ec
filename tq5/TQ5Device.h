#pragma once

#include "tq5/TvDeviceTemplate.h"

#include <QByteArray>

#include <array>

class TQ5Model;
struct TQ5Configuration;
class TQ5HidConnection;

// One TQ5 and the commands the plug-in sends it: mode, information, status, the 80 configuration words with
// their checksum word, restart, drive-line teach-in and the firmware flash. Every command holds the device
// lock for its whole run and checks each exchange: a failed or unanswered exchange never counts as the
// previous one's success.
class TQ5Device : public TvDeviceTemplate
{
    Q_OBJECT

public:
    enum Mode
    {
        None = 0,
        Bootloader = 1,
        Firmware = 2
    };
    Q_ENUM(Mode)

    static constexpr int configurationWords = 80;
    static constexpr int checksumAddress = 80;
    static constexpr quint32 flashStart = 0x08003000;
    static constexpr quint32 flashEnd = 0x08040000;
    static constexpr quint32 pageSize = 0x400;
    static constexpr int lockWaitMs = 2500;

    TQ5Device(ITQ5Connection* connection, QObject* parent);

    bool ping();
    bool probe();
    bool changeMode(Mode target, bool takeLock);
    bool readInfo();
    bool readStatus();
    bool readConfiguration();
    // Writes the given configuration: a copy, taken where the views edit it, since this runs on a pool thread.
    bool writeConfiguration(const TQ5Configuration& configuration);
    bool restart(bool clearChecksum) override;
    // Starts the teach-in of the six drive lines; progress dots and the closing message come from timers of
    // the calling thread, which must run an event loop.
    void readDriveInfos();
    // Shortens the teach-in's timers (a dot every dotIntervalMs, the closing message after totalMs).
    void setDriveInfoTimings(int dotIntervalMs, int totalMs);
    void setModel(TQ5Model* model);
    ITQ5Connection* connection() const;

    bool flashFirmware();
    bool writeFirmware(QByteArray image);

    // A copy of the configuration words as last read or packed, taken under the device lock: pool jobs read them
    // while another job's read or write replaces them.
    std::array<quint16, configurationWords> words();

    // The checksum the device keeps in word 80: the 16-bit wrap-around sum of words 0 to 79.
    static quint16 checksum(const quint16* words);

private:
    // One exchange of a command with the reply code cleared first. True when the transfer went through and
    // the reply code acknowledges the command (command + 1); with expectReply false only the transfer counts.
    bool exchange(quint8 command, quint8* block, quint8 replyLength, quint8 requestLength, bool expectReply = true);
    // Reads the 80 words into words and the checksum word into stored; true when every word came.
    bool readWords(std::array<quint16, configurationWords>& words, quint16* stored);
    bool getMode(quint8* flags);
    bool eraseApplication();
    // The flash's way back from the bootloader; true only when the first attempt reached the firmware.
    bool returnToFirmware();
    void reopen(int closeDelayMs, int settleDelayMs);
    // Status texts leave translated (context TQ5Device) through newStatusMessage.
    void post(const QString& text);

    ITQ5Connection* mHidConnection;
    TQ5Model* mModel = nullptr;
    std::array<quint16, configurationWords> mWords {};
    int mDriveInfoDotMs = 5000;
    int mDriveInfoTotalMs = 30000;
};
