import QtQuick
import Kivo.Controls
import Kivo.Club

// The free tab: one `ActionTile` for each way to get something for nothing.
Column {
    width: parent ? parent.width : 0
    spacing: Theme.gap

    DynamicInvestmentItem {}
}
