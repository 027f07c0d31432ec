#pragma once

#include "managers/TvController.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVector>
#include <QWeakPointer>

// The QML element that ties one view to the controller of its module or event group: the controller's packets are
// set as the view's "mUpdateData", and whatever the view assigns to its "mValueChanged" goes to the controller.
//
// The look-up runs on the thread pool over ids copied in the GUI thread; connecting, pushing the first values (a
// module's name and firmware, all of a group's values) and disconnecting happen back in the GUI thread, in the order
// spy and stopSpy were called. A spy whose controller is
// destroyed deletes itself.
class PropertySpy : public QObject
{
    Q_OBJECT

public:
    explicit PropertySpy(QObject* parent = nullptr);
    ~PropertySpy() override;

    Q_INVOKABLE void spy(QObject* object, int id, TvController::Ui type);
    Q_INVOKABLE void stopSpy(QObject* object, int id, TvController::Ui type);

signals:
    void propertyChanged(QVariant propertyValue);
    // A spy call has been carried out: its view is tied to its controller and has had its first values, or no
    // controller has the view's id. A view that covers itself while it waits for its values uncovers itself here.
    void spied();

public slots:
    void onPropertyChanged();
    void onChangeProperty(QString name, QVariant value);

private:
    struct Request
    {
        QPointer<QObject> view;
        int id = 0;
        TvController::Ui type = TvController::ModuleModelType;
        bool connecting = true;
        // The candidates as the registry held them when the call was made; the pool sees only their ids.
        QVector<QWeakPointer<TvController>> controllers;
        QFutureWatcher<QVector<int>>* watcher = nullptr;
    };

    void schedule(QObject* object, int id, TvController::Ui type, bool connecting);
    void applyFinished();
    void apply(const Request& request, const QVector<int>& found);
    void connectController(const Request& request, TvController* controller);
    void disconnectController(TvController* controller);
    void connectView(QObject* view);
    void disconnectView(QObject* view);

    QPointer<QObject> spiedObject;
    QList<Request> pending;
};
