#pragma once

#include "base/ProcessSingleton.h"
#include "model/modules/StandardModuleModel.h"

class EventGroupModel;
class Vent;

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVector>

#include <functional>

// Collects the configuration conflicts found by the event-group registry (relay outputs used by several groups) and
// the data-point registry (KNX input, KNX output and bus addresses used more than once), one report per key, and
// sends them to the message box of the views.
//
// The stores belong to the service's thread (the GUI thread). A check run or a request for the reports started on
// the thread pool is handed to that thread, so the stores are never written and read from two threads and a request
// made after a run sees the whole run.
class ConfigurationCheckService : public QObject
{
    Q_OBJECT

public:
    explicit ConfigurationCheckService(QObject* parent);
    ~ConfigurationCheckService() override;

    // A unit whose program needs more timer numbers than its runtime carries, with the finding as a translated text.
    struct TimerNumbers
    {
        int canId = 0;
        int ruleNumbers = 0;
        int delayTimerNumbers = 0;
        QString message;
    };
    // Counting a unit's timer numbers takes the program generator, which the owner of the service reaches: it
    // hands the service the count of the given units (every unit of the current installation when none is given)
    // that do not fit, in the order of their CAN ids.
    using TimerNumberCounter = std::function<QVector<TimerNumbers>(const QVector<char>& units)>;
    void setTimerNumberCounter(TimerNumberCounter counter);

    // The finding for the first unit of the group (a unit of its inputs or outputs) whose timer numbers do not fit
    // the group as it stands, or an empty text; without a service or a counter nothing is found.
    static QString timerNumberRefusal(const EventGroupModel& group);
    // The finding for the first of the units whose timer numbers do not fit, or an empty text.
    static QString timerNumberRefusal(const QVector<char>& units);
    // Makes a change of the unit's module settings and takes it back when afterwards the unit's program needs more
    // timer numbers than its runtime carries while before it did not: the count that refuses a write decides. A
    // unit beyond the limit before keeps the change, which is not what refuses its write. Returns the refusal, or
    // an empty text when the change stays.
    static QString settingRefusal(
        char canId, const std::function<void()>& change, const std::function<void()>& takeBack);
    // Whether one more automation rule in the vent group keeps the timer numbers of its units within what their
    // runtime carries: the rule is tried and taken back, and the count that refuses a write decides. Where it does
    // not, refusal (when given) gets that count's finding, which the rule list shows the user.
    static bool ruleFits(Vent& vent, QString* refusal = nullptr);

    static ConfigurationCheckService* instance();
    static void setInstance(ConfigurationCheckService* service);

    // Starts from empty stores, then asks both registries for their findings.
    void startCheckingService();
    // Sends every stored conflict, or the one "empty" report when there is none.
    void getConfigurationChecks();
    void clear();

signals:
    void sendDataToUI(QString info, int canId, int moduleId, StandardModuleModel::ModuleType moduleType, int outputId,
        int count, QVariantList data);

public slots:
    void receiveSensorActuatorUsageToCheckService(int count, int canId, int moduleId,
        StandardModuleModel::ModuleType moduleType, QString info, QVariantList eventgroups, int outputId, QString type);
    void receiveAddressDuplicatesToCheckService(
        int count, int address, int canId, int moduleId, QVariantList dataPointNames, bool isKNX, bool isOutputAddress);

private:
    void checkTimerNumbers();
    // Data-point addresses that the address field would not accept; sent with the other findings.
    void checkAddressRanges();
    bool sendAddressRangeFindings();
    // Vent groups with automation rules and no inputs: a unit's program runs a vent group only where the group
    // hears an input, so these rules run nowhere though every write takes them.
    void checkRulesWithoutInputs();

    // Key "info;canId;moduleId;outputId" -> [info, canId, moduleId, moduleType, outputId, count, groups, type].
    QHash<QString, QVariantList> usageChecks;
    // Key "kind;canId;moduleId;address" -> [kind, canId, moduleId, address, count, names].
    QHash<QString, QVariantList> duplicateChecks;
    // Units whose timer numbers do not fit, by CAN id.
    QHash<int, TimerNumbers> timerNumberChecks;
    TimerNumberCounter mTimerNumberCounter;
    // [kind, canId, moduleId, address, maxAddress, data-point name], in the order found.
    QVector<QVariantList> rangeChecks;
    // The shown names of the vent groups whose rules cannot run, in the registry's order.
    QVariantList rulesWithoutInputs;

    ProcessSingleton<ConfigurationCheckService> mSingleton { this };
};
