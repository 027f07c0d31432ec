/*
 * Adapts parsed objects and raw texts to the map-based loaders; an empty text still becomes an
 * empty map, so list positions hold.
 */
#include "link/DeviceModels.h"

#include "link/DeviceProtocol.h"

bool DeviceModels::loadDocumentObject(const QJsonObject& document, const QByteArray& text, char* canId)
{
    // The map form does not need the bytes.
    Q_UNUSED(text)
    return loadDocument(document.toVariantMap(), canId);
}

void DeviceModels::loadEventGroupTexts(const QList<QByteArray>& documents)
{
    QList<QVariantMap> maps;
    for (const QByteArray& text : documents) {
        maps.append(DeviceProtocol::parseObject(text));
    }
    loadEventGroups(maps);
}
