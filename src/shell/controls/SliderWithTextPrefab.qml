import QtQuick
import QtQuick.Layouts
import Kivo.Controls

// A bar from 0 to 100 with its number, which counts along.
RowLayout {
    id: slider

    property int value: 0
    property int startValue: 0
    // Counts from `startValue` on the first setting only, and from what it shows after; otherwise on every setting.
    property bool onlyUseStartInitially: false
    // Colours the fill from red to green by its value.
    property bool useSliderDefaultColors: false
    property color fillColor: useSliderDefaultColors ? Theme.getSliderColor(value / 100) : Theme.accent
    // Stands in place of the number, such as "3/10".
    property string boundsText
    property string suffix
    property alias countTime: count.time

    spacing: Theme.gap

    Tween {
        id: count

        value: slider.value
        first: slider.startValue
        restarts: !slider.onlyUseStartInitially
        time: 1000
    }

    FillBar {
        Layout.fillWidth: true
        fill: slider.value / 100
        fillColor: slider.fillColor
        // Bounds in place of the number leave the bar to go on from where it is.
        restarts: !slider.onlyUseStartInitially && !slider.boundsText
        startFill: slider.startValue / 100
    }

    Heading {
        Layout.minimumWidth: slider.suffix ? 40 : 26
        horizontalAlignment: Text.AlignRight
        text: slider.boundsText || Math.round(count.current) + slider.suffix
    }
}
