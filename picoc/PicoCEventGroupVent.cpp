/*
 * Turns one vent group into a single definition line while it is being constructed, building the
 * parameter and sensor texts first but writing them after the actuator text.
 */
#include "picoc/PicoCEventGroupVent.h"

#include "model/eventgroups/EventGroupModel.h"
#include "model/eventgroups/Vent.h"
#include "picoc/PicoCInterpreter.h"

#include <QStringBuilder>

PicoCEventGroupVent::PicoCEventGroupVent(QSharedPointer<EventGroupModel> group, char canId)
    : PicoCEventGroup(std::move(group))
{
    // The constructor parameter may be empty after the move, so the index is read from the member.
    name = PicoCInterpreter::ventPrefix % PicoCInterpreter::number(this->group->getIndex());
    this->canId = canId;
    PicoCEventGroupVent::createDefinition();
}

void PicoCEventGroupVent::createDefinition()
{
    // The input section fills the KNX registries, so it is built first, as the KNX poll expects.
    const QString parameters = getParameterSection();
    // Kept in a local because % does not fix the order in which its operands are evaluated.
    const QString sensors = getSensorSection();
    appendDefinitionLine(getActuatorSections(EventGroupModel::VENT) % sensors % parameters);
}

QString PicoCEventGroupVent::getParameterSection()
{
    const auto* vent = dynamic_cast<const Vent*>(group.data());
    if (!vent) {
        return QStringLiteral("P{") % PicoCInterpreter::number(group->getPriority()) % QLatin1Char('}');
    }
    // Position tells the values apart: priority 3, opening 50 and 100, closing 40 and 90 give
    // P{3,50,100,40,90}.
    return QStringLiteral("P{") % PicoCInterpreter::number(vent->getPriority()) % QLatin1Char(',')
        % PicoCInterpreter::number(vent->getOpeningSpeed()) % QLatin1Char(',')
        % PicoCInterpreter::number(vent->getOpeningStreak()) % QLatin1Char(',')
        % PicoCInterpreter::number(vent->getClosingSpeed()) % QLatin1Char(',')
        % PicoCInterpreter::number(vent->getClosingStreak()) % QLatin1Char('}');
}
