import QtQuick
import Kivo.Controls

// All text goes through this type. It is never read as markup, so no name can load a picture or a link.
Text {
    color: Theme.text
    elide: Text.ElideRight
    font.family: Theme.font
    font.pixelSize: Theme.body
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
}
