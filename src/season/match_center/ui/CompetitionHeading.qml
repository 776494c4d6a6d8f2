import QtQuick
import Kivo.Controls

// The emblem, name and a few words of a competition in the match centre.
Row {
    id: heading

    property alias picture: emblem.path
    property alias title: name.text
    property alias text: words.text

    width: parent ? parent.width : 0
    spacing: Theme.margin

    Picture {
        id: emblem

        size: 64
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: heading.width - emblem.width - heading.spacing
        spacing: 2

        Heading { id: name; width: parent.width; font.pixelSize: Theme.title }
        Note { id: words; width: parent.width }
    }
}
