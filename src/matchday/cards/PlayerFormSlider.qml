import QtQuick
import Kivo.Controls

// How well set a batter is, in four segments.
Row {
    id: slider

    property int form: 1

    spacing: 3

    Repeater {
        model: 4

        RoundedRectangle {
            required property int index

            width: (slider.width - 3 * slider.spacing) / 4
            height: 4
            color: index >= slider.form ? Theme.faded : [Theme.red, Theme.yellow][slider.form - 1] ?? Theme.green
            radius: 2
        }
    }
}
