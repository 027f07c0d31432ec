/*
 * Checks ReportTextDictionary from two sides: single keys looked up with a compiled catalogue
 * installed, and the catalogue sources read straight from the source tree. useLanguage loads a .qm
 * file into the shared translator, and a dictionary built afterwards takes its texts from that
 * language. So in these tests the translator is switched first and the dictionary constructed
 * second. The completeness test compares each language with the English source texts before it
 * builds a dictionary and walks through the log texts.
 */
#include "SimTranslationSource.h"
#include "base/ReportTextDictionary.h"

#include <QtTest>

namespace {

const char* const languages[] = { "de", "en", "fr", "pl", "ru", "chin" };

// The source texts and translations of the dictionary's context in one catalogue source.
QMap<QString, QString> catalogueContext(const QString& language)
{
    // Reads the .ts file under PELTO_SOURCE_DIR, not the compiled resource that useLanguage loads,
    // so the source tree has to be present when the test runs.
    const SimTranslationSource::Contexts contexts = SimTranslationSource::read(
        QStringLiteral(PELTO_SOURCE_DIR "/resources/Assets/Translations/%1.ts").arg(language));
    const QHash<QString, SimTranslationSource::Message> context = contexts.value(QStringLiteral("QTranslator"));
    QMap<QString, QString> messages;
    for (auto message = context.cbegin(); message != context.cend(); ++message) {
        // A message that carries a type is stored with an empty translation, which makes the
        // emptiness check in everyLanguageTranslatesEverything fail and name its source text.
        messages.insert(message.key(), message->hasType ? QString() : message->translation);
    }
    return messages;
}

} // namespace

class TestReportTextDictionary : public QObject
{
    Q_OBJECT

    QScopedPointer<QTranslator> translator;

