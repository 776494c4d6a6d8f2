/*
 * Offers a way past a market player's refusal: he turns the club down in the overlay, but coins
 * open contract talks with him all the same. `load` fills the overlay with a random refusal, the
 * player and the price. `onClickPayCoins` then closes it and hands the price to the coin manager
 * with two callbacks, one for the talks and one for a lack of coins.
 */
#include "club/market/ui/player_chat_overlay_market.h"

#include "core/career/game.h"
#include "core/money/coin_manager.h"
#include "core/saves/save_game_checkpoint.h"
#include "core/utils/coin_flip.h"
#include "engagement/analytics/kivo_analytics.h"
#include "engagement/analytics/log_keys.h"
#include "shell/navigation/navigation.h"
#include "shell/overlays/yes_no_overlay.h"

namespace kivo {
namespace {

constexpr std::string_view playerReputationRejectionText[] = {
    "I really don't think your club can afford a player like me.",
    "Thanks, but I'm not willing to join a club with such low reputation.",
    "Thanks, but I don't think your club is good enough for a player like me.",
    "Thanks for the offer, but I'm looking to join a more prestigious club at this stage of my career.",
};

} // namespace

void PlayerChatOverlayMarket::load(const std::shared_ptr<Player>& player) {
    placeOnCanvas<PlayerChatOverlayMarket>("PlayerChatOverlayMarket", [&](PlayerChatOverlayMarket& overlay) {
        overlay.Initialize({}, CoinFlip::pick(playerReputationRejectionText));
        overlay.card = PlayerCard::of(player);
        overlay.coins = CoinManager::BUY_PLAYER_COST;
        overlay.m_player = player;
    });
}

void PlayerChatOverlayMarket::onClickPayCoins() {
    // Passed on as a callback and not run here, so the save request, the log event and the talks
    // come only if the coin manager calls it.
    const Action negotiate = [this] {
        SaveGameCheckpoint::yesPleaseSave = true;
        KivoAnalytics::logEvent(LogKeys::EVENT_SPEND_COINS, "buy_player");
        Navigation::loadPlayerContractNegotitation(m_player);
    };
    closeAnd([&] {
        game().coinManager->processExpenditure(coins, negotiate, YesNoOverlay::loadNotEnoughCoinsForPurchaseOverlay);
    });
}

} // namespace kivo
