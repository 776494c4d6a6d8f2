import QtQuick
import QtQuick.Layouts
import Kivo.Controls
import Kivo.Season

// Where the club finished, among its neighbours in the table.
Panel {
    id: panel

    required property EndSeasonSceneBase season

    RowLayout {
        width: parent.width
        spacing: Theme.margin

        FinalRank {
            rank: panel.season.rank
            superscript: panel.season.rankSuperscript
        }

        Column {
            Layout.fillWidth: true

            Heading {
                width: parent.width
                text: panel.season.seasonTitle
            }

            Heading {
                color: panel.season.isPromoted ? Theme.green : Theme.lightRed
                font.pixelSize: Theme.body
                text: panel.season.isPromoted ? "Promoted" : "Relegated"
                visible: panel.season.divisionChange !== ""
            }
        }

        SButton {
            font.pixelSize: Theme.body
            text: "Table"
            onClicked: panel.season.onClickViewTable()
        }
    }

    Column {
        width: parent.width

        Repeater {
            model: panel.season.standings

            RoundedRectangle {
                id: line

                required property var modelData

                width: parent.width
                height: 32
                color: Qt.alpha(panel.season.club.color, modelData.isUser ? 0.2 : 0)
                radius: 8

                RowLayout {
                    anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                    spacing: Theme.gap

                    KivoText { Layout.fillWidth: true; font.bold: line.modelData.isUser; text: line.modelData.teamName }
                    Picture { path: panel.season.club.logo; visible: line.modelData.isUser }
                    Heading { font.pixelSize: Theme.body; text: line.modelData.points }
                }
            }
        }
    }
}
