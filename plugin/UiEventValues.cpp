/*
 * Reads the values that come with UI events and rejects those of the wrong shape. The readers
 * return false on a bad value, and those that take the event number also pass it to refuse, which
 * logs a reason and raises one shared count. The count is never set back here, so a caller learns
 * of a refusal by comparing it before and after a command.
 */
#include "plugin/UiEventValues.h"

#include <QCoreApplication>
#include <QDebug>
#include <QUrl>
#include <QVector>

#include <algorithm>

namespace UiEventValues {

QString status(const char* key)
{
    // Qt hands back the key itself when no translation is loaded for it.
    return QCoreApplication::translate("Configurator", key);
}

namespace {

// The views' commands are read in the GUI thread only.
int refused = 0;

} // namespace

void refuse(int tvEvent, const char* why)
{
    ++refused;
    qWarning() << "ui event" << tvEvent << "refused:" << why;
}

int refusals()
{
    return refused;
}

bool isList(const QVariant& value)
{
    return value.userType() == QMetaType::QVariantList || value.userType() == QMetaType::QStringList;
}

bool codeList(const QVariant& value, QVariantList& codes)
{
    // Cleared first, so a value of another type leaves no codes of an earlier call behind.
    codes.clear();
    if (isList(value)) {
        codes = value.toList();
    } else if (value.userType() == qMetaTypeId<QVector<int>>()) {
        for (int code : value.value<QVector<int>>()) {
            codes.append(code);
        }
    } else {
        return false;
    }
    // An empty list passes. A text such as "12" counts as a number because toInt converts it; "x"
    // makes the whole list fail, though codes stays filled.
    return std::all_of(codes.cbegin(), codes.cend(), [](const QVariant& code) {
        bool number = false;
        code.toInt(&number);
        return number;
    });
}

bool strictList(int tvEvent, const QVariant& value, int size, QVariantList& list)
{
    if (!isList(value)) {
        refuse(tvEvent, "value is no list");
        return false;
    }
    list = value.toList();
    if (list.size() < size) {
        refuse(tvEvent, "list too short");
        return false;
    }
    return true;
}

bool scalar(int tvEvent, const QVariant& value)
{
    if (!value.isValid() || isList(value) || value.userType() == QMetaType::QVariantMap) {
        refuse(tvEvent, "value is no single value");
        return false;
    }
    return true;
}

bool scalarOrOnlyElement(int tvEvent, const QVariant& value, QVariant& element)
{
    if (!isList(value)) {
        element = value;
        return scalar(tvEvent, value);
    }
    const QVariantList list = value.toList();
    if (list.size() != 1) {
        refuse(tvEvent, "value is no single value");
        return false;
    }
    element = list.first();
    return scalar(tvEvent, element);
}

bool fileUrl(int tvEvent, const QVariant& value, QString& url)
{
    if (!scalar(tvEvent, value) || value.toString().isEmpty() || QUrl(value.toString()).toLocalFile().isEmpty()) {
        refuse(tvEvent, "no file url");
        return false;
    }
    url = value.toString();
    return true;
}

} // namespace UiEventValues
