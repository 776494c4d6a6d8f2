import QtQuick
import Kivo.Controls

YesNoOverlayBase {
    YesNoFrame {}
}
