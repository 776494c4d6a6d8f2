import QtQuick
import Kivo.Controls

// Dims the screen and shows the overlay that it is put in as a card: `above`, the title, the text, what is put in it,
// and `footer`. All but the footer scroll when they do not fit. The parts take `width: parent.width`.
Item {
    id: frame

    default property alias content: body.data
    property alias above: top.data
    property alias footer: bottom.data
    readonly property Overlay overlay: parent as Overlay
    // A layout that places the title and the text itself turns this off.
    property bool showsHeading: true

    anchors.fill: parent

    NumberAnimation on opacity { from: 0; to: 1; duration: 120 }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }

    Cover {}

    Card {
        anchors.centerIn: parent
        width: frame.width - 48
        height: page.height + 36 + (bottom.height > 0 ? bottom.height + 16 : 0)
        radius: 16

        KivoPage {
            id: page

            x: 16
            y: 20
            width: parent.width - 32
            height: Math.min(implicitHeight, frame.height - bottom.height - 84)
            spacing: Theme.margin

            Column {
                id: top

                width: parent.width
                spacing: Theme.margin
            }

            Paragraph {
                width: parent.width
                color: Theme.text
                font.bold: true
                font.pixelSize: Theme.title
                text: frame.overlay.title
                visible: frame.showsHeading && text !== ""
            }

            TypedText {
                width: parent.width
                fullText: frame.overlay.overlayText
                isTyped: frame.overlay.animateHelpText
                visible: frame.showsHeading && fullText !== ""
            }

            Column {
                id: body

                width: parent.width
                spacing: Theme.margin
            }
        }

        Column {
            id: bottom

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
            spacing: Theme.gap
        }
    }
}
