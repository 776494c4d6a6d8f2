import QtQuick
import Kivo.Controls

// The first word in bold, the rest plain.
Row {
    id: label

    property string text
    property int size: Theme.large
    property color color: Theme.text

    KivoText {
        id: first

        color: label.color
        font.bold: true
        font.pixelSize: label.size
        text: label.text.split(" ")[0]
    }

    KivoText {
        color: label.color
        font.pixelSize: label.size
        text: label.text.slice(first.text.length)
    }
}
