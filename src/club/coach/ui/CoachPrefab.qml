import QtQuick
import QtQuick.Layouts
import Kivo.Controls

// A coach's face, name and bonus, followed by what is put in the row. `coach` is a `CoachCard`.
RowLayout {
    id: line

    required property var coach
    property alias faceSize: face.size

    width: parent ? parent.width : 0
    spacing: Theme.margin

    CoachFace {
        id: face

        path: line.coach.face
        size: 66
    }

    Column {
        Layout.fillWidth: true
        spacing: 4

        Heading {
            width: parent.width
            text: line.coach.name
        }

        Row {
            spacing: 6

            Picture { path: line.coach.bonusIcon; size: 20 }
            KivoText { height: 20; color: Theme.gold; font.bold: true; text: line.coach.bonus }
        }
    }
}
