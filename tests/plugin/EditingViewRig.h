#pragma once

// What the tests of the editing views share: the real plug-in controller in virtual mode with one virtual control
// unit (control unit 66, power module 65, control module 0, sensor module 1, drive modules 2 and 3, intelligent drive
// module 4, KNX module 5) and its default groups; the views run in a QmlViewRig with that plug-in as "plugin".

#include "ConfiguratorTestRig.h"
#include "QmlViewRig.h"

#include "managers/EventGroupManager.h"
#include "managers/ModuleManager.h"
#include "plugin/Configurator.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QtTest>
#include <memory>

namespace EditingViewRig {

using Type = StandardModuleModel::ModuleType;

inline QString viewUrl(const QString& relative)
{
    return QStringLiteral("qrc:/Assets/Plugins/KLV5200plus/") + relative;
}

inline QString harnessUrl(const QString& file)
{
    return QUrl::fromLocalFile(QStringLiteral(PELTO_TEST_DATA_DIR "/editing/") + file).toString();
}

struct VirtualPlugin
{
    VirtualPlugin()
    {
        rig = std::make_unique<ConfiguratorTestRig::Rig>();
        rig->configurator = std::make_unique<Configurator>(ProductRegistry::KLV5200_PLUS, false);
        rig->configurator->initializeVirtualDevice();
        plugin()->createVirtualControlUnit(
            QVariantList { Type::MM, Type::PM, Type::CM, Type::SM, Type::DM, Type::DM, Type::IDM, Type::IMK }, true);
    }

    Configurator* plugin() const { return rig->configurator.get(); }

    QSharedPointer<EventGroupController> group(EventGroupModel::Type type, int index = 0) const
    {
        QList<QSharedPointer<EventGroupController>> groups = plugin()->getGroupControllersOfType(type);
        Configurator::sortGroupControllersByPriority(groups);
        return groups.value(index);
    }

    std::unique_ptr<ConfiguratorTestRig::Rig> rig;
};

// The items of a loaded view whose objectName starts with the prefix.
inline QList<QQuickItem*> itemsStartingWith(QQuickItem* root, const QString& prefix)
{
    QList<QQuickItem*> found;
    if (!root) {
        return found;
    }
    if (root->objectName().startsWith(prefix)) {
        found << root;
    }
    for (QQuickItem* child : root->childItems()) {
        found << itemsStartingWith(child, prefix);
    }
    return found;
}

} // namespace EditingViewRig
