import QtQuick
import QtQuick.Layouts
import Kivo.Controls

// One of the user's fixtures. A played one leads to its scorecard.
TapCard {
    id: fixture

    required property int index
    required property var row
    readonly property bool isPlayed: row.result !== ""

    width: ListView.view.width
    height: Math.max(60, details.height + 20)
    enabled: isPlayed
    opacity: 1
    selected: row.isNext
    text: row.date

    RowLayout {
        anchors { fill: parent; leftMargin: 10; rightMargin: fixture.isPlayed ? 2 : Theme.margin }
        spacing: Theme.gap

        Caption {
            Layout.preferredWidth: 44
            font.bold: true
            text: fixture.row.date
        }

        Picture {
            path: fixture.row.opponent.logo
            size: 38
        }

        Column {
            id: details

            Layout.fillWidth: true
            spacing: 2

            Heading {
                width: parent.width
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.body
                text: fixture.row.opponent.name
            }

            Caption {
                width: parent.width
                font.pixelSize: Theme.small
                text: fixture.row.venue
            }

            Flow {
                width: parent.width
                spacing: 4
                visible: fixture.row.isNext || fixture.row.isChampionsLeague

                Tag { color: Theme.accent; text: "Next match"; visible: fixture.row.isNext }
                Tag { color: Theme.orange; text: "Champions League"; visible: fixture.row.isChampionsLeague }
            }
        }

        Caption {
            font.bold: true
            font.pixelSize: Theme.small
            text: fixture.row.isHome ? "HOME" : "AWAY"
            visible: !fixture.isPlayed
        }

        Row {
            visible: fixture.isPlayed

            Tag {
                anchors.verticalCenter: parent.verticalCenter
                color: text === "WIN" ? Theme.listGreen : text === "LOSS" ? Theme.listRed : Theme.portrait
                text: fixture.row.result
            }

            Icon {
                color: Theme.secondaryText
                name: "chevron_right"
            }
        }
    }
}
