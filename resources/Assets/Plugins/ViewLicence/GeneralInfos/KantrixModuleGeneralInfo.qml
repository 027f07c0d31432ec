import QtQuick 2.12

// The general information of a Kantrix drive-line module (KXM): it reports no live inputs, so its page shows the
// firmware the module runs and the update the program carries for it.
GeneralInfo {
}
