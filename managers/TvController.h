#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// Base of the controllers through which QML views edit model objects. Values travel to a view as update packets in
// its property "mUpdateData"; edits come back as change packets [item, value] through onPropertyChanged.
class TvController : public QObject
{
    Q_OBJECT

public:
    // Which registry a view's controller is looked up in.
    enum Ui : int
    {
        ModuleModelType = 0,
        EventGroupModelType = 1,
    };
    Q_ENUM(Ui)

    explicit TvController(QObject* parent = nullptr);

    // A random id fixed at construction: the key of every look-up by ui id.
    int getUiId() const;

    // Pushes every value of the served model to the view; the base has none.
    virtual void loadData();

    // [item, value, CAN id, module id]; the ids as signed bytes.
    QVariant createUpdatePacket(int item, QVariant value, char moduleId, char canId) const;

public slots:
    // One change packet from the view; the base drops it.
    virtual void onPropertyChanged(QVariant propertyValue);

signals:
    void changeProperty(QString propertyName, QVariant propertyValue);

private:
    int uiId = 0;
};
