#pragma once

#include <QHash>
#include <QString>

// The messages of a translation catalogue source (.ts) as the tests read it: context -> source text -> message.
class SimTranslationSource
{
public:
    struct Message
    {
        QString translation;
        QString type; // the translation's type attribute ("unfinished", "obsolete", ...)
        bool hasType = false; // whether the translation has a type attribute at all, empty or not
    };
    using Contexts = QHash<QString, QHash<QString, Message>>;

    // What the file holds; what could not be opened or parsed is said in error (where given), with what was read
    // up to there.
    static Contexts read(const QString& path, QString* error = nullptr);
};
