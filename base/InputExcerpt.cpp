#include "base/InputExcerpt.h"

#include <algorithm>

namespace {

// Whether the character shows as itself: a line or paragraph separator breaks the line as a line feed does.
bool shownAsItself(uint code)
{
    const QChar::Category category = QChar::category(code);
    return QChar::isPrint(code) && category != QChar::Separator_Line && category != QChar::Separator_Paragraph;
}

} // namespace

QString InputExcerpt::ofText(const QString& text)
{
    // Characters, not UTF-16 units, are counted and shown: a pair of surrogates is one character and is never cut.
    QString excerpt;
    excerpt.reserve(2 * maxCharacters + 32);
    int characters = 0;
    int i = 0;
    for (; i < text.size() && characters < maxCharacters; ++i, ++characters) {
        const QChar c = text.at(i);
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const uint code = pair ? QChar::surrogateToUcs4(c, text.at(i + 1)) : c.unicode();
        if (shownAsItself(code)) {
            excerpt += pair ? text.mid(i, 2) : QString(c);
        } else {
            excerpt += QLatin1Char('.');
        }
        i += pair ? 1 : 0;
    }
    if (i < text.size()) {
        // The rest is counted only when there is a rest to count: a value of any size costs one pass.
        for (; i < text.size(); ++i, ++characters) {
            if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                ++i;
            }
        }
        excerpt += QStringLiteral("... (%1 characters)").arg(characters);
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
    case QMetaType::Nullptr:
        // JSON's null, which would show as an empty text.
        return QStringLiteral("null");
    default:
        return ofText(value.toString());
    }
}
