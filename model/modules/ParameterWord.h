#pragma once

#include <QVariant>

// Pieces of the 16-bit parameter words the control module receives for its modules. A value is bounded to the
// field it occupies before it is placed there, so an out-of-range item can never spill into a neighbouring field.
class ParameterWord
{
public:
    ParameterWord() = delete;

    // The value as an integer bounded to 0..255.
    static int byteOf(const QVariant& value);
    // The value as an integer bounded to 0..0xFFFF.
    static int wordOf(const QVariant& value);
    // The low byte and the high byte of one word, each bounded to its byte first.
    static int bytePair(const QVariant& low, const QVariant& high);
    // A value in the controller's fixed-point units: value x factor, rounded to the nearest integer (a bare
    // truncation would turn 2.3 s into 229 hundredths).
    static int scaled(const QVariant& value, double factor);
};
