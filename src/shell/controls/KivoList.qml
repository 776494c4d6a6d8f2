import QtQuick
import QtQuick.Templates as T
import Kivo.Controls

// A list that makes only the rows in view. A delegate takes `width: ListView.view.width`.
ListView {
    id: list

    property alias emptyText: empty.text
    // Comes back to where it was when this screen was last shown.
    property bool retainScroll: false
    property bool isRestored: false
    // Or it opens with this row in the middle.
    property int startRow: -1

    boundsBehavior: Flickable.StopAtBounds
    // Rows near the view are made between frames, and kept. A row's height settles only after it is made, so a list that
    // dropped its rows at once could make and drop the same ones for ever while it looked for its end.
    cacheBuffer: 2400
    clip: true
    currentIndex: -1
    spacing: Theme.gap
    T.ScrollIndicator.vertical: ScrollMark {}

    onContentYChanged: if (isRestored) memory.remember(contentY - originY)

    Component.onCompleted: {
        if (retainScroll) {
            Qt.callLater(() => { // qmllint disable type
                list.forceLayout()
                list.contentY = list.originY + Math.max(0, Math.min(memory.position(), list.contentHeight - list.height))
                list.isRestored = true
            })
        } else if (startRow >= 0) {
            Qt.callLater(() => list.positionViewAtIndex(Math.min(list.startRow, list.count - 1), ListView.Center))
        }
    }

    TRetainScrollState {
        id: memory
    }

    Paragraph {
        id: empty

        parent: list
        anchors.centerIn: parent
        width: list.width - 48
        visible: list.count === 0
    }
}
