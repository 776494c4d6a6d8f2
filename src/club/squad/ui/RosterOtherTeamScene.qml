import QtQuick
import Kivo.Controls
import Kivo.Club

RosterOtherTeamSceneBase {
    id: scene

    SceneFrame {
        TintedCard {
            id: banner

            width: parent.width
            height: 80
            tint: scene.club.color

            Picture {
                id: crest

                anchors { left: parent.left; margins: Theme.margin; verticalCenter: parent.verticalCenter }
                path: scene.club.logo
                size: 60
            }

            Column {
                anchors { left: crest.right; right: parent.right; margins: Theme.margin }
                anchors.verticalCenter: parent.verticalCenter

                Heading {
                    width: parent.width
                    font.pixelSize: Theme.title
                    text: scene.club.name
                }

                Caption {
                    width: parent.width
                    text: scene.home
                }
            }
        }

        KivoList {
            anchors { fill: parent; topMargin: banner.height + Theme.gap }
            emptyText: "This club has no players."
            model: scene.rows
            delegate: RosterItem {
                required property int index
                required property var row

                width: ListView.view.width
                card: row.card
                isCaptain: row.isCaptain
                place: index
                onClicked: scene.onClickPlayer(index)
            }
        }
    }
}
