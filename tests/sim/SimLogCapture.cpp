#include "SimLogCapture.h"

namespace {

// Guards the published capture: a worker thread that logs while a capture starts or ends sees either none or one
// whose previous handler is already stored, and never one that is being destroyed.
std::mutex activeMutex;
SimLogCapture* active = nullptr;

} // namespace

SimLogCapture::SimLogCapture()
{
    // The previous handler is stored before anyone can find this capture.
    mPrevious = qInstallMessageHandler(&SimLogCapture::handler);
    std::lock_guard lock(activeMutex);
    active = this;
}

SimLogCapture::~SimLogCapture()
{
    {
        std::lock_guard lock(activeMutex);
        active = nullptr;
    }
    qInstallMessageHandler(mPrevious);
}

void SimLogCapture::handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    std::lock_guard activeLock(activeMutex);
    SimLogCapture* capture = active;
    if (!capture) {
        return;
    }
    {
        std::lock_guard lock(capture->mMutex);
        capture->mMessages.append(message);
    }
    if (capture->mPrevious) {
        capture->mPrevious(type, context, message);
    }
}

QStringList SimLogCapture::messages() const
{
    std::lock_guard lock(mMutex);
    return mMessages;
}

int SimLogCapture::count(const QString& text) const
{
    std::lock_guard lock(mMutex);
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
    std::lock_guard lock(mMutex);
    mMessages.clear();
}
