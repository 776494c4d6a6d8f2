import QtQuick
import Kivo.Controls

// An amount in the career's currency: green, or red when it is negative.
FormattedIntTextPrefab {
    property bool isWhiteColor: false
    property bool isRedWhenZero: false

    color: isWhiteColor ? Theme.text : shown < 0 || (shown === 0 && isRedWhenZero) ? Theme.red : Theme.green
    text: Career.formatMoney(shown, Career.currency)
}
