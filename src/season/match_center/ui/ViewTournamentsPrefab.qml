import QtQuick
import Kivo.Controls
import Kivo.Season

// The way to the tournaments, or how far there is to go until they open.
Panel {
    id: tile

    required property int matchesPlayed
    required property int matchesToUnlock
    readonly property bool isUnlocked: matchesPlayed >= matchesToUnlock

    spacing: Theme.margin

    CompetitionHeading {
        picture: "no_atlas/trophies/gold/gold_6"
        text: tile.isUnlocked ? "Daily and weekend knock-outs for cash and coins."
                              : "Play " + tile.matchesToUnlock + " matches to unlock the daily and weekend knock-outs."
        title: "Tournaments"
    }

    SliderWithTextPrefab {
        width: parent.width
        boundsText: tile.matchesPlayed + "/" + tile.matchesToUnlock
        fillColor: Theme.gold
        value: Math.min(100, Math.floor(tile.matchesPlayed * 100 / tile.matchesToUnlock))
        visible: !tile.isUnlocked
    }

    SButton {
        width: parent.width
        text: "View Tournaments"
        visible: tile.isUnlocked
        onClicked: Navigation.loadTournaments()
    }
}
