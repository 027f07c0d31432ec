import QtQuick 2.12
import QtQuick.Controls 2.12
import TvEvents 1.0

// The unit's clock: shown as the unit reported it and moved on locally; the button sets it to the PC's time.
TvFoldingBox {
    id: box

    property int canCount: 0
    // The page the box lies on can take a request of the unit: the unit is found and shown. Alone the box is.
    property bool isUnitReady: true
    // A clock read as no date waits here until the unit is free to be set.
    property bool isSynchronizePending: false
    // The time of day shown; the date stays as the unit reported it.
    property date shownTime: new Date()

    function twoDigits(value) {
        return value < 10 ? "0" + value : "" + value
    }

    function showTime(time) {
        shownTime = time
        timeLabel.text = "%1.%2.%3   %4:%5:%6".arg(twoDigits(time.getDate())).arg(twoDigits(time.getMonth() + 1))
                .arg(time.getFullYear()).arg(twoDigits(time.getHours())).arg(twoDigits(time.getMinutes()))
                .arg(twoDigits(time.getSeconds()))
    }

    function synchronize() {
        isSynchronizePending = false
        showTime(new Date())
        if (plugin) {
            plugin.uiEventHappened(UiEvents.USER_PRESSED_SYNCH_SYSTEM_TIME, [canCount, summerTimeToggle.checked])
        }
    }

    // A unit locked by a password not entered takes no setting: the controller refuses it. The box then only shows
    // the PC's time; it reads the unit's clock again when the user opens it, and sets it then.
    function isUnitLocked() {
        return !!plugin && typeof plugin.isLockedByPassword === "function" && plugin.isLockedByPassword()
    }

    function isUnitBusy() {
        return !!plugin && typeof plugin.isUnitBusy === "function" && plugin.isUnitBusy()
    }

    // The unit takes one request at a time and is still being identified when its clock is read: a set sent then
    // would be refused.
    function isUnitFree() {
        return isUnitReady && !isUnitLocked() && !isUnitBusy()
    }

    // Sets the clock read as no date once the unit is free, once: the set restarts the unit, which is read again. It
    // is sent from the event loop, never from within a change of what it waits for. Units not read yet count as
    // locked while they are identified: only a unit still locked once that ended is left unset.
    function synchronizeWhenFree() {
        if (!isSynchronizePending) {
            return
        }
        if (isUnitReady && !isUnitBusy() && isUnitLocked()) {
            isSynchronizePending = false
            return
        }
        if (!isUnitFree()) {
            return
        }
        synchronize()
    }

    function updateSystemTime(timeList) {
        var day = Number(timeList[0])
        var month = Number(timeList[1])
        var time = new Date(2000 + Number(timeList[2]), month - 1, day, Number(timeList[3]), Number(timeList[4]),
                            Number(timeList[5]))
        var valid = timeList.length >= 6 && day !== 0 && month !== 0 && !isNaN(time.getTime())
                && time.getDate() === day && time.getMonth() === month - 1
        summerTimeToggle.checked = timeList.length > 7 && Boolean(timeList[7])
        isSynchronizePending = false
        if (valid) {
            showTime(time)
        } else if (isUnitLocked() && !isUnitBusy()) {
            showTime(new Date())
        } else if (isUnitFree()) {
            synchronize()
        } else {
            showTime(new Date())
            isSynchronizePending = true
        }
        ticker.restart()
    }

    function enableSystemTimeInputs(enable) {
        summerTimeToggle.enabled = enable
    }

    function getSystemDateTime() {
        return timeLabel.text
    }

    function isSummerTimeUsed() {
        return summerTimeToggle.checked
    }

    // The page opens once the unit's identification has ended: the set goes before anything else can start. Later,
    // from the event loop: the set itself moves what the page's readiness is bound to.
    onIsUnitReadyChanged: {
        if (isUnitReady && isSynchronizePending) {
            Qt.callLater(synchronizeWhenFree)
        }
    }

    objectName: "systemTimeFoldingBox"
    name: qsTr("#DateAndTime")
    boxImage: "qrc:/Images/icons/foldingbox/calendar.png"
    boxImageRatio: 1

    // The unit says when it is free only by being asked: the page may open before it is.
    Timer {
        interval: 250
        repeat: true
        running: box.isSynchronizePending
        onTriggered: box.synchronizeWhenFree()
    }

    Timer {
        id: ticker
        interval: 3000
        repeat: true
        onTriggered: {
            var moved = new Date(box.shownTime.getTime() + 3000)
            var shown = new Date(box.shownTime.getTime())
            shown.setHours(moved.getHours(), moved.getMinutes(), moved.getSeconds())
            box.showTime(shown)
        }
    }

    Row {
        width: parent.width
        spacing: margin.four
        TvLabel {
            id: timeLabel
            objectName: "systemTimeLabel"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - syncButton.width - margin.four
            font.pixelSize: fonts.ten_pt
        }
        TvImageButton {
            id: syncButton
            objectName: "systemTimeSyncButton"
            width: sizes.clickableSize
            height: sizes.clickableSize
            source: "qrc:/Images/icons/button/check_updates.png"
            onClicked: box.synchronize()
        }
    }
    TvToggleButton {
        id: summerTimeToggle
        objectName: "summerTimeToggle"
        label: qsTr("#UseSummerTime?")
        ToolTip.visible: hovered
        ToolTip.text: qsTr("#HINT_MM_CONSIDER_ENERGY_SAVING_TIME")
        ToolTip.delay: sizes.full * 3
    }
}
