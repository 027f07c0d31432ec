// Start-up time of the main window: from entering main() to the first frame the window has shown, through the
// program's own start (ProgramEntry::run, splash screen included). Run through scripts/bench-startup (a release
// build, several runs); never a test.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>
#include <QUrl>

#include <ctime>

#include "BenchMeasure.h"
#include "app/ProgramEntry.h"

int main(int argc, char* argv[])
{
    QElapsedTimer clock;
    clock.start();
    qint64 loaded = -1;
    qint64 firstFrame = -1;
    // Processor time of all the process's threads up to the first frame: on a shared machine the wall-clock time
    // also counts the waits for a processor.
    double firstFrameProcessorMs = -1;
    long firstFramePeakKiB = -1;
    QString backend;

    const int exitCode = ProgramEntry::run(
        argc, argv, QUrl(QStringLiteral("qrc:/PresentationLayer/Main.qml")), [&](QQuickWindow* window) {
            loaded = clock.elapsed();
            backend = QQuickWindow::sceneGraphBackend();
            if (!window) {
                QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
                return;
            }
            QObject::connect(window, &QQuickWindow::frameSwapped, QCoreApplication::instance(), [&, window]() {
                if (firstFrame >= 0) {
                    return;
                }
                firstFrame = clock.elapsed();
                firstFrameProcessorMs = 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
                firstFramePeakKiB = BenchMeasure::peakResidentKiB();
                // Closed as the user closes it, so the teardown runs the window's own closing path.
                QTimer::singleShot(0, window, &QQuickWindow::close);
            });
            // A window that never draws ends the run after a while; the missing frame then fails it.
            QTimer::singleShot(30000, QCoreApplication::instance(), &QCoreApplication::quit);
        });

    QTextStream(stdout) << "scene graph " << (backend.isEmpty() ? QStringLiteral("OpenGL") : backend)
                        << ", Main.qml loaded " << loaded << " ms, first frame " << firstFrame << " ms (processor "
                        << qRound(firstFrameProcessorMs) << " ms), peak resident at the first frame "
                        << firstFramePeakKiB << " KiB, at exit " << BenchMeasure::peakResidentKiB() << " KiB\n";
    return exitCode == 0 && firstFrame >= 0 ? 0 : 1;
}
