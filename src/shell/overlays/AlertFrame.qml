import QtQuick
import Kivo.Controls

// The frame of an `AlertOverlay` or a class derived from it, with its one button.
OverlayFrame {
    id: frame

    readonly property AlertOverlayBase alert: parent as AlertOverlayBase
    property alias acknowledgeButton: acknowledge

    footer: SButton {
        id: acknowledge

        objectName: "acknowledge"
        width: parent.width
        height: 48
        primary: true
        text: frame.alert.buttonText
        onClicked: frame.alert.onClickAcknowledgeButton()
    }
}
