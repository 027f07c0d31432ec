// The page-count estimate: each part of the report measured as if it began at the top of a page.
#include "managers/EventGroupManager.h"
#include "model/eventgroups/Vent.h"
#include "report/PrintManager.h"

// Rounds a height up to whole pages. Callers start their sum at topY, so a part that added nothing
// costs no page. If bottomY were 10000, a height of 10000 would give 1, 10001 would give 2 and
// 20000 would give 2 again.
int PrintManager::pagesForHeight(int height) const
{
    if (height <= topY) {
        return 0;
    }
    if (height < bottomY) {
        return 1;
    }
    return height / bottomY + (height % bottomY != 0 ? 1 : 0);
}

// Starts pageCount afresh and adds the pages of one part after another, using the painter only to
// measure texts. The configuration pointers must not be null, while null containers and groups are
// passed over.
void PrintManager::calculatePageCount(QVector<QSharedPointer<Configuration>> configurations, QPainter* painter)
{
    pageCount = 0;

    const int cover = topY + 1500 + textHeight(customer, painter) + textHeight(constructor, painter)
        + textHeight(object, painter) + textHeight(serviceDate, painter) + textHeight(serviceRepresentative, painter);
    pageCount += pagesForHeight(cover);

    int y = topY;
    for (const auto& configuration : configurations) {
        y += 250;
        for (const auto& module : configuration->getModuleModels()) {
            // MM modules take no line here, yet they do count in the page per module below. A
            // configuration with one MM and two other modules adds 250 + 2 * 250 = 750.
            if (module && module->getType() != StandardModuleModel::MM) {
                y += 250;
            }
        }
    }
    y += 2000;
    pageCount += pagesForHeight(y);

    for (const auto& configuration : configurations) {
        // A module page is not measured: each entry of the list counts as one page.
        pageCount += configuration->getModuleModels().size();
    }

    for (const auto& configuration : configurations) {
        QVector<QSharedPointer<DataPointContainerModel>> bus;
        QVector<QSharedPointer<DataPointContainerModel>> knx;
        for (const auto& container : configuration->getDataPointModels()) {
            if (!container) {
                continue;
            }
            if (container->getProtocol() == DataPointContainerModel::BUS_DETECTOR) {
                bus << container;
            } else if (container->getProtocol() == DataPointContainerModel::BUS_KNX) {
                knx << container;
            }
        }
        // The two protocols are measured apart, so a configuration using both costs at least two
        // pages. Containers of another protocol are in neither list.
        for (const auto* list : { &bus, &knx }) {
            if (list->isEmpty()) {
                continue;
            }
            int height = topY;
            for (const auto& container : *list) {
                height += container->getProtocol() == DataPointContainerModel::BUS_DETECTOR ? 1500 : 1250;
                if (!container->getDescription().isEmpty()) {
                    height += 750 + textHeight(container->getDescription(), painter);
                }
            }
            pageCount += pagesForHeight(height);
        }
    }

    QHash<int, QVector<QSharedPointer<EventGroupModel>>> byType;
    for (const auto& group : shownGroups(configurations.toList())) {
        if (group && printedGroupTypes().contains(group->getType())) {
            byType[group->getType()] << group;
        }
    }
    for (int type : printedGroupTypes()) {
        const auto groups = byType.value(type);
        if (!groups.isEmpty()) {
            int height = topY;
            // The height goes in by reference and comes back grown by all groups of this type,
            // which therefore share pages.
            calculateEventGroupsHeight(
                groups, installation.isEmpty() ? configurations.size() : installation.size(), height, painter);
            pageCount += pagesForHeight(height);
        }
    }
}

// Adds the height of the groups to y, which the caller must have set. An SHEV group without
// members or description adds 500 + 2 * 500 + 1500 + 250 = 3250.
void PrintManager::calculateEventGroupsHeight(
    QVector<QSharedPointer<EventGroupModel>> groups, int configurationCount, int& y, QPainter* painter)
{
    for (const auto& group : groups) {
        y += 500;
        for (bool sensors : { true, false }) {
            const auto members = sensors ? group->getCanIdSortedSensors() : group->getCanIdSortedActuators();
            const int keys = members.size();
            for (int c = 0; c <= configurationCount; ++c) {
                const auto list = members.value(static_cast<char>(c));
                if (list.isEmpty()) {
                    continue;
                }
                int counted = 0;
                QSet<QString> onceLinesNamed;
                for (const auto& member : list) {
                    if (sensors) {
                        if (isSkippedShevSensor(group->getType(), member->type())
                            || listedSensorText(member, onceLinesNamed).isEmpty()) {
                            continue;
                        }
                    }
                    // Three members fit in a row, and the first row needs no extra height. Seven
                    // counted members add 250 at the fourth and at the seventh, 500 in all;
                    // skipped sensors use up no place.
                    if (counted > 0 && counted % 3 == 0) {
                        y += 250;
                    }
                    ++counted;
                }
                // The line per key is needed only when there are several keys to tell apart, and
                // the last key, equal to configurationCount, goes without it.
                if (c != configurationCount && keys > 1) {
                    y += 250;
                }
            }
            y += 500;
        }
        switch (group->getType()) {
        case EventGroupModel::SHEV:
            y += 1500;
            break;
        case EventGroupModel::VENT:
            y += 2250;
            break;
        case EventGroupModel::WEATHER:
            y += 500;
            break;
        default:
            y += 250;
            break;
        }
        if (!group->getDescription().isEmpty()) {
            y += 500 + textHeight(group->getDescription(), painter) + 250;
        }
        y += 250;
        // The cast yields null for groups that are not a Vent, so only those add a line per rule.
        if (const auto* vent = dynamic_cast<const Vent*>(group.data())) {
            y += 250 * vent->getRuleCount();
        }
    }
}
