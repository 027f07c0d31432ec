/*
 * Holds only the constructor, which passes the parent to QObject.
 */
#include "base/TvColors.h"

TvColors::TvColors(QObject* parent)
    : QObject(parent)
{
}
