import QtQuick
import QtQuick.Layouts
import Kivo.Controls
import Kivo.Club

// How the player bats and bowls, his contract, and his status chips.
Column {
    id: panel

    required property PlayerViewSceneBase view
    readonly property var facts: view.facts

    width: parent ? parent.width : 0
    spacing: Theme.gap

    Panel {
        ValueRow {
            label: "Batting position"
            value: panel.facts.battingPosition
        }
        ValueRow {
            label: "Batting style"
            value: panel.facts.battingStyle
        }
        ValueRow {
            label: "Bowling style"
            value: panel.view.card.bowlerType
        }
    }
    Panel {
        spacing: 4
        visible: panel.facts.showsContract

        ValueRow {
            label: "Contract signed"
            value: panel.facts.contractSigned
        }
        ValueRow {
            height: 24
            label: "Contract expires"
            value: panel.facts.contractExpiry
        }
        RowLayout {
            width: parent.width
            height: 28
            spacing: 0

            Caption {
                font.pixelSize: Theme.large
                text: "Contract value"
            }
            Item {
                Layout.fillWidth: true

                IconButton {
                    y: -height / 2
                    flat: true
                    glyph: "help_outline"
                    glyphColor: Theme.secondaryText
                    glyphSize: 18
                    inset: 6
                    text: "About the contract value"
                    onClicked: panel.view.onClickContractValueHelp()
                }
            }
            MoneyTextPrefab {
                number: panel.facts.contractValue
            }
        }
        SButton {
            width: parent.width
            enabled: !panel.view.isMatchInProgress
            glyph: "history_edu"
            primary: true
            text: "Offer Contract"
            onClicked: panel.view.onClickOfferContract()
        }
    }
    Panel {
        SectionLabel {
            text: "Traits and status"
        }
        BannersPrefab {
            width: parent.width
            configs: panel.view.card.banners
        }
        Caption {
            text: panel.view.card.banners.length > 0 ? "Tap one to learn more." : "Nothing of note."
        }
    }
}
