import QtQuick
import Kivo.Engagement

PreviewHeadlineManagerBase {
    id: headline

    implicitHeight: 26
    visible: text !== ""

    HeadlineMarquee {
        anchors.fill: parent
        text: headline.text
    }
}
