#pragma once

// Finds the texts a user cannot read whole: a text that is elided or cut after its last line, a field whose text is
// wider than the field, and a text whose lines reach outside a box that clips it (a folding box, a pop-up, the
// window), or outside what a list can be scrolled to.

#include <QFontMetricsF>
#include <QQuickItem>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>

namespace WholeTexts {

// Tolerance for the fractions of a pixel that layouts leave.
constexpr double slack = 1.0;

inline bool isShown(const QQuickItem* item)
{
    if (!item->isVisible()) {
        return false;
    }
    for (const QQuickItem* at = item; at; at = at->parentItem()) {
        if (at->opacity() < 0.01) {
            return false;
        }
    }
    return true;
}

inline QString describe(const QQuickItem* item, const QString& text)
{
    const QString name
        = item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : item->objectName();
    return QStringLiteral("\"%1\" (%2)").arg(text, name);
}

inline bool within(const QRectF& rect, const QRectF& bounds)
{
    return bounds.adjusted(-slack, -slack, slack, slack).contains(rect);
}

// Whether the list shows that it scrolls in that direction (a scroll bar or indicator); without one a user does not
// find what lies beyond its edge.
inline bool showsScrolling(QQuickItem* flickable, Qt::Orientation orientation)
{
    for (QQuickItem* child : flickable->childItems()) {
        if ((child->inherits("QQuickScrollBar") || child->inherits("QQuickScrollIndicator"))
            && child->property("orientation").toInt() == orientation) {
            return true;
        }
    }
    return false;
}

// Why the painted rectangle of a text (in the item's coordinates) is not all to be seen, or "" when it is: every
// box above it that clips must hold it, a list must be able to scroll to it, and a pop-up's frame and the window hold
// it too.
inline QString outsideOfItsBoxes(QQuickItem* item, const QRectF& painted)
{
    QQuickItem* shown = item;
    QRectF rectOfShown = painted;
    for (QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
        const bool isFlickable = above->inherits("QQuickFlickable");
        if (isFlickable && above->property("interactive").toBool()) {
            // Lines outside the view are fine as long as the list can be scrolled to them; from here on the
            // list's view has to be seen.
            auto* content = above->property("contentItem").value<QQuickItem*>();
            if (content) {
                const QRectF inContent = shown->mapRectToItem(content, rectOfShown);
                const QRectF extent(above->property("originX").toDouble(), above->property("originY").toDouble(),
                    qMax(above->property("contentWidth").toDouble(), above->width()),
                    qMax(above->property("contentHeight").toDouble(), above->height()));
                if (!within(inContent, extent)) {
                    return QStringLiteral("beyond what %1 scrolls to").arg(describe(above, QString()));
                }
            }
            const QRectF inView = shown->mapRectToItem(above, rectOfShown);
            const bool below = inView.top() < -slack || inView.bottom() > above->height() + slack;
            const bool beside = inView.left() < -slack || inView.right() > above->width() + slack;
            if ((below && !showsScrolling(above, Qt::Vertical)) || (beside && !showsScrolling(above, Qt::Horizontal))) {
                return QStringLiteral("outside %1, which shows no scroll bar").arg(describe(above, QString()));
            }
            shown = above;
            rectOfShown = QRectF(0, 0, above->width(), above->height());
            continue;
        }
        const bool bounds = above->clip() || isFlickable || above->inherits("QQuickPopupItem") || !above->parentItem();
        if (bounds
            && !within(shown->mapRectToItem(above, rectOfShown), QRectF(0, 0, above->width(), above->height()))) {
            return QStringLiteral("outside %1").arg(describe(above, QString()));
        }
    }
    return QString();
}

// The texts below root that are not shown whole, each with the reason.
inline QStringList cutTexts(QQuickItem* root)
{
    QStringList cut;
    if (!root || !isShown(root)) {
        return cut;
    }
    if (root->inherits("QQuickText")) {
        const QString text = root->property("text").toString();
        if (!text.trimmed().isEmpty() && root->width() > 0) {
            if (root->property("truncated").toBool()) {
                cut << describe(root, text) + QStringLiteral(" is cut short");
            } else {
                const QString where = outsideOfItsBoxes(root, root->boundingRect());
                if (!where.isEmpty()) {
                    cut << describe(root, text) + " lies " + where;
                }
            }
        }
    } else if (root->inherits("QQuickTextInput")) {
        const QString text = root->property("displayText").toString();
        if (!text.trimmed().isEmpty()) {
            const double room
                = root->width() - root->property("leftPadding").toDouble() - root->property("rightPadding").toDouble();
            if (root->property("contentWidth").toDouble() > room + slack) {
                cut << describe(root, text) + QStringLiteral(" is wider than its field");
            } else {
                const QRectF painted(root->property("leftPadding").toDouble(), 0,
                    root->property("contentWidth").toDouble(), root->height());
                const QString where = outsideOfItsBoxes(root, painted);
                if (!where.isEmpty()) {
                    cut << describe(root, text) + " lies " + where;
                }
            }
        }
    }
    for (QQuickItem* child : root->childItems()) {
        cut << cutTexts(child);
    }
    return cut;
}

// The texts below root that break a word inside: in a text that wraps, a word wider than the text breaks where it
// has no room left, which reads no better than a cut one. Chinese breaks between any two characters, but a text as
// short as a word there (four characters at most) stays on one line.
inline QStringList brokenWords(QQuickItem* root)
{
    QStringList broken;
    if (!root || !isShown(root)) {
        return broken;
    }
    // A field that wraps (a text area) breaks its text as a text does, inside its padding.
    const bool isText = root->inherits("QQuickText") || root->inherits("QQuickTextEdit");
    const double room
        = root->width() - root->property("leftPadding").toDouble() - root->property("rightPadding").toDouble();
    const QString text = root->property("text").toString();
    if (root->inherits("QQuickTextEdit") && room <= 0 && !text.trimmed().isEmpty()) {
        broken << describe(root, text) + QStringLiteral(" has no room for its text");
    } else if (isText && root->property("wrapMode").toInt() != 0 && root->width() > 0) {
        const QFontMetricsF metrics(root->property("font").value<QFont>());
        static const QRegularExpression breaks(QStringLiteral("\\s+|(?<=-)"));
        const QStringList words = text.split(breaks, Qt::SkipEmptyParts);
        for (const QString& word : words) {
            if (word.at(0).script() != QChar::Script_Han && metrics.horizontalAdvance(word) > room + slack) {
                broken << describe(root, text) + QStringLiteral(" breaks inside \"%1\"").arg(word);
            }
        }
        constexpr int shortestChineseSentence = 5;
        if (words.size() == 1 && words.first().at(0).script() == QChar::Script_Han
            && words.first().size() < shortestChineseSentence && root->property("lineCount").toInt() > 1) {
            broken << describe(root, text) + QStringLiteral(" breaks inside \"%1\"").arg(words.first());
        }
    }
    for (QQuickItem* child : root->childItems()) {
        broken << brokenWords(child);
    }
    return broken;
}

} // namespace WholeTexts
