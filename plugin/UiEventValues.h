#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

// How the views' command values are read. Values come from QML: a value that is empty, too short or of the wrong
// type is refused with a log line, so the command changes nothing.
namespace UiEventValues {

// A status text of the plug-in controller, translated in its context.
QString status(const char* key);
void refuse(int tvEvent, const char* why);
// How many values were refused so far: the dispatcher ends a unit request whose value was refused.
int refusals();
bool isList(const QVariant& value);
// A list of at least size elements (the elements the views always send).
bool strictList(int tvEvent, const QVariant& value, int size, QVariantList& list);
// A list of type codes: a list, or the vector of codes a matrix model gives a header, which QML hands on as it is.
// Every code is a number.
bool codeList(const QVariant& value, QVariantList& codes);
// A single number or text; "" reads as 0 as the views may send it.
bool scalar(int tvEvent, const QVariant& value);
// A single number or text, sent alone or as the only element of a list; element is that value.
bool scalarOrOnlyElement(int tvEvent, const QVariant& value, QVariant& element);
// A text that names a local file as a URL.
bool fileUrl(int tvEvent, const QVariant& value, QString& url);

} // namespace UiEventValues
