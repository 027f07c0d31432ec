import QtQuick 2.12
import QtQuick.Controls 2.12

// The hints of the configuration check: relays used more than once, addresses given twice, and vent groups whose
// automation rules cannot run for want of an input.
TvFoldingBox {
    id: box

    property bool useAutoOpen: true
    readonly property var moduleTypeTexts: ({ 3: "PM", 22: "CM+", 2: "SM", 1: "DM", 4: "DMX", 11: "ACVM", 12: "ACDM",
                                                8: "IDM", 6: "RM6", 5: "WM", 7: "IMK", 10: "KXM" })

    function clear() {
        hints.clear()
    }

    function moduleTypeText(type) {
        var text = moduleTypeTexts[type]
        return text === undefined ? "" : text
    }

    function addHint(info, canId, moduleId, moduleType, outputId, count, data) {
        if (info === "empty") {
            hints.clear()
            return
        }
        if (info === "TimerNumbers") {
            // A unit whose program needs too many timer numbers: the finding arrives as its translated text.
            if (data && data.length > 0) {
                showHint(String(data[0]), "")
            }
            return
        }
        if (info === "RulesWithoutInputs") {
            // Vent groups whose automation rules run on no unit, named one a line, whatever their number.
            var groups = []
            for (var k = 0; data && k < data.length; ++k) {
                groups.push("- " + data[k])
            }
            if (groups.length > 0) {
                showHint("<b>" + qsTr("#RulesWithoutInputs") + "</b>", groups.join("\n"))
            }
            return
        }
        var description
        var isRange = info === "RangeHSE" || info === "RangeKNXIn" || info === "RangeKNXOut"
        if (!isRange && count <= 1) {
            return
        }
        if (isRange) {
            // An address the unit would take for another device's: the data point is named below it.
            var title = info === "RangeHSE" ? qsTr("#BusAddressOutOfRange")
                      : info === "RangeKNXIn" ? qsTr("#KnxInputAddressOutOfRange") : qsTr("#KnxOutputAddressOutOfRange")
            description = "<b>" + title + "</b><br/> CanId " + canId + " ModuleId " + moduleId + " "
                    + qsTr("#Address") + " " + outputId
        } else if (info === "RelaisUsage") {
            description = "<b>relay usage</b><br/> CanId %1 %2 %3 output %4 is used %5 times".arg(canId)
                .arg(moduleTypeText(moduleType)).arg(moduleId).arg(outputId).arg(count)
        } else if (info === "DuplicatesKNXOut") {
            description = "<b>KNX output addresses</b><br/> CanId %1 ModuleId %2 output address %3 is used %4 times"
                .arg(canId).arg(moduleId).arg(outputId).arg(count)
        } else if (info === "DuplicatesKNXIn") {
            description = "<b>KNX input addresses</b><br/> CanId %1 ModuleId %2 input address %3 is used %4 times"
                .arg(canId).arg(moduleId).arg(outputId).arg(count)
        } else if (info === "DuplicatesHSE") {
            description = "<b>BusHSE-Bus addresses</b><br/> CanId %1 ModuleId %2 address %3 is used %4 times"
                .arg(canId).arg(moduleId).arg(outputId).arg(count)
        } else {
            if (info.indexOf("Duplicates") >= 0) {
                console.log("indicator not found")
            }
            return
        }
        if (!data || data.length === 0) {
            return
        }
        var lines = []
        for (var j = 0; j < data.length; ++j) {
            lines.push("- " + data[j])
        }
        showHint(description, lines.join("\n"))
    }

    // Adds a hint unless the same one is shown already.
    function showHint(description, elements) {
        for (var i = 0; i < hints.count; ++i) {
            if (hints.get(i).description === description) {
                return
            }
        }
        hints.append({ "description": description, "elements": elements })
        if (useAutoOpen) {
            open()
        }
    }

    objectName: "messageFoldingBox"
    name: qsTr("#Messages")
    boxImage: "qrc:/Images/images/modules/icons/ok_on.png"
    // Square icon: a wide slot would take the title's room.
    boxImageRatio: 1
    onHeaderClicked: useAutoOpen = !isBoxOpen

    Connections {
        target: plugin
        ignoreUnknownSignals: true
        function onSendDataToUI(info, canId, moduleId, moduleType, outputId, count, data) {
            box.addHint(info, canId, moduleId, moduleType, outputId, count, data)
        }
        function onClearMessageBox() {
            hints.clear()
        }
    }

    ListModel {
        id: hints
        objectName: "messageHints"
    }

    Text {
        objectName: "messagePlaceholder"
        width: parent.width
        visible: hints.count === 0
        text: "Hints for the current configuration are displayed here. For example the multiple used relays."
        wrapMode: Text.WordWrap
        font.pixelSize: fonts.eight_pt
        color: globalColors.DARKGREY
    }
    Repeater {
        model: hints
        Column {
            width: box.width - margin.ten
            spacing: margin.one
            Text {
                objectName: "hintDescription"
                width: parent.width
                // The descriptions are the program's own texts with their markup; numbers come from the check.
                text: model.description
                textFormat: Text.StyledText
                wrapMode: Text.WordWrap
                font.pixelSize: fonts.eight_pt
                color: globalColors.TITLE_COLOR
            }
            Text {
                objectName: "hintElements"
                width: parent.width
                // The names of groups and data points are the user's: shown as they are, never as markup.
                text: model.elements
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: fonts.seven_pt
                color: globalColors.DARKGREY
            }
        }
    }
}
