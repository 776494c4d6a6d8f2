import QtQuick
import Kivo.Controls

// A caption that may run to several lines; give it a width.
Caption {
    lineHeight: 1.15
    wrapMode: Text.Wrap
}
