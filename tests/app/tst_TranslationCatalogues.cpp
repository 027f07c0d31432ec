/*
 * Holds the translation catalogues against the sources that use them and against each other.
 * scanSources finds the texts handed to translation calls by pattern matching, readCatalogue loads
 * one language's .ts file, and problemOf judges a single translation. The scanner and problemOf
 * are first tested on small samples, because the checks on the real catalogues are worth no more
 * than these two helpers. Those checks run once per language and collect their findings before
 * failing, so one run shows the whole list.
 */
#include "SimTranslationSource.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// These are the file names of the catalogues without their ending, for the .ts sources as well as
// the compiled .qm files. problemOf compares them with "en" and "de", so those two spellings
// matter.
const QStringList languages = { "de", "en", "fr", "pl", "ru", "chin" };
// Relative to the source root and searched with their subfolders. A new source folder must be
// added here, or its keys go unchecked; the tests are not listed, so the sample texts below are
// not taken for real uses.
const QStringList sourceFolders
    = { "base", "app", "model", "link", "picoc", "managers", "report", "plugin", "tq5", "resources" };

// Texts that read the same in English and in another language of ours: abbreviations and names.
const QStringList sameAsEnglish = { "CAN ID" };

// Contexts whose source texts are written in German rather than as keys or in English.
const QStringList germanSourceContexts = { "EventGroupTutorial" };

// One place where a text is used. The same text used twice gives two entries; where is the path
// below the scanned root and serves only the failure message.
struct KeyUse
{
    QString context; // empty: any context will do (a "#" text handed on untranslated)
    QString key;
    QString where;
};

using Catalogue = SimTranslationSource::Contexts;

// Failure is reported through error, not through the returned catalogue, so callers test that
// error is empty before they use the result.
Catalogue readCatalogue(const QString& language, QString* error)
{
    return SimTranslationSource::read(
        QStringLiteral(PELTO_SOURCE_DIR "/resources/Assets/Translations/%1.ts").arg(language), error);
}

// A source that names its text rather than giving it: "#Key" or "HINT_SOME_TEXT".
bool isKey(const QString& source)
{
    // At least one underscore is required: HINT_IMPULSE_GENERATOR is a key, while KNX is an
    // ordinary text.
    static const QRegularExpression constantName(QStringLiteral("^[A-Z0-9]+(_[A-Z0-9]+)+$"));
    return source.startsWith(QLatin1Char('#')) || constantName.match(source).hasMatch();
}

// Counts the runs between blanks that hold at least one letter: "Save to unit" gives 3 and "Test
// %1" gives 1, as %1 has no letter. A %n does have one and counts as a word.
int wordCount(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("\\S*\\p{L}\\S*"));
    int count = 0;
    for (auto it = word.globalMatch(text); it.hasNext(); it.next()) {
        ++count;
    }
    return count;
}

// Sorted, so that a translation may change the order: "%2 von WM %1" and "WM %1 fault state: %2"
// both give %1, %2. Repeats are kept, so using a placeholder twice instead of once is a
// difference, and %L1 is not the same as %1.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(?:n|L?[0-9]{1,2})"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        found << it.next().captured();
    }
    found.sort();
    return found;
}

// Why the translation of source (under context, in language) is not one a user can be shown, or empty when it is.
// english is the text the English catalogue gives for the same message.
QString problemOf(const QString& language, const QString& context, const QString& source,
    const SimTranslationSource::Message& message, const QString& english)
{
    const QString& text = message.translation;
    // Comes first, so that a marked message is reported by its mark even if its text is also
    // empty. Any mark counts, unfinished as well as vanished; a type that is present but empty
    // does not.
    if (message.hasType && !message.type.isEmpty()) {
        return QStringLiteral("marked %1").arg(message.type);
    }
    if (text.trimmed().isEmpty()) {
        return QStringLiteral("empty");
    }
    // A key may not stand for itself in any language, English included. A plain source text may,
    // but only in the language it is written in: "Priorisierung" in the tutorial is right for de
    // and wrong for pl.
    if (isKey(source)) {
        if (text == source) {
            return QStringLiteral("the key itself");
        }
    } else if (text == source) {
        const QString sourceLanguage = germanSourceContexts.contains(context) ? "de" : "en";
        if (language != sourceLanguage) {
            return QStringLiteral("left in the source language");
        }
    }
    // Catches what the comparison with the source cannot: a key whose translation was copied from
    // the English catalogue. Single words pass, since "Test" or "KNX" can be right in several
    // languages; "CAN ID" has two words and therefore needs its place in sameAsEnglish. An empty
    // English text never matches, as blank translations have been turned away above.
    if (language != QLatin1String("en") && text == english && wordCount(english) > 1
        && !sameAsEnglish.contains(english)) {
        return QStringLiteral("left in English");
    }
    // The texts of a key have no source to compare with; the English text stands for it.
    const QStringList expected = placeholders(isKey(source) ? english : source);
    // If a key has no English text, the expected list is empty and any placeholder in the
    // translation is reported.
    if (placeholders(text) != expected) {
        // Both values go into one arg call because they contain placeholders themselves. With two
        // chained calls, the second would replace the %1 or %2 that the first had just put in.
        return QStringLiteral("placeholders %1 instead of %2")
            .arg(placeholders(text).join(','), expected.isEmpty() ? "none" : expected.join(','));
    }
    return QString();
}

