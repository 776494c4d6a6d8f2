import QtQuick
import Kivo.Controls
import Kivo.Club

// The club's shirt with a sponsor's logo on it, or the place for one.
ClubShirt {
    id: shirt

    property alias logo: patch.path

    RoundedRectangle {
        anchors.fill: patch
        border.color: Qt.alpha(Theme.text, 0.6)
        color: Qt.alpha(Theme.bar, 0.15)
        radius: width / 5
        visible: shirt.logo === ""
    }

    SwappingPicture {
        id: patch

        anchors.horizontalCenter: parent.horizontalCenter
        y: shirt.height * 0.45
        size: shirt.width * 0.3
    }
}
