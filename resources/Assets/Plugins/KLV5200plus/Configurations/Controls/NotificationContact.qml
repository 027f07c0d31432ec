import QtQuick 2.12
import StandardModuleModel 1.0
import "../"

// One notification contact of a drive module: whether it blocks opening or closing, whether it is inverted and
// whether it blocks the module or its groups.
FormSection {
    id: contact

    property var form: null
    property int number: 1
    readonly property int offset: number === 1 ? 0 : 3

    objectName: "contact" + number
    title: qsTr("#NotificationContact %1").arg(number)

    ItemSwitch {
        form: contact.form
        item: ModuleModelType.DM_NOTIFICATION_CONTACT_1_OPEN + contact.offset
        label: qsTr("#BlocksOpening")
    }
    ItemSwitch {
        form: contact.form
        item: ModuleModelType.DM_NOTIFICATION_CONTACT_1_CLOSE + contact.offset
        label: qsTr("#BlocksClosing")
    }
    ItemSwitch {
        form: contact.form
        item: ModuleModelType.DM_NOTIFICATION_CONTACT_1_INVERTED + contact.offset
        label: qsTr("#Inverted")
    }
    ItemChoice {
        form: contact.form
        item: contact.number === 1 ? ModuleModelType.DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE
                                   : ModuleModelType.DM_NOTIFICATION_CONTACT_2_BLOCKING_MODE
        label: qsTr("#Blocking")
        options: [{ "text": qsTr("#ModuleBlocking"), "value": ModuleModelType.MODULE_BLOCKING },
            { "text": qsTr("#GroupBlocking"), "value": ModuleModelType.GROUP_BLOCKING }]
    }
}
