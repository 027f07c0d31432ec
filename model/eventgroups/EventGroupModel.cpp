#include "EventGroupModel.h"

#include <QMetaEnum>

EventGroupModel::EventGroupModel(QString name)
    : QObject(nullptr)
    , mName(std::move(name))
{
}

EventGroupModel::EventGroupModel(QObject* parent)
    : QObject(parent)
{
}

QString EventGroupModel::typeKey(int type)
{
    return QString::fromLatin1(QMetaEnum::fromType<Type>().valueToKey(type));
}

EventGroupModel::Type EventGroupModel::getType() const
{
    return mType;
}

QString EventGroupModel::getName() const
{
    return mName;
}

void EventGroupModel::setName(QString name)
{
    mName = std::move(name);
}

void EventGroupModel::deserialize(QVariantMap map)
{
    // The kind is never read back: it belongs to the class the reader chose.
    mName = map[QStringLiteral("name")].toString();
}

QVariantMap EventGroupModel::serialize()
{
    QVariantMap map;
    map.insert(QStringLiteral("name"), mName);
    map.insert(QStringLiteral("type"), static_cast<int>(mType));
    return map;
}
