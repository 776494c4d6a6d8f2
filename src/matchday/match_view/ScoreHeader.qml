import QtQuick
import Kivo.Controls
import Kivo.MatchDay

// The score between the two crests, the batting club's on the left.
Item {
    id: header

    required property GamePlayScene view

    Picture {
        anchors.verticalCenter: parent.verticalCenter
        path: header.view.battingClub.logo
        size: 48
    }

    Picture {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        path: header.view.bowlingClub.logo
        size: 48
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Heading {
            id: score

            font.pixelSize: Theme.huge
            text: header.view.scoreAndWickets
        }

        Caption {
            anchors.baseline: score.baseline
            font.pixelSize: Theme.large
            text: header.view.oversBowled
        }
    }

    MultiTextFadeablePrefab {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        color: Theme.secondaryText
        font.pixelSize: Theme.caption
        strings: header.view.statusLines
    }
}
