import QtQuick
import QtQuick.Layouts
import Kivo.Controls

// The lower bar: Back and the main action. A button without a label is left out.
Rectangle {
    id: bar

    property alias backText: back.text
    property alias nextText: next.text
    property alias isNextEnabled: next.enabled
    // For a Back button that leads on.
    property alias isBackPrimary: back.primary

    signal backClicked
    signal nextClicked

    implicitHeight: 64
    color: Theme.bar
    visible: backText !== "" || nextText !== ""

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: 8; bottomMargin: 8 }
        spacing: Theme.gap

        SButton {
            id: back

            objectName: "back"
            Layout.fillWidth: next.text === ""
            Layout.fillHeight: true
            Layout.minimumWidth: 104
            visible: text !== ""
            onClicked: bar.backClicked()
        }

        SButton {
            id: next

            objectName: "next"
            Layout.fillWidth: true
            Layout.fillHeight: true
            primary: true
            visible: text !== ""
            onClicked: bar.nextClicked()
        }
    }
}
