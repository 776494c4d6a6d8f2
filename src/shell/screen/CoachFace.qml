import QtQuick
import Kivo.Controls

// The head coach on a tile.
RoundedRectangle {
    property real size: 40
    property alias path: picture.path

    implicitWidth: size
    implicitHeight: size
    color: Theme.portrait
    radius: width / 5

    Picture {
        id: picture

        anchors.fill: parent
        path: Career.coachFace
    }
}
