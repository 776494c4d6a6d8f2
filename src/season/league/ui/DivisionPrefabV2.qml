import QtQuick
import Kivo.Controls

// A division, which opens to show its clubs. `modelData` is a `DivisionCard`.
Item {
    id: division

    required property var modelData
    property bool isLoaded: modelData.holdsUserTeam

    signal rulesClicked

    width: parent.width
    height: panel.height

    KivoSlideablePanel {
        id: panel

        border.color: division.modelData.holdsUserTeam ? Theme.accent : Theme.border
        expanded: division.modelData.holdsUserTeam
        title: division.modelData.title
        onExpandedChanged: if (expanded) division.isLoaded = true

        Column {
            width: parent.width

            Repeater {
                model: division.isLoaded ? division.modelData.clubs : []

                DivisionItemPrefab {
                    required property var modelData

                    club: modelData
                }
            }
        }

        DivisionMoneyItemPrefab {
            topPrize: division.modelData.topPrize
            onClicked: division.rulesClicked()
        }
    }

    Row {
        anchors { right: parent.right; rightMargin: 36 }
        height: Theme.touch

        Repeater {
            model: panel.expanded ? [] : division.modelData.clubs.slice(0, 4)

            Picture {
                required property var modelData

                y: 10
                path: modelData.logo
            }
        }

        Caption {
            height: parent.height
            leftPadding: Theme.gap
            text: division.modelData.clubs.length + " teams"
        }
    }
}