QString unescapeLiteral(const QString& literal)
{
    QString out;
    for (int i = 0; i < literal.size(); ++i) {
        if (literal.at(i) == QLatin1Char('\\') && i + 1 < literal.size()) {
            // Stepping over the escaped character here keeps the second backslash of \\n from
            // starting an escape of its own: the result is a backslash and an n, not a line break.
            const QChar next = literal.at(++i);
            out += next == QLatin1Char('n') ? QChar('\n') : next == QLatin1Char('t') ? QChar('\t') : next;
        } else {
            out += literal.at(i);
        }
    }
    return out;
}

// Searches the files as plain text, without parsing them, so a call inside a comment counts as
// well. Only literals are seen: a key held in a variable or put together at run time is not found
// here, which is why everyMessageIsTranslated goes through the catalogues themselves.
QList<KeyUse> scanSources(const QString& root)
{
    // A string literal: "..." with escapes.
    static const QString lit = QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\"");
    // The word boundary keeps names that merely end in tr from matching. lit brings one capture
    // group with it, so the text is group 1 here and in the patterns for qsTr and status keys.
    static const QRegularExpression cppTr(QStringLiteral("\\b(?:tr|QT_TR_NOOP)\\(\\s*") + lit);
    // With two literals the context is group 1 and the text group 2. \s also matches line breaks,
    // so a call may be spread over lines.
    static const QRegularExpression cppTranslate(
        QStringLiteral("\\b(?:translate|QT_TRANSLATE_NOOP)\\(\\s*") + lit + QStringLiteral("\\s*,\\s*") + lit);
    // A status key handed on untranslated: newStatusMessage("#Key") or newStatusMessage(QStringLiteral("#Key")).
    static const QRegularExpression cppStatusLiteral(
        QStringLiteral("\\bnewStatusMessage\\(\\s*(?:QStringLiteral\\(|QString\\(|QLatin1String\\()?\\s*") + lit);
    // The bracket must follow qsTr directly, so qsTranslate is left to the next pattern and not
    // counted twice.
    static const QRegularExpression qmlTr(QStringLiteral("\\bqsTr\\(\\s*") + lit);
    static const QRegularExpression qmlTranslate(
        QStringLiteral("\\bqsTranslate\\(\\s*") + lit + QStringLiteral("\\s*,\\s*") + lit);

    QList<KeyUse> uses;
    for (const QString& folder : sourceFolders) {
        // A folder that does not exist simply yields no files; the sample tree in
        // scannerReadsTheKnownForms relies on this.
        QDirIterator it(
            root + "/" + folder, { "*.cpp", "*.h", "*.qml", "*.js" }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                continue;
            }
            const QString text = QString::fromUtf8(file.readAll());
            // tr and qsTr name no context, so the file name stands in for it: Box.qml gives Box.
            // For C++, where Qt takes the class name, this fits as long as a file is named after
            // the class that calls tr.
            const QString base = QFileInfo(path).completeBaseName();
            // The extra 1 drops the slash after the root, so root must be given without one at its
            // end.
            const QString where = path.mid(root.size() + 1);
            const bool isQml = path.endsWith(".qml") || path.endsWith(".js");
            QSet<int> claimed; // offsets of literals already taken by a translation call
            // Whatever a translation call is given is a source text: keys, and the few texts (log lines of the
            // report dictionary, a tutorial written in German) whose source is the text itself.
            auto add = [&](const QString& context, const QString& literal, int offset) {
                // The offset is that of the opening quote, which is one before the start of the
                // captured text. The status loop below works it out in the same way, so both must
                // change together.
                claimed.insert(offset);
                const QString key = unescapeLiteral(literal);
                // An empty literal is still claimed, but there is nothing to look up for it.
                if (!key.isEmpty()) {
                    uses.append({ context, key, where });
                }
            };
            if (isQml) {
                for (auto m = qmlTranslate.globalMatch(text); m.hasNext();) {
                    const auto match = m.next();
                    add(match.captured(1), match.captured(2), match.capturedStart(2) - 1);
                }
                for (auto m = qmlTr.globalMatch(text); m.hasNext();) {
                    const auto match = m.next();
                    add(base, match.captured(1), match.capturedStart(1) - 1);
                }
                // Status keys are searched for in C++ only, so QML and JavaScript files are done
                // here.
                continue;
            }
            // Both loops over translation calls must run before the status loop, which asks
            // claimed what they have taken.
            for (auto m = cppTranslate.globalMatch(text); m.hasNext();) {
                const auto match = m.next();
                add(match.captured(1), match.captured(2), match.capturedStart(2) - 1);
            }
            for (auto m = cppTr.globalMatch(text); m.hasNext();) {
                const auto match = m.next();
                add(base, match.captured(1), match.capturedStart(1) - 1);
            }
            // Status keys handed on untranslated must be translated in some context.
            for (auto m = cppStatusLiteral.globalMatch(text); m.hasNext();) {
                const auto match = m.next();
                const QString key = unescapeLiteral(match.captured(1));
                // Status messages may also be plain text, such as "@ .", which is shown as it is.
                // Only a text starting with # promises a translation.
                if (claimed.contains(match.capturedStart(1) - 1) || !key.startsWith(QLatin1Char('#'))) {
                    continue;
                }
                // The place that sends the key does not tell which context will translate it, so
                // the context stays empty and everyKeyHasAFinishedTranslation accepts any.
                uses.append({ QString(), key, where });
            }
        }
    }
    return uses;
}

} // namespace

