import QtQuick
import Kivo.Controls

// A quick action in a `RosterItem`.
IconButton {
    implicitWidth: 50
    glyphSize: 20
    inset: 4
}
