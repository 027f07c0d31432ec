#include "managers/ConfigurationCheckService.h"

#include "base/ThreadHandBack.h"
#include "managers/DataPointManager.h"
#include "managers/EventGroupManager.h"
#include "model/eventgroups/Vent.h"

#include <QStringList>
#include <QThread>
#include <QtDebug>
#include <algorithm>

namespace {

const QString emptyReport = QStringLiteral("empty");
const QString timerNumbersReport = QStringLiteral("TimerNumbers");
const QString rulesWithoutInputsReport = QStringLiteral("RulesWithoutInputs");
constexpr int emptyReportValue = 99;

// Only a count above one is a conflict; the views show nothing else.
bool isConflict(int count)
{
    return count > 1;
}

QStringList sortedKeys(const QHash<QString, QVariantList>& store)
{
    QStringList keys = store.keys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

} // namespace

ConfigurationCheckService::ConfigurationCheckService(QObject* parent)
    : QObject(parent)
{
}

ConfigurationCheckService::~ConfigurationCheckService() = default;

ConfigurationCheckService* ConfigurationCheckService::instance()
{
    return ProcessSingleton<ConfigurationCheckService>::instance();
}

void ConfigurationCheckService::setInstance(ConfigurationCheckService* service)
{
    ProcessSingleton<ConfigurationCheckService>::setInstance(service);
}

void ConfigurationCheckService::startCheckingService()
{
    if (ThreadHandBack::toOwnThread(this, [this] { startCheckingService(); })) {
        return;
    }
    // Reports of an earlier run would keep a conflict on screen after the user has fixed it.
    clear();
    // Both registries walk their stores in their own thread; their reports reach the slots above.
    if (EventGroupManager* groups = EventGroupManager::instance()) {
        groups->onCheckSensorActuatorUsage();
    }
    if (DataPointManager* dataPoints = DataPointManager::instance()) {
        dataPoints->checkAddressDuplicates();
    }
    checkTimerNumbers();
    checkAddressRanges();
    checkRulesWithoutInputs();
}

void ConfigurationCheckService::checkRulesWithoutInputs()
{
    rulesWithoutInputs.clear();
    const EventGroupManager* groups = EventGroupManager::instance();
    if (groups == nullptr) {
        return;
    }
    for (const QSharedPointer<EventGroupModel>& group : groups->getEventGroups()) {
        const auto* vent = dynamic_cast<const Vent*>(group.data());
        if (vent != nullptr && vent->getRuleCount() > 0 && vent->getSensors().isEmpty()) {
            rulesWithoutInputs.append(groups->shownName(group));
        }
    }
}

void ConfigurationCheckService::setTimerNumberCounter(TimerNumberCounter counter)
{
    mTimerNumberCounter = std::move(counter);
}

QString ConfigurationCheckService::timerNumberRefusal(const EventGroupModel& group)
{
    return timerNumberRefusal(group.getAllInvolvedCanIds());
}

QString ConfigurationCheckService::timerNumberRefusal(const QVector<char>& units)
{
    const ConfigurationCheckService* service = instance();
    // A group without inputs or outputs has no unit whose program it could take a number of; asking about no unit
    // would count every unit.
    if (service == nullptr || !service->mTimerNumberCounter || units.isEmpty()) {
        return QString();
    }
    // Only the units asked about are counted: an edit asks about its own units, and a setting for every unit asks
    // unit after unit.
    for (const TimerNumbers& unit : service->mTimerNumberCounter(units)) {
        if (units.contains(static_cast<char>(unit.canId))) {
            return unit.message;
        }
    }
    return QString();
}

QString ConfigurationCheckService::settingRefusal(
    char canId, const std::function<void()>& change, const std::function<void()>& takeBack)
{
    change();
    const QString refusal = timerNumberRefusal(QVector<char> { canId });
    if (refusal.isEmpty()) {
        return refusal;
    }
    takeBack();
    // Counting again builds the unit's documents with the settings as they were, which gives the groups back the
    // inputs those settings imply.
    if (!timerNumberRefusal(QVector<char> { canId }).isEmpty()) {
        change();
        return QString();
    }
    qWarning().noquote() << "module setting not changed:" << refusal;
    return refusal;
}

bool ConfigurationCheckService::ruleFits(Vent& vent, QString* refusal)
{
    if (!vent.addRule(AutomationRule())) {
        return false;
    }
    const QString found = timerNumberRefusal(vent);
    vent.removeRule(vent.getRuleCount() - 1);
    if (!found.isEmpty()) {
        qWarning().noquote() << "automation rule not added:" << found;
        if (refusal != nullptr) {
            *refusal = found;
        }
    }
    return found.isEmpty();
}

void ConfigurationCheckService::checkTimerNumbers()
{
    if (!mTimerNumberCounter) {
        return;
    }
    for (const TimerNumbers& unit : mTimerNumberCounter({})) {
        timerNumberChecks.insert(unit.canId, unit);
    }
}

void ConfigurationCheckService::checkAddressRanges()
{
    rangeChecks.clear();
    if (DataPointManager* dataPoints = DataPointManager::instance()) {
        for (const DataPointManager::AddressOutOfRange& finding : dataPoints->addressesOutOfRange()) {
            rangeChecks.append(QVariantList { finding.kind, finding.canId, finding.moduleId, finding.address,
                finding.maxAddress, finding.dataPointName });
        }
    }
}

bool ConfigurationCheckService::sendAddressRangeFindings()
{
    for (const QVariantList& finding : qAsConst(rangeChecks)) {
        // The address travels in the output-id place and the highest address the field accepts in the count's.
        emit sendDataToUI(finding.value(0).toString(), finding.value(1).toInt(), finding.value(2).toInt(),
            StandardModuleModel::NO_MODULE, finding.value(3).toInt(), finding.value(4).toInt(),
            QVariantList { finding.value(5) });
    }
    return !rangeChecks.isEmpty();
}

void ConfigurationCheckService::getConfigurationChecks()
{
    if (ThreadHandBack::toOwnThread(this, [this] { getConfigurationChecks(); })) {
        return;
    }
    bool sentAny = false;
    for (const QString& key : sortedKeys(usageChecks)) {
        const QVariantList report = usageChecks.value(key);
        const int count = report.value(5).toInt();
        if (!isConflict(count)) {
            continue;
        }
        emit sendDataToUI(report.value(0).toString(), report.value(1).toInt(), report.value(2).toInt(),
            static_cast<StandardModuleModel::ModuleType>(report.value(3).toInt()), report.value(4).toInt(), count,
            report.value(6).toList());
        sentAny = true;
    }
    for (const QString& key : sortedKeys(duplicateChecks)) {
        const QVariantList report = duplicateChecks.value(key);
        const int count = report.value(4).toInt();
        if (!isConflict(count)) {
            continue;
        }
        // The address travels in the output-id place; a data point has no module type here.
        emit sendDataToUI(report.value(0).toString(), report.value(1).toInt(), report.value(2).toInt(),
            StandardModuleModel::NO_MODULE, report.value(3).toInt(), count, report.value(5).toList());
        sentAny = true;
    }
    QList<int> units = timerNumberChecks.keys();
    std::sort(units.begin(), units.end());
    for (int canId : units) {
        // The rule numbers travel in the output-id place, the delay-timer numbers as the count.
        const TimerNumbers unit = timerNumberChecks.value(canId);
        emit sendDataToUI(timerNumbersReport, unit.canId, 0, StandardModuleModel::NO_MODULE, unit.ruleNumbers,
            unit.delayTimerNumbers, QVariantList { unit.message });
        sentAny = true;
    }
    sentAny = sendAddressRangeFindings() || sentAny;
    if (!rulesWithoutInputs.isEmpty()) {
        // Shown whatever the count: the group names follow as the lines of the hint.
        emit sendDataToUI(rulesWithoutInputsReport, 0, 0, StandardModuleModel::NO_MODULE, 0, rulesWithoutInputs.size(),
            rulesWithoutInputs);
        sentAny = true;
    }
    if (!sentAny) {
        emit sendDataToUI(emptyReport, emptyReportValue, emptyReportValue, StandardModuleModel::NO_MODULE,
            emptyReportValue, emptyReportValue, QVariantList());
    }
}

void ConfigurationCheckService::clear()
{
    if (ThreadHandBack::toOwnThread(this, [this] { clear(); })) {
        return;
    }
    usageChecks.clear();
    duplicateChecks.clear();
    timerNumberChecks.clear();
    rangeChecks.clear();
    rulesWithoutInputs.clear();
}

void ConfigurationCheckService::receiveSensorActuatorUsageToCheckService(int count, int canId, int moduleId,
    StandardModuleModel::ModuleType moduleType, QString info, QVariantList eventgroups, int outputId, QString type)
{
    const QString key = QStringLiteral("%1;%2;%3;%4").arg(info).arg(canId).arg(moduleId).arg(outputId);
    usageChecks.insert(
        key, QVariantList { info, canId, moduleId, static_cast<int>(moduleType), outputId, count, eventgroups, type });
}

void ConfigurationCheckService::receiveAddressDuplicatesToCheckService(
    int count, int address, int canId, int moduleId, QVariantList dataPointNames, bool isKNX, bool isOutputAddress)
{
    QString kind;
    if (!isKNX) {
        kind = QStringLiteral("DuplicatesHSE");
    } else if (isOutputAddress) {
        kind = QStringLiteral("DuplicatesKNXOut");
    } else {
        kind = QStringLiteral("DuplicatesKNXIn");
    }
    // The module id belongs to the key: the same address on another module is no conflict, and that module's
    // single use must not overwrite this one's conflict.
    const QString key = QStringLiteral("%1;%2;%3;%4").arg(kind).arg(canId).arg(moduleId).arg(address);
    duplicateChecks.insert(key, QVariantList { kind, canId, moduleId, address, count, dataPointNames });
}
