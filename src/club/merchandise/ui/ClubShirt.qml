import QtQuick
import Kivo.Controls

// The shirt in the club's colour, with its crest. `club` is a `ClubLook`.
Picture {
    id: shirt

    required property var club

    path: "merchandise/shirt"
    tint: club.color

    Picture {
        x: shirt.width * 0.56
        y: shirt.height * 0.25
        path: shirt.club.logo
        size: shirt.width * 0.15
    }
}
