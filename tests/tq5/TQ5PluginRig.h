#pragma once

#include "TQ5TestRig.h"
#include "tq5/TQ5Configurator.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSignalSpy>
#include <QTest>
#include <QVariantList>

#include <mutex>

namespace TQ5TestRig {

// Records what a signal carries from whichever thread emits it: the controller posts from pool threads and the
// GUI thread at once, which a QSignalSpy (not thread-safe) does not survive.
class SignalRecorder
{
public:
    template <typename Sender, typename Signal> SignalRecorder(Sender* sender, Signal signal)
    {
        QObject::connect(
            sender, signal, &mContext,
            [this](auto... args) {
                std::lock_guard lock(mMutex);
                mValues << QVariantList { QVariant::fromValue(args)... };
            },
            Qt::DirectConnection);
    }

    QList<QVariantList> values() const
    {
        std::lock_guard lock(mMutex);
        return mValues;
    }
    // The first argument of every emission as text.
    QStringList texts() const
    {
        QStringList out;
        for (const QVariantList& args : values()) {
            out << args.value(0).toString();
        }
        return out;
    }
    int count() const
    {
        std::lock_guard lock(mMutex);
        return mValues.size();
    }
    void clear()
    {
        std::lock_guard lock(mMutex);
        mValues.clear();
    }

private:
    mutable std::mutex mMutex;
    QList<QVariantList> mValues;
    // Declared last, so the connection goes before the list it writes to.
    QObject mContext;
};

// Drives a controller on the rig's bus as the program does when the user opens the TQ5 plug-in: the start
// options start the search, which finds the simulated TQ5; "configure" then reads it. False when the device
// was not found or not read in time.
inline bool startConfigurator(TQ5Configurator* plugin)
{
    QSignalSpy found(plugin, SIGNAL(foundControlUnit(int, int, QDateTime)));
    SignalRecorder loaded(plugin, &TQ5Configurator::controlUnitLoaded);
    plugin->loadStartOptions(QStringLiteral("TQ5"), QStringLiteral("TQ5"));
    if (!QTest::qWaitFor([&]() { return found.count() > 0; }, 10000)) {
        return false;
    }
    plugin->initialize(false);
    if (!QTest::qWaitFor([&]() { return loaded.count() > 0 && plugin->isIdle(); }, 10000)) {
        return false;
    }
    QCoreApplication::processEvents();
    return true;
}

} // namespace TQ5TestRig
