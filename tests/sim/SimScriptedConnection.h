#pragma once

#include "link/ITvConnection.h"

#include <QByteArray>
#include <QList>
#include <functional>

// A connection whose answers come from a script instead of a unit, for chains whose course depends on what
// the unit answers over many requests (poll tables). Every request is recorded with its flags; the script
// decides per request whether the result callback gets bytes, the error callback is called, or nothing at all.
class SimScriptedConnection : public ITvConnection
{
    Q_OBJECT

public:
    struct Answer
    {
        enum Kind
        {
            Result,
            Error,
            Silent
        };
        Kind kind = Result;
        QByteArray bytes = QByteArray(1, '\x01');
    };
    struct Request
    {
        QByteArray data;
        bool hasContext = false;
        bool isCMParam = false;
        bool readAfterChunkWrite = false;
        bool isRestart = false;
        bool isLivedata = false;
    };
    using Script = std::function<Answer(const QByteArray& request)>;

    explicit SimScriptedConnection(QObject* parent = nullptr);

    void setScript(Script script);
    void setConnectionType(int type);
    void setFirmwareUpdateSupported(bool supported);

    QList<Request> requests;
    // Only the request bytes, in order.
    QList<QByteArray> requestData() const;

    static Answer result(const QByteArray& bytes);
    static Answer error();
    static Answer silent();

public slots:
    void writeCommand(QByteArray data, QObject* context, WriteResultCallback callback,
        ErrorResultCallback errorCallback, bool hasChecksum, bool hasPayloadLength, bool isCMParam,
        bool readAfterChunkWrite, bool isRestart, bool isLivedata) override;
    int getConnectionType() override;
    void notifyConnected() override;
    void checkConnection(QObject* context, SimpleCallback callback) override;
    bool isFirmwareUpdateSupported(int moduleType, char canId, char moduleId) override;

private:
    Script mScript;
    int mType = 0;
    bool mFirmwareUpdateSupported = true;
};
