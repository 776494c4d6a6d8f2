import QtQuick
import Kivo.Controls
import Kivo.Club

// What the next home match should bring. A tap on a figure asks the coach about it.
Flow {
    id: figures

    required property StadiumSceneBase stadium
    readonly property real third: Math.floor((width - 2 * spacing) / 3)

    component Figure: TapCard {
        id: figure

        default property alias content: column.data

        implicitHeight: 56

        Column {
            id: column

            anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
            spacing: 2

            Caption { font.pixelSize: Theme.small; text: figure.text }
        }

        Icon {
            anchors { right: parent.right; bottom: parent.bottom; margins: 6 }
            color: Theme.secondaryText
            name: "help_outline"
            size: 14
        }
    }

    width: parent ? parent.width : 0
    spacing: Theme.gap

    Figure {
        width: figures.third
        text: "Capacity"
        onClicked: figures.stadium.loadOverlay()

        FormattedIntTextPrefab { font.pixelSize: Theme.figure; number: figures.stadium.stadiumCapacity }
    }

    Figure {
        width: figures.third
        text: "Potential turnout"
        onClicked: figures.stadium.onClickHelp(StadiumSceneBase.POTENTIAL_TURNOUT)

        FormattedIntTextPrefab { font.pixelSize: Theme.figure; number: figures.stadium.potentialCapacity }
    }

    Figure {
        width: figures.width - 2 * (figures.third + figures.spacing)
        text: "Expected turnout"
        onClicked: figures.stadium.onClickHelp(StadiumSceneBase.EXPECTED_TURNOUT)

        FormattedIntTextPrefab { font.pixelSize: Theme.figure; number: figures.stadium.expectedCapacity }
    }

    Figure {
        width: 2 * figures.third + figures.spacing
        text: "Expected income"
        onClicked: figures.stadium.onClickHelp(StadiumSceneBase.EXPECTED_INCOME)

        MoneyTextPrefab { font.pixelSize: Theme.title; isRedWhenZero: true; number: figures.stadium.expectedIncome }
    }

    Figure {
        width: figures.width - 2 * (figures.third + figures.spacing)
        text: "Maintenance"
        onClicked: figures.stadium.onClickHelp(StadiumSceneBase.MAINTENANCE)

        // The club is charged no upkeep.
        Heading { font.pixelSize: Theme.figure; text: "Free" }
    }
}
