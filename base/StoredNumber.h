#pragma once

#include <QVariant>
#include <QtGlobal>

// Numbers as stored documents and saved files hold them: saved files keep ints, documents parsed from JSON give
// doubles. Only whole numbers count; text, flags, fractions and values beyond what the field holds do not, so a
// damaged or foreign value is never rounded or wrapped into another one.
namespace StoredNumber {

// CAN ids of an installation run from 0 to this value.
constexpr int highestCanId = 30;

// The whole number the value holds; false for anything else (also for doubles beyond 64 bits).
bool whole(const QVariant& value, qint64& number);
// A whole number within lowest .. highest (both within int).
bool wholeInRange(const QVariant& value, qint64 lowest, qint64 highest, int& number);
// A stored module or element id ("id" of a module, "mId" of a data point, "cId" and "mId" of a group member): a
// whole number 0 .. 255, or -128 .. -1 as the writer's signed form of 128 .. 255; id receives 0 .. 255.
bool byteId(const QVariant& value, int& id);
// A stored count of units ("cCnt"): a whole number 0 .. 30.
bool unitCount(const QVariant& value, int& count);
// A stored CAN id ("cId" of a configuration document): a whole number 0 .. 30, taken as it stands, before any
// low byte is taken (200 is no CAN id, although its low byte read as signed is -56).
bool canId(const QVariant& value, int& canId);

} // namespace StoredNumber
