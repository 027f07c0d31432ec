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
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            Message message;
            message.hasType = xml.attributes().hasAttribute(QLatin1String("type"));
            message.type = xml.attributes().value("type").toString();
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            contexts[context][source] = message;
        }
    }
    if (xml.hasError() && error) {
        *error = path + ": " + xml.errorString() + " at line " + QString::number(xml.lineNumber());
    }
    return contexts;
}
