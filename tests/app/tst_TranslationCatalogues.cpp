#include "SimTranslationSource.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

const QStringList languages = { "de", "en", "fr", "pl", "ru", "chin" };
const QStringList sourceFolders
    = { "app", "model", "link", "picoc", "managers", "report", "plugin", "tq5", "resources" };

struct KeyUse
{
    QString context; // empty: any context will do (a "#" text handed on untranslated)
    QString key;
    QString where;
};

// context -> (source -> finished)
using Catalogue = QHash<QString, QHash<QString, bool>>;

Catalogue readCatalogue(const QString& path, QString* error)
{
    Catalogue catalogue;
    const SimTranslationSource::Contexts contexts = SimTranslationSource::read(path, error);
    for (auto context = contexts.cbegin(); context != contexts.cend(); ++context) {
        for (auto message = context->cbegin(); message != context->cend(); ++message) {
            catalogue[context.key()][message.key()] = message->type.isEmpty() && !message->translation.isEmpty();
        }
    }
    return catalogue;
}

QString unescapeLiteral(const QString& literal)
{
    QString out;
    for (int i = 0; i < literal.size(); ++i) {
        if (literal.at(i) == QLatin1Char('\\') && i + 1 < literal.size()) {
            const QChar next = literal.at(++i);
            out += next == QLatin1Char('n') ? QChar('\n') : next == QLatin1Char('t') ? QChar('\t') : next;
        } else {
            out += literal.at(i);
        }
    }
    return out;
}

QList<KeyUse> scanSources(const QString& root)
{
    // A string literal: "..." with escapes.
    static const QString lit = QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\"");
    static const QRegularExpression cppTr(QStringLiteral("\\b(?:tr|QT_TR_NOOP)\\(\\s*") + lit);
    static const QRegularExpression cppTranslate(
        QStringLiteral("\\b(?:translate|QT_TRANSLATE_NOOP)\\(\\s*") + lit + QStringLiteral("\\s*,\\s*") + lit);
    // A status key handed on untranslated: newStatusMessage("#Key") or newStatusMessage(QStringLiteral("#Key")).
    static const QRegularExpression cppStatusLiteral(
        QStringLiteral("\\bnewStatusMessage\\(\\s*(?:QStringLiteral\\(|QString\\(|QLatin1String\\()?\\s*") + lit);
    static const QRegularExpression qmlTr(QStringLiteral("\\bqsTr\\(\\s*") + lit);
    static const QRegularExpression qmlTranslate(
        QStringLiteral("\\bqsTranslate\\(\\s*") + lit + QStringLiteral("\\s*,\\s*") + lit);

    QList<KeyUse> uses;
    for (const QString& folder : sourceFolders) {
        QDirIterator it(
            root + "/" + folder, { "*.cpp", "*.h", "*.qml", "*.js" }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                continue;
            }
            const QString text = QString::fromUtf8(file.readAll());
            const QString base = QFileInfo(path).completeBaseName();
            const QString where = path.mid(root.size() + 1);
            const bool isQml = path.endsWith(".qml") || path.endsWith(".js");
            QSet<int> claimed; // offsets of literals already taken by a translation call
            auto add = [&](const QString& context, const QString& literal, int offset) {
                claimed.insert(offset);
                const QString key = unescapeLiteral(literal);
                if (key.startsWith(QLatin1Char('#'))) {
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
                continue;
            }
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
                if (claimed.contains(match.capturedStart(1) - 1) || !key.startsWith(QLatin1Char('#'))) {
                    continue;
                }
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
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QTranslator translator;
        QVERIFY(translator.load(path));
    }

    void scannerFindsTheShellKeys()
    {
        // Guards the scanner itself: keys that are known to be used must be found.
        const QList<KeyUse> uses = scanSources(PELTO_SOURCE_DIR);
        auto found = [&](const QString& context, const QString& key) {
            return std::any_of(
                uses.cbegin(), uses.cend(), [&](const KeyUse& u) { return u.context == context && u.key == key; });
        };
        QVERIFY(found("Pelto", "#CancelLoading"));
        QVERIFY(found("Pelto", "#ShowStartOptionsForProduct"));
    }

    void scannerReadsTheKnownForms()
    {
        QTemporaryDir root;
        QDir(root.path()).mkpath("app");
        QDir(root.path()).mkpath("resources/View");
        QFile cpp(root.filePath("app/Sample.cpp"));
        QVERIFY(cpp.open(QIODevice::WriteOnly));
        cpp.write("#include \"Sample.h\"\n"
                  "void f() { emit newStatusMessage(tr(\"#Translated\") + \" \" + name);\n"
                  "  emit newStatusMessage(QStringLiteral(\"#HandedOn\"));\n"
                  "  QCoreApplication::translate(\"Other\", \"#Line\\nTwo\");\n"
                  "  const QString uiId = prefix + QStringLiteral(\"#switch \");\n"
                  "  const QString colour = \"#0769B3\"; }\n");
        cpp.close();
        QFile qml(root.filePath("resources/View/Box.qml"));
        QVERIFY(qml.open(QIODevice::WriteOnly));
        qml.write("Text { text: qsTr(\"#Title\"); color: \"#FFFFFF\" }\n");
        qml.close();

        QStringList found;
        for (const KeyUse& use : scanSources(root.path())) {
            found << use.context + "|" + use.key;
        }
        found.sort();
        QCOMPARE(found, QStringList({ "Box|#Title", "Other|#Line\nTwo", "Sample|#Translated", "|#HandedOn" }));
    }

    void everyKeyHasAFinishedTranslation_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& name : languages) {
            QTest::newRow(qPrintable(name)) << name;
        }
    }

    void everyKeyHasAFinishedTranslation()
    {
        QFETCH(QString, language);
        QString error;
        const Catalogue catalogue = readCatalogue(
            QStringLiteral(PELTO_SOURCE_DIR "/resources/Assets/Translations/%1.ts").arg(language), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        QStringList missing;
        for (const KeyUse& use : scanSources(PELTO_SOURCE_DIR)) {
            bool ok = false;
            if (use.context.isEmpty()) {
                for (auto it = catalogue.cbegin(); it != catalogue.cend() && !ok; ++it) {
                    ok = it.value().value(use.key, false);
                }
            } else {
                ok = catalogue.value(use.context).value(use.key, false);
            }
            if (!ok) {
                missing << QStringLiteral("%1: [%2] %3").arg(use.where, use.context, use.key);
            }
        }
        missing.removeDuplicates();
        QVERIFY2(missing.isEmpty(), qPrintable("\n" + missing.join('\n')));
    }
};

QTEST_GUILESS_MAIN(TestTranslationCatalogues)
#include "tst_TranslationCatalogues.moc"
