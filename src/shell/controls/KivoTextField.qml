import QtQuick
import QtQuick.Templates as T
import Kivo.Controls

// One line of text, of any script. `placeholderText` is also its accessible name.
T.TextField {
    id: field

    Accessible.name: placeholderText
    width: parent ? parent.width : 0
    implicitHeight: Theme.touch
    leftPadding: Theme.margin
    rightPadding: Theme.margin
    // A text that is too long shows its beginning until it is edited.
    autoScroll: activeFocus
    color: Theme.text
    font.family: Theme.font
    font.pixelSize: Theme.large
    maximumLength: 30
    selectByMouse: true
    selectionColor: Theme.accent
    verticalAlignment: TextInput.AlignVCenter
    onAccepted: focus = false

    background: Card {
        border.color: field.activeFocus ? Theme.accent : Theme.portrait
        color: Theme.page
        radius: 10

        Caption {
            anchors { fill: parent; leftMargin: field.leftPadding; topMargin: field.topPadding }
            font.pixelSize: Theme.large
            text: field.placeholderText
            verticalAlignment: field.verticalAlignment
            visible: field.length === 0 && field.preeditText === ""
        }
    }
}
