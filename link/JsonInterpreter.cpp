#include "link/JsonInterpreter.h"

#include "managers/ParameterFileWriter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QtDebug>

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

QByteArray JsonInterpreter::fromVariantMap(QVariantMap map)
{
    return QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact);
}

QVariantMap JsonInterpreter::toVariantMap(QByteArray json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        qCritical().nospace().noquote() << "error " << static_cast<int>(error.error) << " " << json;
        return QVariantMap();
    }
    return document.object().toVariantMap();
}
