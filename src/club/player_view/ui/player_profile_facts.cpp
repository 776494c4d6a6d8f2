/*
 * Turns a player into the plain values that his profile shows. `PlayerProfileFacts::of` reads him
 * once and has `skillFactsOf` build the skill rows. It then adds the club and the contract only
 * where they apply, so that the rest keeps its defaults.
 */
#include "club/player_view/ui/player_profile_facts.h"

#include "club/squad/squad.h"
#include "core/player/player.h"
#include "core/team/team.h"
#include "platform/engine/list_model.h"
#include "platform/text.h"

#include <array>

namespace kivo {
namespace {

// Pairs each skill with its gain this season and its boost. The batting skills come first, then
// the bowling skills, each pair with the picture of its role.
QVariantList skillFactsOf(const Player& player) {
    const Skill& skill = player.currentSkill;
    const SkillModifiers boost = player.getRawAttributeModifiers();
    const QString bat = qs(PlayerRole::BATSMAN.spriteName);
    const QString ball = qs(PlayerRole::BOWLER.spriteName);
    return toVariantList(std::array<PlayerSkillFacts, 4>{{
        {"Consistency", bat, skill.consistency(), player.getSeasonConsistencyGain(), boost.consistency},
        {"Aggression", bat, skill.aggression(), player.getSeasonAggressionGain(), boost.aggression},
        {"Economy", ball, skill.economy(), player.getSeasonEconomyGain(), boost.economy},
        {"Incisiveness", ball, skill.incisiveness(), player.getSeasonIncisivenessGain(), boost.incisiveness},
    }});
}

} // namespace

PlayerProfileFacts PlayerProfileFacts::of(const Player& player) {
    // Indexed by the numeric value of the batsman's position, so the order must match those
    // values. `at` throws for a value outside 0 to 2 instead of reading past the end.
    constexpr std::array POSITIONS{"Top Order", "Middle Order", "Lower Order"};
    PlayerProfileFacts facts{.isUserTeamPlayer = player.isUserTeamPlayer(),
                             .age = player.isIcon ? QString() : QString::number(player.age),
                             .fitness = player.fitnessManager.fitness,
                             .fitnessBlurb = qs(player.fitnessManager.getFitnessDesc()),
                             .isTired = squad::isTired(player),
                             .leadership = qs(player.leadershipAttribute.name()),
                             .skills = skillFactsOf(player),
                             .battingPosition = POSITIONS.at(static_cast<std::size_t>(player.batsmanType.position)),
                             .battingStyle = qs(player.batsmanType.getHandednessString())};
    if (const auto club = player.team()) {
        facts.clubName = qs(club->name);
        facts.clubLogo = qs(club->spriteName);
    }
    // The contract shows only for the user's own players who have not retired. The last condition
    // also guards the dereferences below.
    if (facts.isUserTeamPlayer && !player.isRetired && player.currentContract) {
        facts.showsContract = true;
        facts.contractSigned = player.currentContract->yearContractSigned;
        facts.contractExpiry = player.currentContract->yearContractExpiring;
        facts.contractValue = PlayerContract::getPlayerContractValueRemaining(player);
    }
    return facts;
}

} // namespace kivo
