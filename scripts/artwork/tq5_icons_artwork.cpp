#include "artwork_common.h"

// The TQ5 plug-in's own pictures: its configuration file in the control panel.
void tq5Icons()
{
    // The TQ5 configuration file: a sheet marked TQ5, as the Q7 file of the KLV5200 is marked Q7.
    save(fileIcon(QStringLiteral("TQ5"), false), "Images/icons/file/TQ5/blue.png");
}
