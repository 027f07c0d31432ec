/*
 * Parents the relay to the thread object, which later deletes it.
 */
#include "link/LinkWorkerRelay.h"

LinkWorkerRelay::LinkWorkerRelay(QThread* workerThread)
    : QObject(workerThread)
{
}
