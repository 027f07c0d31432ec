#pragma once

#include <QObject>

// Whether a mouse button or a finger is held down anywhere in the program, for views that must not move what lies
// under the pointer between a press and its release. Watches the application's input events without taking any.
// QML: `PointerHold { id: hold }` (module "PointerHold" 1.0), read `hold.isHeld`.
class PointerHold : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isHeld READ isHeld NOTIFY isHeldChanged)

public:
    explicit PointerHold(QObject* parent = nullptr);

    bool isHeld() const { return mButtons != 0 || mTouching; }

signals:
    // Told before the release reaches the control that was pressed.
    void isHeldChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update(int buttons, bool touching);

    int mButtons = 0;
    bool mTouching = false;
};
