#include "app/AppSetup.h"

#include <QQmlEngine>

#include "app/Translator.h"
#include "app/UpdateManager.h"
#include "base/AppConstants.h"
#include "base/ProductRegistry.h"
#include "base/TvEvents.h"
#include "plugin/ViewListModelFactory.h"

namespace AppSetup {

const char* const messagePattern
    = "\033[32m%{time h:mm:ss.zzz} %{if-category}\033[32m  %{category}:%{endif} %{if-debug}\033[34m> "
      "%{function}%{endif}%{if-warning}\033[33m- %{function}%{endif} %{if-critical}\033[31m! "
      "%{function}%{endif}%{if-fatal}\033[31mx %{function}%{endif}\033[0m %{message}";

void registerTypes()
{
    qRegisterMetaType<TvEvents::HardwareEvents>("TvEvents::HardwareEvents");
    qmlRegisterType<TvEvents>("TvEvents", 1, 0, "UiEvents");
    qRegisterMetaType<ProductRegistry::Products>("ProductRegistry::Products");
    qmlRegisterType<ProductRegistry>("ProductRegistry", 1, 0, "ProductRegistry");
    qRegisterMetaType<Translator::Type>("TranslatorType");
    qmlRegisterUncreatableType<Translator>(
        "Translator", 1, 0, "Translator", QStringLiteral("Translator is created by the program"));
    qRegisterMetaType<UpdateManager::UpdateErrors>("UpdateErrors");
    qmlRegisterUncreatableType<UpdateManager>(
        "UpdateErrors", 1, 0, "UpdateErrors", QStringLiteral("UpdateManager is created by the program"));
    ViewListModelFactory::install();
}

void readCommandLine(const QStringList& arguments)
{
    for (int i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("-url")) {
            AppConstants::updateBaseUrl = arguments.at(i + 1);
            return;
        }
        if (arguments.at(i) == QLatin1String("-ip")) {
            AppConstants::controllerAddress = arguments.at(i + 1);
            return;
        }
    }
}

} // namespace AppSetup
