import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import TvEvents 1.0

// The slide-in form for the texts of a report's cover sheet. Every field writes straight into the plug-in's
// "metaDataModel", so the model always holds what the form shows; the create button asks for the report's file.
Rectangle {
    id: form

    property var saveDialog: null
    property bool isVirtualDevice: false
    property bool isShown: false
    readonly property var model: typeof metaDataModel !== "undefined" ? metaDataModel : null
    readonly property bool wide: width >= sizes.reportCoverSheetWidth

    function setFocus() {
        projectField.forceActiveFocus()
    }

    function clearInputs() {
        projectField.text = ""
        customerField.text = ""
        constructorField.text = ""
        objectField.text = ""
        serviceDateField.text = ""
        serviceRepresentativeField.text = ""
    }

    function show(shown) {
        isShown = shown
        if (shown) {
            setFocus()
        } else {
            Qt.inputMethod.hide()
        }
    }

    function createReport() {
        Qt.inputMethod.hide()
        if (typeof pelto !== "undefined" && pelto && pelto.getIsMobile()) {
            if (plugin) {
                plugin.uiEventHappened(UiEvents.USER_PRESSED_CREATE_PDF_REPORT, ["", isVirtualDevice])
            }
        } else if (saveDialog) {
            var folder = plugin && typeof plugin.getLastFilePath === "function" ? plugin.getLastFilePath() : ""
            saveDialog.showDialog(true, ["PDF (*.pdf)"], true, false, false, folder)
        }
    }

    objectName: "coverSheetInputs"
    color: globalColors.SECONDARY
    radius: radii.ten
    anchors.top: parent ? parent.top : undefined
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    anchors.topMargin: isShown ? sizes.clickableSize : -2 * height
    width: parent ? Math.min(sizes.reportCoverSheetWidth, parent.width) : sizes.reportCoverSheetWidth
    height: parent ? Math.min(sizes.reportCoverSheetHeight, parent.height - sizes.clickableSize * 2)
                   : sizes.reportCoverSheetHeight
    state: wide ? "normal" : "mobile"
    states: [
        State { name: "normal" },
        State { name: "mobile" }
    ]

    Behavior on anchors.topMargin {
        NumberAnimation { duration: sizes.full; easing.type: Easing.InOutQuad }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.margins: margin.four
        anchors.bottomMargin: buttons.height + margin.four * 2
        contentWidth: width
        // The layout's height, not its implicit height: asking for the implicit height lays the fields out again
        // while the value is being taken, and their wrapped labels then change it under the binding.
        contentHeight: form.state === "mobile" ? sizes.reportCoverSheetHeight * 2 : content.height
        clip: true
        onMovementStarted: Qt.inputMethod.hide()

        GridLayout {
            id: content
            width: flick.width
            columns: form.wide ? 2 : 1
            flow: GridLayout.TopToBottom
            rows: form.wide ? 3 : 6
            columnSpacing: margin.four
            rowSpacing: margin.two

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                TvLabel { text: qsTr("#ProjectName") }
                TextField {
                    id: projectField
                    objectName: "projectField"
                    Layout.fillWidth: true
                    font.pixelSize: fonts.eight_pt
                    selectByMouse: true
                    text: form.model ? form.model.project : ""
                    onTextChanged: if (form.model) form.model.project = text
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                TvLabel { text: qsTr("#CustomerData") }
                ScrollView {
                    Layout.fillWidth: true
                    Layout.preferredHeight: customerField.font.pixelSize * 5
                    ScrollBar.vertical.policy: ScrollBar.AlwaysOn
                    background: TvTextAreaFrame { field: customerField }
                    TextArea {
                        id: customerField
                        objectName: "customerField"
                        wrapMode: TextEdit.Wrap
                        textFormat: TextEdit.PlainText
                        font.pixelSize: fonts.eight_pt
                        selectByMouse: true
                        text: form.model ? form.model.customer : ""
                        onTextChanged: if (form.model) form.model.customer = text
                    }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                TvLabel { text: qsTr("#ConstructorData") }
                ScrollView {
                    Layout.fillWidth: true
                    Layout.preferredHeight: constructorField.font.pixelSize * 5
                    ScrollBar.vertical.policy: ScrollBar.AlwaysOn
                    background: TvTextAreaFrame { field: constructorField }
                    TextArea {
                        id: constructorField
                        objectName: "constructorField"
                        wrapMode: TextEdit.Wrap
                        textFormat: TextEdit.PlainText
                        font.pixelSize: fonts.eight_pt
                        selectByMouse: true
                        text: form.model ? form.model.constructor : ""
                        onTextChanged: if (form.model) form.model.constructor = text
                    }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                TvLabel { text: qsTr("#ObjectData") }
                ScrollView {
                    Layout.fillWidth: true
                    Layout.preferredHeight: objectField.font.pixelSize * 5
                    ScrollBar.vertical.policy: ScrollBar.AlwaysOn
                    background: TvTextAreaFrame { field: objectField }
                    TextArea {
                        id: objectField
                        objectName: "objectField"
                        wrapMode: TextEdit.Wrap
                        textFormat: TextEdit.PlainText
                        font.pixelSize: fonts.eight_pt
                        selectByMouse: true
                        text: form.model ? form.model.object : ""
                        onTextChanged: if (form.model) form.model.object = text
                    }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                TvLabel { text: qsTr("#ServiceDate") }
                TextField {
                    id: serviceDateField
                    objectName: "serviceDateField"
                    Layout.fillWidth: true
                    font.pixelSize: fonts.eight_pt
                    selectByMouse: true
                    text: form.model ? form.model.serviceDate : ""
                    onTextChanged: if (form.model) form.model.serviceDate = text
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                TvLabel { text: qsTr("#ServiceRepresentative") }
                TextField {
                    id: serviceRepresentativeField
                    objectName: "serviceRepresentativeField"
                    Layout.fillWidth: true
                    font.pixelSize: fonts.eight_pt
                    selectByMouse: true
                    text: form.model ? form.model.serviceRepresentative : ""
                    onTextChanged: if (form.model) form.model.serviceRepresentative = text
                }
            }
        }
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: margin.four
        spacing: margin.four
        height: sizes.clickableSize

        Image {
            id: createButton
            objectName: "createReportButtonButton"
            width: sizes.clickableSize
            height: sizes.clickableSize
            source: "qrc:/Images/icons/file/PDF/blue.png"
            fillMode: Image.PreserveAspectFit
            visible: projectField.text !== ""
            opacity: visible ? 1 : 0
            Behavior on opacity {
                NumberAnimation { duration: sizes.half }
            }
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                onReleased: form.createReport()
            }
        }
        Image {
            objectName: "cancelButton"
            width: sizes.clickableSize
            height: sizes.clickableSize
            source: "qrc:/Images/icons/button/cancel.png"
            fillMode: Image.PreserveAspectFit
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                onReleased: form.show(false)
            }
        }
    }
}
