import QtQuick
import QtQuick.Layouts
import Kivo.Controls

// A label on the left and its value on the right: the `value` text, or whatever is put in the row.
RowLayout {
    property alias label: labelText.text
    property alias value: valueText.text
    property alias valueColor: valueText.color

    width: parent ? parent.width : 0
    spacing: Theme.gap

    Caption {
        id: labelText

        Layout.fillWidth: true
        font.pixelSize: Theme.large
    }

    Heading {
        id: valueText

        Layout.maximumWidth: 200
        visible: text !== ""
    }
}
