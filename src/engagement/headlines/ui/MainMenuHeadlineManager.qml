import QtQuick
import Kivo.Engagement

MainMenuHeadlineManagerBase {
    id: headline

    implicitHeight: 26

    HeadlineMarquee {
        anchors.fill: parent
        text: headline.text
    }
}
