import QtQuick
import Kivo.Controls

// A caption above the field that is put in it.
Column {
    property alias label: caption.text

    width: parent ? parent.width : 0
    spacing: 4

    Caption {
        id: caption

        leftPadding: 2
    }
}
