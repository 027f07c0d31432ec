#include <QTranslator>
#include <QtTest>

// The six catalogues are compiled by lrelease into the resource tree; the program loads them by these paths.
class TestTranslationCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void catalogueIsCompiledIn_data()
    {
        QTest::addColumn<QString>("path");
        for (const char* name : { "de", "en", "fr", "pl", "ru", "chin" }) {
            QTest::newRow(name) << QStringLiteral(":/Assets/Translations/%1.qm").arg(QLatin1String(name));
        }
    }

    void catalogueIsCompiledIn()
    {
        QFETCH(QString, path);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QTranslator translator;
        QVERIFY(translator.load(path));
    }
};

QTEST_GUILESS_MAIN(TestTranslationCatalogues)
#include "tst_TranslationCatalogues.moc"
