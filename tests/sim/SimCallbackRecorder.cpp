/*
 * Hands out callbacks that append what they receive to public lists, with one letter per result or
 * error kept in delivery order.
 */
#include "SimCallbackRecorder.h"

SimCallbackRecorder::SimCallbackRecorder(QObject* parent)
    : QObject(parent)
{
}

WriteResultCallback SimCallbackRecorder::result()
{
    // The lambda captures this, so the recorder must still exist whenever the callback runs.
    return [this](const QByteArray& bytes) {
        results.append(bytes);
        order.append('r');
    };
}

ErrorResultCallback SimCallbackRecorder::error()
{
    return [this](const QByteArray& bytes) {
        errors.append(bytes);
        order.append('e');
    };
}

SimpleCallback SimCallbackRecorder::probeFailed()
{
    return [this]() { ++probeFailures; };
}

int SimCallbackRecorder::total() const
{
    return results.size() + errors.size();
}

void SimCallbackRecorder::clear()
{
    results.clear();
    errors.clear();
    probeFailures = 0;
    order.clear();
}
