#pragma once

#include <QStringList>
#include <mutex>

// Collects the log messages of every thread while it exists (and passes them on to the previous handler).
// One at a time.
class SimLogCapture
{
public:
    SimLogCapture();
    ~SimLogCapture();

    QStringList messages() const;
    int count(const QString& text) const; // messages containing text
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message);

    mutable std::mutex mMutex;
    QStringList mMessages;
    QtMessageHandler mPrevious;
};
