import QtQuick 2.12
import QtQuick.Window 2.12

// Deliberately broken: the engine gets no root object from it.
Window {
    visible: true
    width: 100
    height: notAProperty.
}
