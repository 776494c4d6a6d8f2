import QtQuick
import Kivo.Controls

// Centred text that wraps; give it a width.
KivoText {
    color: Theme.secondaryText
    elide: Text.ElideNone
    font.pixelSize: Theme.large
    horizontalAlignment: Text.AlignHCenter
    lineHeight: 1.2
    wrapMode: Text.Wrap
}
