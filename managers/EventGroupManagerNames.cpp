// How the registry names a group to the user where the group lists are not at hand (the configuration check's
// hints): as the lists themselves name it.
#include "managers/EventGroupManager.h"

#include <QCoreApplication>

namespace {

// The default name each kind's group list gives a group without a name, in that list's own translation context,
// so that the text is the one the list shows in every language.
struct ListDefaultName
{
    const char* context;
    const char* key;
};

ListDefaultName listDefaultName(EventGroupModel::Type type)
{
    switch (type) {
    case EventGroupModel::SHEV:
        return { "SHEVEventGroupModel", QT_TRANSLATE_NOOP("SHEVEventGroupModel", "#Shevgroup") };
    case EventGroupModel::VENT:
        return { "VentEventGroupModel", QT_TRANSLATE_NOOP("VentEventGroupModel", "#Ventgroup") };
    case EventGroupModel::WEATHER:
        return { "WeatherEventGroupModel", QT_TRANSLATE_NOOP("WeatherEventGroupModel", "#Weathergroup") };
    case EventGroupModel::NOTIFICATION:
        return { "NotificationEventGroupModel",
            QT_TRANSLATE_NOOP("NotificationEventGroupModel", "#Notificationgroup") };
    case EventGroupModel::KNX:
        return { "KnxEventGroupModel", QT_TRANSLATE_NOOP("KnxEventGroupModel", "#Knxgroup") };
    default:
        return { nullptr, nullptr };
    }
}

} // namespace

QString EventGroupManager::shownName(const QSharedPointer<EventGroupModel>& group) const
{
    if (group.isNull() || !group->getName().isEmpty()) {
        return group.isNull() ? QString() : group->getName();
    }
    const ListDefaultName defaultName = listDefaultName(group->getType());
    if (defaultName.key == nullptr) {
        return QString();
    }
    // A list holds its kind's groups in priority order and numbers a group it takes in without a name by its
    // place there.
    QList<QSharedPointer<EventGroupModel>> listed;
    for (const QSharedPointer<EventGroupController>& controller : getEventGroupControllersOfType(group->getType())) {
        if (!controller->getModel().isNull()) {
            listed.append(controller->getModel());
        }
    }
    sortByPriority(listed);
    return QCoreApplication::translate(defaultName.context, defaultName.key) + QLatin1Char(' ')
        + QString::number(listed.indexOf(group) + 1);
}
