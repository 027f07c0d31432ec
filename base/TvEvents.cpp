/*
 * Pins two event numbers at compile time: inserting an entry that shifts either stops the build.
 */
#include "base/TvEvents.h"

static_assert(TvEvents::DELETE_TEMP_FILES == 82, "QML and saved sequences rely on the numbers of the UI events");
static_assert(TvEvents::USER_PRESSED_SET_MODULE_VALUE == 89, "QML and saved sequences rely on the numbers");

TvEvents::TvEvents(QObject* parent)
    : QObject(parent)
{
}
