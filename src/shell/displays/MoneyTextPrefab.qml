import QtQuick
import QtQuick.Layouts
import Kivo.Controls

// An amount in the career's currency: green, or red when it is negative.
FormattedIntTextPrefab {
    property bool isWhiteColor: false
    property bool isRedWhenZero: false

    // Some currency signs come from fonts with far taller lines.
    Layout.preferredHeight: Math.ceil(font.pixelSize * 1.2)
    height: Layout.preferredHeight
    color: isWhiteColor ? Theme.text : shown < 0 || (shown === 0 && isRedWhenZero) ? Theme.red : Theme.green
    text: Career.formatMoney(shown, Career.currency)
}
