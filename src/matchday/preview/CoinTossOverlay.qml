import QtQuick
import Kivo.Controls
import Kivo.MatchDay

CoinTossOverlayBase {
    id: overlay

    component Call: TapCard {
        id: call

        property alias picture: face.path

        width: (parent.width - Theme.gap) / 2
        height: parent.height
        color: Theme.border

        Picture { id: face; x: (call.width - width) / 2; y: 14; size: 84 }
        Heading { x: (call.width - width) / 2; y: 108; text: call.text }
    }

    component Choice: SButton {
        width: (parent.width - Theme.gap) / 2
        height: parent.height
        primary: true
    }

    OverlayFrame {
        Item {
            width: parent.width
            height: 140

            Row {
                anchors.fill: parent
                spacing: Theme.gap
                visible: !overlay.isTossed

                Call { picture: "toss/heads"; text: "Heads"; onClicked: overlay.onClickCall(true) }
                Call { picture: "toss/tails"; text: "Tails"; onClicked: overlay.onClickCall(false) }
            }

            CoinToss {
                anchors.fill: parent
                flightTime: overlay.flightMilliseconds
                landsHeads: overlay.isHeads
                visible: overlay.isTossed
            }
        }

        Paragraph {
            width: parent.width
            height: 24
            color: overlay.isTossed ? Theme.text : Theme.secondaryText
            font.bold: overlay.isTossed
            opacity: text !== "" ? 1 : 0
            text: overlay.isTossed ? overlay.textResult : "It's your call."

            Behavior on opacity { NumberAnimation { duration: 400 } }
        }

        footer: Item {
            width: parent.width
            height: 48

            SButton {
                objectName: "no"
                anchors.fill: parent
                text: "Not Yet"
                visible: !overlay.isTossed
                onClicked: overlay.onClickCancel()
            }

            Row {
                anchors.fill: parent
                spacing: Theme.gap
                visible: overlay.isChoosing

                Choice { text: "Bat"; onClicked: overlay.choose(true) }
                Choice { text: "Bowl"; onClicked: overlay.choose(false) }
            }

            Heading {
                anchors.centerIn: parent
                color: Theme.gold
                font.pixelSize: Theme.title
                text: overlay.otherTeamWinsTossText
            }
        }
    }
}
