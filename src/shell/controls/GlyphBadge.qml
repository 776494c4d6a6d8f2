import QtQuick
import Kivo.Controls

// A glyph in its colour on a faint tile of the same, or a picture on that tile.
RoundedRectangle {
    id: badge

    property alias glyph: symbol.name
    property alias picture: art.path
    property color tint: Theme.highlight
    property real size: 44

    implicitWidth: size
    implicitHeight: size
    color: Qt.alpha(tint, 0.18)
    radius: width / 4

    Icon {
        id: symbol

        anchors.centerIn: parent
        color: badge.tint
        size: badge.size * 0.58
    }

    Picture {
        id: art

        anchors.centerIn: parent
        size: badge.size * 0.78
    }
}
