import QtQuick
import Kivo.Platform

// A picture from assets/art by its path, drawn sharp at the size it is given.
Item {
    id: picture

    property string path
    property color tint: "white"
    // For a square picture.
    property real size: 24

    implicitWidth: size
    implicitHeight: size

    Image {
        readonly property bool isWanted: picture.path !== "" && picture.width >= 1 && picture.height >= 1

        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        source: isWanted ? "image://art/" + Stage.tinted(picture.path, picture.tint) : ""
        // qmllint disable type
        sourceSize: Qt.size(Math.round(picture.width * Stage.pixelScale), Math.round(picture.height * Stage.pixelScale))
    }
}
