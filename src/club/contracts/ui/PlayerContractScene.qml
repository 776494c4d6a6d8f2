import QtQuick
import QtQuick.Layouts
import Kivo.Controls
import Kivo.Club

PlayerContractSceneBase {
    id: scene

    SceneFrame {
        showsBalances: true

        KivoPage {
            id: page

            // The two terms share what room the rest leaves.
            readonly property real roomForTerms: height - hero.height - chance.height - 3 * spacing
                                                 - (costs.visible ? costs.height + spacing : 0)
            readonly property real termHeight: Math.max(88, Math.min(180, roomForTerms / 2))

            anchors.fill: parent

            TapArea {
                objectName: "profile"
                width: parent.width
                height: hero.height
                opacity: down ? 0.7 : 1
                text: scene.card.playerName
                onClicked: scene.onClickProfile()

                PlayerHero {
                    id: hero

                    card: scene.card
                }
            }
            ContractTermBox {
                height: page.termHeight
                canLower: scene.transferFee > 0
                glyph: "payments"
                label: "transfer fee"
                note: "Paid once, on signing"
                repeatsWhenHeld: true
                tint: Theme.green
                onStepped: steps => scene.onStepFee(steps)

                MoneyTextPrefab {
                    font.pixelSize: Theme.bigFigure
                    number: -scene.transferFee
                    startAt: 0
                }
            }
            ContractTermBox {
                height: page.termHeight
                canLower: scene.numSeasons > 1
                canRaise: scene.numSeasons < scene.maxSeasons
                glyph: "history_edu"
                label: "contract length"
                note: "Until the end of " + scene.expiryYear
                onStepped: steps => scene.onStepSeasons(steps)

                Heading {
                    font.pixelSize: Theme.bigFigure
                    text: scene.numSeasons + " Years"
                }
            }
            Panel {
                id: chance

                SectionLabel {
                    text: "Chance that he accepts"
                }
                PercentSlider {
                    width: parent.width
                    useSliderDefaultColors: true
                    value: scene.acceptancePercent
                }
                Note {
                    width: parent.width
                    text: "The more you offer for each year, the likelier he is to sign. Every refusal makes him dearer."
                    visible: !costs.visible
                }
            }
            Panel {
                id: costs

                visible: scene.rebateTitle !== "" || scene.unhappinessTax !== 0

                CostLine {
                    amount: scene.rebate
                    label: scene.rebateTitle
                    visible: label !== ""
                }
                CostLine {
                    amount: -scene.unhappinessTax
                    label: "Unhappiness tax"
                    visible: amount !== 0
                }
                Rectangle {
                    width: parent.width
                    height: 1
                    color: Theme.border
                }
                CostLine {
                    amount: -scene.totalCost
                    label: "Total cost"
                    size: Theme.title
                }
            }
        }
    }

    component CostLine: RowLayout {
        id: line

        property string label
        property int amount
        property int size: Theme.large

        width: parent.width

        SectionLabel {
            Layout.fillWidth: true
            lineHeight: 1.2
            text: line.label
        }
        MoneyTextPrefab {
            font.pixelSize: line.size
            number: line.amount
            startAt: 0
        }
    }
}
