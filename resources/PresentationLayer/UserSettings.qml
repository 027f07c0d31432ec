import QtQuick 2.12
import QtQuick.Controls 2.12
import Translator 1.0
import "../Assets/Controls"

// The user's own settings: the language of the interface.
Popup {
    id: settingsPanel

    readonly property var languages: [
        { "code": "DE", "type": Translator.GERMAN, "label": "Deutsch" },
        { "code": "EN", "type": Translator.ENGLISH, "label": "English" },
        { "code": "FR", "type": Translator.FRENCH, "label": "Français" },
        { "code": "PL", "type": Translator.POLISH, "label": "Polski" },
        { "code": "RU", "type": Translator.RUSSIAN, "label": "Русский" },
        { "code": "CN", "type": Translator.CHINESE, "label": "中文" }
    ]

    objectName: "userSettings"
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    anchors.centerIn: Overlay.overlay
    width: Math.min(sizes.clickableSize * 12, parent ? parent.width - margin.ten * 2 : sizes.clickableSize * 12)
    padding: margin.ten

    background: TvDialogBackground {}

    contentItem: Column {
        width: settingsPanel.availableWidth
        spacing: margin.ten

        Text {
            text: qsTr("#UserSettings")
            font.pixelSize: fonts.twelve_pt
            font.bold: true
            color: globalColors.PRIMARY
        }
        Text {
            text: qsTr("#Language")
            font.pixelSize: fonts.eight_pt
            color: globalColors.TITLE_COLOR
        }
        Flow {
            width: parent.width
            spacing: margin.three
            Repeater {
                model: settingsPanel.languages
                TvLabelButton {
                    objectName: "language_" + modelData.code
                    text: modelData.label
                    inverted: language !== modelData.code
                    onClicked: translator.setCurrentLanguage(modelData.type)
                }
            }
        }
        TvLabelButton {
            objectName: "userSettingsCloseButton"
            anchors.right: parent.right
            text: qsTr("#Close")
            onClicked: settingsPanel.close()
        }
    }
}
