import QtQuick
import QtQuick.Layouts
import Kivo.Controls

// The face of a `RefreshCountdown`: the time left, above the list that is put in it. Both wait for the trusted clock.
Item {
    id: timed

    default property alias content: list.data
    required property RefreshCountdown countdown
    // The words before the time, such as "New players available in".
    property string label
    property bool canRefresh: true

    signal refreshClicked

    LoadStates {
        anchors.fill: parent
        hasFailed: timed.countdown.hasFailed
        isLoading: timed.countdown.isLoading

        RowLayout {
            id: clock

            width: parent.width
            height: Theme.touch
            spacing: 6

            Icon {
                color: Theme.secondaryText
                name: "schedule"
                size: 18
            }
            Caption {
                Layout.fillWidth: true
                text: timed.label + " " + timed.countdown.timeLeft
            }
            SButton {
                objectName: "refresh"
                font.pixelSize: Theme.body
                glyph: "refresh"
                text: "Refresh"
                visible: timed.canRefresh
                onClicked: timed.refreshClicked()
            }
        }
        Item {
            id: list

            anchors { fill: parent; topMargin: clock.height + Theme.gap }
        }
    }
}
