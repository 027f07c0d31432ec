#pragma once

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

    static QString settingsCode(Type language);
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
    QQmlContext* mContext;
};
