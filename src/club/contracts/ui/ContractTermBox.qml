import QtQuick
import Kivo.Controls
import Kivo.Club

// One term of an offer, between the buttons that lower and raise it. Its value is what is put in it.
Card {
    id: box

    default property alias content: value.data
    property string label
    property alias glyph: badge.glyph
    property alias tint: badge.tint
    property alias note: note.text
    property alias canLower: lower.enabled
    property alias canRaise: raise.enabled
    property bool repeatsWhenHeld: false

    signal stepped(int steps)

    width: parent ? parent.width : 0

    GlyphBadge {
        id: badge

        anchors { horizontalCenter: parent.horizontalCenter; bottom: term.top; bottomMargin: Theme.gap }
        visible: box.height >= 140
    }
    Column {
        id: term

        anchors { centerIn: parent; verticalCenterOffset: badge.visible ? (badge.height + Theme.gap) / 2 : 0 }
        spacing: 2

        SectionLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: box.label
        }
        Row {
            id: value

            anchors.horizontalCenter: parent.horizontalCenter
        }
        Caption {
            id: note

            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
    IconButton {
        id: lower

        anchors { left: parent.left; margins: Theme.margin; verticalCenter: term.verticalCenter }
        glyph: "remove"
        repeatsWhenHeld: box.repeatsWhenHeld
        text: "Lower " + box.label
        onClicked: if (!repeatsWhenHeld) box.stepped(-1)
        onHeldDown: box.stepped(-1)
    }
    IconButton {
        id: raise

        anchors { right: parent.right; margins: Theme.margin; verticalCenter: term.verticalCenter }
        glyph: "add"
        repeatsWhenHeld: box.repeatsWhenHeld
        text: "Raise " + box.label
        onClicked: if (!repeatsWhenHeld) box.stepped(1)
        onHeldDown: box.stepped(1)
    }
}