    // Replaces the installed translator, so at most one from this class is active. The old one is
    // taken out of the application before reset deletes it.
    void useLanguage(const char* language)
    {
        if (translator) {
            QCoreApplication::removeTranslator(translator.data());
        }
        translator.reset(new QTranslator);
        QVERIFY(translator->load(QStringLiteral(":/Assets/Translations/%1.qm").arg(QLatin1String(language))));
        QCoreApplication::installTranslator(translator.data());
    }

private slots:
    void lookups_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        // Eight keys share one text. Lookup is case-sensitive and by exact key: ERROR is known,
        // while FAULT, Fault and F7 below give an empty string.
        for (const char* key : { "fault", "error", "bslow", "bfast", "F0", "F3", "F6", "ERROR" }) {
            QTest::newRow(key) << key << "Error";
        }
        QTest::newRow("FAULT") << "FAULT" << QString();
        QTest::newRow("Fault") << "Fault" << QString();
        QTest::newRow("empty key") << "" << QString();
        QTest::newRow("F7") << "F7" << QString();
        // The key is spelled AVAILABE here, and the next row pins that the other spelling finds
        // nothing. Correcting the key on one side alone breaks the lookup.
        QTest::newRow("AVAILABE_FIRMWARE_DATE") << "AVAILABE_FIRMWARE_DATE"
                                                << "Available firmware date";
        QTest::newRow("AVAILABLE_FIRMWARE_DATE") << "AVAILABLE_FIRMWARE_DATE" << QString();
        QTest::newRow("s12") << "s12"
                             << "S12";
        QTest::newRow("S12") << "S12" << QString();
        QTest::newRow("North") << "North"
                               << "N";
        QTest::newRow("NorthEast") << "NorthEast"
                                   << "NE";
        QTest::newRow("NorthWest") << "NorthWest"
                                   << "NW";
        QTest::newRow("WM_WIND_DEACTIVATED") << "WM_WIND_DEACTIVATED"
                                             << "Deactivated";
        QTest::newRow("WM_RAIN_DEACTIVATED") << "WM_RAIN_DEACTIVATED"
                                             << "Deactivated";
        QTest::newRow("IDM_STROKE_SIX") << "IDM_STROKE_SIX"
                                        << "Stroke 6";
        QTest::newRow("R4_TIMER_DURATION") << "R4_TIMER_DURATION"
                                           << "Relay 4 timer duration";
        QTest::newRow("ain6") << "ain6"
                              << "Analog input 6";
        QTest::newRow("o_clock") << "o_clock"
                                 << "o'clock";
        QTest::newRow("LOGTEXT_1") << "LOGTEXT_1"
                                   << "Control module started, firmware V%1.%2.%3\r\n";
        QTest::newRow("LOGTEXT_104") << "LOGTEXT_104"
                                     << "Weather module %1 fault state: %2\r\n";
        QTest::newRow("LOGTEXT_105") << "LOGTEXT_105" << QString();
        QTest::newRow("logtext_1") << "logtext_1" << QString();
    }

    void lookups()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        useLanguage("en");
        const ReportTextDictionary dictionary;
        QCOMPARE(dictionary.text(key), text);
    }

    void withoutCatalogueTheSourceTextStays()
    {
        // Deleting a QTranslator also removes it from the application, so the dictionary below is
        // built with no catalogue installed and shows the bare source texts, such as #Error with
        // its leading mark.
        translator.reset();
        const ReportTextDictionary dictionary;
        QCOMPARE(dictionary.text(QStringLiteral("fault")), QStringLiteral("#Error"));
        QCOMPARE(dictionary.text(QStringLiteral("LOGTEXT_80")),
            QStringLiteral("Couldn't open or buffer the mqtt.jsn file!\r\n"));
        QCOMPARE(dictionary.text(QStringLiteral("s12")), QStringLiteral("S12"));
    }

    void keepsTheLanguageItWasBuiltIn()
    {
        useLanguage("de");
        const ReportTextDictionary german;
        useLanguage("en");
        const ReportTextDictionary english;
        // Both dictionaries are asked after English became active. German still answers Ja, so its
        // texts have to be settled at construction and not at lookup.
        QCOMPARE(german.text(QStringLiteral("yes")), QStringLiteral("Ja"));
        QCOMPARE(english.text(QStringLiteral("yes")), QStringLiteral("Yes"));
        QCOMPARE(german.text(QStringLiteral("LOGTEXT_22")), QStringLiteral("Netzausfall!\r\n"));
    }

    // Every catalogue holds the same source texts with a finished translation that keeps the placeholders, and
    // every log text of the dictionary comes out translated in every language.
    void everyLanguageTranslatesEverything_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : languages) {
            QTest::newRow(language) << QString::fromLatin1(language);
        }
    }

    void everyLanguageTranslatesEverything()
    {
        QFETCH(QString, language);
        const QMap<QString, QString> english = catalogueContext(QStringLiteral("en"));
        const QMap<QString, QString> messages = catalogueContext(language);
        // Pins the number of source texts; adding or removing one in the catalogues means changing
        // this number too. The key lists can be compared directly because QMap keeps them sorted.
        QCOMPARE(english.size(), 430);
        QCOMPARE(messages.keys(), english.keys());
        const QRegularExpression placeholder(QStringLiteral("%\\d"));
        for (auto it = messages.cbegin(); it != messages.cend(); ++it) {
            QVERIFY2(!it.value().isEmpty(), qPrintable(it.key()));
            QStringList expected;
            QStringList found;
            for (auto m = placeholder.globalMatch(it.key()); m.hasNext();) {
                expected << m.next().captured();
            }
            for (auto m = placeholder.globalMatch(it.value()); m.hasNext();) {
                found << m.next().captured();
            }
            // Sorting lets a translation reorder its placeholders, but each must occur as often as
            // in the source: %1 %2 matches %2 %1, yet not %1 %1.
            expected.sort();
            found.sort();
            QVERIFY2(found == expected, qPrintable(it.key() + " -> " + it.value()));
        }

        useLanguage(qPrintable(language));
        const ReportTextDictionary dictionary;
        // Covers LOGTEXT_0 to LOGTEXT_104, 105 texts. A size above 2 rules out a text that is
        // nothing but its line ending, and a leading # would show an untranslated source text.
        for (int n = 0; n <= 104; ++n) {
            const QString text = dictionary.text(QStringLiteral("LOGTEXT_%1").arg(n));
            QVERIFY2(text.endsWith(QLatin1String("\r\n")) && text.size() > 2, qPrintable(QString::number(n)));
            QVERIFY2(!text.startsWith(QLatin1Char('#')), qPrintable(text));
        }
        QVERIFY(!dictionary.text(QStringLiteral("CM_EMG_CLOSE_DEADMAN")).startsWith(QLatin1Char('#')));
    }
};

QTEST_GUILESS_MAIN(TestReportTextDictionary)
#include "tst_ReportTextDictionary.moc"
