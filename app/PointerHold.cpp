/*
 * Derives one held state from the input events that pass the application object. Mouse buttons and
 * touch are kept apart, so an event changes one and hands the other back unchanged.
 */
#include "app/PointerHold.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWindow>

PointerHold::PointerHold(QObject* parent)
    : QObject(parent)
{
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->installEventFilter(this);
    }
}

bool PointerHold::eventFilter(QObject* watched, QEvent* event)
{
    // Each input event passes the application once for its window; the items' copies are not looked at again.
    if (qobject_cast<QWindow*>(watched)) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            // buttons() tells what is still down after the event: releasing left while right stays
            // pressed keeps the hold.
            update(int(static_cast<QMouseEvent*>(event)->buttons()), mTouching);
            break;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
            update(mButtons, true);
            break;
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            update(mButtons, false);
            break;
        default:
            break;
        }
    }
    // The base class returns false, so the event travels on.
    return QObject::eventFilter(watched, event);
}

void PointerHold::update(int buttons, bool touching)
{
    // Taken before the fields change, so a second button pressed during a hold emits nothing.
    const bool wasHeld = isHeld();
    mButtons = buttons;
    mTouching = touching;
    if (isHeld() != wasHeld) {
        emit isHeldChanged();
    }
}
