#pragma once

#include <QAbstractItemModel>
#include <QByteArray>
#include <QCoreApplication>
#include <QMetaProperty>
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

// Reads what a view would show of an object: every property and, for a list model, every role of every row.
inline void readEverything(const QObject* object)
{
    const QMetaObject* meta = object->metaObject();
    for (int p = meta->propertyOffset(); p < meta->propertyCount(); ++p) {
        meta->property(p).read(object);
    }
    if (const auto* model = qobject_cast<const QAbstractItemModel*>(object)) {
        const QList<int> roles = model->roleNames().keys();
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int role : roles) {
                model->data(model->index(row, 0), role);
            }
        }
    }
}

} // namespace FuzzSupport
