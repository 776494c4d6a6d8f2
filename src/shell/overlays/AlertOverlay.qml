import QtQuick
import Kivo.Controls

AlertOverlayBase {
    AlertFrame {
        above: Icon {
            width: parent.width
            color: Theme.gold
            name: "error_outline"
            size: 40
        }
    }
}
