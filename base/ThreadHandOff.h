#pragma once

// Work handed from one thread to another through Qt's event queue is ordered by the queue's own lock. Debian's Qt
// is not built with ThreadSanitizer, so the sanitizer cannot see that order and reports every hand-over of data
// through a queued call as a race. The program marks its hand-overs instead: handOver() right before it posts a call
// or emits a signal into another thread, takeOver() where the data is taken (every queued call is marked by one hook
// on the event delivery, installed once per process). In a build without ThreadSanitizer all of it is nothing.
namespace ThreadHandOff {

void handOver();
void takeOver();

// Marks every queued call, and every report of a pool task to its QFutureWatcher, delivered in any thread as taking
// over what was handed over before it was posted.
void installReceiverHook();

} // namespace ThreadHandOff
