#include "base/ThreadHandOff.h"

#include <QEvent>
#include <QtGlobal>

#if defined(__SANITIZE_THREAD__)
#define PELTO_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define PELTO_THREAD_SANITIZER 1
#endif
#endif

#ifdef PELTO_THREAD_SANITIZER
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#endif

namespace ThreadHandOff {

#ifdef PELTO_THREAD_SANITIZER
namespace {

// One mark for every hand-over: it orders each posted call after everything its poster did before posting, which
// is what the queue guarantees, and nothing beyond the queue.
char handOffMark;

bool onEventDelivery(void** data)
{
    const auto* event = static_cast<const QEvent*>(data[1]);
    // Queued calls and queued signals, and the finish of a pool task reported to its QFutureWatcher.
    if (event && (event->type() == QEvent::MetaCall || event->type() == QEvent::FutureCallOut)) {
        __tsan_acquire(&handOffMark);
    }
    return false;
}

} // namespace

void handOver()
{
    // Whoever hands over first makes sure the other side's queued calls take it over.
    installReceiverHook();
    __tsan_release(&handOffMark);
}

void takeOver()
{
    __tsan_acquire(&handOffMark);
}

void installReceiverHook()
{
    static const bool installed = QInternal::registerCallback(QInternal::EventNotifyCallback, onEventDelivery);
    Q_UNUSED(installed)
}
#else
void handOver() { }
void takeOver() { }
void installReceiverHook() { }
#endif

} // namespace ThreadHandOff
