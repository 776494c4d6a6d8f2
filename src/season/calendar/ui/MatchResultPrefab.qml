import QtQuick
import Kivo.Controls

// Both clubs' totals side by side, and the result below them. `result` is a `MatchResult`.
TintedCard {
    id: card

    required property var result

    component Side: Column {
        id: side

        required property var total

        y: Theme.margin
        width: parent.width / 2

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            path: side.total.club.logo
            size: 56
        }

        KivoText {
            x: Theme.gap
            width: parent.width - 2 * Theme.gap
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignHCenter
            minimumPixelSize: Theme.small
            topPadding: 4
            text: side.total.club.name
        }

        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 4
            font.pixelSize: Theme.title
            text: side.total.score
        }

        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            text: side.total.overs
        }
    }

    width: parent ? parent.width : 0
    implicitHeight: summary.y + summary.height + Theme.margin
    rightTint: result.second.club.color
    tint: result.first.club.color

    Side {
        id: first

        total: card.result.first
    }

    Side {
        x: width
        total: card.result.second
    }

    Paragraph {
        id: summary

        anchors { left: parent.left; right: parent.right; top: first.bottom; margins: Theme.gap }
        color: Theme.text
        font.bold: true
        text: card.result.summary
    }
}
