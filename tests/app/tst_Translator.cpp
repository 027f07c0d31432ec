/*
 * Checks which UI language Translator picks at start, how a switch spreads, and that Qt's own
 * texts follow. The start cases need a process of their own, so the test binary launches itself
 * again with an environment variable set; main() then runs a short probe instead of the tests, and
 * the parent compares the line it prints. The switching tests run inside the test process and
 * share its settings store, so they write the language they need before they create a Translator.
 */
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Translator.h"
#include "base/AppConstants.h"

namespace {

// main() tests only whether this variable exists, so its value does not matter. startLanguage()
// sets it for the child alone.
const char* const probeVariable = "PELTO_TRANSLATOR_PROBE";

// QSettings cannot be copied; returning the unnamed object works because it is built directly in
// the caller. Every call opens the same store anew, and Qt lets QSettings objects of one process
// that use the same store see each other's changes at once.
QSettings settings()
{
    return QSettings(AppConstants::settingsOrganization, AppConstants::applicationName);
}

// Run in a child process: the system locale is read once per process.
int runProbe(int argc, char* argv[])
{
    // A core application is enough here: the probe only loads texts and settings, so the child
    // needs no display.
    QCoreApplication app(argc, argv);
    // Without an engine and a context nothing is published to QML; the language choice, the stored
    // code and the installed texts remain to be observed.
    Translator translator(nullptr, nullptr);
    QTextStream out(stdout);
    // The text goes last because it may contain spaces itself. The settings are read after the
    // Translator was built, so the second field shows what is stored once the start language is
    // settled.
    out << Translator::settingsCode(translator.currentLanguage()) << ' '
        << settings().value(QStringLiteral("translator/language")).toString() << ' '
        << QCoreApplication::translate("Pelto", "#CancelLoading") << '\n';
    return 0;
}

} // namespace

class TestTranslator : public QObject
{
    Q_OBJECT

private slots:
    // The signal spies keep the enum as a QVariant, which needs the type registered before the
    // first spy is created.
    void initTestCase() { qRegisterMetaType<Translator::Type>(); }

