#include "managers/ModuleListRows.h"

#include "base/StoredNumber.h"
#include "managers/ModuleManager.h"
#include "model/modules/StandardModuleModel.h"

#include <QVariantList>
#include <QtDebug>
#include <limits>

namespace {

// A whole number as the control module writes it: JSON gives doubles, maps built in code give ints.
bool readInteger(const QVariant& value, int& result)
{
    return StoredNumber::wholeInRange(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), result);
}

// A further module's type: never the control unit or the power module, which lead the unit's list by their own
// keys; made from a row, either would stand twice under its fixed id, and the unit could be neither saved nor mended.
bool isFurtherModuleType(int type)
{
    return StandardModuleModel::hasModel(type) && type != StandardModuleModel::MM && type != StandardModuleModel::PM;
}

// One row read as six numbers, or the fault that keeps it from being read.
bool readRow(const QVariant& entry, int index, QVector<int>& row, ModuleListRows::Fault& fault)
{
    fault = ModuleListRows::Fault { index, false, 0 };
    if (entry.userType() != QMetaType::QVariantList) {
        return false;
    }
    const QVariantList elements = entry.toList();
    int type = 0;
    if (elements.isEmpty() || !readInteger(elements.first(), type)) {
        return false;
    }
    if (!isFurtherModuleType(type)) {
        fault.namesType = true;
        fault.type = type;
        return false;
    }
    // The words are appended, never written by place: a row longer than six words shows in what is read, in every
    // build, rather than writing past the row's end.
    row.clear();
    row.reserve(ModuleListRows::rowSize);
    for (int element = 0; element < elements.size(); ++element) {
        int number = 0;
        if (!readInteger(elements.at(element), number)) {
            return false;
        }
        // Elements after the sixth are read by no module; they only have to be numbers like the rest.
        if (element < ModuleListRows::rowSize) {
            row.append(number);
        }
    }
    // The words a writer left out are 0.
    while (row.size() < ModuleListRows::rowSize) {
        row.append(0);
    }
    fault = ModuleListRows::Fault();
    return true;
}

struct Reading
{
    QVector<QVector<int>> rows;
    ModuleListRows::Fault fault;
};

Reading readList(const QVariant& modconf)
{
    Reading reading;
    if (!modconf.isValid()) {
        return reading;
    }
    if (modconf.userType() != QMetaType::QVariantList) {
        reading.fault = ModuleListRows::Fault { 0, false, 0 };
        return reading;
    }
    const QVariantList entries = modconf.toList();
    for (int index = 0; index < entries.size(); ++index) {
        if (index == ModuleManager::maxModuleListEntries) {
            // No module id is left for this row: 65 and 66 are the power module's and the control unit's.
            reading.fault = ModuleListRows::Fault { index, false, 0 };
            return reading;
        }
        QVector<int> row;
        if (!readRow(entries.at(index), index, row, reading.fault)) {
            return reading;
        }
        reading.rows.append(row);
    }
    return reading;
}

} // namespace

QVector<QVector<int>> ModuleListRows::read(const QVariant& modconf)
{
    const Reading reading = readList(modconf);
    if (reading.fault.isFault()) {
        qCritical() << "modconf entry" << reading.fault.row << "cannot be read; the entries from it are not read";
    }
    return reading.rows;
}

ModuleListRows::Fault ModuleListRows::firstFault(const QVariant& modconf)
{
    return readList(modconf).fault;
}