// The six catalogues are compiled by lrelease into the resource tree; every "#" key the code and QML use must have
// a finished translation in each of them.
class TestTranslationCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void catalogueIsCompiledIn_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString& name : languages) {
            QTest::newRow(qPrintable(name)) << QStringLiteral(":/Assets/Translations/%1.qm").arg(name);
        }
    }

    void catalogueIsCompiledIn()
    {
        QFETCH(QString, path);
        // Tested apart from loading, so that a catalogue missing from the resources is told from
        // one that is there but cannot be read.
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QTranslator translator;
        QVERIFY(translator.load(path));
    }

    void scannerFindsTheShellKeys()
    {
        // Guards the scanner itself: keys that are known to be used must be found.
        const QList<KeyUse> uses = scanSources(PELTO_SOURCE_DIR);
        // Context and key must match in the same entry; the key under another context is not
        // enough.
        auto found = [&](const QString& context, const QString& key) {
            return std::any_of(
                uses.cbegin(), uses.cend(), [&](const KeyUse& u) { return u.context == context && u.key == key; });
        };
        QVERIFY(found("Pelto", "#CancelLoading"));
        QVERIFY(found("Pelto", "#ShowStartOptionsForProduct"));
    }

    // Writes a small source tree and compares the complete result, so the test fails for a text
    // found by mistake as well as for one that is missed. The colours, the "#switch " prefix, the
    // "@ ." message and the bare "S12" are there to be ignored.
    void scannerReadsTheKnownForms()
    {
        QTemporaryDir root;
        QDir(root.path()).mkpath("app");
        QDir(root.path()).mkpath("base");
        QDir(root.path()).mkpath("resources/View");
        QFile cpp(root.filePath("app/Sample.cpp"));
        QVERIFY(cpp.open(QIODevice::WriteOnly));
        // The first message is found once, through its tr call, under the context Sample. In
        // "#Line\\nTwo" the file receives a backslash and an n, which the scanner must turn into
        // the real line break expected below.
        cpp.write("#include \"Sample.h\"\n"
                  "void f() { emit newStatusMessage(tr(\"#Translated\") + \" \" + name);\n"
                  "  emit newStatusMessage(QStringLiteral(\"#HandedOn\"));\n"
                  "  emit newStatusMessage(QStringLiteral(\"@ .\"));\n"
                  "  QCoreApplication::translate(\"Other\", \"#Line\\nTwo\");\n"
                  "  const QString uiId = prefix + QStringLiteral(\"#switch \");\n"
                  "  const QString colour = \"#0769B3\"; }\n");
        // Closing writes out the buffered text; without it the scanner could read an empty file.
        cpp.close();
        QFile dictionary(root.filePath("base/Words.cpp"));
        QVERIFY(dictionary.open(QIODevice::WriteOnly));
        // Table entries count through their macro, and its first argument gives the context, not
        // the file name Words. The text "Queue full %1!" shows that a source need not be a key.
        dictionary.write("const Entry entries[] = {\n"
                         "    { \"NAME\", QT_TRANSLATE_NOOP(\"QTranslator\", \"#Name\"), Tr },\n"
                         "    { \"LOGTEXT_1\", QT_TRANSLATE_NOOP(\"QTranslator\", \"Queue full %1!\"), Log },\n"
                         "    { \"s12\", \"S12\", Fixed },\n"
                         "};\n");
        dictionary.close();
        QFile qml(root.filePath("resources/View/Box.qml"));
        QVERIFY(qml.open(QIODevice::WriteOnly));
        // One key and one plain text, both under Box; the colour stands outside any call.
        qml.write("Text { text: qsTr(\"#Title\"); color: \"#FFFFFF\"; tip: qsTr(\"Plain text\") }\n");
        qml.close();

        QStringList found;
        for (const KeyUse& use : scanSources(root.path())) {
            found << use.context + "|" + use.key;
        }
        // The order in which files are found is not fixed. Sorted by character, the entry with the
        // empty context comes last, because | follows the letters.
        found.sort();
        QCOMPARE(found,
            QStringList({ "Box|#Title", "Box|Plain text", "Other|#Line\nTwo", "QTranslator|#Name",
                "QTranslator|Queue full %1!", "Sample|#Translated", "|#HandedOn" }));
    }

    // The dictionary's texts reach the scanner through a macro with an explicit context. One key
    // and one plain English text are looked for, so losing either kind is noticed.
    void scannerFindsTheReportDictionary()
    {
        const QList<KeyUse> uses = scanSources(PELTO_SOURCE_DIR);
        auto found = [&](const QString& key) {
            return std::any_of(uses.cbegin(), uses.cend(),
                [&](const KeyUse& u) { return u.context == QLatin1String("QTranslator") && u.key == key; });
        };
        QVERIFY(found("#FirmwareVersion"));
        QVERIFY(found("Event Queue full!"));
    }

    // Each row is one message with the text of the English catalogue beside it, and accepted says
    // whether problemOf should find nothing wrong. Where possible a rejected row breaks a single
    // rule, so a failure points to that rule.
    void translationCheck_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("english");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("translated") << "fr"
                                    << "Box"
                                    << "#SaveToUnit"
                                    << "Enregistrer dans l'unité"
                                    << ""
                                    << "Save to unit" << true;
        QTest::newRow("unfinished") << "fr"
                                    << "Box"
                                    << "#SaveToUnit"
                                    << "Enregistrer dans l'unité"
                                    << "unfinished"
                                    << "Save to unit" << false;
        QTest::newRow("vanished") << "de"
                                  << "Box"
                                  << "#SaveToUnit"
                                  << "Speichern"
                                  << "vanished"
                                  << "Save to unit" << false;
        QTest::newRow("empty") << "pl"
                               << "Box"
                               << "#SaveToUnit"
                               << ""
                               << ""
                               << "Save to unit" << false;
        QTest::newRow("blank") << "pl"
                               << "Box"
                               << "#SaveToUnit"
                               << "  "
                               << ""
                               << "Save to unit" << false;
        QTest::newRow("key itself") << "ru"
                                    << "Box"
                                    << "#SaveToUnit"
                                    << "#SaveToUnit"
                                    << ""
                                    << "Save to unit" << false;
        // The rule against showing a key comes before any look at the language, so English gets no
        // exception.
        QTest::newRow("key itself in English") << "en"
                                               << "Box"
                                               << "#SaveToUnit"
                                               << "#SaveToUnit"
                                               << ""
                                               << "#SaveToUnit" << false;
        // Has no #, so this row depends on isKey knowing constant names.
        QTest::newRow("constant name itself") << "de"
                                              << "KNXDataPoint"
                                              << "HINT_IMPULSE_GENERATOR"
                                              << "HINT_IMPULSE_GENERATOR"
                                              << ""
                                              << "One impulse starts it." << false;
        QTest::newRow("left in English") << "chin"
                                         << "Box"
                                         << "#SaveToUnit"
                                         << "Save to unit"
                                         << ""
                                         << "Save to unit" << false;
        // The placeholder has no letter, so this counts as one word and may equal the English
        // text.
        QTest::newRow("one word as in English") << "de"
                                                << "Box"
                                                << "#Test"
                                                << "Test %1"
                                                << ""
                                                << "Test %1" << true;
        QTest::newRow("abbreviation as in English") << "chin"
                                                    << "Box"
                                                    << "#KNX"
                                                    << "KNX"
                                                    << ""
                                                    << "KNX" << true;
        // Two words equal to the English text, accepted only because sameAsEnglish lists them.
        QTest::newRow("listed name as in English") << "chin"
                                                   << "Box"
                                                   << "#CanId"
                                                   << "CAN ID"
                                                   << ""
                                                   << "CAN ID" << true;
        QTest::newRow("English source in English") << "en"
                                                   << "QTranslator"
                                                   << "Event Queue full!"
                                                   << "Event Queue full!"
                                                   << ""
                                                   << "Event Queue full!" << true;
        // The English catalogue differs from the source in one capital letter, so only the
        // comparison with the source can catch this row.
        QTest::newRow("English source left in French") << "fr"
                                                       << "QTranslator"
                                                       << "Event Queue full!"
                                                       << "Event Queue full!"
                                                       << ""
                                                       << "Event queue full!" << false;
        QTest::newRow("German source in German") << "de"
                                                 << "EventGroupTutorial"
                                                 << "Priorisierung"
                                                 << "Priorisierung"
                                                 << ""
                                                 << "Prioritization" << true;
        // The same text as in the row before, now outside its source language. The English text
        // differs, so the German context alone decides.
        QTest::newRow("German source left in Polish") << "pl"
                                                      << "EventGroupTutorial"
                                                      << "Priorisierung"
                                                      << "Priorisierung"
                                                      << ""
                                                      << "Prioritization" << false;
        QTest::newRow("placeholder kept") << "ru"
                                          << "QTranslator"
                                          << "WM %1 fault state: %2"
                                          << "WM %1: состояние неисправности %2"
                                          << ""
                                          << "WM %1 fault state: %2" << true;
        QTest::newRow("placeholders reordered") << "de"
                                                << "QTranslator"
                                                << "WM %1 fault state: %2"
                                                << "Fehlerzustand %2 von WM %1"
                                                << ""
                                                << "WM %1 fault state: %2" << true;
        QTest::newRow("placeholder lost") << "pl"
                                          << "QTranslator"
                                          << "WM %1 fault state: %2"
                                          << "WM %1 stan błędu"
                                          << ""
                                          << "WM %1 fault state: %2" << false;
        // The source is a key, so the English text sets what is expected: %1 only, against %1 and
        // %2 found.
        QTest::newRow("placeholder added") << "fr"
                                           << "Box"
                                           << "#Found"
                                           << "%1 unités trouvées %2"
                                           << ""
                                           << "Found %1 units" << false;
        QTest::newRow("key placeholder as in English") << "chin"
                                                       << "Box"
                                                       << "#Found"
                                                       << "找到 %1 个控制单元"
                                                       << ""
                                                       << "Found %1 units" << true;
        // %n is compared like the numbered placeholders: the English text has it, the Russian one
        // has none.
        QTest::newRow("plural placeholder lost") << "ru"
                                                 << "Box"
                                                 << "#Units"
                                                 << "единицы"
                                                 << ""
                                                 << "%n units" << false;
    }

    void translationCheck()
    {
        QFETCH(QString, language);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(QString, type);
        QFETCH(QString, english);
        QFETCH(bool, accepted);

        SimTranslationSource::Message message;
        message.translation = translation;
        message.type = type;
        // An empty type in a row stands for a message without any type.
        message.hasType = !type.isEmpty();
        const QString problem = problemOf(language, context, source, message, english);
        // If a row that should pass is rejected, the output names the reason; if a bad one gets
        // through, it says "accepted".
        QVERIFY2(problem.isEmpty() == accepted, qPrintable(problem.isEmpty() ? "accepted" : problem));
    }

    // Shared by the tests that run once per language. Qt Test does not run a slot ending in _data
    // as a test, so this one is only called by the others.
    void languages_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& name : languages) {
            QTest::newRow(qPrintable(name)) << name;
        }
    }

    void everyKeyHasAFinishedTranslation_data() { languages_data(); }

    // Every text the code and the views hand to a translation call is in the catalogue, under its context.
    void everyKeyHasAFinishedTranslation()
    {
        QFETCH(QString, language);
        QString error;
        const Catalogue catalogue = readCatalogue(language, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        QStringList missing;
        for (const KeyUse& use : scanSources(PELTO_SOURCE_DIR)) {
            bool ok = false;
            // Without a context it is enough that one context of the catalogue holds the key; the
            // loop stops at the first.
            if (use.context.isEmpty()) {
                for (auto it = catalogue.cbegin(); it != catalogue.cend() && !ok; ++it) {
                    ok = it.value().contains(use.key);
                }
            } else {
                // An unknown context gives an empty set of messages, so it counts as missing like
                // an unknown key. Only presence is tested here; everyMessageIsTranslated judges
                // the text itself.
                ok = catalogue.value(use.context).contains(use.key);
            }
            if (!ok) {
                // One arg call for all three, since a key such as "Queue full %1!" holds a
                // placeholder that a chained call would fill.
                missing << QStringLiteral("%1: [%2] %3").arg(use.where, use.context, use.key);
            }
        }
        // A key used several times in one file would otherwise give the same line each time.
        missing.removeDuplicates();
        QVERIFY2(missing.isEmpty(), qPrintable("\n" + missing.join('\n')));
    }

    void everyMessageIsTranslated_data() { languages_data(); }

    // Keys are also built at run time (module and sensor names), so every message of a catalogue counts, not only
    // those the scanner sees.
    void everyMessageIsTranslated()
    {
        QFETCH(QString, language);
        QString error;
        const Catalogue catalogue = readCatalogue(language, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // For the language en this is the same catalogue again; problemOf leaves out the
        // comparison with English there.
        const Catalogue english = readCatalogue(QStringLiteral("en"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        QStringList problems;
        for (auto context = catalogue.cbegin(); context != catalogue.cend(); ++context) {
            for (auto message = context->cbegin(); message != context->cend(); ++message) {
                // A message the English catalogue lacks gives an empty text here. That gap itself
                // is reported by cataloguesHoldTheSameMessages.
                const QString englishText = english.value(context.key()).value(message.key()).translation;
                const QString problem = problemOf(language, context.key(), message.key(), *message, englishText);
                if (!problem.isEmpty()) {
                    problems << QStringLiteral("[%1] %2: %3 (%4)")
                                    .arg(context.key(), message.key(), message->translation, problem);
                }
            }
        }
        problems.sort();
        QVERIFY2(problems.isEmpty(), qPrintable("\n" + problems.join('\n')));
    }

    void cataloguesHoldTheSameMessages_data() { languages_data(); }

    // A key translated in one language only would show as a key in the others.
    void cataloguesHoldTheSameMessages()
    {
        QFETCH(QString, language);
        QString error;
        const Catalogue catalogue = readCatalogue(language, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList differences;
        // The language is also compared with itself, which finds nothing. Each row reports only
        // what its own language lacks; the opposite direction shows up in the other languages'
        // rows.
        for (const QString& other : languages) {
            const Catalogue otherCatalogue = readCatalogue(other, &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            for (auto context = otherCatalogue.cbegin(); context != otherCatalogue.cend(); ++context) {
                for (auto message = context->cbegin(); message != context->cend(); ++message) {
                    if (!catalogue.value(context.key()).contains(message.key())) {
                        // The other language is part of the line, so a message missing here but
                        // present in three others is listed three times.
                        differences << QStringLiteral("[%1] %2 (in %3)").arg(context.key(), message.key(), other);
                    }
                }
            }
        }
        differences.removeDuplicates();
        QVERIFY2(differences.isEmpty(), qPrintable("\n" + differences.join('\n')));
    }
};

// Runs with a core application only, so no display is needed; loading a QTranslator and reading
// files do not require one.
QTEST_GUILESS_MAIN(TestTranslationCatalogues)
#include "tst_TranslationCatalogues.moc"
