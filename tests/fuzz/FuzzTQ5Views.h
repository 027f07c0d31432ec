#pragma once

#include "FuzzSupport.h"
#include "tq5/BitViewModel.h"
#include "tq5/TQ5ControlViewModel.h"
#include "tq5/TQ5CoreViewModel.h"
#include "tq5/TQ5InfoViewModel.h"
#include "tq5/TQ5Model.h"
#include "tq5/TQ5StatusViewModel.h"
#include "tq5/TQ5SwitcherViewModel.h"

// Everything the TQ5 views show of a model, read once the way the views read it after a load.
namespace FuzzTQ5Views {

inline void show(TQ5Model& model)
{
    QObject owner;
    TQ5Configuration* c = model.configuration();
    auto* info = new TQ5InfoViewModel(model.info(), &owner);
    auto* status = new TQ5StatusViewModel(model.status(), &owner);
    auto* core = new TQ5CoreViewModel(c, &owner);
    auto* controls = new TQ5ControlViewModel(c->controls.data(), &owner);
    auto* switchers = new TQ5SwitcherViewModel(c->switchers.data(), &owner);
    new BitViewModel(&c->coreBits, &owner);
    info->onInfoLoaded();
    status->onStatusLoaded();
    core->onConfigurationLoaded();
    controls->onConfigurationLoaded();
    switchers->onConfigurationLoaded();
    for (const QObject* object : owner.children()) {
        FuzzSupport::readEverything(object);
    }
}

} // namespace FuzzTQ5Views
