/*
 * Composes a weather group's definition line during construction from three parts, where the
 * sensor text is made before the actuator text although it follows it in the line.
 */
#include "picoc/PicoCEventGroupWeather.h"

#include "model/eventgroups/EventGroupModel.h"
#include "model/eventgroups/Weather.h"
#include "picoc/PicoCInterpreter.h"

#include <QStringBuilder>

PicoCEventGroupWeather::PicoCEventGroupWeather(QSharedPointer<EventGroupModel> group, char canId)
    : PicoCEventGroup(std::move(group))
{
    name = PicoCInterpreter::weatherPrefix % PicoCInterpreter::number(this->group->getIndex());
    this->canId = canId;
    PicoCEventGroupWeather::createDefinition();
}

void PicoCEventGroupWeather::createDefinition()
{
    const QString parameters = getParameterSection();
    const QString sensors = getSensorSection();
    appendDefinitionLine(getActuatorSections(EventGroupModel::WEATHER) % sensors % parameters);
}

QString PicoCEventGroupWeather::getParameterSection()
{
    const auto* weather = dynamic_cast<const Weather*>(group.data());
    // A model of another class has no closing values to read, so its section holds the priority
    // alone, as P{2} for priority 2.
    if (!weather) {
        return QStringLiteral("P{") % PicoCInterpreter::number(group->getPriority()) % QLatin1Char('}');
    }
    // Priority 2, closing speed 60 and streak 100 give P{2,60,100}.
    return QStringLiteral("P{") % PicoCInterpreter::number(weather->getPriority()) % QLatin1Char(',')
        % PicoCInterpreter::number(weather->getClosingSpeed()) % QLatin1Char(',')
        % PicoCInterpreter::number(weather->getClosingStreak()) % QLatin1Char('}');
}
