#pragma once

#include "app/IProcessLauncher.h"

// The real launcher: a detached process that keeps running after we quit.
class DetachedProcessLauncher : public IProcessLauncher
{
public:
    bool startDetached(const QString& program, const QStringList& arguments, const QString& workingDirectory) override;
};
