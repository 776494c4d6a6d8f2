import QtQuick
import Kivo.Platform

// A picture from assets/art by its `path`, with a `tint` if one is given, drawn sharp at the size it is given.
Artwork {
    // For a square picture.
    property real size: 24

    implicitWidth: size
    implicitHeight: size
}
