import QtQuick
import Kivo.Controls
import Kivo.Engagement

WheelOfFortuneOverlayBase {
    id: overlay

    readonly property bool hasPack: packChips.length > 0
    // Follows `isWin`, whose own change signal is shared by all the properties.
    readonly property bool isCelebrating: isWin

    clip: true
    onIsCelebratingChanged: if (isCelebrating) celebration.play()

    NumberAnimation on opacity { from: 0; to: 1; duration: 160 }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.wheelNight }
            GradientStop { position: 0.4; color: Theme.wheelGlow }
            GradientStop { position: 1; color: Theme.bar }
        }
    }
    Cover {}
    PrizeRays {
        anchors.centerIn: wheel
        opacity: overlay.isWin ? 0.2 : 0.07
        size: 1.8 * wheel.width

        Behavior on opacity { NumberAnimation { duration: 400 } }
    }
    Heading {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; bottom: wheel.top; bottomMargin: 16 }
        color: Theme.gold
        font.pixelSize: Theme.huge
        text: "Wheel of Fortune"
    }
    PrizeWheel {
        id: wheel

        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round((buttons.y - height) * 0.42)
        width: Math.min(328, overlay.height - 340)
        isSpinning: overlay.isSpinning
        restingAngle: overlay.wheelRotation
    }
    Item {
        anchors { left: buttons.left; right: buttons.right; top: wheel.bottom; bottom: buttons.top }

        Column {
            id: result

            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            spacing: 6

            NumberAnimation on scale { from: 0.5; to: 1; duration: 450; easing.type: Easing.OutBack; running: overlay.isCelebrating }

            Paragraph {
                width: parent.width
                color: overlay.isWin ? Theme.gold : Theme.text
                font.bold: true
                font.pixelSize: overlay.isWin ? Theme.huge : Theme.banner
                text: overlay.resultTitle
            }
            Paragraph {
                width: parent.width
                color: Theme.text
                text: overlay.resultDetail
                visible: text !== ""
            }
            Repeater {
                model: overlay.packChips

                BannerSinglePrefab {
                    required property var modelData

                    anchors.horizontalCenter: result.horizontalCenter
                    config: modelData
                }
            }
        }
    }
    Column {
        id: buttons

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20 }
        spacing: Theme.gap

        SButton {
            objectName: "spin"
            width: parent.width
            height: 52
            color: enabled ? Theme.gold : Theme.border
            enabled: overlay.spinsLeft > 0 && overlay.rewardClaimed
            font.pixelSize: Theme.subtitle
            text: "Spin Wheel (x " + overlay.spinsLeft + ")"
            textColor: enabled ? Theme.bar : Theme.text
            onClicked: overlay.onClickSpin()
        }
        SButton {
            objectName: "acknowledge"
            width: parent.width
            enabled: overlay.rewardClaimed
            text: "Done"
            visible: !overlay.hasPack
            onClicked: overlay.onClickAcknowledgeButton()
        }
        SButton {
            width: parent.width
            primary: true
            text: "Apply to a player"
            visible: overlay.hasPack
            onClicked: overlay.onClickApplyPack()
        }
    }
    Celebration {
        id: celebration
    }
}
