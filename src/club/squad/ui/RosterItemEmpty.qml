import QtQuick
import QtQuick.Layouts
import Kivo.Controls

// Stands for the places of the eleven that nobody fills.
Card {
    id: item

    property int playersMissing

    implicitHeight: 72
    color: Theme.page

    RowLayout {
        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.gap

        Icon {
            color: Theme.secondaryText
            name: "person_add"
            size: 28
        }

        Caption {
            Layout.fillWidth: true
            text: item.playersMissing + (item.playersMissing === 1 ? " more player" : " more players") + " needed"
        }

        SButton {
            primary: true
            text: "Find Player"
            onClicked: Navigation.loadMarket()
        }
    }
}
