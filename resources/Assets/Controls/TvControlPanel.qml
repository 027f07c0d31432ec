import QtQuick 2.12
import TvEvents 1.0

// The plug-in's actions in the window header: save to and load from the unit, save to a file, report, SD card.
Row {
    id: panel

    property var view: null
    property string fileExtension: "Q7"
    property string saveToFileHint: qsTr("#HINT_SAVE_TO_FILE_BUTTON")
    property bool isSDCardVisible: true
    property bool isBlocked: false
    property bool isSaveAndLoadVisible: true
    // The report's cover-sheet form the main window made beside this panel; the report button shows and hides it.
    property var coverSheet: null

    signal saving()
    signal loading()
    signal goToBasicView(bool withSplash)
    signal openFileDialog(bool isSaving, var filters, bool isPDF)
    signal errorOccured(string message)
    // The answer to the plug-in's question before a save that replaces groups it could not read from the units.
    signal replaceGroupsAnswered(bool confirmed)

    function setBlockingState(blocked) {
        isBlocked = blocked
    }
    function doNotShowSaveAndLoad(doNotShow) {
        isSaveAndLoadVisible = !doNotShow
    }

    spacing: margin.three
    enabled: !isBlocked

    // The plug-in holds a save back while the groups of some units could not be read: the save would replace the
    // groups those units hold. Only a yes lets the panel send it again, confirmed.
    PopUpOkAndCancel {
        id: replaceGroupsQuestion
        objectName: "replaceGroupsQuestion"
        okText: qsTr("#SaveToUnit")
        onAccepted: panel.replaceGroupsAnswered(true)
        onRejected: {
            // The plug-in announced the save when it was asked for: it ends it as cancelled.
            if (plugin) {
                plugin.unreadGroupsQuestionDeclined(UiEvents.USER_PRESSED_SAVE)
            }
            panel.replaceGroupsAnswered(false)
        }
    }
    Connections {
        target: plugin
        ignoreUnknownSignals: true
        function onConfirmReplacingGroups(question) {
            replaceGroupsQuestion.text = question
            replaceGroupsQuestion.open()
        }
    }

    TvLabelButton {
        objectName: "saveToUnitButton"
        anchors.verticalCenter: parent.verticalCenter
        visible: panel.isSaveAndLoadVisible
        text: qsTr("#SaveToUnit")
        hint: qsTr("#HINT_SAVE_TO_UNIT")
        onClicked: panel.saving()
    }
    TvLabelButton {
        objectName: "loadFromUnitButton"
        anchors.verticalCenter: parent.verticalCenter
        visible: panel.isSaveAndLoadVisible
        text: qsTr("#LoadFromUnit")
        hint: qsTr("#HINT_LOAD_FROM_UNIT")
        onClicked: panel.loading()
    }
    TvLabelButton {
        objectName: "saveToFileButton"
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("#SaveToFile")
        hint: panel.saveToFileHint
        onClicked: panel.openFileDialog(true, [panel.fileExtension + " (*." + panel.fileExtension + ")"], false)
    }
    TvLabelButton {
        objectName: "reportButton"
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("#Report")
        hint: qsTr("#HINT_REPORT")
        onClicked: {
            if (plugin) {
                plugin.uiEventHappened(UiEvents.USER_PRESSED_CREATE_PDF_REPORT_DIALOG, [])
            }
            if (panel.coverSheet) {
                panel.coverSheet.show(!panel.coverSheet.isShown)
            } else {
                panel.openFileDialog(true, ["PDF (*.pdf)"], true)
            }
        }
    }
    TvLabelButton {
        objectName: "sdCardButton"
        anchors.verticalCenter: parent.verticalCenter
        visible: panel.isSDCardVisible
        text: qsTr("#SDCard")
        hint: qsTr("#HINT_CREATE_ON_SD_CARD")
        onClicked: panel.openFileDialog(true, [], false)
    }
}
