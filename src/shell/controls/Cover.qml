import QtQuick

// Keeps all input from what lies beneath it.
MouseArea {
    objectName: "cover"
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    onWheel: wheel => wheel.accepted = true

    Component.onCompleted: forceActiveFocus()
}
