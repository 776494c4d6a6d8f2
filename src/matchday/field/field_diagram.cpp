/*
 * Builds the picture of a field for the side that is bowling. The short overload picks the field
 * and the striker's hand, then passes them to the full one, which places the fielders and adds the
 * power play figures.
 */
#include "matchday/field/field_diagram.h"

#include "core/player/player.h"
#include "core/team/team.h"
#include "match/field/field_setup.h"
#include "match/inning/inning.h"
#include "match/inning/static_inning_state.h"
#include "platform/text.h"
#include "shell/theme/theme.h"

#include <QPointF>

namespace kivo {

FieldDiagram FieldDiagram::of(const FieldSetup& field, bool isLeftHanded, const Inning& inning) {
    QVariantList fielders;
    for (const FieldingPosition& fielder : field.positions) {
        const auto [x, y] = fielder.position();
        // Positions are stored for a right-hander, so a fielder at x = 3 is drawn at -3 for a
        // left-hander; y stays.
        fielders.append(QPointF(isLeftHanded ? -x : x, y));
    }
    return {.fielders = fielders,
            .color = toQColor(inning.bowlingTeam->color),
            .name = qs(field.name),
            .description = qs(field.getFieldSetupDescription()),
            .isPowerPlay = inning.isPowerPlay(),
            .outsideTheCircle = field.getNumPlayersOutsideTheCircle(),
            .allowedOutsideTheCircle = FieldSetup::getFieldersAllowedOutsideTheCircle(inning.isPowerPlay())};
}

FieldDiagram FieldDiagram::of(const Inning& inning) {
    // The user's side bowls to the field chosen for the striker, any other side to one derived
    // from the innings.
    const FieldSetup& field = inning.bowlingTeam->isUserTeam() ? *StaticInningState::onStrikeField
                                                               : FieldSetup::getFieldForInningState(inning);
    return of(field, StaticInningState::onStrike->batsman->batsmanType.isLeftHanded(), inning);
}

} // namespace kivo
