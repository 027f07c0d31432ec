#pragma once

#include <QJsonObject>

// The CAN id a unit's configuration document is read as. A lone unit is read as CAN id 0 whichever unit its
// document names (its own address, or the unit restored onto it); its modules, their elements, its data points and
// the group members on it then have to name that id too, or they would be filed under a unit that is not there.
class DocumentCanId
{
public:
    DocumentCanId() = delete;

    // The CAN id the document names in its "cId", 0 where it has none (an older lone unit's document), -1 where
    // that is no CAN id.
    static int named(const QJsonObject& document);
    // The document with every "cId" that names `from` naming `to` instead, at every depth; group members that name
    // another unit are references to it and stay as they are.
    static QJsonObject moved(const QJsonObject& document, int from, int to);
};
