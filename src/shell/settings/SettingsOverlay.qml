import QtQuick
import Kivo.Controls

SettingsOverlayBase {
    id: overlay

    buttonText: "Close"
    title: "Settings"

    AlertFrame {
        SButton {
            objectName: "sound"
            width: parent.width
            color: overlay.isSoundOn ? Theme.positive : Theme.border
            glyph: overlay.isSoundOn ? "volume_up" : "volume_off"
            text: overlay.isSoundOn ? "Sound on" : "Sound off"
            onClicked: overlay.onSoundClicked()
        }

        SButton {
            width: parent.width
            glyph: "mail"
            text: "Get in touch"
            onClicked: overlay.onClickGetInTouch()
        }
        SButton {
            width: parent.width
            glyph: "share"
            text: "Share the game"
            onClicked: overlay.onClickShare()
        }

        Row {
            width: parent.width
            spacing: Theme.gap

            SButton {
                width: (parent.width - Theme.gap) / 2
                glyph: "thumb_up"
                text: "Facebook"
                onClicked: overlay.onClickFacebook()
            }

            SButton {
                width: (parent.width - Theme.gap) / 2
                glyph: "tag"
                text: "Twitter"
                onClicked: overlay.onClickTwitter()
            }
        }

        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            text: overlay.version
        }
    }
}
