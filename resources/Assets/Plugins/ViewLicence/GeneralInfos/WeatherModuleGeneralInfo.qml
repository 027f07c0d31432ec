import QtQuick 2.12

// The general information of a weather module (WM).
GeneralInfo {
    inputsModel: [
        { "label": qsTr("#Rain"), "key": "rain" },
        { "label": qsTr("#WindSpeed"), "key": "windspeed" },
        { "label": qsTr("#CurrentWindDirection"), "key": "currwinddir" },
        { "label": qsTr("#MainWindDirection"), "key": "ctrlwinddir" }
    ]
}
