import QtQuick
import Kivo.Platform

// The rounded face of its parent, which it fills but for `inset` on every side; `corner` is its radius. Where the
// renderer needs it, it is drawn at a whole number of the window's pixels to its unit, so that its corners meet its edges
// under any scale of the column.
Rectangle {
    property real corner
    property real inset

    x: inset
    y: inset
    transformOrigin: Item.TopLeft
    scale: Stage.pixelFit
    width: parent ? (parent.width - 2 * inset) / scale : 0
    height: parent ? (parent.height - 2 * inset) / scale : 0
    radius: scale === 1 ? corner : Math.round(corner / scale)
}
