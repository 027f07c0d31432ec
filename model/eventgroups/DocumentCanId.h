#pragma once

#include <QVariant>

// The "cId" of a configuration document as a unit's CAN address. It is judged on the value as stored (a JSON number,
// or the int of a saved file) before its low byte is taken: only a number without fraction from 0 to 30 names a
// unit, so 257 does not pass for unit 1, 200 not for unit -56, and "abc", true or an absent key not for unit 0.
namespace DocumentCanId {

// True with the CAN address in canId (when given) for a value that names a unit; false, canId untouched, otherwise.
bool read(const QVariant& value, char* canId = nullptr);

} // namespace DocumentCanId
