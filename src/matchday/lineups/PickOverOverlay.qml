import QtQuick
import Kivo.Controls
import Kivo.MatchDay

PickOverOverlayBase {
    id: overlay

    AlertFrame {
        acknowledgeButton.primary: false

        Grid {
            id: grid

            width: parent.width
            columns: 4
            spacing: 6

            Repeater {
                model: overlay.plan

                TapCard {
                    id: over

                    required property int index
                    required property string modelData

                    width: (grid.width + grid.spacing) / grid.columns - grid.spacing
                    height: 48
                    color: modelData ? Theme.border : Theme.page
                    enabled: index + 1 >= overlay.firstOverAllowed
                    text: index + 1
                    onClicked: overlay.onSelectOver(index + 1)

                    Heading {
                        y: 6
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: over.text
                    }

                    Caption {
                        x: 3
                        y: 26
                        width: parent.width - 6
                        color: over.modelData ? Theme.secondaryText : Theme.green
                        font.pixelSize: Theme.small
                        horizontalAlignment: Text.AlignHCenter
                        text: over.modelData || "Free"
                    }
                }
            }
        }
    }
}
