import QtQuick
import QtQuick.Layouts
import Kivo.Controls
import Kivo.Club

// The emblem, kind and title of a pack. `pack` is a `TrainingPackLook`.
RowLayout {
    id: headline

    required property var pack
    readonly property bool isForBatting: pack.packType.startsWith("BATTING")
    readonly property bool isForBowling: pack.packType.startsWith("BOWLING")

    spacing: Theme.margin

    GlyphBadge {
        glyph: picture === "" ? "history_edu" : ""
        picture: headline.isForBatting ? "icons/bat" : headline.isForBowling ? "icons/bowl" : ""
        size: 52
        tint: headline.pack.usesBanner ? Theme.gold : Theme.highlight
    }
    Column {
        Layout.fillWidth: true
        spacing: 4

        SectionLabel {
            text: headline.pack.packType
        }
        Heading {
            width: parent.width
            lineHeight: 1.15
            text: headline.pack.title
            visible: !headline.pack.usesBanner
        }
        Tag {
            color: Theme.positive
            text: headline.pack.title
            visible: headline.pack.usesBanner
        }
    }
}
