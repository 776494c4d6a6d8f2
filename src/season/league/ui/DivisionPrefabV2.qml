import QtQuick
import QtQuick.Layouts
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

        TapCard {
            objectName: "divisionRules"
            width: parent.width
            color: Theme.border
            text: "Prizes and rules"
            onClicked: division.rulesClicked()

            RowLayout {
                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.margin }
                spacing: Theme.gap

                Picture {
                    path: "icons/coins/cash_2"
                    size: 26
                }

                KivoText {
                    Layout.fillWidth: true
                    text: "Prizes and rules"
                }

                Heading {
                    color: Theme.green
                    font.pixelSize: Theme.body
                    text: "Up to " + division.modelData.topPrize
                }
            }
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
