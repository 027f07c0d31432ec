#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QStandardPaths>
#include <cstddef>
#include <cstdint>

// What every fuzz target needs: the input as bytes without a copy, an application object for the code that
// expects one, and silence, since every refused input logs a line and a fuzz run meets millions of them.
namespace FuzzSupport {

inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(size));
}

inline void quietMessages(QtMsgType, const QMessageLogContext&, const QString&) { }

inline void setUp(int* argc, char*** argv)
{
    qInstallMessageHandler(&quietMessages);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    static QCoreApplication application(*argc, *argv);
}

// Objects the code under test handed to deleteLater go now: there is no event loop between inputs.
inline void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace FuzzSupport
