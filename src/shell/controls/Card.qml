import QtQuick
import Kivo.Controls

RoundedRectangle {
    border.color: Theme.border
    color: Theme.card
    radius: Theme.corner
}
