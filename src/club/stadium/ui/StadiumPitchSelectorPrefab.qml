import QtQuick
import Kivo.Controls
import Kivo.Club

StadiumPitchSelectorPrefabBase {
    id: selector

    readonly property bool isLocked: lockedText !== ""
    readonly property bool isLaid: selectedIndex === laidIndex
    readonly property var pitch: pitchConditions[selectedIndex]

    Loader {
        anchors.fill: parent
        active: selector.visible
        sourceComponent: KivoPage {
            spacing: Theme.margin

            Panel {
                Item {
                    width: parent.width
                    height: width * 2 / 3

                    SwappingPicture {
                        anchors.fill: parent
                        path: selector.pitch.picture
                        tint: selector.isLocked ? Theme.portrait : "white"
                    }

                    Icon {
                        anchors.centerIn: parent
                        color: Theme.gold
                        name: "lock"
                        size: 64
                        visible: selector.isLocked
                    }
                }

                Paragraph {
                    width: parent.width
                    color: Theme.text
                    font.bold: true
                    font.pixelSize: Theme.title
                    text: selector.lockedText || selector.pitch.name
                }

                Paragraph {
                    width: parent.width
                    text: selector.isLocked ? "Lay a home pitch that suits your batters, your spinners or your fast bowlers." : selector.pitch.suits
                }
            }

            PictureStrip {
                currentIndex: selector.selectedIndex
                enabled: !selector.isLocked
                options: selector.pitchConditions
                onSelected: index => selector.selectedIndex = index
            }

            ActionTile {
                actionText: "Unlock"
                glyph: "lock_open"
                text: "Unlock it now"
                tint: Theme.gold
                visible: selector.isLocked
                onClicked: selector.onClickUnlock()

                CoinAmount { number: selector.unlockCost }
            }

            ActionTile {
                actionText: "Change"
                glyph: "grass"
                text: "Lay this pitch"
                tint: Theme.green
                visible: !selector.isLaid
                onClicked: selector.onClickChange()

                MoneyTextPrefab { number: selector.upgradeCost }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6
                topPadding: 24
                visible: !selector.isLocked && selector.isLaid

                Icon { color: Theme.green; name: "check_circle"; size: 20 }
                Heading { color: Theme.green; text: "Current pitch" }
            }
        }
    }
}
