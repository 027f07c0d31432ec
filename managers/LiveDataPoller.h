#pragma once

#include <QObject>
#include <QPair>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>
#include <mutex>

#include <functional>

class QTimer;

// The live-data poll of the module registry: asks one module per tick (1000 ms) for its live data, either one
// module over and over or every registered module in turn, whatever the number of modules.
//
// It lives in the registry's thread, where its timer runs. stop() may be called from any thread and never waits for
// that thread: the state it guards is stopped at once under a lock, and the timer follows in its own thread.
class LiveDataPoller : public QObject
{
    Q_OBJECT

public:
    // One module to ask, as the registry lists it: (module id, CAN id).
    using Target = QPair<char, char>;
    // Every module of every registered unit, in registry order; asked for at every refill.
    using ModuleSource = std::function<QVector<Target>()>;

    static constexpr int defaultIntervalMs = 1000;

    explicit LiveDataPoller(ModuleSource modules, QObject* parent = nullptr);
    ~LiveDataPoller() override;

    // Tests shorten or stretch the tick; the program keeps the default.
    void setInterval(int milliseconds);
    int interval() const;
    bool isRunning() const;
    bool isTimerActive() const;

    // Both do nothing while polling is on: callers stop first.
    void startAll();
    void startModule(char canId, char moduleId);
    // Returns once no further request will be sent.
    bool stop();

    // One reply as the messages for the module's view: one list per section in ascending key order, holding the
    // section's entries as name, value ... in ascending name order, then the CAN id and the module id.
    static QVector<QVariantList> sectionMessages(char canId, char moduleId, const QVariantMap& liveData);

public slots:
    // Refills the queue and starts a cycle.
    void updateLiveData();
    // One tick: asks the next module of the cycle.
    void requestNextLiveData();

signals:
    void getLiveData(char canId, char moduleId);

private:
    void start(bool singleModule, char canId, char moduleId);
    void refill(quint64 generation);

    QTimer* mTimer = nullptr;
    ModuleSource mModules;

    mutable std::recursive_mutex mLock;
    QVector<Target> mQueue;
    bool mRunning = false;
    bool mSingleModule = false;
    char mCanId = 0;
    char mModuleId = 0;
    // Counts the stops, so that a refill queued before a stop does not add a second cycle after a restart.
    quint64 mGeneration = 0;
};
