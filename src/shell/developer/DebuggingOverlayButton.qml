import QtQuick
import Kivo.Controls
import Kivo.Shell

DebuggingOverlayButtonBase {
    id: entry

    IconButton {
        x: 176
        y: 6
        flat: true
        glyph: "bug_report"
        glyphColor: Theme.lightRed
        text: "Developer menu"
        onClicked: entry.onClick()
    }
}
