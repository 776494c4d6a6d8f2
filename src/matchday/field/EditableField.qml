import QtQuick
import Kivo.Controls
import Kivo.MatchDay

// A `Field` whose fielders can be dragged. They stand too close for a touch area each, so a press takes the nearest.
MouseArea {
    id: area

    property alias diagram: field.diagram
    property alias isEditable: field.isEditable
    // The name of the place where the last fielder was put down.
    property string positionName
    property int fielder: -1

    signal dragStarted(int fielder)
    signal dragged(point place)
    signal dragEnded

    function placeOf(mouse): point {
        return Qt.point((mouse.x - width / 2) / field.unit, (height / 2 - mouse.y) / field.unit)
    }

    function nearestTo(place: point): int {
        const distances = field.fielders.map(other => Math.hypot(other.x - place.x, other.y - place.y))
        const least = Math.min(...distances)
        return least * field.unit <= Theme.touch / 2 ? distances.indexOf(least) : -1
    }

    height: width
    enabled: isEditable
    preventStealing: true

    onPressed: mouse => {
        fielder = nearestTo(placeOf(mouse))
        mouse.accepted = fielder >= 0
        if (mouse.accepted)
            dragStarted(fielder)
    }
    onPositionChanged: mouse => dragged(placeOf(mouse))
    onReleased: dragEnded()
    onCanceled: dragEnded()

    Field {
        id: field

        width: area.width
        dotSize: 16

        Tag {
            readonly property point place: field.fielders[area.fielder] ?? Qt.point(0, 0)

            x: Math.max(0, Math.min(field.width - width, (field.width - width) / 2 + place.x * field.unit))
            y: field.height / 2 - place.y * field.unit + (place.y > 120 ? 14 : -38)
            z: 1
            height: 24
            color: Theme.bar
            opacity: area.isEditable && area.fielder >= 0 && !area.pressed && text !== "" ? 1 : 0
            text: area.positionName

            Behavior on opacity { NumberAnimation { duration: 150 } }
        }
    }
}
