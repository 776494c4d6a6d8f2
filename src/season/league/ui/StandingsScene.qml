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

        SectionLabel {
            x: 68
            anchors.verticalCenter: header.verticalCenter
            text: "Form"
        }

        StandingsFigures {
            id: header

            anchors { right: parent.right; rightMargin: 10; top: season.bottom; topMargin: 6 }
            figures: ["P", "W", "L", "T", "NRR", "PTS"]
            isHeader: true
        }

        KivoList {
            anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; topMargin: 2 }
            model: scene.rows
            spacing: 4
            delegate: StandingsTeamItem {}
        }
    }
}
