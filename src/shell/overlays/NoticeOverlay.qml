import QtQuick
import Kivo.Controls

NoticeOverlayBase {
    AlertFrame {}
}
