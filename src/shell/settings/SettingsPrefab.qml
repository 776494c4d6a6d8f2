import QtQuick
import Kivo.Controls

SettingsPrefabBase {
    id: gear

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch

    IconButton {
        objectName: "settings"
        flat: true
        glyph: "settings"
        glyphColor: Theme.secondaryText
        text: "Settings"
        onClicked: gear.onClick()
    }
}
