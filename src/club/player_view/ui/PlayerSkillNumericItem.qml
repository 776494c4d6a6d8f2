import QtQuick
import QtQuick.Layouts
import Kivo.Controls

// One skill, with this season's change and what traits add. `skill` is a `PlayerSkillFacts`.
Column {
    id: item

    required property var skill

    spacing: 5

    RowLayout {
        width: parent.width
        spacing: 6

        Picture {
            path: item.skill.picture
            size: 18
        }
        KivoText {
            Layout.fillWidth: true
            font.pixelSize: Theme.large
            text: item.skill.name
        }
        Difference {
            amount: item.skill.boost
            cause: "traits"
        }
        Difference {
            amount: item.skill.changeThisSeason
            cause: "season"
        }
        FormattedIntTextPrefab {
            Layout.minimumWidth: 24
            horizontalAlignment: Text.AlignRight
            number: item.skill.value
            startAt: 0
        }
    }
    FillBar {
        width: parent.width
        height: 7
        fill: item.skill.value / 100
        fillColor: Theme.getSliderColor(fill)
    }

    component Difference: Row {
        id: difference

        property int amount
        property string cause

        spacing: 3
        visible: amount !== 0

        Caption {
            height: figure.height
            font.pixelSize: Theme.small
            text: difference.cause
        }
        KivoText {
            id: figure

            color: difference.amount > 0 ? Theme.positive : Theme.negative
            font.bold: true
            text: "(" + (difference.amount > 0 ? "+" : "") + difference.amount + ")"
        }
    }
}
