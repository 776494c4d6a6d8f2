import QtQuick
import QtQuick.Templates as T
import Kivo.Controls

// Shows how much there is to scroll.
T.ScrollIndicator {
    implicitWidth: 2
    visible: size < 0.999

    contentItem: Rectangle {
        color: Theme.secondaryText
        opacity: 0.35
        radius: 1
    }
}
