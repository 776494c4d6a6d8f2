import QtQuick
import Kivo.Controls
import Kivo.Shell

DebuggingOverlayButtonBase {
    id: entry

    readonly property bool isInHeader: parent !== null && parent.objectName === "developerSlot"

    x: isInHeader ? 0 : 176
    y: isInHeader ? 0 : 6
    width: button.width
    height: button.height

    IconButton {
        id: button

        flat: true
        glyph: "bug_report"
        glyphColor: Theme.lightRed
        text: "Developer menu"
        onClicked: entry.onClick()
    }
}
