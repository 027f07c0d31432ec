#pragma once

#include <QString>
#include <QStringList>

// Starts a program that outlives us (the unpacker of a downloaded update). Production starts a detached process;
// tests put a recorder in its place so that nothing is ever executed.
class IProcessLauncher
{
public:
    virtual ~IProcessLauncher() = default;

    // Returns false when the program could not be started.
    virtual bool startDetached(const QString& program, const QStringList& arguments, const QString& workingDirectory)
        = 0;
};
