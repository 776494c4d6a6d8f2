import QtQuick
import Kivo.Controls
import Kivo.Season

StandingsSceneBase {
    id: scene

    SceneFrame {
        Heading {
            id: season

            anchors { left: parent.left; right: divisions.visible ? divisions.left : parent.right; margins: 4 }
            height: Theme.touch
            font.pixelSize: Theme.title
            fontSizeMode: Text.HorizontalFit
            text: scene.seasonTitle
        }

        SButton {
            id: divisions

            anchors.right: parent.right
            font.pixelSize: Theme.body
            glyph: "layers"
            text: "Divisions"
            visible: scene.isCurrentSeason
            onClicked: Navigation.loadShowDivisonsInGame()
        }

        // It takes the room that a small division leaves.
        StandingsPodium {
            id: podium

            readonly property real room: parent.height - y - header.height - Theme.gap - table.count * 68

            y: season.height + Theme.gap
            width: parent.width
            height: visible ? room : 0
            leaders: scene.leaders
            visible: room >= 140
        }

        SectionLabel {
            x: 68
            anchors.verticalCenter: header.verticalCenter
            text: "Form"
        }

        StandingsFigures {
            id: header

            anchors { right: parent.right; rightMargin: 10; top: podium.bottom; topMargin: podium.visible ? Theme.gap : 0 }
            figures: ["P", "W", "L", "T", "NRR", "PTS"]
            isHeader: true
        }

        KivoList {
            id: table

            anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; topMargin: 2 }
            model: scene.rows
            spacing: 4
            delegate: StandingsTeamItem {
                height: Math.max(56, Math.floor((table.height + table.spacing) / table.count) - table.spacing)
            }
        }
    }
}
