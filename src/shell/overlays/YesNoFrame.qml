import QtQuick
import Kivo.Controls

// The frame of a `YesNoOverlay` or a class derived from it, with its two buttons.
OverlayFrame {
    id: frame

    readonly property YesNoOverlayBase question: parent as YesNoOverlayBase
    property alias yesButton: yes
    property alias noButton: no

    footer: Row {
        width: parent.width
        spacing: Theme.gap

        SButton {
            id: no

            objectName: "no"
            width: yes.visible ? (parent.width - Theme.gap) / 2 : parent.width
            height: 48
            text: frame.question.noButtonText
            onClicked: frame.question.onClickNo()
        }

        SButton {
            id: yes

            objectName: "yes"
            width: no.visible ? (parent.width - Theme.gap) / 2 : parent.width
            height: 48
            primary: true
            text: frame.question.yesButtonText
            onClicked: frame.question.onClickYes()
        }
    }
}
