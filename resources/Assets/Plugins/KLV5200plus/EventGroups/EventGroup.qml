import QtQuick 2.12
import QtQuick.Controls 2.12
import TvEvents 1.0
import EventGroupModel 1.0
import TvController 1.0
import PropertySpy 1.0
import "../../../Controls"
import "GroupNames.js" as GroupNames

// One event group as a folding row of a group list: closed it shows the name, the feature icons and the control
// units the group uses; open it offers the group's options. The row talks to its group's controller through its own
// spy while it is open, and to the plug-in through UI events.
Rectangle {
    id: eventGroup
    objectName: "eventGroup_" + uiId

    property string groupName: ""
    property bool isBoxOpen: false
    property int uiId: 0
    property int groupType: EventGroupType.NONE
    property var controlUnitsInUse: []
    property string descriptionText: ""
    property var mUpdateData
    property var mValueChanged

    // The list model row this view shows; every value the row receives is mirrored there.
    property var parentModel: null
    property int rowIndex: -1
    property var parentWindow: null
    property bool useExtraConfigureButton: false
    // Set by the kinds of groups.
    property string defaultName: ""
    property string defaultNameKey: ""
    property string translationContext: ""
    property var featureIcons: []
    property url typeIcon: ""
    property color lineColor: globalColors.PRIMARY
    property bool hasAutomation: false
    property Component optionsContent: null
    // The kind's own items: item number -> { "prop": property of this view, "role": row role or "" }.
    property var itemRoles: ({})
    property alias optionsPopup: optionsPopup

    property bool completed: false
    // The spy is told to stop only for a connection it was asked to make.
    property bool spying: false
    // Marks a name change that came from the group itself, so it is not written into the row model twice.
    property bool editingName: false

    signal deletePressed()
    signal toggled()
    signal optionsOpened()
    signal configureSensorsActuatorsPressed()
    signal buttonPressed(int button)
    signal moveRequested(int direction)
    signal automationRequested()
    // Values of the kind's own items; the kinds take them in their handlers.
    signal valueReceived(int item, var value)

    function send(item, value) {
        mValueChanged = [item, value]
    }
    function writeRole(role, value) {
        if (parentModel && rowIndex >= 0 && rowIndex < parentModel.count) {
            parentModel.setProperty(rowIndex, role, value)
        }
    }
    function rowCount() {
        return parentModel ? parentModel.count : 0
    }
    // The items every kind takes; the others go to the kind.
    function updateValue(item, value) {
        if (!completed) {
            return
        }
        if (item === EventGroupType.TITLE) {
            var name = value === undefined || value === null ? "" : String(value)
            if (name === "") {
                // A group without a name keeps the default name its row was given when it was listed, so two rows
                // never end up with the same number; only a row without any name is numbered here.
                name = groupName !== "" ? groupName
                                        : defaultName + " " + (rowCount() + (groupType === EventGroupType.SHEV
                                                                             || groupType === EventGroupType.KNX
                                                                             ? 1 : 0))
                // The group takes the name the row shows.
                send(EventGroupType.TITLE, name)
            }
            groupName = name
        } else if (item === EventGroupType.DESCRIPTION) {
            descriptionText = value === undefined || value === null ? "" : String(value)
            writeRole("description", descriptionText)
        } else {
            takeValue(item, value)
        }
    }
    // Takes one of the kind's items into its property and the list-model row; other items go to the kind.
    function takeValue(item, value) {
        var entry = itemRoles[item]
        if (entry === undefined) {
            valueReceived(item, value)
            return
        }
        eventGroup[entry.prop] = value
        if (entry.role !== "") {
            writeRole(entry.role, value)
        }
    }
    // An edit in the options pop-up: shown in the row and sent to the group.
    function setOption(item, value) {
        takeValue(item, value)
        send(item, value)
    }
    function unitName(canId) {
        if (parentWindow && typeof parentWindow.controlUnitNameOf === "function") {
            return parentWindow.controlUnitNameOf(canId)
        }
        if (plugin) {
            var name = plugin.getControlUnitName(canId)
            return name === "" ? undefined : name
        }
        return undefined
    }
    function rebuildShortDescription() {
        var ids = controlUnitsInUse.slice(0).sort(function(a, b) { return a - b })
        var parts = []
        for (var i = 0; i < ids.length; ++i) {
            var name = unitName(ids[i])
            if (name === undefined) {
                continue
            }
            parts.push((name === "" ? qsTr("#ControlUnit") : name) + " (" + ids[i] + ")")
        }
        shortDescription.text = parts.join(", ")
    }
    function setOpen(open) {
        if (open === isBoxOpen) {
            return
        }
        isBoxOpen = open
    }

    width: sizes.eventGroupWidth
    height: header.height + (isBoxOpen ? openArea.implicitHeight + margin.five : 0)
    radius: radii.ten
    color: globalColors.CONTENT_BACKGROUND_COLOR
    border.color: isBoxOpen ? lineColor : globalColors.FOLDINGBOX_BORDER
    border.width: Math.max(1, Math.round(margin.one / 2))
    clip: true

    Behavior on height {
        NumberAnimation { duration: sizes.half; easing.type: Easing.InOutQuad }
    }

    PropertySpy {
        id: spy
        // The open button covered the window until the row has its group's values.
        onSpied: pelto.showSplash(false)
    }

    Timer {
        id: toggleTimer
        interval: 10
        onTriggered: eventGroup.toggled()
    }

    onIsBoxOpenChanged: {
        writeRole("isOpen", isBoxOpen)
        if (isBoxOpen) {
            // The spy sends the row its group's values once it has connected them.
            spy.spy(eventGroup, uiId, Controller.EventGroupModelType)
            spying = true
        } else if (spying) {
            spying = false
            spy.stopSpy(eventGroup, uiId, Controller.EventGroupModelType)
        }
    }
    onMUpdateDataChanged: {
        if (mUpdateData && mUpdateData.length > 1) {
            updateValue(mUpdateData[0], mUpdateData[1])
        }
    }
    onGroupNameChanged: {
        if (!completed) {
            return
        }
        writeRole("eventGroupName", groupName)
        send(EventGroupType.TITLE, groupName)
        if (plugin) {
            plugin.uiEventHappened(UiEvents.USER_PRESSED_UPDATE_EVENTGROUP_NAME, [uiId, groupName])
        }
    }
    onControlUnitsInUseChanged: rebuildShortDescription()
    Component.onCompleted: {
        completed = true
        rebuildShortDescription()
        if (plugin) {
            plugin.getControlUnitInUse(uiId, groupType)
        }
    }
    Component.onDestruction: {
        // The spy may be gone already when the whole view is torn down.
        if (spying && spy) {
            spying = false
            spy.stopSpy(eventGroup, uiId, Controller.EventGroupModelType)
        }
    }

    Connections {
        target: plugin
        ignoreUnknownSignals: true
        function onGroupsLoaded() {
            eventGroup.send(EventGroupType.LOAD_DATA, "")
        }
        function onControlUnitUsage(canId, isEmpty, id) {
            if (id === eventGroup.uiId) {
                var units = eventGroup.controlUnitsInUse.slice(0)
                if (isEmpty) {
                    var at = units.indexOf(canId)
                    if (at >= 0) {
                        units.splice(at, 1)
                    }
                } else {
                    units.push(canId)
                }
                var unique = []
                for (var i = 0; i < units.length; ++i) {
                    if (unique.indexOf(units[i]) < 0) {
                        unique.push(units[i])
                    }
                }
                eventGroup.controlUnitsInUse = unique
                // The list model keeps each CAN id as an element { "canId": n }.
                eventGroup.writeRole("controlUnitsInUse", unique.map(function(id) { return { "canId": id } }))
            }
            eventGroup.rebuildShortDescription()
        }
    }
    // A unit's box shows another name (a default name follows the language): the row names its units as the
    // boxes do.
    Connections {
        target: parentWindow && parentWindow.controlUnitModel ? parentWindow.controlUnitModel : null
        ignoreUnknownSignals: true
        function onShownNameChanged(canId) {
            if (eventGroup.controlUnitsInUse.indexOf(canId) >= 0) {
                eventGroup.rebuildShortDescription()
            }
        }
    }
    Connections {
        target: translator
        ignoreUnknownSignals: true
        function onCurrentLanguageChanged(currentLanguage) {
            var renamed = GroupNames.renamed(eventGroup.groupName,
                                             translator.translationsOf(eventGroup.translationContext,
                                                                       eventGroup.defaultNameKey),
                                             eventGroup.defaultName)
            if (renamed !== eventGroup.groupName) {
                eventGroup.groupName = renamed
            }
        }
    }

    Rectangle {
        id: colourLine
        width: margin.two
        height: header.height - margin.four
        x: margin.two
        y: margin.two
        radius: width / 2
        color: eventGroup.lineColor
    }

    Item {
        id: header
        width: parent.width
        // Grows when the feature icons need a second line.
        height: Math.ceil(Math.max(sizes.clickableSize * 1.6, titleColumn.implicitHeight + margin.four))

        // The name, the units line and the feature icons each take a line of their own: the icons of a group with
        // delays are as wide as the row, and beside the name they left it no room at all.
        Column {
            id: titleColumn
            anchors.left: parent.left
            anchors.leftMargin: colourLine.x + colourLine.width + margin.four
            anchors.right: orderButtons.left
            anchors.rightMargin: margin.two
            anchors.verticalCenter: parent.verticalCenter
            spacing: margin.one

            Item {
                width: parent.width
                height: nameField.height
                TextField {
                    id: nameField
                    objectName: "groupNameField"
                    width: parent.width
                    text: eventGroup.groupName
                    readOnly: true
                    selectByMouse: !readOnly
                    maximumLength: 40
                    font.pixelSize: fonts.ten_pt
                    font.bold: true
                    color: globalColors.TITLE_COLOR
                    padding: 0
                    // A long name is cut with "..." in its middle while not edited, so the number at the end of a
                    // default name still tells the groups apart; the whole name is shown as a tool tip.
                    opacity: readOnly ? 0 : 1
                    background: Rectangle {
                        color: nameField.readOnly ? globalColors.TRANSPARENT : globalColors.LIGHTGREY
                        radius: radii.ten / 2
                    }
                    onTextEdited: eventGroup.groupName = text
                    onEditingFinished: readOnly = true
                    onActiveFocusChanged: {
                        if (!activeFocus) {
                            readOnly = true
                        }
                    }
                }
                // A name that ends in a number (as every default name does) keeps the number whole and is cut at the
                // end of the words before it: their beginning tells the kinds of groups apart, where a cut in the
                // middle left only words they share ("Группа…ения 12" for two kinds). Other names are cut in the
                // middle.
                Text {
                    id: nameLabel
                    objectName: "groupNameLabel"
                    readonly property var numbered: /^(.*\S)(\s+\d+)$/.exec(eventGroup.groupName)
                    // Whether the name is shown shortened, the whole of it then in the hint.
                    readonly property bool shortened: truncated || text !== eventGroup.groupName
                    anchors.fill: nameField
                    visible: nameField.readOnly
                    text: numbered ? nameWords.elidedText + numbered[2] : eventGroup.groupName
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    verticalAlignment: Text.AlignVCenter
                    font: nameField.font
                    color: globalColors.TITLE_COLOR
                }
                TextMetrics {
                    id: nameNumber
                    font: nameField.font
                    text: nameLabel.numbered ? nameLabel.numbered[2] : ""
                }
                TextMetrics {
                    id: nameWords
                    font: nameField.font
                    text: nameLabel.numbered ? nameLabel.numbered[1] : ""
                    elide: Text.ElideRight
                    // A pixel to spare: the label's own middle cut must find nothing left to cut.
                    elideWidth: Math.max(0, nameLabel.width - nameNumber.advanceWidth - 1)
                }
                MouseArea {
                    id: nameEditArea
                    objectName: "groupNameEdit"
                    anchors.fill: nameField
                    visible: nameField.readOnly
                    hoverEnabled: true
                    TvToolTip {
                        objectName: "groupNameHint"
                        visible: nameEditArea.containsMouse && nameLabel.shortened
                        text: eventGroup.groupName
                    }
                    onClicked: {
                        nameField.readOnly = false
                        nameField.forceActiveFocus()
                        nameField.selectAll()
                    }
                }
            }
            Text {
                id: shortDescription
                objectName: "groupShortDescription"
                width: parent.width
                textFormat: Text.PlainText
                font.pixelSize: fonts.seven_pt
                color: globalColors.DARKGREY
                // Every unit with its CAN id, in whole words: a cut line hid the units at its end, and with them
                // the CAN ids that tell two units of the same name apart.
                wrapMode: Text.Wrap
                visible: text !== ""
            }
            Flow {
                id: features
                objectName: "groupFeatures"
                width: parent.width
                visible: eventGroup.featureIcons.length > 0
                spacing: margin.one
                Repeater {
                    model: eventGroup.featureIcons
                    Item {
                        width: modelData.text !== undefined ? featureText.implicitWidth : sizes.optionClickableSize
                        height: sizes.optionClickableSize
                        Image {
                            anchors.fill: parent
                            visible: modelData.text === undefined
                            source: modelData.text === undefined ? modelData.source : ""
                            fillMode: Image.PreserveAspectFit
                            sourceSize.width: width
                        }
                        Text {
                            id: featureText
                            anchors.verticalCenter: parent.verticalCenter
                            visible: modelData.text !== undefined
                            text: modelData.text !== undefined ? modelData.text : ""
                            textFormat: Text.PlainText
                            font.pixelSize: fonts.seven_pt
                            color: globalColors.TITLE_COLOR
                        }
                    }
                }
            }
        }

        Column {
            id: orderButtons
            anchors.right: openButton.left
            anchors.rightMargin: margin.one
            anchors.verticalCenter: parent.verticalCenter
            width: sizes.optionClickableSize
            spacing: margin.one
            TvImageButton {
                objectName: "groupUpButton"
                width: sizes.optionClickableSize
                height: width
                source: "qrc:/Images/icons/button/up.png"
                visible: eventGroup.rowIndex > 0
                onClicked: eventGroup.moveRequested(-1)
            }
            TvImageButton {
                objectName: "groupDownButton"
                width: sizes.optionClickableSize
                height: width
                source: "qrc:/Images/icons/button/down.png"
                visible: eventGroup.rowIndex >= 0 && eventGroup.rowIndex < eventGroup.rowCount() - 1
                onClicked: eventGroup.moveRequested(1)
            }
        }

        TvImageButton {
            id: openButton
            objectName: "groupOpenButton"
            anchors.right: parent.right
            anchors.rightMargin: margin.three
            anchors.verticalCenter: parent.verticalCenter
            width: sizes.optionClickableSize
            height: width
            source: eventGroup.isBoxOpen ? "qrc:/Images/icons/foldingbox/open/blue.png"
                                         : "qrc:/Images/icons/foldingbox/closed/blue.png"
            onClicked: {
                pelto.showSplash(!eventGroup.isBoxOpen)
                toggleTimer.start()
            }
        }

        MouseArea {
            anchors.fill: parent
            z: -1
            acceptedButtons: Qt.RightButton
            onClicked: contextMenu.popup()
        }
        Menu {
            id: contextMenu
            MenuItem {
                objectName: "deleteGroupMenuItem"
                text: qsTr("#DeleteEventGroup")
                onTriggered: eventGroup.deletePressed()
            }
        }
    }

    Column {
        id: openArea
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: margin.four
        spacing: margin.three
        visible: eventGroup.isBoxOpen || eventGroup.height > header.height

        Flow {
            width: parent.width
            spacing: margin.two
            Repeater {
                model: {
                    var buttons = [{ "key": "options", "text": qsTr("#Options") }]
                    if (eventGroup.hasAutomation) {
                        buttons.splice(1, 0, { "key": "automation", "text": qsTr("#Automation") })
                    }
                    if (eventGroup.useExtraConfigureButton) {
                        buttons.push({ "key": "configure", "text": qsTr("#ConfigureSensorsAndActuators") })
                    }
                    return buttons
                }
                TvLabelButton {
                    objectName: "groupButton_" + modelData.key
                    text: modelData.text
                    onClicked: {
                        eventGroup.buttonPressed(index)
                        if (modelData.key === "options") {
                            eventGroup.optionsOpened()
                            optionsPopup.open()
                        } else if (modelData.key === "automation") {
                            eventGroup.automationRequested()
                        } else if (modelData.key === "configure") {
                            eventGroup.configureSensorsActuatorsPressed()
                        }
                    }
                }
            }
        }
        DeleteButton {
            objectName: "groupDeleteButton"
            hint: qsTr("#DeleteEventGroup")
            onClicked: eventGroup.deletePressed()
        }
    }

    Popup {
        id: optionsPopup
        objectName: "optionsPopup"
        parent: Overlay.overlay
        modal: true
        closePolicy: Popup.NoAutoClose
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? Math.max(0, (parent.height - height) / 2) : 0
        width: sizes.popupSize * 0.6
        // The whole column when the window is high enough; otherwise the options scroll, and show so, above their
        // button, which stays in sight.
        padding: margin.ten
        height: parent ? Math.min(parent.height - 50, optionsColumn.implicitHeight + margin.four + optionsCloseButton.height
                                                      + topPadding + bottomPadding) : 0
        background: TvDialogBackground {}

        Flickable {
            id: optionsFlickable
            anchors.top: parent.top
            width: parent.width
            height: parent.height - optionsCloseButton.height - margin.four
            contentHeight: optionsColumn.implicitHeight
            clip: true
            readonly property bool overflows: contentHeight > height
            ScrollBar.vertical: ScrollBar {
                id: optionsScrollBar
                policy: optionsFlickable.overflows ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            }
            Column {
                id: optionsColumn
                // Clear of the scroll bar when there is one.
                width: parent.width - (optionsFlickable.overflows ? optionsScrollBar.width + margin.four : 0)
                spacing: margin.four
                Row {
                    spacing: margin.four
                    Image {
                        width: sizes.clickableSize
                        height: width
                        source: eventGroup.typeIcon
                        fillMode: Image.PreserveAspectFit
                        sourceSize.width: width
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("#Options")
                        font.pixelSize: fonts.twelve_pt
                        font.bold: true
                        color: globalColors.TITLE_COLOR
                    }
                }
                Loader {
                    id: optionsLoader
                    width: parent.width
                    active: optionsPopup.visible
                    sourceComponent: eventGroup.optionsContent
                }
                DescriptionBox {
                    width: parent.width
                    group: eventGroup
                }
            }
        }
        // Every edit here applies at once: the button only closes the options.
        TvLabelButton {
            id: optionsCloseButton
            objectName: "optionsCloseButton"
            anchors.bottom: parent.bottom
            text: qsTr("#Close")
            onClicked: optionsPopup.close()
        }
    }
}
