import QtQuick
import Kivo.Controls
import Kivo.Engagement

// The frame of a `RandomEventOverlay`: each answer's effect stands above its button.
YesNoFrame {
    id: frame

    readonly property RandomEventOverlay dilemma: parent as RandomEventOverlay

    Row {
        id: effects

        readonly property real cardHeight: Math.max(refusal.implicitHeight, consent.implicitHeight)

        width: parent.width
        spacing: Theme.gap

        EventEffectCard {
            id: refusal

            width: (effects.width - Theme.gap) / 2
            height: effects.cardHeight
            effect: frame.dilemma.noEffect
        }
        EventEffectCard {
            id: consent

            width: refusal.width
            height: effects.cardHeight
            effect: frame.dilemma.yesEffect
        }
    }
}
