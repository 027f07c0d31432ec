#include "base/Sleeper.h"

#include <QMutex>
#include <QMutexLocker>
#include <QThread>

namespace {

QMutex& sourceMutex()
{
    static QMutex mutex;
    return mutex;
}

Sleeper::Source& source()
{
    static Sleeper::Source current;
    return current;
}

} // namespace

void Sleeper::sleep(int milliseconds)
{
    Source current;
    {
        QMutexLocker lock(&sourceMutex());
        current = source();
    }
    if (current) {
        current(milliseconds);
    } else if (milliseconds > 0) {
        QThread::msleep(static_cast<unsigned long>(milliseconds));
    }
}

void Sleeper::setSource(Source newSource)
{
    QMutexLocker lock(&sourceMutex());
    source() = std::move(newSource);
}
