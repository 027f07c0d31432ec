/*
 * Makes the models' enums usable from QML and from queued signals by giving each one a meta-type
 * name and a QML element of that same name. A view imports the module, for example EventGroupModel
 * 1.0, and reads the values through its element, EventGroupType.
 */
#include "plugin/ModelQmlTypes.h"

#include "managers/TvController.h"
#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/ITvSensorActuator.h"
#include "model/modules/MetaModule.h"
#include "model/modules/SensorActuator.h"
#include "model/modules/StandardModuleModel.h"
#include "plugin/PropertySpy.h"

#include <QMetaType>
#include <QVector>
#include <QtQml>

void ModelQmlTypes::registerQmlTypes()
{
    // Kept for the whole process, because QML type registrations are global and not tied to one
    // engine.
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;

    qRegisterMetaType<EventGroupModel::Type>("EventGroupType");
    qmlRegisterType<EventGroupModel>("EventGroupModel", 1, 0, "EventGroupType");

    qRegisterMetaType<StandardModuleModel::ModuleType>("ModuleModelType");
    qRegisterMetaType<StandardModuleModel::ConfigItems>("ConfigItems");
    qmlRegisterType<StandardModuleModel>("StandardModuleModel", 1, 0, "ModuleModelType");

    qRegisterMetaType<MetaModule::Status>("ControlUnitStatus");
    qmlRegisterType<MetaModule>("ControlUnit", 1, 0, "ControlUnitStatus");

    qRegisterMetaType<TvController::Ui>("Controller");
    qmlRegisterType<TvController>("TvController", 1, 0, "Controller");

    // The enum goes in under two names since Qt finds queued argument types by the text written in
    // the signature, and the qualified spelling would not match the short one.
    qRegisterMetaType<SensorActuator::Type>("SensorActuatorType");
    qRegisterMetaType<SensorActuator::Type>("SensorActuator::Type");
    qRegisterMetaType<SharedSensorActuator>("SharedSensorActuator");
    qRegisterMetaType<QVector<SharedSensorActuator>>("QVector<SharedSensorActuator>");
    // QML can read the enum values here but gets the error text when it tries to create the
    // element.
    qmlRegisterUncreatableMetaObject(SensorActuator::staticMetaObject, "ITvSensorActuator", 1, 0, "SensorActuatorType",
        QStringLiteral("Error: only enums"));

    // The element through which module and group views reach their controllers.
    qmlRegisterType<PropertySpy>("PropertySpy", 1, 0, "PropertySpy");
}
