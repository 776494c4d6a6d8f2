import QtQuick
import Kivo.Controls
import Kivo.Club

SponsorSelectSceneBase {
    id: scene

    SceneFrame {
        KivoPage {
            id: page

            anchors.fill: parent
            spacing: Theme.margin

            TintedCard {
                width: parent.width
                height: Math.min(420, page.height - offers.height - details.height - 2 * page.spacing)
                rightTint: tint
                tint: scene.club.color

                SponsoredShirt {
                    anchors.centerIn: parent
                    club: scene.club
                    logo: details.deal.picture
                    size: Math.min(parent.width, parent.height) - 32
                }
            }

            PictureStrip {
                id: offers

                currentIndex: scene.selectedIndex
                options: scene.sponsors
                onSelected: index => scene.selectedIndex = index
            }

            SponsorDetailsPrefab {
                id: details

                deal: scene.sponsors[scene.selectedIndex]
            }
        }
    }
}
