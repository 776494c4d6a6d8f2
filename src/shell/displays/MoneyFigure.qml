import QtQuick
import Kivo.Controls

// An amount under its label. Give it a width; a long amount shrinks to fit.
Column {
    id: figure

    property alias label: title.text
    property alias number: money.number
    property alias money: money
    property int size: Theme.title
    property int alignment: Text.AlignLeft

    spacing: 2

    SectionLabel {
        id: title

        width: parent.width
        horizontalAlignment: figure.alignment
    }

    MoneyTextPrefab {
        id: money

        width: parent.width
        font.pixelSize: figure.size
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: figure.alignment
    }
}
