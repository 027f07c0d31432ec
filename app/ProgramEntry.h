#pragma once

#include <functional>

class QQuickWindow;
class QUrl;

// The program from the application object to the end of the event loop, in its fixed order: the program's main()
// runs it, and so does the start-up benchmark, which watches the window it loads.
namespace ProgramEntry {

// Called with the loaded main window (null when the root object is no window) before the event loop starts.
using WindowObserver = std::function<void(QQuickWindow* window)>;

// Runs the program with the main window of mainQml and returns its exit code (-1 when the window does not load).
// argc must outlive the call, as the application object keeps it.
int run(int& argc, char** argv, const QUrl& mainQml, const WindowObserver& observer = {});

} // namespace ProgramEntry
