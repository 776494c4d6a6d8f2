import QtQuick
import Kivo.Controls
import Kivo.MatchDay

SimSettingsOverlayBase {
    id: overlay

    AlertFrame {
        Row {
            KivoText {
                width: 100
                height: Theme.touch
                font.pixelSize: Theme.large
                text: "Speed"
            }

            KivoDropdown {
                objectName: "speed"
                width: switches.width - x
                color: Theme.page
                currentIndex: overlay.speed
                options: overlay.speedOptions
                onSelected: index => overlay.onSelectSpeed(index)
            }
        }

        Column {
            id: switches

            width: parent.width

            Repeater {
                model: overlay.switchLabels.length

                KivoCheckbox {
                    required property int index

                    isOn: overlay.switchStates[index]
                    text: overlay.switchLabels[index]
                    onClicked: overlay.onClickSwitch(index)
                }
            }
        }
    }
}
