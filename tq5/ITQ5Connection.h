#pragma once

#include "base/TvEvents.h"

#include <QObject>
#include <QString>
#include <QVariant>

// The link to one TQ5 controller: one request and its reply per transfer.
class ITQ5Connection : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* interfaceId = "ITQ5Connection/1.0";

    explicit ITQ5Connection(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    ~ITQ5Connection() override = default;

public slots:
    virtual bool open() = 0;
    // One exchange: requestLength bytes of data go out from commandPosition on with the command written over
    // data[0]; up to replyLength bytes of the reply come back into data, the reply code in data[0].
    virtual bool transfer(
        quint8 command, quint32 commandPosition, quint8* data, quint8 replyLength, quint8 requestLength)
        = 0;
    virtual void reconnect() = 0;
    virtual bool checkConnection() = 0;
    virtual void close() = 0;

signals:
    void eventHappened(TvEvents::HardwareEvents event, QVariant value);
    void newStatusMessage(QString message);
};
