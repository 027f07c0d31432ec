#pragma once

#include "managers/ModuleController.h"
#include "managers/ModuleManager.h"
#include "model/modules/StandardModuleModel.h"

#include <QSharedPointer>
#include <QString>
#include <QVariantMap>

// One control unit (CAN id 0) with a module of every type that has a view, held by a real module registry with
// its controllers, as the plug-in holds them: the views find their controllers through PropertySpy by ui id.
struct ModuleViewFixture
{
    QScopedPointer<ModuleManager> modules;

    ModuleViewFixture()
        : modules(new ModuleManager(nullptr))
    {
        modules->createModules(0, 0,
            { StandardModuleModel::MM, StandardModuleModel::PM, StandardModuleModel::CM, StandardModuleModel::SM,
                StandardModuleModel::DM, StandardModuleModel::DMX, StandardModuleModel::ACDM, StandardModuleModel::ACVM,
                StandardModuleModel::IDM, StandardModuleModel::IMK, StandardModuleModel::RM6, StandardModuleModel::WM,
                StandardModuleModel::KXM });
    }
    ~ModuleViewFixture()
    {
        modules.reset();
        ModuleManager::setInstance(nullptr);
    }

    QSharedPointer<ModuleController> controllerOf(int type) const
    {
        for (const auto& module : modules->getModules(0)) {
            if (module->getType() == type) {
                return modules->getModuleController(0, module->getModuleId());
            }
        }
        return {};
    }

    // The properties a page gives a module tile of this controller's module.
    static QVariantMap tileProperties(const QSharedPointer<ModuleController>& controller)
    {
        return { { "affiliatedUiId", controller->getUiId() }, { "affiliatedModuleId", int(controller->getModuleId()) },
            { "affiliatedModuleType", int(controller->getModel()->getType()) },
            { "controlUnitCanId", int(controller->getCanId()) } };
    }

    static QString modulesUrl(const QString& file)
    {
        return QStringLiteral("qrc:/Assets/Plugins/KLV5200plus/Modules/") + file;
    }
};
