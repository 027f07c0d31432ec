import QtQuick 2.12
import "../Assets/Controls"

// Name, version and build of the program.
PopUpOk {
    objectName: "aboutDialog"
    title: "Pelto"
    image: "qrc:/Images/logo/pelto_logo.png"
    text: qsTr("#AboutText") + "\n\n" + qsTr("#Version") + " " + versionnumber + " (" + qsTr("#Build") + " "
          + buildnumber + ")"
}
