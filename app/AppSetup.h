#pragma once

#include <QStringList>

// Start-up steps that tests run too: the log pattern, the type registrations and the command-line reader.
namespace AppSetup {

// The coloured Qt message pattern every log line follows.
extern const char* const messagePattern;

// Meta-types and the QML types that carry enums to QML, in the order the program registers them.
void registerTypes();

// Applies "-ip ADDRESS" or "-url BASE" (the first of the two followed by a value wins; nothing else is read).
// The arguments include the program path at index 0.
void readCommandLine(const QStringList& arguments);

} // namespace AppSetup
