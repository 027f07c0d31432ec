#pragma once

#include "link/ITvConnection.h"

#include <QByteArray>
#include <QList>
#include <QObject>

// Context object for requests in tests: records every result, error and probe failure delivered to it,
// in the thread it lives in.
class SimCallbackRecorder : public QObject
{
    Q_OBJECT

public:
    explicit SimCallbackRecorder(QObject* parent = nullptr);

    WriteResultCallback result();
    ErrorResultCallback error();
    SimpleCallback probeFailed();

    int total() const; // results + errors
    void clear();

    QList<QByteArray> results;
    QList<QByteArray> errors;
    int probeFailures = 0;
    // "r" for a result, "e" for an error, in delivery order.
    QString order;
};
