/*
 * Gives transports a common base: a single-shot timer whose time-out is passed on as
 * requestQueueEmptied(), and wrappers that run callbacks in the thread of their context object. A
 * wrapped call is posted to the application's thread first and, if the context lives in another
 * thread, posted once more to that one. A QPointer tells at each stop whether the context still
 * exists; if not, the call is dropped.
 */
#include "link/ITvConnection.h"
#include "base/HandedOverCall.h"
#include "base/ThreadHandOff.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QPointer>
#include <QThread>
#include <QTimer>

namespace {

// Callbacks go through the application object first: in the GUI thread the context can be checked and
// called without racing its deletion, which happens in that thread too.
void deliver(const QPointer<QObject>& context, const std::function<void()>& call)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        return;
    }
    auto inGuiThread = [context, call]() {
        QObject* target = context.data();
        if (!target) {
            return;
        }
        if (target->thread() == QThread::currentThread()) {
            call();
            return;
        }
        // The context may be deleted in its own thread between the two posts, so the guard is
        // asked again there.
        auto inTargetThread = [context, call]() {
            if (context) {
                call();
            }
        };
        ThreadHandOff::post(target, inTargetThread);
    };
    ThreadHandOff::post(app, inGuiThread);
}

} // namespace

ITvConnection::ITvConnection(QObject* parent, int requestQueueIntervalMs)
    : QObject(parent)
    , mRequestQueueTimer(new QTimer(this))
{
    registerMetaTypes();
    ThreadHandOff::installReceiverHook();
    // Each restart before the time-out puts the signal off, so with the default interval it comes
    // 8000 ms after the last start.
    mRequestQueueTimer->setSingleShot(true);
    mRequestQueueTimer->setInterval(requestQueueIntervalMs);
    connect(mRequestQueueTimer, &QTimer::timeout, this, &ITvConnection::requestQueueEmptied);
}

ITvConnection::~ITvConnection() = default;

void ITvConnection::registerMetaTypes()
{
    qRegisterMetaType<WriteResultCallback>("WriteResultCallback");
    qRegisterMetaType<ErrorResultCallback>("ErrorResultCallback");
    qRegisterMetaType<SimpleCallback>("SimpleCallback");
}

QTimer* ITvConnection::requestQueueTimer() const
{
    return mRequestQueueTimer;
}

WriteResultCallback ITvConnection::inContext(QObject* context, WriteResultCallback callback)
{
    if (!context || !callback) {
        return {};
    }
    QPointer<QObject> guard(context);
    // The bytes are copied into the inner lambda, because the reference holds only during this
    // call while the callback runs later.
    return [guard, callback](const QByteArray& data) { deliver(guard, [callback, data]() { callback(data); }); };
}

SimpleCallback ITvConnection::inContext(QObject* context, SimpleCallback callback)
{
    if (!context || !callback) {
        return {};
    }
    QPointer<QObject> guard(context);
    return [guard, callback]() { deliver(guard, callback); };
}
