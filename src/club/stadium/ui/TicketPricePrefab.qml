import QtQuick
import QtQuick.Layouts
import Kivo.Controls

// Bind `price` to the state, and change the state in `onStepped`.
Panel {
    id: tickets

    property int price
    property int maximum

    signal stepped(int difference)

    padding: 6

    RowLayout {
        width: parent.width
        spacing: Theme.gap

        GlyphBadge {
            Layout.leftMargin: 4
            glyph: "confirmation_number"
            size: 36
            tint: Theme.gold
        }

        Heading {
            Layout.fillWidth: true
            text: "Ticket price"
        }

        IconButton {
            enabled: tickets.price > 0
            glyph: "remove"
            repeatsWhenHeld: true
            text: "Lower the price"
            onHeldDown: tickets.stepped(-1)
        }

        Heading {
            Layout.preferredWidth: 60
            font.pixelSize: Theme.title
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignHCenter
            text: Career.formatMoney(tickets.price, Career.currency)
        }

        IconButton {
            enabled: tickets.price < tickets.maximum
            glyph: "add"
            repeatsWhenHeld: true
            text: "Raise the price"
            onHeldDown: tickets.stepped(1)
        }
    }
}
