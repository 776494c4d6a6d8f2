import QtQuick
import QtQuick.Layouts
import Kivo.Controls

// `news` is a `PlayerNews`.
Panel {
    id: panel

    required property var news

    RowLayout {
        width: parent.width
        spacing: 6

        Icon { color: panel.news.color; name: panel.news.glyph; size: 18 }
        SectionLabel { Layout.fillWidth: true; color: panel.news.color; text: panel.news.title }
        Caption { font.capitalization: Font.Capitalize; text: panel.news.label }
        Heading { text: panel.news.value }
    }

    PlayerAvatarPrefab {
        width: parent.width
        card: panel.news.card
        showsBanners: false
    }
}
