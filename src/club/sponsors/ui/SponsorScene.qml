import QtQuick
import Kivo.Controls
import Kivo.Club

SponsorSceneBase {
    id: scene

    property int selectedIndex: slotCards.length - 1
    readonly property var selectedSlot: slotCards[selectedIndex]

    SceneFrame {
        KivoPage {
            id: page

            anchors.fill: parent

            TintedCard {
                width: parent.width
                height: Math.max(170, Math.min(320, page.height - 334))
                tint: scene.club.color

                SponsoredShirt {
                    id: shirt

                    anchors.verticalCenter: parent.verticalCenter
                    x: Theme.gap
                    club: scene.club
                    logo: scene.selectedSlot.deal.picture
                    size: Math.min(190, parent.height - 20)
                }

                Column {
                    anchors { left: shirt.right; right: parent.right; margins: Theme.margin; verticalCenter: parent.verticalCenter }
                    spacing: 16

                    MoneyFigure { width: parent.width; label: "Total per game"; number: scene.incomePerGame }
                    MoneyFigure { width: parent.width; label: "Total per win"; number: scene.incomePerWin }
                }
            }

            Row {
                spacing: Theme.gap

                Repeater {
                    model: scene.slotCards

                    SponsorPrefab {
                        required property int index
                        required property var modelData

                        width: (page.width - 2 * Theme.gap) / 3
                        selected: index === scene.selectedIndex
                        slot: modelData
                        onClicked: scene.selectedIndex = index
                        onSignClicked: scene.onClickSignSponsor(index)
                    }
                }
            }

            SponsorDetailsPrefab {
                id: details

                deal: scene.selectedSlot.deal
            }

            Card {
                width: parent.width
                height: details.height
                visible: !details.visible

                GlyphBadge {
                    id: hint

                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.verticalCenter; bottomMargin: -2 }
                    glyph: scene.selectedSlot.isOpen ? "payments" : "trending_up"
                    size: 52
                    tint: scene.selectedSlot.isOpen ? Theme.green : Theme.gold
                }

                Paragraph {
                    anchors { left: parent.left; right: parent.right; top: hint.bottom; margins: 24; topMargin: Theme.margin }
                    text: scene.selectedSlot.isOpen ? "Companies want their name on your shirt. Sign one, and it pays you on match days."
                                                    : "Win promotion to open this slot for another sponsor."
                }
            }
        }
    }
}
