import QtQuick
import QtQuick.Layouts
import Kivo.Controls
import Kivo.Club

// The bid or the outcome of a sale, above the buttons that are put in it.
FadeGroup {
    default property alias buttons: answers.data
    property alias glyph: emblem.glyph
    property alias tint: emblem.tint
    property alias amount: money.number
    property alias showsAmount: money.visible
    property alias text: message.text

    anchors { fill: parent; margins: Theme.margin }

    Column {
        y: (answers.y - height) / 2
        width: parent.width
        spacing: Theme.margin

        GlyphBadge {
            id: emblem

            anchors.horizontalCenter: parent.horizontalCenter
            size: Math.max(52, Math.min(96, answers.y / 4))
        }
        MoneyTextPrefab {
            id: money

            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: Theme.huge
        }
        Paragraph {
            id: message

            width: parent.width
            color: Theme.text
        }
    }
    RowLayout {
        id: answers

        anchors.bottom: parent.bottom
        width: parent.width
        spacing: Theme.gap
    }
}
