import QtQuick
import Kivo.Controls

Rectangle {
    border.color: Theme.border
    color: Theme.card
    radius: Theme.corner
}
