#pragma once

#include "tq5/TQ5Configuration.h"
#include "tq5/TQ5Info.h"
#include "tq5/TQ5Status.h"

#include <QByteArray>
#include <QObject>

// All the plug-in knows about one TQ5: information, live status and configuration. Turns the configuration
// into the device's 80 words and back, parses the device's information and status replies and reads and
// writes "*.TQ5" files. The records keep their addresses for the model's lifetime.
//
// The views read the records in place in the model's thread (the GUI thread), so what the device sends changes
// them only there: called from another thread (a pool task reading the device), unpack and the two parsers take
// what they were given and apply it in the model's thread later, with their signal.
class TQ5Model : public QObject
{
    Q_OBJECT

public:
    enum State
    {
        Off = 0,
        Closed = 1,
        Open = 2,
        Stop = 3
    };
    Q_ENUM(State)

    static constexpr int wordCount = 80;
    static constexpr int infoLength = 15;
    static constexpr int statusLength = 12;

    explicit TQ5Model(QObject* parent = nullptr);

    TQ5Info* info();
    TQ5Status* status();
    TQ5Configuration* configuration();

    // Writes words 0 to 20 and 32 to 68; the others keep what the device sent last.
    void pack(quint16* words) const;
    static void pack(const TQ5Configuration& configuration, quint16* words);
    // Reads words 0 to 20 and 29 to 68 (all 80 words are given).
    void unpack(const quint16* words);
    // reply: the 15-byte block of the information command (reply code first).
    void parseInfo(const quint8* reply, QString product);
    // reply: the 12-byte block of the status command (reply code first). Throws std::invalid_argument
    // when given no block.
    void parseStatus(const quint8* reply);
    void setDefaults();
    void resetSwitchers();

    static QString stateName(quint8 state);

    // The configuration in the form of a "*.TQ5" file.
    QByteArray fileBytes() const;
    // Takes the configuration of a "*.TQ5" file's bytes only when they read as one whole; otherwise nothing
    // changes.
    bool loadFromBytes(const QByteArray& bytes);
    bool saveToFile(QString url) const;
    bool loadFromFile(QString url);

signals:
    void infoLoaded();
    void statusLoaded();
    void configurationLoaded();

private:
    // Runs apply in the model's thread: at once when called there, otherwise later, or never when the model is
    // gone by then.
    template <typename Apply> void inOwnThread(Apply apply);

    TQ5Info mInfo;
    TQ5Status mStatus;
    TQ5Configuration mConfiguration;
};
