#include "link/IHidApi.h"

#include "link/HidApi.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex& defaultMutex()
{
    static QMutex mutex;
    return mutex;
}

QSharedPointer<IHidApi>& defaultInstance()
{
    static QSharedPointer<IHidApi> api;
    return api;
}

} // namespace

IHidApi::~IHidApi() = default;

QSharedPointer<IHidApi> IHidApi::defaultApi()
{
    QMutexLocker lock(&defaultMutex());
    if (!defaultInstance()) {
        defaultInstance() = QSharedPointer<HidApi>::create();
    }
    return defaultInstance();
}

void IHidApi::setDefaultApi(QSharedPointer<IHidApi> api)
{
    QMutexLocker lock(&defaultMutex());
    defaultInstance() = std::move(api);
}
