import QtQuick
import QtQuick.Layouts
import Kivo.Controls
import Kivo.Shell

// One tile for each area of the club.
Column {
    id: tiles

    required property MainMenuSceneBase menu
    property real largeHeight
    property real smallHeight
    readonly property bool isFreePlay: menu.lesson === MainMenuSceneBase.FREE_PLAY

    component Large: LargeMenuTile {
        Layout.fillWidth: true
        Layout.fillHeight: true
    }

    component Small: SmallMenuTile {
        Layout.fillWidth: true
        Layout.fillHeight: true
    }

    spacing: Theme.gap

    GridLayout {
        width: parent.width
        height: 2 * tiles.largeHeight + Theme.gap
        columnSpacing: Theme.gap
        columns: 2
        rowSpacing: Theme.gap

        Large {
            detail: tiles.menu.squadSize + " players"
            glyph: "groups"
            hasAlert: isGuided
            isGuided: tiles.menu.lesson === MainMenuSceneBase.VIEW_ROSTER
            text: "Squad"
            tint: Theme.blue
            onClicked: tiles.menu.onClickRoster()
        }

        Large {
            detail: "Sign players"
            enabled: tiles.menu.lesson !== MainMenuSceneBase.VIEW_ROSTER
            glyph: "swap_horiz"
            hasAlert: isGuided
            isGuided: tiles.menu.lesson === MainMenuSceneBase.BUY_A_PLAYER
            text: "Market"
            tint: Qt.lighter(Theme.orange, 1.2)
            onClicked: Navigation.loadMarket()
        }

        Large {
            readonly property int free: tiles.menu.freeTrainingSlots

            detail: !tiles.menu.isTrainingUnlocked ? "Improve your players" : free === 0 ? "All slots in use" : free === 1 ? "1 free slot" : free + " free slots"
            enabled: tiles.isFreePlay
            glyph: "fitness_center"
            hasAlert: tiles.menu.isTrainingUnlocked && free > 0
            text: "Training"
            tint: Qt.lighter(Theme.levelOn, 1.2)
            onClicked: Navigation.loadTrainingScene()
        }

        Large {
            detail: "Level " + tiles.menu.academyLevel
            glyph: "school"
            text: "Youth Academy"
            tint: Theme.purple
            onClicked: Navigation.loadYouthAcademy()
        }
    }

    GridLayout {
        width: parent.width
        height: 3 * tiles.smallHeight + 2 * Theme.gap
        columnSpacing: Theme.gap
        columns: 3
        rowSpacing: Theme.gap

        Small { text: "Stadium"; glyph: "stadium"; enabled: tiles.isFreePlay; onClicked: Navigation.loadStadium() }

        Small {
            enabled: tiles.isFreePlay || isGuided
            glyph: "handshake"
            hasAlert: tiles.menu.isSponsorSlotOpen
            isGuided: tiles.menu.lesson === MainMenuSceneBase.SIGN_SPONSOR
            pictures: tiles.menu.sponsorLogos
            text: "Sponsors"
            onClicked: Navigation.loadSponsors()
        }

        Small { text: "Finances"; glyph: "account_balance"; onClicked: Navigation.loadFinancesLandingScene() }
        Small { text: "Calendar"; glyph: "event"; enabled: tiles.isFreePlay; onClicked: Navigation.loadCalendar() }
        Small { text: "Statistics"; glyph: "bar_chart"; enabled: tiles.isFreePlay; onClicked: Navigation.loadStatistics() }
        Small { text: "My Club"; glyph: "shield"; enabled: tiles.isFreePlay; onClicked: Navigation.loadClub() }
        Small { text: "Challenges"; glyph: "flag"; hasAlert: tiles.menu.isChallengeClaimable; onClicked: Navigation.loadChallenges() }
        Small { text: "Investments"; glyph: "savings"; enabled: tiles.isFreePlay; onClicked: Navigation.loadInvestmentsAdditive() }
        Small { text: "Leaderboard"; glyph: "emoji_events"; enabled: tiles.isFreePlay; onClicked: Navigation.loadLeaderboard() }
    }
}
