#pragma once

#include "FuzzSupport.h"
#include "tq5/BitViewModel.h"
#include "tq5/TQ5ControlViewModel.h"
#include "tq5/TQ5CoreViewModel.h"
#include "tq5/TQ5InfoViewModel.h"
#include "tq5/TQ5Model.h"
#include "tq5/TQ5StatusViewModel.h"
#include "tq5/TQ5SwitcherViewModel.h"

#include <array>

// What the TQ5 targets do with a model the input went into.
namespace FuzzTQ5 {

// Everything the TQ5 views show of a model, read once the way the views read it after a load.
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

// Packs the model's configuration over the device's words, as a write does, and reads them back as a read does.
// The first round may drop what the words do not carry (the general switches come back as six bits); from then on
// a write followed by a read must change nothing, or the views would show another configuration than the one the
// device holds.
inline void checkPackedWordsStable(const TQ5Model& model, const std::array<quint16, TQ5Model::wordCount>& deviceWords)
{
    std::array<quint16, TQ5Model::wordCount> first = deviceWords;
    model.pack(first.data());
    TQ5Model read;
    read.unpack(first.data());
    std::array<quint16, TQ5Model::wordCount> second = first;
    read.pack(second.data());
    TQ5Model readAgain;
    readAgain.unpack(second.data());
    std::array<quint16, TQ5Model::wordCount> third = second;
    readAgain.pack(third.data());
    if (third != second || readAgain.fileBytes() != read.fileBytes()) {
        __builtin_trap();
    }
}

} // namespace FuzzTQ5
