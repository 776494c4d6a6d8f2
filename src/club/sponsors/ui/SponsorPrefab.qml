import QtQuick
import Kivo.Controls

// A sponsor's slot: signed, open or locked. `slot` is a `SponsorSlotCard`.
TapCard {
    id: card

    required property var slot
    readonly property bool isLocked: slot.lockedText !== ""

    signal signClicked

    implicitHeight: 156
    text: slot.title

    SectionLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.margin
        color: card.selected ? Theme.highlight : Theme.secondaryText
        text: card.text
    }

    GlyphBadge {
        id: emptyPlace

        anchors.horizontalCenter: parent.horizontalCenter
        y: 36
        glyph: card.isLocked ? "lock" : "handshake"
        size: 60
        tint: card.isLocked ? Theme.secondaryText : Theme.highlight
        visible: card.slot.deal.name === ""
    }

    Picture {
        anchors.fill: emptyPlace
        path: card.slot.deal.picture
    }

    Paragraph {
        anchors.fill: sign
        color: card.isLocked ? Theme.secondaryText : Theme.text
        font.bold: true
        font.pixelSize: Theme.body
        text: card.slot.lockedText || card.slot.deal.name
    }

    SButton {
        id: sign

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        primary: true
        text: "Sign"
        visible: card.slot.isOpen
        onClicked: card.signClicked()
    }
}
