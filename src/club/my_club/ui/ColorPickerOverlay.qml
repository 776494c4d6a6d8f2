import QtQuick
import Kivo.Controls
import Kivo.Club

ColorPickerOverlayBase {
    id: overlay

    // A grey has no hue and black no saturation, so the pads keep their own places instead of following the colour.
    function pick() {
        color = Qt.hsva(hue.across, shades.across, 1 - shades.down, leastOpacity + (1 - leastOpacity) * alpha.across)
    }

    Component.onCompleted: {
        hue.across = Math.max(0, color.hsvHue)
        shades.across = color.hsvSaturation
        shades.down = 1 - color.hsvValue
        alpha.across = Math.max(0, (color.a - leastOpacity) / (1 - leastOpacity))
    }

    YesNoFrame {
        ClubShirt {
            anchors.horizontalCenter: parent.horizontalCenter
            club: overlay.club
            size: 96
            tint: overlay.color
        }

        ColorPad {
            id: shades

            objectName: "shades"
            height: Math.min(190, overlay.height - 500)
            isFlat: false
            label: "Shade"
            thumbColor: Qt.alpha(overlay.color, 1)
            onMoved: overlay.pick()

            GradientStop { position: 0; color: "white" }
            GradientStop { position: 1; color: Qt.hsva(hue.across, 1, 1, 1) }
        }

        ColorPad {
            id: hue

            objectName: "hue"
            label: "Hue"
            thumbColor: Qt.hsva(across, 1, 1, 1)
            onMoved: overlay.pick()

            GradientStop { position: 0; color: "red" }
            GradientStop { position: 1 / 6; color: "yellow" }
            GradientStop { position: 2 / 6; color: "lime" }
            GradientStop { position: 3 / 6; color: "cyan" }
            GradientStop { position: 4 / 6; color: "blue" }
            GradientStop { position: 5 / 6; color: "magenta" }
            GradientStop { position: 1; color: "red" }
        }

        ColorPad {
            id: alpha

            objectName: "opacity"
            label: "Opacity"
            thumbColor: Qt.tint(Theme.page, overlay.color)
            onMoved: overlay.pick()

            GradientStop { position: 0; color: Qt.alpha(overlay.color, overlay.leastOpacity) }
            GradientStop { position: 1; color: Qt.alpha(overlay.color, 1) }
        }
    }
}
