#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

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
    ~TvController() override;

    // A random id fixed at construction: the key of every look-up by ui id. It is never 0 and no other living
    // controller holds it.
    int getUiId() const;

    // Draws products of two numbers from the source until one is neither 0 nor held by a living controller, and
    // marks it as held. Every id handed out must be given back with releaseUiId.
    static int reserveUiId(const std::function<quint32()>& draw);
    static void releaseUiId(int uiId);
    static bool isUiIdInUse(int uiId);

    // Pushes every value of the served model to the view; the base has none.
    virtual void loadData();

    // [item, value, CAN id, module id]; the ids as signed bytes.
    QVariant createUpdatePacket(int item, QVariant value, char moduleId, char canId) const;

public slots:
    // One change packet from the view; the base drops it.
    virtual void onPropertyChanged(QVariant propertyValue);

signals:
    void changeProperty(QString propertyName, QVariant propertyValue);

protected:
    // Takes over an id that a stored object already carries (a loaded data point), in place of the drawn one;
    // fresh draws avoid it from then on.
    void adoptUiId(int adoptedUiId);

private:
    int uiId = 0;
};
