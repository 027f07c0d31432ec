/*
 * Builds the definition of a notification group during construction, in the order R, L, M and P.
 */
#include "picoc/PicoCEventGroupNotification.h"

#include "model/eventgroups/EventGroupModel.h"
#include "model/eventgroups/Notification.h"
#include "picoc/PicoCInterpreter.h"

#include <QStringBuilder>

PicoCEventGroupNotification::PicoCEventGroupNotification(QSharedPointer<EventGroupModel> group, char canId)
    : PicoCEventGroup(std::move(group))
{
    name = PicoCInterpreter::notificationPrefix % PicoCInterpreter::number(this->group->getIndex());
    this->canId = canId;
    PicoCEventGroupNotification::createDefinition();
}

void PicoCEventGroupNotification::createDefinition()
{
    const auto* notification = dynamic_cast<const Notification*>(group.data());
    const bool inverted = notification && notification->isSwitchingDirectionInverted();
    // The override below yields only the relay section, so the KNX outputs are added here. The M
    // section comes from the base and also registers input addresses.
    const QString definition = getActuatorSections(EventGroupModel::NOTIFICATION)
        % getKnxOutputSection(group->getCanIdSortedActuators()) % getSensorSection() % QStringLiteral("P{")
        % (inverted ? QLatin1Char('1') : QLatin1Char('0')) % QLatin1Char('}');
    // A group that is not a Notification object counts as not inverted and ends in P{0}.
    appendDefinitionLine(definition);
}

QString PicoCEventGroupNotification::getActuatorSections(int type)
{
    Q_UNUSED(type)
    return getRelaySection(group->getCanIdSortedActuators());
}
