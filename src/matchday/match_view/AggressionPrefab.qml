import QtQuick
import Kivo.Controls

// Bind `level` to the state, and change the state in `onSliderChanged`.
Column {
    id: control

    property alias level: bar.level
    property alias text: name.text

    signal sliderChanged(int value)

    width: parent ? parent.width : 0
    bottomPadding: 2
    spacing: 4

    Caption {
        id: name

        width: parent.width
        height: 18
        font.pixelSize: Theme.caption
        horizontalAlignment: Text.AlignHCenter
    }

    EditableLevelBar {
        id: bar

        width: parent.width
        label: "aggression"
        onSliderChanged: value => control.sliderChanged(value)
    }
}
