import QtQuick
import Kivo.Controls

// A rating ring above its name.
Column {
    property alias label: caption.text
    property alias value: ring.value

    spacing: 4

    RadialSliderPrefab {
        id: ring

        anchors.horizontalCenter: parent.horizontalCenter
    }
    Caption {
        id: caption

        anchors.horizontalCenter: parent.horizontalCenter
        font.pixelSize: Theme.small
    }
}
