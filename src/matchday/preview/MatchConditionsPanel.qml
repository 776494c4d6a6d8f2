import QtQuick
import Kivo.Controls
import Kivo.MatchDay

// The weather and the pitch, beside the user's chance of winning.
Row {
    id: panel

    required property PreviewBase preview

    component Condition: Card {
        id: condition

        property alias picture: image.path
        property alias title: heading.text
        property alias text: caption.text

        width: parent.width

        Picture {
            id: image

            x: Theme.gap
            width: 48
            height: parent.height
        }

        Column {
            anchors { left: image.right; right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }

            Heading { id: heading; width: parent.width; wrapMode: Text.Wrap }
            Note { id: caption; width: parent.width; font.pixelSize: Theme.caption }
        }
    }

    spacing: Theme.gap

    Column {
        width: panel.width - prediction.width - Theme.gap
        spacing: Theme.gap

        Condition {
            height: 56
            picture: panel.preview.isSunny ? "weather/sunny" : "weather/cloudy"
            text: panel.preview.isSunny ? "Sunny" : "Cloudy"
            title: panel.preview.temperature
        }

        Condition {
            height: 80
            picture: panel.preview.pitchPicture
            text: panel.preview.idealForText
            title: panel.preview.pitchConditionsText
        }
    }

    Card {
        id: prediction

        width: 136
        height: 144

        SectionLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.margin
            text: "Win prediction"
        }

        MeterPrefab {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
            width: 112
            percent: panel.preview.isRevealed ? panel.preview.winPrediction : 0
        }
    }
}
