#include "SimTranslationSource.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>

namespace {

struct Drawn
{
    bool complete = true; // every character found a glyph
    QStringList families; // the faces that drew the text
};

// Lays the text out in the views' default font as Qt Quick does, fallback fonts included.
Drawn draw(QString text)
{
    text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\t'), QLatin1Char(' '));
    QTextLayout layout(text, QGuiApplication::font());
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(1.0e6);
    }
    layout.endLayout();
    Drawn drawn;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QVector<quint32> glyphs = run.glyphIndexes();
        if (std::any_of(glyphs.cbegin(), glyphs.cend(), [](quint32 glyph) { return glyph == 0; })) {
            drawn.complete = false;
        }
        drawn.families << run.rawFont().familyName();
    }
    drawn.families.removeDuplicates();
    return drawn;
}

} // namespace

// The views name no font family: every language's texts must be drawn by the default font or the faces the system
// falls back to (the scripts install fonts-noto-cjk for Chinese), never as empty boxes.
class TestUiFontCoverage : public QObject
{
    Q_OBJECT

private slots:
    void everyTranslationHasGlyphs_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : { "de", "en", "fr", "pl", "ru", "chin" }) {
            QTest::newRow(language) << QString::fromLatin1(language);
        }
    }

    void everyTranslationHasGlyphs()
    {
        QFETCH(QString, language);
        QString error;
        const SimTranslationSource::Contexts contexts = SimTranslationSource::read(
            QStringLiteral(PELTO_SOURCE_DIR "/resources/Assets/Translations/%1.ts").arg(language), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!contexts.isEmpty());

        QStringList boxes;
        for (const auto& messages : contexts) {
            for (const SimTranslationSource::Message& message : messages) {
                if (!draw(message.translation).complete) {
                    boxes << message.translation;
                }
            }
        }
        boxes.removeDuplicates();
        QVERIFY2(boxes.isEmpty(), qPrintable("\n" + boxes.join('\n')));
    }

    void chineseIsDrawnByAChineseFace()
    {
        // The default face has no Han characters; the system's fallback must reach a face that has them.
        const Drawn drawn = draw(QStringLiteral("选择产品。配置、调试和维护控制单元"));
        QVERIFY(drawn.complete);
        QVERIFY(!drawn.families.isEmpty());
        for (const QString& family : drawn.families) {
            QVERIFY2(
                QFontDatabase().writingSystems(family).contains(QFontDatabase::SimplifiedChinese), qPrintable(family));
        }
    }
};

QTEST_MAIN(TestUiFontCoverage)
#include "tst_UiFontCoverage.moc"
