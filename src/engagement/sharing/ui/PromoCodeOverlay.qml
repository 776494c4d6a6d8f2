import QtQuick
import Kivo.Controls
import Kivo.Engagement

PromoCodeOverlayBase {
    id: overlay

    property bool isEdited: false

    noButtonText: "Cancel"
    overlayText: "Enter a code to claim its reward."
    title: "Promo Code"
    yesButtonText: "Submit"

    YesNoFrame {
        yesButton.enabled: overlay.isEdited
        above: GlyphBadge {
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: "confirmation_number"
            size: 56
            tint: Theme.green
        }

        KivoTextField {
            objectName: "promo"
            inputMethodHints: Qt.ImhNoPredictiveText
            maximumLength: 100
            placeholderText: "Your code"
            onEditingFinished: overlay.isEdited = true
            // Without an on-screen keyboard to close, nothing would tell the player to finish editing first.
            onTextEdited: {
                overlay.code = text
                overlay.isEdited = true
            }
        }
        SectionLabel {
            text: "Look for codes on our pages"
        }
        Row {
            width: parent.width
            spacing: Theme.gap

            SharingRoute { text: "Facebook"; glyph: "thumb_up"; tint: Theme.blue; onClicked: overlay.onClickFacebook() }
            SharingRoute { text: "Twitter"; glyph: "tag"; onClicked: overlay.onClickTwitter() }
            SharingRoute { text: "Instagram"; glyph: "photo_camera"; tint: Theme.lightRed; onClicked: overlay.onClickInstagram() }
        }
    }
}
