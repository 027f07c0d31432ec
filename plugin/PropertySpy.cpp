#include "plugin/PropertySpy.h"

#include "base/HandedOverCall.h"
#include "managers/EventGroupManager.h"
#include "managers/ModuleController.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/StandardModuleModel.h"

#include <QMetaMethod>
#include <QMetaProperty>

namespace {

const char* const valueChangedProperty = "mValueChanged";

// The positions of the controllers with that id: the first one, or every one.
QVector<int> positionsOf(const QVector<int>& uiIds, int id, bool firstOnly)
{
    QVector<int> found;
    for (int i = 0; i < uiIds.size(); ++i) {
        if (uiIds.at(i) == id) {
            found.append(i);
            if (firstOnly) {
                break;
            }
        }
    }
    return found;
}

} // namespace

PropertySpy::PropertySpy(QObject* parent)
    : QObject(parent)
{
}

PropertySpy::~PropertySpy()
{
    // A look-up still running only reads its own copy of ids; its result is simply not used.
    for (const Request& request : qAsConst(pending)) {
        request.watcher->disconnect(this);
    }
}

void PropertySpy::spy(QObject* object, int id, TvController::Ui type)
{
    spiedObject = object;
    schedule(object, id, type, true);
}

void PropertySpy::stopSpy(QObject* object, int id, TvController::Ui type)
{
    spiedObject = object;
    schedule(object, id, type, false);
}

void PropertySpy::schedule(QObject* object, int id, TvController::Ui type, bool connecting)
{
    Request request;
    request.view = object;
    request.id = id;
    request.type = type;
    request.connecting = connecting;
    QVector<int> uiIds;
    if (type == TvController::ModuleModelType) {
        ModuleManager* modules = ModuleManager::instance();
        if (modules == nullptr) {
            return;
        }
        // Every unit and within it every module in table order.
        const auto table = modules->getSortedModuleControllers();
        for (const auto& unit : table) {
            for (const QSharedPointer<ModuleController>& controller : unit) {
                request.controllers.append(controller.staticCast<TvController>().toWeakRef());
                uiIds.append(controller->getUiId());
            }
        }
    } else if (type == TvController::EventGroupModelType) {
        EventGroupManager* groups = EventGroupManager::instance();
        if (groups == nullptr) {
            return;
        }
        for (const QSharedPointer<EventGroupController>& controller : groups->getEventGroupControllers()) {
            request.controllers.append(controller.staticCast<TvController>().toWeakRef());
            uiIds.append(controller->getUiId());
        }
    } else {
        return;
    }
    // A module view is served by its first match; a group view's spy is taken off every group with that id.
    const bool firstOnly = connecting || type == TvController::ModuleModelType;
    request.watcher = new QFutureWatcher<QVector<int>>(this);
    connect(request.watcher, &QFutureWatcher<QVector<int>>::finished, this, &PropertySpy::applyFinished);
    pending.append(request);
    request.watcher->setFuture(
        ThreadHandOff::run([uiIds, id, firstOnly]() { return positionsOf(uiIds, id, firstOnly); }));
}

void PropertySpy::applyFinished()
{
    // Results are applied in call order, so a stopSpy never overtakes the spy before it.
    while (!pending.isEmpty() && pending.first().watcher->isFinished()) {
        const Request request = pending.takeFirst();
        const QVector<int> found = request.watcher->result();
        request.watcher->deleteLater();
        apply(request, found);
    }
}

void PropertySpy::apply(const Request& request, const QVector<int>& found)
{
    bool any = false;
    for (int position : found) {
        const QSharedPointer<TvController> controller = request.controllers.value(position).toStrongRef();
        if (controller.isNull()) {
            continue;
        }
        any = true;
        if (request.connecting) {
            connectController(request, controller.data());
        } else {
            disconnectController(controller.data());
        }
    }
    if (any && !request.view.isNull()) {
        if (request.connecting) {
            connectView(request.view);
        } else {
            disconnectView(request.view);
        }
    }
    if (request.connecting) {
        emit spied();
    }
}

