import QtQuick
import Kivo.Controls

// A position with its raised ending: "2nd".
Row {
    property alias rank: number.text
    property alias superscript: ending.text
    property int size: Theme.huge

    Heading { id: number; font.pixelSize: parent.size }
    Heading { id: ending; y: parent.size / 6; font.pixelSize: parent.size * 0.42 }
}
