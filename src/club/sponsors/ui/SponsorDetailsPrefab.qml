import QtQuick
import QtQuick.Layouts
import Kivo.Controls

// `deal` is a `SponsorDeal`.
Panel {
    id: details

    required property var deal

    padding: 16
    spacing: 14
    visible: deal.name !== ""

    RowLayout {
        width: parent.width
        spacing: Theme.margin

        SwappingPicture {
            path: details.deal.picture
            size: 60
        }

        Column {
            Layout.fillWidth: true
            spacing: 4

            Heading {
                width: parent.width
                font.pixelSize: Theme.title
                text: details.deal.name
            }

            Row {
                spacing: 4

                Icon { color: Theme.secondaryText; name: "event"; size: 18 }
                Caption { font.pixelSize: Theme.large; text: details.deal.seasonsLeft }
            }
        }
    }

    Row {
        width: parent.width

        MoneyFigure { width: parent.width / 2; label: "Per game"; money.isWhiteColor: number === 0; number: details.deal.perGame; size: 24 }
        MoneyFigure { width: parent.width / 2; label: "Per win"; money.isWhiteColor: number === 0; number: details.deal.perWin; size: 24 }
    }
}
