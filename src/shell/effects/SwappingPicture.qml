import QtQuick
import Kivo.Controls

// Fades out before it takes a new `path`, and in again after.
Picture {
    id: picture

    property bool isLive: false

    Component.onCompleted: isLive = true

    Behavior on path {
        enabled: picture.isLive

        SequentialAnimation {
            NumberAnimation { target: picture; property: "opacity"; to: 0; duration: 200 }
            PropertyAction {}
            NumberAnimation { target: picture; property: "opacity"; to: 1; duration: 200 }
        }
    }
}
