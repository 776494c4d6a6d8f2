import QtQuick
import Kivo.Controls

// The grass, the rope, the circle and the pitch. Give it a width.
Picture {
    // Layout units to one unit of the ground, whose boundary lies 155 from the middle.
    readonly property real unit: width / 320

    height: width
    path: "in_match/ground"
}
