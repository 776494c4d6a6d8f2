import QtQuick
import QtQuick.Layouts
import Kivo.Controls
import Kivo.Club

PlayerTransferNegotiationSceneBase {
    id: scene

    SceneFrame {
        Column {
            id: parties

            width: parent.width
            spacing: Theme.gap

            PlayerHero {
                card: scene.card
            }
            Panel {
                padding: 10

                RowLayout {
                    width: parent.width
                    spacing: 10

                    Picture {
                        path: scene.interestedTeamLogo
                        size: 48
                    }
                    Column {
                        Layout.fillWidth: true
                        spacing: 2

                        Heading {
                            width: parent.width
                            text: scene.interestedTeamName
                        }
                        Row {
                            spacing: 6

                            Caption {
                                font.pixelSize: Theme.large
                                text: "Their bid"
                            }
                            MoneyTextPrefab {
                                number: scene.bidAmount
                            }
                        }
                    }
                }
            }
        }
        Card {
            anchors { fill: parent; topMargin: parties.height + Theme.gap }

            LoadingBar {
                anchors.centerIn: parent
                visible: scene.step === PlayerTransferNegotiationSceneBase.WAITING
            }
            TransferMessage {
                amount: isShown ? scene.bidAmount : 0
                glyph: "mail"
                isShown: scene.step === PlayerTransferNegotiationSceneBase.BID
                text: scene.description

                SButton {
                    Layout.fillWidth: true
                    text: "Negotiate"
                    onClicked: scene.onClickNegotiate()
                }
                SButton {
                    Layout.fillWidth: true
                    primary: true
                    text: "Accept Bid"
                    onClicked: scene.onClickAcceptBid()
                }
            }
            TransferNegotiation {
                isShown: scene.step === PlayerTransferNegotiationSceneBase.NEGOTIATION
                talks: scene
            }
            TransferMessage {
                amount: isShown ? scene.transferAmount : 0
                glyph: "celebration"
                isShown: scene.step === PlayerTransferNegotiationSceneBase.SOLD
                text: scene.description
                tint: Theme.green
            }
            TransferMessage {
                glyph: "block"
                isShown: scene.step === PlayerTransferNegotiationSceneBase.TALKS_FAILED
                showsAmount: false
                text: scene.description
                tint: Theme.lightRed
            }
        }
    }
    Loader {
        anchors.fill: parent
        active: scene.step === PlayerTransferNegotiationSceneBase.SOLD
        sourceComponent: ConfettiEffect { timer: 2000 }
    }
}
