import QtQuick
import Kivo.Controls
import Kivo.Club

StadiumSceneBase {
    id: scene

    readonly property bool showsSeating: tabs.currentIndex === 0

    SceneFrame {
        nextText: scene.showsSeating && scene.nextBlockCost > 0 ? "Expand" : ""
        showsBalances: true

        KivoToggle {
            id: tabs

            options: ["Seating", "Pitch"]
            onSelected: index => currentIndex = index
        }

        KivoPage {
            id: seating

            anchors { fill: parent; topMargin: tabs.height + Theme.gap }
            visible: scene.showsSeating

            StadiumGround {
                anchors.horizontalCenter: parent.horizontalCenter
                size: Math.max(256, Math.min(parent.width, seating.height - tickets.height - figures.height - 2 * seating.spacing))
                stadium: scene
            }

            TicketPricePrefab {
                id: tickets

                maximum: scene.maxTicketPrice
                price: scene.ticketPrice
                onStepped: difference => scene.changeTicketPrice(difference)
            }

            StadiumFigures {
                id: figures

                stadium: scene
            }
        }

        StadiumPitchSelectorPrefab {
            anchors.fill: seating
            visible: !scene.showsSeating
        }
    }
}
