import QtQuick
import QtQuick.Layouts
import Kivo.Controls

// What a division pays its winner. A tap is meant to open its rules.
TapCard {
    id: row

    property string topPrize

    objectName: "divisionRules"
    width: parent.width
    color: Theme.border
    text: "Prizes and rules"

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
            text: "Up to " + row.topPrize
        }
    }
}
