/*
 * Gathers what a card displays from a senior player or a youth candidate. For a senior player,
 * `of` first fills the fields common to all views, and `fillView` then adds or replaces those that
 * depend on the chosen roster view. The result is a set of values, so it has to be built again
 * after the player changes.
 */
#include "shell/player_card/player_card.h"

#include "club/youth_academy/youth_player.h"
#include "core/player/player.h"
#include "platform/engine/list_model.h"
#include "platform/text.h"
#include "shell/player_card/banner_config.h"
#include "shell/screen/career_status.h"

namespace kivo {
namespace {

// A player without a contract counts as expired too, which also keeps the null pointer from being
// read.
QString contractExpiry(const Player& player) {
    const auto& contract = player.currentContract;
    return !contract || contract->isContractExpired() ? "Expired" : QString::number(contract->yearContractExpiring);
}

// Views with a ring set `rating`; the others leave it at -1 and write `description` instead. A new
// view needs a case here, or its card shows neither.
void fillView(PlayerCard& card, const Player& player, RosterViewEnum view) {
    switch (view) {
    case RosterViewEnum::OVERALL:
        card.rating = player.getOVR();
        // A drop counts as no rise: from 70 to 74 gives 4, from 74 to 70 gives 0.
        card.ratingRise = std::max(0, player.getOVR() - player.getSeasonStartOVR());
        break;
    case RosterViewEnum::BATTING_ABILITY:
        card.rating = player.getBattingOVR();
        // Replaces the general type from `of` with the batting style; the bowling and fitness
        // views do likewise.
        card.playerType = qs(player.batsmanType.description);
        break;
    case RosterViewEnum::BOWLING_ABILITY:
        card.rating = player.getBowlingOVR();
        card.playerType = qs(player.bowlerType.description);
        break;
    case RosterViewEnum::FITNESS:
        card.rating = player.fitnessManager.fitness;
        card.playerType = qs(player.fitnessManager.getFitnessDesc());
        break;
    case RosterViewEnum::LEADERSHIP:
        card.description = qs(player.leadershipAttribute.name());
        break;
    case RosterViewEnum::CONTRACT_VALUE:
        card.description = moneyText(PlayerContract::getPlayerContractValueRemaining(player));
        break;
    case RosterViewEnum::CONTRACT_EXPIRY:
        card.description = contractExpiry(player);
        break;
    }
}

} // namespace

PlayerCard PlayerCard::of(const std::shared_ptr<Player>& player, RosterViewEnum view) {
    PlayerCard card{.avatar = AvatarLook::of(*player),
                    .playerName = qs(player->name()),
                    .flag = qs(player->profile.nationality.getFlagSprite()),
                    .playerType = qs(player->getPlayerTypeDescription()),
                    .bowlerType = qs(player->bowlerType.description),
                    .typeIcon = qs(player->getPlayerTypeIcon()),
                    .age = qs(player->getAgeString()),
                    .banners = toVariantList(BannerConfig::getConfigsToInitialise(player))};
    // Has to follow the common fields, because it overwrites `playerType` in some views.
    fillView(card, *player, view);
    return card;
}

PlayerCard PlayerCard::of(YouthPlayer& candidate) {
    // An all-rounder gets a fixed label, a batsman his batting style, and every other role the
    // bowling style.
    const std::string_view type = candidate.role == PlayerRole::ALL_ROUNDER ? "All Rounder"
                                  : candidate.role == PlayerRole::BATSMAN   ? candidate.batsmanType.description
                                                                            : candidate.bowlerType.description;
    // Rating, banners and `bowlerType` keep their defaults, so a candidate has no ring and no
    // chips. His jersey takes the colour used for players without a team.
    return {.avatar = AvatarLook::of(candidate.profile.getCustomAvatar(), KivoColor::JERSEY_UNASSIGNED),
            .playerName = qs(candidate.profile.playerName()),
            .flag = qs(candidate.profile.nationality.getFlagSprite()),
            .playerType = qs(type),
            .typeIcon = qs(candidate.role.spriteName),
            .age = qs(candidate.getAgeString())};
}

} // namespace kivo
