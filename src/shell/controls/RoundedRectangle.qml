import QtQuick
import Kivo.Platform

// A rectangle with rounded corners, for what is drawn in the column. It is drawn at a whole number of the window's pixels
// to its unit where the renderer needs that, so that its corners meet its edges under any scale of the column.
Item {
    id: box

    property alias color: face.color
    property alias gradient: face.gradient
    property alias border: face.border
    property real radius

    Rectangle {
        id: face

        transformOrigin: Item.TopLeft
        scale: Stage.pixelFit
        width: box.width / scale
        height: box.height / scale
        radius: scale === 1 ? box.radius : Math.round(box.radius / scale)
    }
}
