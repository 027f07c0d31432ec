#pragma once

#include <QByteArray>
#include <QString>

// Golden files of generated output (programs, configuration documents), compared byte for byte. Setting
// PELTO_WRITE_GOLDEN in the environment writes the actual bytes first, for a deliberate change of the output.
namespace SimGoldenFile {

// The golden file's bytes; an empty array where it cannot be read.
QByteArray read(const QString& path, const QByteArray& actual);

// Where two outputs part, with some context on either side, for a failure message; empty when they are equal.
QString firstDifference(const QByteArray& expected, const QByteArray& actual);

} // namespace SimGoldenFile