void PropertySpy::connectController(const Request& request, TvController* controller)
{
    const bool module = request.type == TvController::ModuleModelType;
    // Module packets may be pushed from elsewhere than the GUI thread; queued, they reach the view in its thread and
    // in the order they were sent.
    connect(controller, &TvController::changeProperty, this, &PropertySpy::onChangeProperty,
        static_cast<Qt::ConnectionType>((module ? Qt::QueuedConnection : Qt::AutoConnection) | Qt::UniqueConnection));
    connect(controller, &QObject::destroyed, this, &QObject::deleteLater, Qt::UniqueConnection);
    if (module) {
        auto* moduleController = static_cast<ModuleController*>(controller);
        for (int item :
            { StandardModuleModel::NAME, StandardModuleModel::FIRMWARE_VERSION, StandardModuleModel::FIRMWARE_DATE,
                StandardModuleModel::AVAILABLE_FIRMWARE_VERSION, StandardModuleModel::AVAILABE_FIRMWARE_DATE }) {
            moduleController->pushConfigItem(item);
        }
        const QSharedPointer<StandardModuleModel> model = moduleController->getModel();
        if (!model.isNull() && model->getType() == StandardModuleModel::MM) {
            moduleController->pushConfigItem(StandardModuleModel::MM_LOGFILTER);
        }
    } else {
        // A group view takes all its group's values once it is connected. Asked for by the view on a timer of its
        // own, they were lost whenever the look-up ended after it (a busy pool), and the open row kept showing what
        // its list was given.
        controller->onPropertyChanged(QVariantList { int(EventGroupModel::LOAD_DATA), QString() });
    }
    connect(this, &PropertySpy::propertyChanged, controller, &TvController::onPropertyChanged,
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::UniqueConnection));
}

void PropertySpy::disconnectController(TvController* controller)
{
    disconnect(controller, &TvController::changeProperty, this, &PropertySpy::onChangeProperty);
    disconnect(controller, &QObject::destroyed, this, &QObject::deleteLater);
    disconnect(this, &PropertySpy::propertyChanged, controller, &TvController::onPropertyChanged);
}

void PropertySpy::connectView(QObject* view)
{
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("onPropertyChanged()"));
    const QMetaObject* viewMeta = view->metaObject();
    for (int i = 0; i < viewMeta->propertyCount(); ++i) {
        const QMetaProperty property = viewMeta->property(i);
        if (property.hasNotifySignal() && qstrcmp(property.name(), valueChangedProperty) == 0) {
            connect(view, property.notifySignal(), this, slot, Qt::UniqueConnection);
        }
    }
}

void PropertySpy::disconnectView(QObject* view)
{
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("onPropertyChanged()"));
    const QMetaObject* viewMeta = view->metaObject();
    for (int i = 0; i < viewMeta->propertyCount(); ++i) {
        const QMetaProperty property = viewMeta->property(i);
        if (property.hasNotifySignal() && qstrcmp(property.name(), valueChangedProperty) == 0) {
            disconnect(view, property.notifySignal(), this, slot);
        }
    }
}

void PropertySpy::onChangeProperty(QString name, QVariant value)
{
    if (spiedObject.isNull()) {
        return;
    }
    spiedObject->setProperty(name.toLatin1().constData(), value);
}

void PropertySpy::onPropertyChanged()
{
    QObject* view = sender();
    if (view == nullptr) {
        return;
    }
    const int signal = senderSignalIndex();
    const QMetaObject* viewMeta = view->metaObject();
    for (int i = 0; i < viewMeta->propertyCount(); ++i) {
        const QMetaProperty property = viewMeta->property(i);
        if (property.hasNotifySignal() && property.notifySignalIndex() == signal) {
            emit propertyChanged(property.read(view));
        }
    }
}
