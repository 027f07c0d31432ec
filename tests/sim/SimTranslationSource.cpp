/*
 * Reads a Qt Linguist catalogue into nested hashes, keyed by context and then by source text, in
 * one pass over the XML. The context, the source and the two counters carry over from element to
 * element, so a translation is filed under the names read before it. The counters are judged at
 * each message's closing tag, where anything but one source and one translation ends the read with
 * an error.
 */
#include "SimTranslationSource.h"

#include <QFile>
#include <QXmlStreamReader>

SimTranslationSource::Contexts SimTranslationSource::read(const QString& path, QString* error)
{
    Contexts contexts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) {
            *error = "cannot open " + path;
        }
        return contexts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    // lrelease takes a message of two sources as its last one only: the other key would show as the bare key.
    int sources = 0;
    int translations = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        // Raised on the reader itself, so it is reported below just as a parse error is; entries
        // stored before it stay in the result.
        if (xml.isEndElement() && xml.name() == QLatin1String("message") && (sources != 1 || translations != 1)) {
            xml.raiseError(QStringLiteral("a message of %1 sources and %2 translations, the last %3")
                               .arg(sources)
                               .arg(translations)
                               .arg(source));
            break;
        }
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            sources = 0;
            translations = 0;
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
            ++sources;
        } else if (xml.name() == QLatin1String("translation")) {
            ++translations;
            Message message;
            message.hasType = xml.attributes().hasAttribute(QLatin1String("type"));
            message.type = xml.attributes().value("type").toString();
            // Plural forms are child elements, which readElementText would by default take as an
            // error.
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            contexts[context][source] = message;
        }
    }
    if (xml.hasError() && error) {
        *error = path + ": " + xml.errorString() + " at line " + QString::number(xml.lineNumber());
    }
    return contexts;
}
