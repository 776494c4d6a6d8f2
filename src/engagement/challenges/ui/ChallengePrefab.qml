import QtQuick
import QtQuick.Layouts
import Kivo.Controls

// One challenge. `row` is a `ChallengeRow`; they grow harder with `index`.
Card {
    id: challenge

    required property int index
    required property var row
    readonly property color tint: [Theme.green, Theme.blue, Theme.orange, Theme.lightRed][index % 4]

    signal claimed

    border.color: row.isClaimable ? Theme.gold : Theme.border
    color: row.isUnlocked ? Theme.card : Theme.page

    GlyphBadge {
        id: badge

        anchors { left: parent.left; margins: Theme.margin; verticalCenter: parent.verticalCenter }
        glyph: challenge.row.isUnlocked ? challenge.row.glyph : "lock"
        size: 48
        tint: challenge.row.isUnlocked ? challenge.tint : Theme.secondaryText
    }
    Column {
        anchors { left: badge.right; right: parent.right; margins: Theme.margin; verticalCenter: parent.verticalCenter }
        spacing: 2

        RowLayout {
            width: parent.width
            spacing: 10

            SectionLabel {
                Layout.fillWidth: true
                color: challenge.tint
                text: ["Easy", "Medium", "Hard", "Very hard"][challenge.index % 4]
            }
            MoneyTextPrefab {
                font.pixelSize: Theme.body
                number: challenge.row.rewardMoney
            }
            Heading {
                color: Theme.gold
                font.pixelSize: Theme.body
                text: challenge.row.rewardPoints + " pts"
            }
        }
        Heading {
            width: parent.width
            height: 30
            color: challenge.row.isUnlocked ? Theme.text : Theme.secondaryText
            font.bold: challenge.row.isUnlocked
            fontSizeMode: Text.Fit
            lineHeight: 1.1
            minimumPixelSize: Theme.small
            text: challenge.row.isUnlocked ? challenge.row.title : "Complete the one above to unlock"
            wrapMode: Text.Wrap
        }
        Item {
            width: parent.width
            height: 36
            visible: challenge.row.isUnlocked

            SliderWithTextPrefab {
                anchors { left: parent.left; right: claim.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                boundsText: challenge.row.currentLevel + "/" + challenge.row.targetLevel
                fillColor: challenge.tint
                value: challenge.row.currentLevel * 100 / challenge.row.targetLevel
                visible: claim.visible
            }
            SButton {
                id: claim

                anchors { right: parent.right; rightMargin: -inset; verticalCenter: parent.verticalCenter }
                enabled: challenge.row.isClaimable
                font.pixelSize: Theme.body
                inset: 5
                primary: enabled
                text: "Claim"
                visible: !challenge.row.isClaimed
                onClicked: challenge.claimed()
            }
            Tag {
                id: mark

                anchors.verticalCenter: parent.verticalCenter
                color: Theme.positive
                text: "Claimed"
                visible: challenge.row.isClaimed

                NumberAnimation on scale { from: 0; to: 1; duration: 400; easing.type: Easing.OutBack; running: mark.visible }
            }
        }
    }
}
