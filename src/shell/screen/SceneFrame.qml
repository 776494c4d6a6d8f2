import QtQuick
import Kivo.Controls

// The header, the page and the lower bar of the screen that it is put in. What is put in it goes on the page.
Rectangle {
    id: frame

    default property alias content: page.data
    readonly property SceneBaseBehavior scene: parent as SceneBaseBehavior
    // Cash and coins, for the screens on which they are spent.
    property alias showsBalances: header.showsBalances
    property alias showsSettings: header.showsSettings
    property alias showCoach: header.showCoach
    property alias subText: header.subText
    // The label of the main action, unless the screen gives one.
    property string nextText: "Next"
    property alias isNextEnabled: lowerBar.isNextEnabled
    property alias header: header
    property alias lowerBar: lowerBar
    property real margin: Theme.margin

    anchors.fill: parent
    color: Theme.page

    Item {
        id: page

        anchors { left: parent.left; right: parent.right; top: header.bottom; margins: frame.margin }
        anchors.bottom: lowerBar.visible ? lowerBar.top : parent.bottom
        anchors.topMargin: Math.min(frame.margin, Theme.gap)
        anchors.bottomMargin: Math.min(frame.margin, Theme.gap)
    }

    TopBannerPrefab {
        id: header

        width: parent.width
        title: frame.scene.title
        onAssistantClicked: frame.scene.loadOverlay()
    }

    DefaultLowerDualButton {
        id: lowerBar

        anchors.bottom: parent.bottom
        width: parent.width
        backText: frame.scene.backButtonText
        nextText: frame.scene.hasNextButton ? frame.scene.nextButtonTitle || frame.nextText : ""
        onBackClicked: frame.scene.clickBack()
        onNextClicked: frame.scene.clickNext()
    }
}
