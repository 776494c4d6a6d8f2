import QtQuick
import QtQuick.Layouts
import Kivo.Controls
import Kivo.Club

// A pupil of the academy, while he trains and when he is ready. `pupil` is a `YouthSlotRow`.
Panel {
    id: slot

    required property var pupil
    property bool hasClockFailed

    signal makeAvailableClicked
    signal offerClicked
    signal releaseClicked

    PlayerAvatarPrefab {
        width: parent.width
        card: slot.pupil.card
    }
    Row {
        width: parent.width

        PotentialRing {
            width: parent.width / 3
            label: "Player potential"
            value: slot.pupil.playerPotential
        }
        PotentialRing {
            width: parent.width / 3
            label: "Academy"
            value: slot.pupil.academyPotential
        }
        PotentialRing {
            width: parent.width / 3
            label: "Overall"
            value: slot.pupil.overallPotential
        }
    }
    LoadStates {
        width: parent.width
        height: 74
        hasFailed: slot.hasClockFailed
        isLoading: slot.pupil.timerText === ""

        KivoText {
            width: parent.width
            height: 22
            color: slot.pupil.isReadyToSign ? Theme.green : Theme.text
            horizontalAlignment: Text.AlignHCenter
            text: slot.pupil.timerText
        }
        RowLayout {
            anchors.bottom: parent.bottom
            width: parent.width
            spacing: Theme.gap

            SButton {
                font.pixelSize: Theme.body
                text: "Release"
                onClicked: slot.releaseClicked()
            }
            SButton {
                Layout.fillWidth: true
                font.pixelSize: Theme.body
                glyph: slot.pupil.isReadyToSign ? "history_edu" : "fast_forward"
                primary: slot.pupil.isReadyToSign
                text: slot.pupil.isReadyToSign ? "Offer Contract" : "Make Available Now"
                onClicked: slot.pupil.isReadyToSign ? slot.offerClicked() : slot.makeAvailableClicked()
            }
        }
    }
}
