import QtQuick
import Kivo.Controls

// `transform: TBottonSlideUp { distance: height }` slides an item up into its place, with a swoosh.
Translate {
    id: slide

    property real distance: 64
    property bool playAnimationSound: true
    property real hidden: 1

    y: hidden * distance

    SequentialAnimation on hidden {
        PauseAnimation { duration: 100 }
        ScriptAction { script: if (slide.playAnimationSound) Sounds.play(Sounds.SWOOSH) }
        NumberAnimation { to: 0; duration: 500; easing.type: Easing.OutQuad }
    }
}
