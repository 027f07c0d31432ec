#pragma once

#include <QString>
#include <QVariant>

// How a value that came from outside (a stored file, a unit's document) appears in a message or a log line: whole
// when it is short, else its first characters and its length. A hostile value of any size so costs a line, not a
// copy of itself in every dialog, status box and log it passes through.
namespace InputExcerpt {

// The most characters of a value shown.
constexpr int maxCharacters = 64;

// The text whole when it has at most maxCharacters, else its first ones, "..." and its length in characters.
// Characters that are not printable (line breaks, controls, direction marks) show as ".".
QString ofText(const QString& text);
// A stored value as the user is shown it: a text as ofText, a number or a flag as written, a list as
// "[...]" and a map as "{...}" whatever they hold, JSON's null as "null".
QString ofValue(const QVariant& value);

} // namespace InputExcerpt
