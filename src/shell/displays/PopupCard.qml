import QtQuick
import Kivo.Controls

// The card of the `ChangePopup` that it is put in.
Card {
    id: card

    default property alias content: row.data
    readonly property ChangePopupBase popup: parent as ChangePopupBase
    property int fadeInTime: 500
    property int fadeOutTime: 500

    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 64 }
    width: row.width + 40
    height: 56
    border.color: Theme.portrait
    color: Theme.bar
    opacity: popup.isShown ? 1 : 0
    radius: 28
    visible: opacity > 0

    Behavior on opacity {
        id: fade

        NumberAnimation {
            duration: fade.targetValue === 1 ? card.fadeInTime : card.fadeOutTime
            easing.type: Easing.OutQuad
        }
    }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.margin
    }
}
