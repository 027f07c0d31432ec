#pragma once

#include "SimInstallation.h"
#include "SimOutcome.h"

#include <QByteArray>

// What the simulated installation answers to each request of the catalogue, and how the request changes its state.
class SimRequestAnswers
{
public:
    // The answers to one whole request; with badSum package answers carry a wrong sum.
    static SimOutcome respond(SimInstallation& state, const QByteArray& request, bool badSum);
    static SimAnswer plain(const QByteArray& payload);
    // Control-module parameter answers carry a status byte (0 = error).
    static SimAnswer withStatus(const QByteArray& payload, quint8 status = 1);
};
