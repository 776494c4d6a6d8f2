import QtQuick
import Kivo.Controls

// Shows its content, a loading bar or an error message.
Item {
    id: states

    default property alias content: loaded.data
    property bool isLoading: false
    property bool hasFailed: false
    property bool isLoaded: !isLoading && !hasFailed
    property alias errorText: message.text
    property string errorGlyph: "cloud_off"

    Item {
        id: loaded

        anchors.fill: parent
        visible: states.isLoaded
    }

    LoadingBar {
        anchors.centerIn: parent
        visible: states.isLoading && !states.hasFailed
    }

    Column {
        anchors.centerIn: parent
        spacing: Theme.gap
        visible: states.hasFailed

        GlyphBadge {
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: states.errorGlyph
            size: 64
            visible: states.height > 120
        }

        Paragraph {
            id: message

            width: states.width - 2 * Theme.margin
            text: "Could not reach the server. Check your connection and try again."
        }
    }
}
