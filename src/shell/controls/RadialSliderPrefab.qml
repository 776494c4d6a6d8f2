import QtQuick
import Kivo.Controls
import Kivo.Platform

// A ring filled from 0 to 100 and coloured by its value, around texts that alternate. It fills from 0 at every setting.
Item {
    id: ring

    property int value: 0
    property color color: Theme.getSliderColor(value / 100)
    property alias texts: label.strings
    property alias textColors: label.colors
    property real size: 44

    implicitWidth: size
    implicitHeight: size

    Tween {
        id: fill

        value: ring.value
        first: 0
        restarts: true
        time: 500
    }

    RoundedRectangle {
        anchors { fill: parent; margins: 0.5 }
        border.color: Theme.portrait
        border.width: arc.thickness
        color: "transparent"
        radius: width / 2
    }

    Arc {
        id: arc

        anchors.fill: parent
        color: ring.color
        sweep: 3.6 * fill.current
        thickness: ring.width / 11
    }

    MultiTextFadeablePrefab {
        id: label

        anchors.centerIn: parent
        font.bold: true
        font.pixelSize: ring.width < 56 ? Theme.large : Theme.title
        strings: [String(ring.value)]
    }
}
