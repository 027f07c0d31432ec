#pragma once

// The tool tips a window shows, found the way a user sees them: the visible pop-ups of the window's overlay and the
// text inside each, whichever control opened them. And the mouse moved over an item as a user moves it.

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace ShownToolTips {

inline void collectPopups(QQuickItem* item, QList<QQuickItem*>& found)
{
    for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible()) {
            continue;
        }
        if (qstrcmp(child->metaObject()->className(), "QQuickPopupItem") == 0) {
            found << child;
        } else {
            collectPopups(child, found);
        }
    }
}

inline QQuickItem* firstText(QQuickItem* item)
{
    for (QQuickItem* child : item->childItems()) {
        if (qstrcmp(child->metaObject()->className(), "QQuickText") == 0) {
            return child;
        }
        if (QQuickItem* text = firstText(child)) {
            return text;
        }
    }
    return nullptr;
}

// The text items of the pop-ups shown now.
inline QList<QQuickItem*> texts(QQuickWindow* window)
{
    QList<QQuickItem*> popups;
    collectPopups(window->contentItem(), popups);
    QList<QQuickItem*> found;
    for (QQuickItem* popup : qAsConst(popups)) {
        if (QQuickItem* text = firstText(popup)) {
            found << text;
        }
    }
    return found;
}

// The pop-up item around a text of texts().
inline QQuickItem* popupOf(QQuickItem* text)
{
    QQuickItem* item = text;
    while (item && qstrcmp(item->metaObject()->className(), "QQuickPopupItem") != 0) {
        item = item->parentItem();
    }
    return item;
}

inline QRectF sceneRect(QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The mouse moved in small steps from where it is to that point of the window, as a hand moves it.
inline void moveTo(QQuickWindow* window, QPoint to, QPoint from)
{
    const int steps = 6;
    for (int i = 1; i <= steps; ++i) {
        QTest::mouseMove(window, from + (to - from) * i / steps);
        QTest::qWait(20);
    }
}

} // namespace ShownToolTips
