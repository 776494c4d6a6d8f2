import QtQuick
import Kivo.Controls

// A Material Icons glyph, by its name: "settings", "swap_vert".
KivoText {
    property string name
    property int size: 22

    Accessible.ignored: true
    elide: Text.ElideNone
    font.family: Theme.iconFont
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    text: name
}
