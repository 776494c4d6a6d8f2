import QtQuick
import Kivo.Controls

// A small title in capitals above a group of things.
Caption {
    font.bold: true
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 0.8
    font.pixelSize: Theme.small
}
