import QtQuick
import Kivo.Controls

// The face of the `KivoLoadablePanel` that it is put in.
LoadStates {
    readonly property KivoLoadablePanel panel: parent as KivoLoadablePanel

    anchors.fill: parent
    hasFailed: panel.isShowingError
    isLoaded: panel.isShowingData
    isLoading: panel.isLoading
}
