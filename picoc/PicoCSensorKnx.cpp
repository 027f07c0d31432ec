// The poll of the KNX telegrams that a KNX module's data-point sensor writes.

#include "picoc/PicoCSensor.h"

#include "model/eventgroups/DataPointContainerModel.h"
#include "model/modules/StandardModuleModel.h"
#include "picoc/PicoCCodeWriter.h"
#include "picoc/PicoCCommand.h"
#include "picoc/PicoCEventGroup.h"
#include "picoc/PicoCInterpreter.h"

#include <QDebug>
#include <QSet>

#include <algorithm>

// Writes a poll that, on an event, reads telegrams in a do loop until get_knx returns 0. The outer
// switch picks the module by idx, the inner one the address by ret, so module 3 adds case
// 3:switch(ret){...}break; to the body. Modules that are unknown or not of type IMK add no case.
void PicoCSensor::writeKnxPoll(PicoCCodeWriter& out)
{
    QString body;
    for (int moduleId : sortedModuleIds()) {
        const QSharedPointer<StandardModuleModel> module = modules.value(moduleId);
        if (!module || module->getType() != StandardModuleModel::IMK) {
            continue;
        }
        body += QStringLiteral("case ") + PicoCInterpreter::number(moduleId) + QLatin1Char(':')
            + QStringLiteral("switch(ret){%1}").arg(createKnxCases(moduleId)) + QStringLiteral("break;");
    }
    const QString loop = QStringLiteral("do{ret=get_knx(idx,1,&pos,&spd,&cmd);switch(idx){%1}}while(ret)").arg(body);
    out.statement(QStringLiteral("char pos,spd,cmd;int ret"));
    out.open(PicoCCommand::IF, QStringLiteral("if"), QStringLiteral("get_event(idx,1,1)"));
    out.statement(loop);
    out.close();
    // createKnxCases reads both shared registries, so they may be cleared only after the loop over
    // all modules. A second call before they are filled again writes empty inner switches.
    PicoCEventGroup::knxGroupRegistry.clear();
    PicoCEventGroup::ventDataPointRegistry.clear();
}

// Address a owns the labels 2a-1 and, for a vent variable, 2a, so address 3 gives case 5 and case
// 6 and no two addresses collide. The handled set lets each address have its labels once, as C
// forbids duplicates in a switch. Example: addresses 1 and 2 both hold only the vent variable ve1
// and have the same switch mode. The text is case 1: to case 4:, one shared block and break, and
// address 2 is skipped when its turn comes.
QString PicoCSensor::createKnxCases(int moduleId)
{
    const QHash<int, QStringList> addressGroups = PicoCEventGroup::knxGroupRegistry.value(moduleId);
    QList<int> addresses = addressGroups.keys();
    // Hash keys come in no fixed order; sorting them, and the variables further down, gives the
    // same text for the same data.
    std::sort(addresses.begin(), addresses.end());

    auto containers = [](int address) { return PicoCEventGroup::ventDataPointRegistry.value(address); };
    auto isImpulse = [](const QSharedPointer<DataPointContainerModel>& container) {
        return container && container->getVentSwitchMode() == DataPointContainerModel::IMPULSE;
    };

    QSet<int> handled;
    QString text;
    for (int address : addresses) {
        if (handled.contains(address)) {
            continue;
        }
        bool impulse = false;
        const auto found = containers(address);
        for (const auto& container : found) {
            // The registry is keyed by address alone, so the module id is compared as well: a
            // container of another module must not make this address an impulse one.
            if (isImpulse(container) && static_cast<signed char>(container->getModuleId()) == moduleId) {
                impulse = true;
                break;
            }
        }
        QStringList variables = addressGroups.value(address);
        std::sort(variables.begin(), variables.end());
        for (const QString& variable : qAsConst(variables)) {
            const bool isVent = variable.contains(QLatin1String("ve"));
            auto labels = [&](int a) {
                QString result = QStringLiteral("case ") + PicoCInterpreter::number(2 * a - 1) + QLatin1Char(':');
                if (isVent) {
                    result += QStringLiteral("case ") + PicoCInterpreter::number(2 * a) + QLatin1Char(':');
                }
                return result;
            };
            if (!handled.contains(address)) {
                text += labels(address);
            }
            // Every address this group alone owns, with the same kind of vent data point, shares the block.
            handled.insert(address);
            for (int other : qAsConst(addresses)) {
                if (other == address) {
                    continue;
                }
                const QStringList otherVariables = addressGroups.value(other);
                if (otherVariables.size() != 1 || !otherVariables.contains(variable)) {
                    continue;
                }
                const auto otherContainers = containers(other);
                // all_of is true for an empty range, so an address without containers can join a
                // block of either kind.
                const bool sameKind = std::all_of(otherContainers.begin(), otherContainers.end(),
                    [&](const auto& container) { return isImpulse(container) == impulse; });
                if (!sameKind) {
                    continue;
                }
                if (handled.contains(other)) {
                    // Its labels stand in an earlier block already; a second copy would not compile.
                    qWarning() << "KNX address" << other << "of module" << moduleId
                               << "already has its case; it is not joined to the block of address" << address;
                    continue;
                }
                text += labels(other);
                handled.insert(other);
            }
            if (isVent) {
                text += QStringLiteral("eVG(lcid,0,cmd,0,") + variable + QStringLiteral(");");
                // An impulse switch gets a second call with command 4 right after the one that
                // passes cmd on.
                if (impulse) {
                    text += QStringLiteral("eVG(lcid,0,4,0,") + variable + QStringLiteral(");");
                }
            } else if (variable.contains(QLatin1String("we"))) {
                // Vent calls pass cmd on unchanged, the other two translate it: 1 becomes 2 for
                // weather and stays 1 for a notification, and any other value becomes 4.
                text += QStringLiteral("eWG(lcid,0,cmd==1?2:4,1,") + variable + QStringLiteral(");");
            } else if (variable.contains(QLatin1String("no"))) {
                text += QStringLiteral("eNG(lcid,0,cmd==1?1:4,0,") + variable + QStringLiteral(");");
            }
        }
        handled.insert(address);
        text += QStringLiteral("break;");
    }
    return text;
}
