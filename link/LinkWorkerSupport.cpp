/*
 * Polls the calling thread's own interruption flag, so both functions belong in code the worker's
 * thread runs.
 */
#include "link/LinkWorkerSupport.h"

#include <QElapsedTimer>
#include <QThread>
#include <algorithm>

bool LinkWorkerSupport::interrupted()
{
    return QThread::currentThread()->isInterruptionRequested();
}

bool LinkWorkerSupport::sleep(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        if (interrupted()) {
            return false;
        }
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(20, ms - clock.elapsed())));
    }
    // Asked again, as a stop request may arrive during the last pause.
    return !interrupted();
}
