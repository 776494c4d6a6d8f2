import QtQuick
import Kivo.Controls
import Kivo.Platform

// A player's face on its tile. `look` is an `AvatarLook`.
RoundedRectangle {
    id: avatar

    required property var look
    property real size: 52
    // The jersey starts grey, and takes the club's colour after half a second.
    property bool animateJerseyColor: false

    implicitWidth: size
    implicitHeight: size
    color: Theme.portrait
    radius: width / 5

    Picture {
        anchors.fill: parent
        path: [avatar.look.neck, Stage.tinted("avatar/jersey", avatar.look.jerseyColor), avatar.look.head].join("+")
    }

    Loader {
        anchors.fill: parent
        active: avatar.animateJerseyColor
        sourceComponent: Picture {
            path: [avatar.look.neck, Stage.tinted("avatar/jersey", Theme.unassignedJersey), avatar.look.head].join("+")

            SequentialAnimation on opacity {
                PauseAnimation { duration: 500 }
                NumberAnimation { to: 0; duration: 1000; easing.type: Easing.OutQuad }
            }
        }
    }
}
