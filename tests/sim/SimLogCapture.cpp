#include "SimLogCapture.h"

#include <QMutexLocker>
#include <atomic>

namespace {

std::atomic<SimLogCapture*> active{nullptr};

} // namespace

SimLogCapture::SimLogCapture()
{
    active = this;
    mPrevious = qInstallMessageHandler(&SimLogCapture::handler);
}

SimLogCapture::~SimLogCapture()
{
    qInstallMessageHandler(mPrevious);
    active = nullptr;
}

void SimLogCapture::handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    SimLogCapture* capture = active.load();
    if (!capture) {
        return;
    }
    {
        QMutexLocker lock(&capture->mMutex);
        capture->mMessages.append(message);
    }
    if (capture->mPrevious) {
        capture->mPrevious(type, context, message);
    }
}

QStringList SimLogCapture::messages() const
{
    QMutexLocker lock(&mMutex);
    return mMessages;
}

int SimLogCapture::count(const QString& text) const
{
    QMutexLocker lock(&mMutex);
    int n = 0;
    for (const QString& message : mMessages) {
        if (message.contains(text)) {
            ++n;
        }
    }
    return n;
}

void SimLogCapture::clear()
{
    QMutexLocker lock(&mMutex);
    mMessages.clear();
}
