/*
 * Picks the UI language, installs its catalogue together with Qt's own, and remembers the choice
 * in the settings. The constructor applies the stored language, or else the one of the system
 * locale, through the same setter that QML uses for a switch. No member holds the current
 * language: the settings are the single source, and each reader maps the stored code back to the
 * enum. The static functions are the tables that tie each language to its code, locale and
 * catalogue.
 */
#include "app/Translator.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSettings>

#include "base/AppConstants.h"
#include "base/Clock.h"

namespace {
const QString languageKey = QStringLiteral("translator/language");

QSettings appSettings()
{
    // QSettings cannot be copied; returning the temporary directly relies on the guaranteed copy
    // elision of C++17.
    return QSettings(AppConstants::settingsOrganization, AppConstants::applicationName);
}
} // namespace

Translator::Translator(QQmlApplicationEngine* engine, QQmlContext* context)
    : QObject(nullptr)
    , mEngine(engine)
    , mContext(context)
{
    // Nobody can be connected yet, so the change signal of this first call reaches no one.
    setCurrentLanguage(startLanguage());
}

Translator::~Translator()
{
    // The application lists the translators by pointer, so they are taken out before these members
    // die. Once the application object is gone there is no list to clean.
    if (QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(&mTranslator);
        QCoreApplication::removeTranslator(&mQtTranslator);
    }
}

Translator::Type Translator::currentLanguage() const
{
    return fromSettingsCode(appSettings().value(languageKey).toString());
}

void Translator::setCurrentLanguage(Translator::Type language)
{
    // Removed even when empty, so a translator installed empty before is never listed twice.
    QCoreApplication::removeTranslator(&mTranslator);
    QCoreApplication::removeTranslator(&mQtTranslator);
    // QML can pass a number outside the enum, such as 17; it becomes ENGLISH here, before a code
    // or path is derived from it.
    switch (language) {
    case GERMAN:
    case ENGLISH:
    case RUSSIAN:
    case POLISH:
    case CHINESE:
    case FRENCH:
        break;
    default:
        language = ENGLISH;
        break;
    }
    const QString code = settingsCode(language);
    if (mContext) {
        mContext->setContextProperty(QStringLiteral("language"), code);
    }
    if (!mTranslator.load(cataloguePath(language))) {
        qCritical() << "couldn't load the catalogue" << cataloguePath(language);
    }
    // Qt's texts are English in Qt itself; for another language its catalogue comes from Qt's installation, and
    // where that is missing Qt's texts stay English.
    const QString qtFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    if (language == ENGLISH) {
        // Nothing to install.
    } else if (mQtTranslator.load(locale(language), QStringLiteral("qtbase"), QStringLiteral("_"), qtFolder)) {
        QCoreApplication::installTranslator(&mQtTranslator);
    } else {
        qInfo().noquote() << "Qt's own texts stay English: no catalogue qtbase_" + locale(language).name() << "in"
                          << qtFolder;
    }
    // Installed even when empty: the keys themselves are then shown. Installed last, so it is asked first.
    QCoreApplication::installTranslator(&mTranslator);
    if (mEngine) {
        // Has to follow the installation, because the QML bindings ask the installed translators
        // again during this call.
        mEngine->retranslate();
    }
    QSettings settings = appSettings();
    // Written only when it changes: every start applies the language it has just read, and writing the same code
    // back would cost a file write before the first frame.
    if (settings.value(languageKey).toString() != code) {
        settings.setValue(languageKey, code);
        settings.sync();
    }
    // Sent after the code is stored, because currentLanguage() reads the settings and a binding
    // would otherwise get the old language. It is sent even when the language stays the same.
    emit currentLanguageChanged(language);
}

// Loads each catalogue into a temporary translator, so the installed language is not touched. The
// texts follow the order of the language list, and a text shared by two languages appears once. A
// catalogue that cannot be loaded is passed over.
QStringList Translator::translationsOf(const QString& context, const QString& key) const
{
    QStringList texts;
    const QByteArray contextBytes = context.toUtf8();
    const QByteArray keyBytes = key.toUtf8();
    for (Type language : { GERMAN, ENGLISH, RUSSIAN, POLISH, CHINESE, FRENCH }) {
        QTranslator catalogue;
        if (!catalogue.load(cataloguePath(language))) {
            continue;
        }
        const QString text = catalogue.translate(contextBytes.constData(), keyBytes.constData());
        // translate() gives an empty string for a key the catalogue does not have.
        if (!text.isEmpty() && !texts.contains(text)) {
            texts << text;
        }
    }
    return texts;
}

