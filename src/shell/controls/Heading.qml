import QtQuick
import Kivo.Controls

// The name of a card, a row or a section.
KivoText {
    font.bold: true
    font.pixelSize: Theme.large
}
