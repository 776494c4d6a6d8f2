import QtQuick
import Kivo.Controls

// The champions league's card, above the divisions.
Card {
    property alias rule: label.text

    width: parent.width
    height: 64
    border.color: Qt.alpha(Theme.gold, 0.5)

    Picture {
        id: logo

        anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        path: "logo_champions_league"
        size: 48
    }

    Column {
        anchors { left: logo.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        spacing: 2

        Heading {
            color: Theme.gold
            text: "Champions League"
        }

        Caption {
            id: label

            font.pixelSize: Theme.small
        }
    }
}
