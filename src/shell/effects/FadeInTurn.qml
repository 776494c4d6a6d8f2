import QtQuick
import Kivo.Controls

// `FadeInTurn on opacity { turn: 2 }` brings the items of a group in one after the other.
FadeIn {
    property int turn: 0

    delay: 200 + 400 * turn
    time: 300
}
