import QtQuick
import Kivo.Controls
import Kivo.Season

StatisticsLoadablePanelBase {
    id: table

    LoadablePanel {
        errorGlyph: "bar_chart"
        errorText: "No figures yet. They will appear here as matches are played."

        SectionLabel {
            id: heading

            width: parent.width - Theme.margin
            height: 24
            horizontalAlignment: Text.AlignRight
            text: table.title
        }

        KivoList {
            objectName: "leaders"
            anchors { fill: parent; topMargin: heading.height }
            emptyText: "None of your players is on this list."
            model: table.rows
            spacing: 4
            delegate: StatisticsItemPrefab {
                onClicked: table.onClickRow(index)
            }
        }
    }
}