    // An empty "stored" means that no settings file is written. "code" is expected twice: as the
    // current language and as the value found in the settings afterwards.
    void startLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("cancelText");
        QTest::newRow("de_CH, nothing stored") << "de_CH"
                                               << ""
                                               << "DE"
                                               << "Laden abbrechen";
        QTest::newRow("de_AT") << "de_AT"
                               << ""
                               << "DE"
                               << "Laden abbrechen";
        // German as such is known, yet this locale must give English: language and country have to
        // match together, not the language alone.
        QTest::newRow("de_BE is not listed") << "de_BE"
                                             << ""
                                             << "EN"
                                             << "Cancel loading";
        QTest::newRow("fr_CH is not listed") << "fr_CH"
                                             << ""
                                             << "EN"
                                             << "Cancel loading";
        QTest::newRow("fr_FR") << "fr_FR"
                               << ""
                               << "FR"
                               << "Annuler le chargement";
        QTest::newRow("zh_CN") << "zh_CN"
                               << ""
                               << "CN"
                               << "取消加载";
        QTest::newRow("ru_RU") << "ru_RU"
                               << ""
                               << "RU"
                               << "Отменить загрузку";
        QTest::newRow("pl_PL") << "pl_PL"
                               << ""
                               << "PL"
                               << "Anuluj ładowanie";
        // A stored choice wins over the system locale.
        QTest::newRow("stored EN on German system") << "de_DE"
                                                    << "EN"
                                                    << "EN"
                                                    << "Cancel loading";
        QTest::newRow("stored PL") << "de_DE"
                                   << "PL"
                                   << "PL"
                                   << "Anuluj ładowanie";
        // An unknown stored code leads to English, not back to the system's German.
        QTest::newRow("unknown code becomes EN") << "de_DE"
                                                 << "XX"
                                                 << "EN"
                                                 << "Cancel loading";
    }

    void startLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, stored);
        QFETCH(QString, code);
        QFETCH(QString, cancelText);
        // Each row gets its own home directory, removed when the method ends, so no row sees the
        // settings of another.
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Without this the child would run the whole test suite and start children of its own.
        env.insert(probeVariable, "1");
        // Both variables move the child's settings into the temporary directory, away from those
        // of the user.
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.path() + "/config");
        // LC_ALL overrides the other locale variables. LANGUAGE is emptied because a list
        // inherited from the developer's session could take precedence for the UI language.
        env.insert("LC_ALL", locale + ".UTF-8");
        env.insert("LANG", locale + ".UTF-8");
        env.insert("LANGUAGE", "");
        if (!stored.isEmpty()) {
            // Spells out the path where the child's own QSettings will look. The object lives only
            // in this block: its destructor writes the file, which must be there before the child
            // starts.
            QSettings file(home.path() + "/config/" + AppConstants::settingsOrganization + "/"
                    + AppConstants::applicationName + ".conf",
                QSettings::IniFormat);
            file.setValue("translator/language", stored);
        }
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(QCoreApplication::applicationFilePath(), QStringList());
        // Also false when the child could not be started; the exit code is meaningful only after
        // this.
        QVERIFY(probe.waitForFinished(30000));
        QCOMPARE(probe.exitCode(), 0);
        const QString out = QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
        // For the row de_AT the line must read "DE DE Laden abbrechen".
        QCOMPARE(out, code + " " + code + " " + cancelText);
    }

    void switchingAtRunTime()
    {
        // Stored before the Translator is built, so the test starts in German whatever the system
        // locale is.
        settings().setValue("translator/language", "DE");
        QQmlApplicationEngine engine;
        Translator translator(&engine, engine.rootContext());
        QCOMPARE(translator.currentLanguage(), Translator::GERMAN);
        QCOMPARE(engine.rootContext()->contextProperty("language").toString(), QStringLiteral("DE"));
        QCOMPARE(QCoreApplication::translate("Pelto", "#CancelLoading"), QStringLiteral("Laden abbrechen"));

        // Created after the start language is set, so the count covers only the switches below.
        QSignalSpy changed(&translator, &Translator::currentLanguageChanged);
        translator.setCurrentLanguage(Translator::FRENCH);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).value<Translator::Type>(), Translator::FRENCH);
        QCOMPARE(settings().value("translator/language").toString(), QStringLiteral("FR"));
        QCOMPARE(engine.rootContext()->contextProperty("language").toString(), QStringLiteral("FR"));
        QCOMPARE(translator.currentLanguage(), Translator::FRENCH);
        QCOMPARE(QCoreApplication::translate("Pelto", "#CancelLoading"), QStringLiteral("Annuler le chargement"));

        // Out of the enum: English.
        translator.setCurrentLanguage(static_cast<Translator::Type>(42));
        QCOMPARE(settings().value("translator/language").toString(), QStringLiteral("EN"));
        QCOMPARE(changed.last().at(0).value<Translator::Type>(), Translator::ENGLISH);
    }

    // Qt's own texts (the file dialog's) follow the UI language; English is Qt's own.
    void qtTextsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("lookIn");
        QTest::newRow("German") << int(Translator::GERMAN) << QStringLiteral("Suchen in:");
        QTest::newRow("French") << int(Translator::FRENCH) << QStringLiteral("Voir dans :");
        QTest::newRow("Polish") << int(Translator::POLISH) << QStringLiteral("Szukaj w:");
        QTest::newRow("Russian") << int(Translator::RUSSIAN) << QStringLiteral("Перейти к:");
        QTest::newRow("Chinese") << int(Translator::CHINESE) << QStringLiteral("查找范围：");
        QTest::newRow("English") << int(Translator::ENGLISH) << QStringLiteral("Look in:");
    }

    void qtTextsFollowTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, lookIn);
        // Begins in English, so the other rows make a real change; the English row asks for the
        // language already in use.
        settings().setValue("translator/language", "EN");
        Translator translator(nullptr, nullptr);
        translator.setCurrentLanguage(static_cast<Translator::Type>(language));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), lookIn);
        // The program's own texts still come first.
        QVERIFY(QCoreApplication::translate("Pelto", "#CancelLoading") != QStringLiteral("#CancelLoading"));
        // translate() returns the source text when no translator knows it, so getting "Look in:"
        // back shows that the previous language's Qt texts no longer apply.
        translator.setCurrentLanguage(Translator::ENGLISH);
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    }
};

int main(int argc, char* argv[])
{
    // Decided before any application object exists, because a process may have only one and the
    // probe creates its own.
    if (qEnvironmentVariableIsSet(probeVariable)) {
        return runProbe(argc, argv);
    }
    QGuiApplication app(argc, argv);
    TestTranslator test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Translator.moc"
