#pragma once

#include <QLocale>
#include <QObject>
#include <QTranslator>

class QQmlApplicationEngine;
class QQmlContext;

// Chooses, installs and switches the UI language. The choice is stored under "translator/language" and
// published to QML as the context property "language" (the settings code, for language-dependent images).
class Translator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Type currentLanguage READ currentLanguage WRITE setCurrentLanguage NOTIFY currentLanguageChanged)

public:
    // A fixed underlying type: QML hands in any int, and an unknown one must be a value to fall back from.
    enum Type : int
    {
        GERMAN = 0,
        ENGLISH = 1,
        RUSSIAN = 2,
        POLISH = 3,
        CHINESE = 4,
        FRENCH = 5
    };
    Q_ENUM(Type)

    // Either pointer may be null (no QML yet); the language is chosen and installed all the same.
    Translator(QQmlApplicationEngine* engine, QQmlContext* context);
    ~Translator() override;

    // Reads the stored choice every time; anything but a known code gives ENGLISH.
    Type currentLanguage() const;
    Q_INVOKABLE void setCurrentLanguage(Translator::Type language);

    // The texts of one key in every UI language that has a translation for it (the views rename default names
    // written in any of them).
    Q_INVOKABLE QStringList translationsOf(const QString& context, const QString& key) const;

    // The current date and time as the status box shows it: in the user's time zone, written the way the UI
    // language writes dates.
    Q_INVOKABLE QString timeStamp() const;

    static QString settingsCode(Type language);
    // The locale whose dates and Qt's own texts go with the language ("zh_CN" for CHINESE).
    static QLocale locale(Type language);
    static QString cataloguePath(Type language);
    static Type fromSettingsCode(const QString& code);
    // Language for a system locale name such as "de_AT"; only the listed names count.
    static Type fromLocaleName(const QString& localeName);
    // The stored choice, else the system locale.
    static Type startLanguage();

signals:
    void currentLanguageChanged(Translator::Type currentLanguage);

private:
    QQmlApplicationEngine* mEngine;
    QTranslator mTranslator;
    // Qt's own texts (the file dialog's "Look in", its question about replacing a file) in the same language.
    QTranslator mQtTranslator;
    QQmlContext* mContext;
};
