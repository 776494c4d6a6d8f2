import QtQuick
import QtQuick.Layouts
import Kivo.Controls

// Bind `level` to the state, and change the state in `onSliderChanged`.
RowLayout {
    id: bar

    property alias level: levelBar.level
    // What is being set, such as "aggression".
    property string label

    signal sliderChanged(int value)

    spacing: 2

    IconButton {
        enabled: bar.level > 0
        glyph: "remove"
        inset: 3
        text: "Less " + bar.label
        onClicked: bar.sliderChanged(bar.level - 1)
    }

    Item {
        Layout.fillWidth: true
        implicitWidth: 64
        implicitHeight: levelBar.height

        LevelBarPrefab {
            id: levelBar

            width: parent.width
        }
    }

    IconButton {
        enabled: bar.level < levelBar.maxLevel
        glyph: "add"
        inset: 3
        text: "More " + bar.label
        onClicked: bar.sliderChanged(bar.level + 1)
    }
}
