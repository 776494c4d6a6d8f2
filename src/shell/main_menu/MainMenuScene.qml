import QtQuick
import Kivo.Controls
import Kivo.Engagement
import Kivo.Shell

MainMenuSceneBase {
    id: scene

    readonly property bool isFreePlay: lesson === MainMenuSceneBase.FREE_PLAY
    // The rows share the page's height, in the proportions 108 : 88 : 78. A short page scrolls for the advert offer.
    readonly property real offerHeight: offer.visible ? offer.height + Theme.gap : 0
    readonly property real unit: Math.max(0.82, (tiles.height - offerHeight - 5 * Theme.gap - 3) / (108 + 2 * 88 + 3 * 78))

    SceneFrame {
        isNextEnabled: scene.isFreePlay
        margin: 0
        showsBalances: true

        MainMenuHeadlineManager {
            id: headline

            width: parent.width
        }

        KivoPage {
            id: tiles

            anchors { fill: parent; margins: Theme.margin; topMargin: headline.height + 10; bottomMargin: 10 }

            MainMenuClubCard {
                width: parent.width
                height: Math.round(108 * scene.unit)
                enabled: scene.isFreePlay
                menu: scene
            }

            RewardedVideoPopup {
                id: offer
            }
            MainMenuTiles {
                width: parent.width
                largeHeight: Math.round(88 * scene.unit)
                menu: scene
                smallHeight: Math.round(78 * scene.unit)
            }
        }
    }
}
