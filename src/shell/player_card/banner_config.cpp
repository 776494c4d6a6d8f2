/*
 * Builds the status chips of a player's card and handles a tap on them. Most chips open a notice
 * with an explanation; the injury chip offers a cure for coins. `getConfigsToInitialise` puts the
 * chips for the user's own players before the traits that anyone can have. A cure ends in a
 * refresh of the current scene, so that the cards are filled anew.
 */
#include "shell/player_card/banner_config.h"

#include "core/career/game_manager.h"
#include "core/money/coin_manager.h"
#include "core/player/player.h"
#include "foundation/guarded.h"
#include "platform/engine/prefabs.h"
#include "platform/engine/stage.h"
#include "season/seasons/season.h"
#include "shell/overlays/alert_overlay.h"
#include "shell/overlays/purchase_overlays.h"
#include "shell/screen/scene_base_behavior.h"
#include "shell/theme/theme.h"

#include <fmt/format.h>

namespace kivo {
namespace {

constexpr KivoColor GOOD = KivoColor::BANNER_POSITIVE;
constexpr KivoColor BAD = KivoColor::BANNER_NEGATIVE;

// A chip that explains itself in a notice.
BannerConfig explained(std::string_view title, KivoColor color, std::string_view explanation) {
    // The texts are copied into strings, since a tap comes long after the views, some of them onto
    // temporary strings, have expired.
    return {qs(title), toQColor(color),
            [title = std::string(title), text = std::string(explanation)] { NoticeOverlay::load(title, text); }};
}

} // namespace

void BannerConfig::click() const {
    // The action may refresh the card that holds this chip.
    guarded([action = onClickCallback] { perform(action); });
}

BannerConfig BannerConfig::forAttribute(const PlayerAttribute& attribute) {
    return explained(attribute.name(), attribute.isNegativeAttribute() ? BAD : GOOD, attribute.getDescription());
}

BannerConfig BannerConfig::forUnhappiness(int durationLeft) {
    const PlayerAttribute& unhappy = MentalAttribute::UNHAPPY;
    return explained(unhappy.name(), BAD,
                     fmt::format("{} Wears off in {} matches.", unhappy.getDescription(), durationLeft));
}

// A duration of 1 gives "1 match" and 2 gives "2 matches".
BannerConfig BannerConfig::forUnavailability(int duration) {
    return explained("Unavailable", BAD,
                     fmt::format("Unavailable for {} match{}", duration, duration >= 2 ? "es" : ""));
}

BannerConfig BannerConfig::forInjury(const std::shared_ptr<Player>& player) {
    // The captured pointer keeps the player alive for as long as the chip exists.
    return {qs(player->injuryStatus.injury), toQColor(BAD), [player] { offerToHeal(player); }};
}

std::vector<BannerConfig> BannerConfig::getConfigsToInitialise(const std::shared_ptr<Player>& player) {
    std::vector<BannerConfig> configs = getPlayerUniqueConfigs(player);
    // A copy, so that the sorting leaves the player's own list in its order.
    std::vector<PlayerAttribute> traits = player->currentSkill.attributes;
    // Stable, so each group keeps its order: good A, bad B, good C, bad D become B, D, A, C.
    std::ranges::stable_partition(traits, &PlayerAttribute::isNegativeAttribute);
    for (const PlayerAttribute& trait : traits) {
        // Unhappiness gets its own chip because its text needs the matches left, which the trait
        // itself does not carry.
        configs.push_back(trait == MentalAttribute::UNHAPPY ? forUnhappiness(player->unhappinessTimeLeft)
                                                            : forAttribute(trait));
    }
    return configs;
}

std::vector<BannerConfig> BannerConfig::getPlayerUniqueConfigs(const std::shared_ptr<Player>& player) {
    std::vector<BannerConfig> configs;
    // Offers, contracts and injuries of other teams' players are not shown.
    if (!player->isUserTeamPlayer()) {
        return configs;
    }
    if (player->transferInterest) {
        configs.push_back(explained("Transfer Offer", GOOD, "You have received a transfer offer for this player."));
    }
    if (player->isUnavailable()) {
        configs.push_back(forUnavailability(player->unavailableTimeLeft));
    }
    if (const auto& contract = player->currentContract) {
        // Separate from the check below, so a retiring player can also get an expiry chip.
        if (contract->isPlanningToRetireAtEndOfContract) {
            configs.push_back(explained("Retiring", BAD, "Planning to retire at the end of his current contract."));
        }
        // Expired wins over expiring, so at most one of the two appears. The warning waits until
        // no more than one round is left.
        if (contract->isContractExpired()) {
            configs.push_back(explained("Expired Contract", BAD, "Expired Contract"));
        } else if (contract->isContractExpiringThisSeason() && GameManager::currentSeason().getRoundsRemaining() <= 1) {
            configs.push_back(explained("Expiring Contract", BAD, "Expiring Contract"));
        }
    }
    if (player->isInjured()) {
        configs.push_back(forInjury(player));
    }
    return configs;
}

void offerToHeal(const std::shared_ptr<Player>& player, const Action& onHealed) {
    // A card that was filled before he was healed still carries the chip.
    if (!player->isInjured()) {
        return;
    }
    const std::string offer =
        fmt::format("{0} is unavailable for {1} matches. A specialist can heal {0} in time for the next match!",
                    player->name(), player->injuryStatus.injuryDuration);
    // Nothing changes until the coins are paid, as this callback runs only on success.
    PurchaseWithCoinsOverlay::load("Heal this player", offer, CoinManager::HEAL_INJURY_COST, [player, onHealed] {
        player->injuryStatus.injuryDuration = 0;
        Prefabs::load("MedicalShower", Stage::get().canvas());
        perform(onHealed);
        // Comes last, so that the redrawn screen includes whatever `onHealed` has changed.
        SceneBaseBehavior::current()->refresh();
    });
}

} // namespace kivo
