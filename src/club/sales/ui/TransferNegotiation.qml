import QtQuick
import Kivo.Controls
import Kivo.Club

// The four prices that the user can ask, and the chance that the chosen one is paid.
FadeGroup {
    id: negotiation

    required property PlayerTransferNegotiationSceneBase talks

    anchors { fill: parent; margins: Theme.margin }

    Column {
        width: parent.width
        spacing: 10

        SectionLabel {
            text: "Your asking price"
        }
        Grid {
            width: parent.width
            columns: 2
            spacing: Theme.gap

            Repeater {
                model: negotiation.talks.bidBoxes

                TapCard {
                    id: box

                    required property int index
                    required property var row

                    objectName: "price"
                    width: (negotiation.width - Theme.gap) / 2
                    height: Math.min(120, (negotiation.height - 180) / 2)
                    color: row.background
                    text: price.text
                    onClicked: negotiation.talks.onSelectBox(index)

                    MoneyTextPrefab {
                        id: price

                        anchors.centerIn: parent
                        font.pixelSize: Theme.title
                        isWhiteColor: true
                        number: box.row.amount
                    }
                }
            }
        }
        SectionLabel {
            topPadding: 6
            text: "Chance that they agree"
        }
        PercentSlider {
            width: parent.width
            useSliderDefaultColors: true
            value: negotiation.talks.probabilityOfAcceptance
        }
        Caption {
            text: "If they refuse, the bid is withdrawn."
        }
    }
    SButton {
        anchors.bottom: parent.bottom
        width: parent.width
        enabled: negotiation.talks.selectedBox >= 0
        primary: true
        text: negotiation.talks.selectedBox > 0 ? "Negotiate Price" : "Accept Offer"
        onClicked: negotiation.talks.onClickAskPrice()
    }
}
