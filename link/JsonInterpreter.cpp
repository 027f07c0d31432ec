/*
 * Hands the building of parameter files and date words to ParameterFileWriter, and itself converts
 * between JSON bytes and Qt's maps and objects. Reading goes through JsonReader::parse in
 * toObject(), and toVariantMap() builds on that, so both answer unreadable input with an empty
 * result.
 */
#include "link/JsonInterpreter.h"

#include "base/JsonReader.h"
#include "managers/ParameterFileWriter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtDebug>

// Binds to the writer's table instead of copying it, so both names show the same data.
const QMap<StandardModuleModel::ModuleType, JsonInterpreter::ParameterNumbers>& JsonInterpreter::moduleParameterNumbers
    = ParameterFileWriter::moduleParameterNumbers;

QByteArray JsonInterpreter::cmParameters(
    QVector<QSharedPointer<StandardModuleModel>> modules, char canId, char canIdsCount, char dataPointCanId)
{
    return ParameterFileWriter::cmParameters(modules, canId, canIdsCount, dataPointCanId);
}

int JsonInterpreter::cmConf1(QVector<QSharedPointer<StandardModuleModel>> modules)
{
    return ParameterFileWriter::cmConf1(modules);
}

int JsonInterpreter::packDateTime(QDateTime dateTime)
{
    return ParameterFileWriter::packDateTime(dateTime);
}

QDateTime JsonInterpreter::unpackDate(int packedDateTime)
{
    return ParameterFileWriter::unpackDate(packedDateTime);
}

QByteArray JsonInterpreter::moduleParameters(QVector<QSharedPointer<StandardModuleModel>> modules)
{
    return ParameterFileWriter::moduleParameters(modules);
}

QByteArray JsonInterpreter::fromVariant(QVariantMap map)
{
    return QJsonDocument::fromVariant(QVariant(map)).toJson(QJsonDocument::Compact);
}

// QVariantMap and QJsonObject both keep their keys sorted, so the members come out in ascending
// order whatever the order of insertion.
QByteArray JsonInterpreter::fromVariantMap(QVariantMap map)
{
    return QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact);
}

QVariantMap JsonInterpreter::toVariantMap(QByteArray json)
{
    return toObject(json).toVariantMap();
}

QJsonObject JsonInterpreter::toObject(const QByteArray& json)
{
    QString error;
    const QJsonDocument document = JsonReader::parse(json, &error);
    // Only a failed parse gives a null document. Callers cannot tell such a failure from a valid
    // empty object by the result alone; the log line is the only difference.
    if (document.isNull()) {
        // A unit's reply can be anything up to a whole file: the log line shows only its start.
        qCritical().nospace().noquote() << "error " << error << " " << JsonReader::excerpt(json);
        return QJsonObject();
    }
    return document.object();
}
