import QtQuick
import Kivo.Controls

// Runs, and balls faced. `batter` is a `BatterCard`.
Row {
    id: score

    required property var batter

    spacing: 5

    Heading {
        id: runs

        font.pixelSize: Theme.title
        text: score.batter.runs
    }

    Caption {
        anchors.baseline: runs.baseline
        text: score.batter.balls
    }
}
