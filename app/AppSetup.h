#pragma once

#include <QString>
#include <QStringList>

class Pelto;
class QQmlContext;
class Theme;
class TvColors;
class Translator;

// Start-up steps that tests run too: the log pattern, the type registrations and the command-line reader.
namespace AppSetup {

// The coloured Qt message pattern every log line follows.
extern const char* const messagePattern;

// Meta-types and the QML types that carry enums to QML, in the order the program registers them.
void registerTypes();

// Applies "-ip ADDRESS" or "-url BASE" (the first of the two followed by a value wins; nothing else is read).
// The arguments include the program path at index 0.
void readCommandLine(const QStringList& arguments);

// Whether the device folder (normally "/dev") holds a graphics device that OpenGL can draw with.
bool hasGraphicsDevice(const QString& deviceFolder);

// Chooses how Qt Quick draws, once the application object exists and before the first window: the software scene
// graph where OpenGL cannot be used (an offscreen platform, no context can be made) or would itself be drawn by the
// processor (no graphics device, as on a virtual X server), where it costs more time and memory than the software
// scene graph for our flat views. A backend chosen through the environment (QT_QUICK_BACKEND) stands. Returns true
// when the software scene graph was chosen.
bool chooseSceneGraphBackend();

// Gives the views the names they use ("sizes", "pelto", "plugin", "translator", ...), as the program does for its
// main window; the translator is created for the context's engine. The objects must outlive the context.
Translator* installViewContext(QQmlContext* context, Pelto* pelto, const Theme& theme, TvColors* colors);

} // namespace AppSetup
