import QtQuick
import QtQuick.Layouts
import Kivo.Controls
import Kivo.Club

// One fact under its name: the `value` text, and whatever is put in it.
Card {
    default property alias content: line.data
    property alias label: name.text
    property alias value: valueText.text

    Layout.fillWidth: true
    implicitHeight: 60

    SectionLabel {
        id: name

        x: Theme.margin
        y: 10
    }
    Row {
        id: line

        x: Theme.margin
        y: 29
        spacing: 6

        Heading {
            id: valueText

            visible: text !== ""
        }
    }
}
