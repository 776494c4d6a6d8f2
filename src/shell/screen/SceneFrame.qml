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
    property alias lowerBar: lowerBar
    property real margin: Theme.margin
    // A screen with an entrance starts with this off. Then the header fades in and the lower bar slides up.
    property bool showsBars: true

    anchors.fill: parent
    color: Theme.page

    TopBannerPrefab {
        id: header

        width: parent.width
        opacity: frame.showsBars ? 1 : 0
        title: frame.scene.title
        visible: opacity > 0
        onAssistantClicked: frame.scene.loadOverlay()

        Behavior on opacity { NumberAnimation { duration: 700; easing.type: Easing.OutQuad } }
    }

    // Above the header, whose touch areas must not take taps from it.
    Item {
        id: page

        anchors { left: parent.left; right: parent.right; top: header.bottom; margins: frame.margin }
        anchors.bottom: lowerBar.visible ? lowerBar.top : parent.bottom
        anchors.topMargin: Math.min(frame.margin, Theme.gap)
        anchors.bottomMargin: Math.min(frame.margin, Theme.gap)
    }

    DefaultLowerDualButton {
        id: lowerBar

        anchors.bottom: parent.bottom
        width: parent.width
        backText: frame.scene.backButtonText
        enabled: frame.showsBars
        nextText: frame.scene.hasNextButton ? frame.scene.nextButtonTitle || frame.nextText : ""
        transform: TBottonSlideUp {
            distance: lowerBar.height
            isUp: frame.showsBars
        }
        onBackClicked: frame.scene.clickBack()
        onNextClicked: frame.scene.clickNext()
    }
}