QString Translator::timeStamp() const
{
    return locale(currentLanguage()).toString(Clock::now().toLocalTime(), QLocale::ShortFormat);
}

// The switch has no default label, so a compiler can warn when a new enum value is not handled.
// ENGLISH and any number outside the enum reach the last return. The two functions below work the
// same way.
QLocale Translator::locale(Type language)
{
    switch (language) {
    case GERMAN:
        return QLocale(QLocale::German, QLocale::Germany);
    case RUSSIAN:
        return QLocale(QLocale::Russian, QLocale::Russia);
    case POLISH:
        return QLocale(QLocale::Polish, QLocale::Poland);
    case CHINESE:
        return QLocale(QLocale::Chinese, QLocale::China);
    case FRENCH:
        return QLocale(QLocale::French, QLocale::France);
    case ENGLISH:
        break;
    }
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

// These codes are what the settings hold, so fromSettingsCode() must know each of them; a code
// missing there would come back as ENGLISH.
QString Translator::settingsCode(Type language)
{
    switch (language) {
    case GERMAN:
        return QStringLiteral("DE");
    case RUSSIAN:
        return QStringLiteral("RU");
    case POLISH:
        return QStringLiteral("PL");
    case CHINESE:
        return QStringLiteral("CN");
    case FRENCH:
        return QStringLiteral("FR");
    case ENGLISH:
        break;
    }
    return QStringLiteral("EN");
}

QString Translator::cataloguePath(Type language)
{
    switch (language) {
    case GERMAN:
        return QStringLiteral(":/Assets/Translations/de.qm");
    case RUSSIAN:
        return QStringLiteral(":/Assets/Translations/ru.qm");
    case POLISH:
        return QStringLiteral(":/Assets/Translations/pl.qm");
    case CHINESE:
        return QStringLiteral(":/Assets/Translations/chin.qm");
    case FRENCH:
        return QStringLiteral(":/Assets/Translations/fr.qm");
    case ENGLISH:
        break;
    }
    return QStringLiteral(":/Assets/Translations/en.qm");
}

// The comparison is exact and case-sensitive: "de" gives ENGLISH, not GERMAN.
Translator::Type Translator::fromSettingsCode(const QString& code)
{
    if (code == QLatin1String("DE")) {
        return GERMAN;
    }
    if (code == QLatin1String("RU")) {
        return RUSSIAN;
    }
    if (code == QLatin1String("CN")) {
        return CHINESE;
    }
    if (code == QLatin1String("PL")) {
        return POLISH;
    }
    if (code == QLatin1String("FR")) {
        return FRENCH;
    }
    return ENGLISH;
}

// Whole names are compared, not the language part: "de_AT" gives GERMAN, but "fr_CA" gives
// ENGLISH.
Translator::Type Translator::fromLocaleName(const QString& localeName)
{
    static const QStringList german = { QStringLiteral("de_DE"), QStringLiteral("de_AT"), QStringLiteral("de_CH"),
        QStringLiteral("de_LI"), QStringLiteral("de_LU") };
    if (german.contains(localeName)) {
        return GERMAN;
    }
    if (localeName == QLatin1String("ru_RU")) {
        return RUSSIAN;
    }
    if (localeName == QLatin1String("pl_PL")) {
        return POLISH;
    }
    if (localeName == QLatin1String("zh_CN")) {
        return CHINESE;
    }
    if (localeName == QLatin1String("fr_FR")) {
        return FRENCH;
    }
    return ENGLISH;
}

Translator::Type Translator::startLanguage()
{
    const QString stored = appSettings().value(languageKey).toString();
    // Any stored text settles the matter, even an unknown code, which gives ENGLISH without asking
    // the system locale.
    if (!stored.isEmpty()) {
        return fromSettingsCode(stored);
    }
    return fromLocaleName(QLocale::system().name());
}
