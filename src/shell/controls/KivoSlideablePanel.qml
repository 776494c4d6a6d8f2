import QtQuick
import Kivo.Controls

// A card whose title opens and closes its content. One that starts expanded opens after a moment.
Card {
    id: panel

    default property alias content: column.data
    property alias title: header.text
    property bool expanded: true
    property bool isReady: false

    width: parent ? parent.width : 0
    height: header.height + (expanded && isReady ? column.height + Theme.margin : 0)
    clip: true

    Behavior on height { NumberAnimation { duration: 300 } }

    Timer {
        interval: 200
        running: true
        onTriggered: panel.isReady = true
    }

    TapArea {
        id: header

        width: parent.width
        onClicked: panel.expanded = !panel.expanded

        Heading {
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: 36 }
            color: header.shade(Theme.text)
            text: header.text
        }

        Icon {
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            name: "chevron_right"
            rotation: panel.expanded && panel.isReady ? 90 : 0
        }
    }

    Column {
        id: column

        x: Theme.margin
        y: header.height
        width: panel.width - 2 * Theme.margin
        spacing: Theme.gap
        visible: panel.height > header.height || panel.expanded
    }
}
