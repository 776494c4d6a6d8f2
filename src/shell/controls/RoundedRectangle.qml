import QtQuick
import Kivo.Controls

// A rectangle with rounded corners, for what is drawn in the column: the software renderer draws a `Rectangle`'s corners
// apart from its edges, and under the column's scale they would part or overlap by a pixel.
Item {
    property alias color: face.color
    property alias gradient: face.gradient
    property alias border: face.border
    property alias radius: face.corner

    RoundedFace {
        id: face
    }
}
