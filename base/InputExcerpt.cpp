#include "base/InputExcerpt.h"

#include <algorithm>

QString InputExcerpt::ofText(const QString& text)
{
    int shown = std::min(text.size(), maxCharacters);
    // A pair of surrogates is one character: cut before it, not between its halves.
    if (shown < text.size() && shown > 0 && text.at(shown - 1).isHighSurrogate()) {
        --shown;
    }
    QString excerpt;
    excerpt.reserve(shown + 32);
    for (int i = 0; i < shown; ++i) {
        const QChar c = text.at(i);
        const bool pair = c.isHighSurrogate() && i + 1 < shown && text.at(i + 1).isLowSurrogate();
        if (pair) {
            const uint code = QChar::surrogateToUcs4(c, text.at(i + 1));
            excerpt += QChar::isPrint(code) ? text.mid(i, 2) : QStringLiteral(".");
            ++i;
        } else {
            excerpt += c.isPrint() ? c : QChar(QLatin1Char('.'));
        }
    }
    if (shown < text.size()) {
        excerpt += QStringLiteral("... (%1 characters)").arg(text.size());
    }
    return excerpt;
}

QString InputExcerpt::ofValue(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return QStringLiteral("[...]");
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
        return QStringLiteral("{...}");
    default:
        return ofText(value.toString());
    }
}
