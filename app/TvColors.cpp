/*
 * A plain QObject whose constructor only passes on its parent.
 */
#include "TvColors.h"

TvColors::TvColors(QObject* parent)
    : QObject(parent)
{
}
