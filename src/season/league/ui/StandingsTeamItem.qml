import QtQuick
import Kivo.Controls
import Kivo.Season

// One club's line of the league table.
Card {
    id: line

    required property int index
    required property var row

    width: ListView.view.width
    border.color: row.isUserTeam ? Theme.accent : Theme.border
    color: row.isUserTeam ? Qt.tint(Theme.card, Qt.alpha(Theme.accent, 0.14)) : Theme.card

    Heading {
        width: 26
        height: parent.height
        color: Theme.secondaryText
        horizontalAlignment: Text.AlignHCenter
        text: line.index + 1
    }

    Picture {
        x: 24
        anchors.verticalCenter: parent.verticalCenter
        path: line.row.club.logo
        size: 38
    }

    Heading {
        anchors { left: parent.left; leftMargin: 68; right: marker.visible ? marker.left : parent.right; rightMargin: 6 }
        y: line.height / 2 - 21
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.small
        text: line.row.club.name
    }

    Tag {
        id: marker

        anchors { right: parent.right; rightMargin: Theme.gap }
        y: line.height / 2 - 22
        height: 18
        color: [Theme.positive, Theme.negative, Theme.orange][line.row.marker] ?? Theme.card
        text: ["Promotion", "Relegation", "Champions League"][line.row.marker] ?? ""
        visible: line.row.marker !== StandingsSceneBase.NOTHING
    }

    FormPrefab {
        x: 68
        anchors.verticalCenter: figures.verticalCenter
        results: line.row.form
        size: 16
    }

    StandingsFigures {
        id: figures

        anchors { right: parent.right; rightMargin: 10 }
        y: line.height / 2 + 2
        figures: line.row.figures
    }
}
