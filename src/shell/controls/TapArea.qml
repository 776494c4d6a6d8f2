import QtQuick
import QtQuick.Templates as T
import Kivo.Controls
import Kivo.Platform

// The base of everything that can be tapped. It clicks, dims while disabled, and draws nothing itself.
// `text` is its accessible name, and the label by which a script finds it.
T.AbstractButton {
    id: area

    property bool playDragSound: false
    property string tooltip
    // While set, a press sends `heldDown` at once and then ever faster, and the release sends `heldDownComplete`.
    property bool repeatsWhenHeld: false

    signal heldDown
    signal heldDownComplete

    function shade(color: color): color {
        return down ? Qt.darker(color, 1.3) : hovered ? Qt.lighter(color, 1.15) : color
    }

    Accessible.name: text || tooltip
    Accessible.role: Accessible.Button
    focusPolicy: Qt.NoFocus
    hoverEnabled: enabled
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    opacity: enabled ? 1 : 0.38

    onClicked: Sounds.play(playDragSound ? Sounds.ROSTER_DRAG : Sounds.BUTTON_CLICK)
    // A tap anywhere else ends the editing of a text field.
    onPressed: Stage.canvas.forceActiveFocus()

    Loader {
        active: area.repeatsWhenHeld
        sourceComponent: HoldRepeater {
            isHeld: area.pressed && area.enabled
            onRepeated: area.heldDown()
            onEnded: area.heldDownComplete()
        }
    }

    Loader {
        anchors.fill: parent
        active: area.tooltip !== "" && area.hovered && !area.pressed
        sourceComponent: Tooltip {
            text: area.tooltip
        }
    }
}
