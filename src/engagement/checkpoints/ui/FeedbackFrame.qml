import QtQuick
import Kivo.Controls
import Kivo.Engagement

// The frame of a `FeedbackOverlay`, with its two fields.
YesNoFrame {
    id: frame

    readonly property FeedbackOverlay form: parent as FeedbackOverlay

    yesButton.enabled: form.canSend
    above: Icon {
        width: parent.width
        color: Theme.highlight
        name: "forum"
        size: 40
    }

    KivoTextField {
        objectName: "feedback"
        height: 112
        topPadding: 10
        bottomPadding: 10
        clip: true
        maximumLength: 2000
        placeholderText: "Your message"
        verticalAlignment: TextInput.AlignTop
        wrapMode: TextInput.Wrap
        onTextEdited: frame.form.feedback = text
    }

    KivoTextField {
        objectName: "email"
        inputMethodHints: Qt.ImhEmailCharactersOnly
        maximumLength: 254
        placeholderText: "Your e-mail address"
        text: frame.form.email
        onTextEdited: frame.form.email = text
    }
}
