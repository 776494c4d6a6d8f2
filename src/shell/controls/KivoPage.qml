import QtQuick
import QtQuick.Templates as T
import Kivo.Controls

// A column of things that scrolls when it does not fit. They take `width: parent.width`.
Flickable {
    id: page

    default property alias content: column.data
    property alias spacing: column.spacing

    implicitHeight: column.height
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    contentHeight: column.height
    interactive: contentHeight > height + 0.5
    T.ScrollIndicator.vertical: ScrollMark {}

    Column {
        id: column

        width: page.width
        spacing: Theme.gap
    }
}
