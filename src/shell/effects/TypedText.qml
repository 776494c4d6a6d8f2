import QtQuick
import Kivo.Controls

// Types `fullText` out with the typing sound. It has its final height from the start; give it a width.
Item {
    id: typed

    property string fullText
    property bool isTyped: true
    property alias color: shown.color
    property alias horizontalAlignment: whole.horizontalAlignment
    property int length: -1

    implicitHeight: whole.height

    onLengthChanged: if (length % 3 === 0) Sounds.play(Sounds.TYPE)

    SequentialAnimation {
        running: typed.isTyped

        PauseAnimation { duration: 300 }
        NumberAnimation {
            target: typed; property: "length"; from: 0; to: typed.fullText.length
            duration: 20 * typed.fullText.length
        }
    }

    Paragraph {
        id: whole

        width: typed.width
        text: typed.fullText
        visible: false
    }

    Paragraph {
        id: shown

        width: typed.width
        horizontalAlignment: whole.horizontalAlignment
        text: typed.isTyped ? typed.fullText.slice(0, Math.max(0, typed.length)) : typed.fullText
    }
}
