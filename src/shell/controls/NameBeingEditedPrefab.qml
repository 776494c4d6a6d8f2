import QtQuick
import QtQuick.Layouts
import Kivo.Controls

// A name with a pencil, which turns into a field with Save and Cancel. Any text is saved, even none.
RowLayout {
    id: editor

    property string name
    // What the name is of, such as "club name".
    property string label
    property bool isEditing: false
    property int size: Theme.large

    signal saved(string newName)

    width: parent ? parent.width : 0
    spacing: 4

    Heading {
        Layout.fillWidth: true
        font.pixelSize: editor.size
        text: editor.name
        visible: !editor.isEditing
    }

    IconButton {
        flat: true
        glyph: "edit"
        glyphColor: Theme.secondaryText
        text: "Edit " + editor.label
        visible: !editor.isEditing
        onClicked: {
            field.text = editor.name
            editor.isEditing = true
            field.forceActiveFocus()
            field.selectAll()
        }
    }

    KivoTextField {
        id: field

        Layout.fillWidth: true
        placeholderText: editor.label
        visible: editor.isEditing
        // The back key cancels the edit, and stays on the screen.
        Keys.onEscapePressed: editor.isEditing = false
        Keys.onBackPressed: editor.isEditing = false
        onAccepted: save.clicked()
    }

    IconButton {
        id: save

        color: Theme.accent
        glyph: "check"
        text: "Save"
        visible: editor.isEditing
        onClicked: {
            editor.isEditing = false
            editor.saved(field.text)
        }
    }

    IconButton {
        glyph: "close"
        text: "Cancel"
        visible: editor.isEditing
        onClicked: editor.isEditing = false
    }
}
