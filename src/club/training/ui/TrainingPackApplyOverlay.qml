import QtQuick
import Kivo.Controls
import Kivo.Club

// Keeps the pack in view while its player is chosen. `pack` is a `TrainingPackLook`.
Panel {
    property alias pack: headline.pack

    border.color: Theme.accent

    TrainingPackHeadline {
        id: headline

        width: parent.width
    }
    Caption {
        text: "Choose the player who gets this pack."
    }
}
