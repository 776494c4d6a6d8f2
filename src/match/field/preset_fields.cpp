/*
 * Builds the twelve preset fields and hands them out in two ways: as separate copies that may be
 * edited, and as a reference to the one that suits an innings. That choice turns the phase of the
 * innings into an intent, then combines it with the powerplay and the kind of bowling into an
 * index. The order of the table therefore has to match the arithmetic.
 */
#include "core/player/player.h"
#include "match/field/field_setup.h"
#include "match/inning/inning.h"
#include "match/inning/inning_state.h"

#include <array>

namespace kivo {
namespace {

// The values 0, 1 and 2 are used in the index of a preset, so their order has to follow the groups
// of the table.
enum class Intent { ATTACKING, NEUTRAL, DEFENSIVE };

FieldSetup preset(std::string name, std::initializer_list<NamedPosition> fielders) {
    return {std::move(name), std::vector<FieldingPosition>(fielders.begin(), fielders.end())};
}

// Four for each intent: spin and pace in the powerplay, then spin and pace after it.
const std::array<FieldSetup, 12>& presets() {
    using enum NamedPosition;
    // Built on the first call and shared by later ones, which is why a reference to an entry can
    // be returned.
    static const std::array fields{
        preset("Attacking 1", {FIRST_SLIP, SILLY_MID_OFF, POINT, EXTRA_COVER, MID_OFF, MID_ON, BACKWARD_SQUARE_LEG,
                               THIRD_MAN, DEEP_MID_WICKET}),
        preset("Attacking 2",
               {FIRST_SLIP, SECOND_SLIP, POINT, EXTRA_COVER, MID_OFF, MID_ON, FINE_LEG, THIRD_MAN, MID_WICKET}),
        preset("Attacking 3", {FIRST_SLIP, POINT, BACKWARD_POINT, COVERS, MID_OFF, MID_ON, SHORT_FINE_LEG, THIRD_MAN,
                               DEEP_MID_WICKET}),
        preset("Attacking 4",
               {FIRST_SLIP, SHORT_LEG, POINT, EXTRA_COVER, MID_OFF, MID_ON, FINE_LEG, THIRD_MAN, MID_WICKET}),
        preset("Neutral 1", {FIRST_SLIP, SQUARE_LEG, POINT, EXTRA_COVER, MID_OFF, MID_ON, SHORT_FINE_LEG, THIRD_MAN,
                             DEEP_MID_WICKET}),
        preset("Neutral 2",
               {FIRST_SLIP, SQUARE_LEG, POINT, EXTRA_COVER, MID_OFF, MID_ON, FINE_LEG, THIRD_MAN, MID_WICKET}),
        preset("Neutral 3", {DEEP_SQUARE_LEG, POINT, BACKWARD_POINT, DEEP_COVER, MID_OFF, MID_ON, SHORT_FINE_LEG,
                             SHORT_THIRD_MAN, DEEP_MID_WICKET}),
        preset("Neutral 4",
               {COVERS, SECOND_SLIP, POINT, SQUARE_LEG, MID_OFF, FINE_LEG, LONG_ON, THIRD_MAN, DEEP_MID_WICKET}),
        preset("Defensive 1", {BACKWARD_POINT, SQUARE_LEG, POINT, EXTRA_COVER, MID_OFF, MID_ON, SHORT_FINE_LEG,
                               THIRD_MAN, DEEP_MID_WICKET}),
        preset("Defensive 2",
               {BACKWARD_POINT, SQUARE_LEG, POINT, EXTRA_COVER, MID_OFF, MID_ON, FINE_LEG, THIRD_MAN, MID_WICKET}),
        preset("Defensive 3", {BACKWARD_POINT, COVERS, SHORT_THIRD_MAN, SHORT_FINE_LEG, DEEP_POINT, LONG_OFF, LONG_ON,
                               DEEP_MID_WICKET, DEEP_SQUARE_LEG}),
        preset("Defensive 4", {BACKWARD_POINT, COVERS, THIRD_MAN, SHORT_FINE_LEG, POINT, LONG_OFF, LONG_ON,
                               DEEP_MID_WICKET, SQUARE_LEG}),
    };
    return fields;
}

Intent intentIn(InningState phase) {
    switch (phase) {
    case InningState::FIRST_INNINGS_POWERPLAY:
    case InningState::FIRST_INNINGS_POWERPLAY_EARLY_WICKETS:
    case InningState::SECOND_INNINGS_POWERPLAY:
        return Intent::ATTACKING;
    case InningState::FIRST_INNINGS_DEATH_OVERS_WICKETS_IN_HAND:
    case InningState::SECOND_INNINGS_DEATH_OVERS:
        return Intent::DEFENSIVE;
    // A phase that is not listed above counts as neutral, and so would one added to `InningState`
    // later.
    default:
        return Intent::NEUTRAL;
    }
}

} // namespace

std::vector<std::shared_ptr<FieldSetup>> FieldSetup::getPresetFields() {
    std::vector<std::shared_ptr<FieldSetup>> copies;
    for (const FieldSetup& field : presets()) {
        // Copies the name and the positions, so an edit to the copy leaves the shared preset as it
        // is.
        copies.push_back(std::make_shared<FieldSetup>(field));
    }
    return copies;
}

const FieldSetup& FieldSetup::getFieldForInningState(const Inning& inning) {
    const Bowler* bowler = inning.getCurrentBowler();
    // Without a planned bowler the field is set as for spin; the null check has to come before the
    // bowler is used.
    const bool isSpin = !bowler || bowler->player->bowlerType.style.isSpin();
    const int intent = static_cast<int>(intentIn(computeInningState(inning)));
    // Each intent takes four places. Attacking in the powerplay with a spinner gives 0, "Attacking
    // 1"; defensive after it with any other bowler gives 4 * 2 + 2 + 1 = 11, "Defensive 4".
    return presets()[4 * intent + (inning.isPowerPlay() ? 0 : 2) + (isSpin ? 0 : 1)];
}

} // namespace kivo
