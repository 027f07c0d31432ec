/*
 * Rewrites the CAN id that a configuration document names, working on copies so that the caller's
 * document stays as it was. A recursion through objects and arrays replaces each matching "cId". A
 * second pass over the module entries then replaces the control unit's own address, which is
 * stored as a numbered item and not under that key.
 */
#include "model/eventgroups/DocumentCanId.h"

#include "base/StoredNumber.h"
#include "model/eventgroups/ConfigurationKeys.h"
#include "model/modules/StandardModuleModel.h"

#include <QJsonArray>

namespace {

const QString typeKey = QStringLiteral("type");
const QString itemsKey = QStringLiteral("specVal");

QJsonValue movedValue(const QJsonValue& value, int from, int to);

QJsonObject movedObject(QJsonObject object, int from, int to)
{
    // With from 3 and to 0, an entry whose "cId" is 3 gets 0, while a group member with 5 keeps
    // it. Only values are assigned and no key is added or removed, so the iterator stays valid.
    for (auto it = object.begin(); it != object.end(); ++it) {
        int canId = -1;
        if (it.key() == ConfigurationKeys::keyCanId) {
            if (StoredNumber::canId(it.value().toVariant(), canId) && canId == from) {
                it.value() = to;
            }
        } else if (it.value().isObject() || it.value().isArray()) {
            it.value() = movedValue(it.value(), from, to);
        }
    }
    return object;
}

QJsonArray movedArray(QJsonArray array, int from, int to)
{
    for (auto it = array.begin(); it != array.end(); ++it) {
        const QJsonValue element = *it;
        if (element.isObject() || element.isArray()) {
            *it = movedValue(element, from, to);
        }
    }
    return array;
}

QJsonValue movedValue(const QJsonValue& value, int from, int to)
{
    if (value.isObject()) {
        return movedObject(value.toObject(), from, to);
    }
    if (value.isArray()) {
        return movedArray(value.toArray(), from, to);
    }
    return value;
}

} // namespace

int DocumentCanId::named(const QJsonObject& document)
{
    const auto stored = document.constFind(ConfigurationKeys::keyCanId);
    if (stored == document.constEnd()) {
        return 0;
    }
    int canId = -1;
    return StoredNumber::canId(stored.value().toVariant(), canId) ? canId : -1;
}

QJsonObject DocumentCanId::moved(const QJsonObject& document, int from, int to)
{
    if (from == to) {
        return document;
    }
    QJsonObject result = movedObject(document, from, to);
    // The control unit's entry also holds its address as an item, which has to name the unit it belongs to. Its key
    // is taken by its number, as the readers take it ("010" is the item "10").
    QJsonArray modules = result.value(ConfigurationKeys::keyModules).toArray();
    for (auto it = modules.begin(); it != modules.end(); ++it) {
        QJsonObject entry = (*it).toObject();
        if (entry.value(typeKey).toInt() != StandardModuleModel::MM) {
            continue;
        }
        QJsonObject items = entry.value(itemsKey).toObject();
        bool changed = false;
        for (auto item = items.begin(); item != items.end(); ++item) {
            int number = -1;
            int address = -1;
            if (!StandardModuleModel::storedItemKey(item.key(), number) || number != StandardModuleModel::MM_CAN_ADDRESS
                || !StoredNumber::canId(item.value().toVariant(), address) || address != from) {
                continue;
            }
            item.value() = to;
            changed = true;
        }
        if (changed) {
            // The items, the entry and the module array are all copies, so a change has to be
            // carried back level by level or it would be lost.
            entry.insert(itemsKey, items);
            *it = entry;
        }
    }
    // Asking for a missing key yields an empty array; without this test a document that has no
    // modules would come out with an empty module list.
    if (result.contains(ConfigurationKeys::keyModules)) {
        result.insert(ConfigurationKeys::keyModules, modules);
    }
    return result;
}
