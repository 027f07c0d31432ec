import QtQuick 2.12
import TvEvents 1.0
import "VersionNumbers.js" as VersionNumbers

// One module's firmware: its type, its installed version (with the version the program carries when they differ)
// and the button that flashes it. While the update runs the button gives way to a turning image; the row leaves
// that state when the update finished, and also when it failed, so a failed update never leaves it turning.
Item {
    id: row

    property bool isForcedFirmware: false
    property int affiliatedCanId: 0
    property int affiliatedModuleType: 66
    property int affiliatedModuleId: 99
    property string installedVersion: "0.0.0"
    property string availableVersion: "0.0.0"
    property bool isWorking: false

    // The values of the plug-in's enums this row reacts to (configuration items and unit states).
    readonly property int firmwareVersionItem: 1
    readonly property int availableFirmwareVersionItem: 3
    readonly property int firmwareUpdateFinishedStatus: 4
    readonly property int savingFailedStatus: 12

    signal showSplash()
    signal openBox(bool isUpdateAvailable)

    // The module type stands above its versions and the button keeps the width its text needs. Where the texts
    // would not keep room for their longest word beside the button, the button moves below them.
    readonly property real textRoom: Math.max(typeMetrics.advanceWidth, installedMetrics.advanceWidth,
                                              availableMetrics.advanceWidth) + margin.one
    readonly property bool buttonBelow: width - buttonArea.width - margin.five < textRoom

    implicitWidth: Math.max(sizes.clickableSize * 6, buttonArea.width + margin.five + textRoom)
    implicitHeight: buttonBelow ? texts.implicitHeight + margin.two + buttonArea.height
                                : Math.max(sizes.clickableSize, texts.implicitHeight + margin.two)

    TextMetrics {
        id: typeMetrics
        font: typeLabel.font
        text: typeLabel.text
    }
    TextMetrics {
        id: installedMetrics
        font: versionLabel.font
        text: row.installedVersion + " --->"
    }
    TextMetrics {
        id: availableMetrics
        font: versionLabel.font
        text: row.availableVersion
    }

    function moduleTypeText(type) {
        switch (type) {
        case 3: return "PM"
        case 22: return "CM+"
        case 2: return "SM"
        case 1: return "DM"
        case 4: return "DMX"
        case 11: return "ACVM"
        case 12: return "ACDM"
        case 8: return "IDM"
        case 6: return "RM6"
        case 5: return "WM"
        case 7: return "IMK"
        case 10: return "KXM"
        default: return qsTr("#Module")
        }
    }

    // Shows the versions and opens the firmware box when they differ. A version that is not known yet (empty, or
    // the 0.0.0 the row starts with) is no difference: the versions arrive one signal after the other.
    function refreshVersionLabel() {
        if (!VersionNumbers.isKnown(installedVersion) || !VersionNumbers.isKnown(availableVersion)
                || VersionNumbers.compare(availableVersion, installedVersion) === 0) {
            versionLabel.text = installedVersion
            versionLabel.color = globalColors.TITLE_COLOR
            return
        }
        versionLabel.text = installedVersion + " ---> " + availableVersion
        versionLabel.color = VersionNumbers.compare(availableVersion, installedVersion) > 0 ? "green" : "red"
        openBox(true)
    }

    function setVersions(installed, available) {
        installedVersion = installed
        availableVersion = available
        refreshVersionLabel()
    }

    function startWorking() {
        isWorking = true
        spinner.start()
    }

    function stopWorking() {
        isWorking = false
        spinner.stop()
        workingImage.rotation = 0
        updateButton.enabled = true
    }

    Column {
        id: texts
        x: 0
        y: row.buttonBelow ? 0 : (row.height - height) / 2
        width: row.buttonBelow ? row.width : row.width - buttonArea.width - margin.five

        TvLabel {
            id: typeLabel
            objectName: "moduleTypeLabel"
            width: parent.width
            text: row.moduleTypeText(row.affiliatedModuleType)
            font.bold: true
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        TvLabel {
            id: versionLabel
            objectName: "versionLabel"
            width: parent.width
            text: row.installedVersion
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
    }
    Item {
        id: buttonArea
        x: row.width - width
        y: row.buttonBelow ? texts.height + margin.two : (row.height - height) / 2
        width: Math.max(sizes.clickableSize * 1.8, updateButton.textWidth + margin.ten)
        height: sizes.clickableSize

        TvLabelButton {
            id: updateButton
            objectName: "updateButton"
            anchors.centerIn: parent
            width: parent.width
            text: qsTr("#Update")
            // Only where the program carries an image for the module.
            visible: !row.isWorking && VersionNumbers.isKnown(row.availableVersion)
            onClicked: {
                row.showSplash()
                row.startWorking()
                if (!plugin) {
                    return
                }
                plugin.closeLiveDataBox()
                if (row.isForcedFirmware) {
                    plugin.uiEventHappened(UiEvents.USER_PRESSED_FORCE_CM_FIRMWARE_UPDATE, row.affiliatedCanId)
                } else {
                    plugin.uiEventHappened(UiEvents.USER_PRESSED_FIRMWARE_UPDATE,
                                           [row.affiliatedModuleType, row.affiliatedCanId, row.affiliatedModuleId])
                }
            }
        }
        Image {
            id: workingImage
            objectName: "workingImage"
            anchors.centerIn: parent
            width: sizes.clickableSize * 0.8
            height: width
            source: "qrc:/Images/uielements/loading.png"
            fillMode: Image.PreserveAspectFit
            visible: row.isWorking
        }
    }

    Timer {
        id: spinner
        interval: sizes.full
        repeat: true
        onTriggered: workingImage.rotation = (workingImage.rotation + 20) % 360
    }

    Connections {
        target: plugin
        ignoreUnknownSignals: true

        function onUpdateFWVersion(canId, moduleId, type, value) {
            if (canId !== row.affiliatedCanId || moduleId !== row.affiliatedModuleId || value === "") {
                return
            }
            if (type === row.firmwareVersionItem) {
                row.installedVersion = value
            } else if (type === row.availableFirmwareVersionItem) {
                row.availableVersion = value
            }
            row.refreshVersionLabel()
        }

        // The link cannot flash: the update the row waits for will not come.
        function onFirmwareUpdateNotSupported() {
            if (row.isWorking) {
                row.stopWorking()
            }
        }

        function onUpdateControlUnitStatus(canId, status) {
            if (status === row.firmwareUpdateFinishedStatus && canId === row.affiliatedCanId) {
                row.stopWorking()
            } else if (status === row.savingFailedStatus && row.isWorking) {
                row.stopWorking()
            }
        }
    }
}
