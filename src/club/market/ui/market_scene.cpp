/*
 * Shows the market's players as rows and handles choosing a view, opening a profile, making an
 * offer and paying for a new list. The rows are rebuilt from the market by refresh, using the
 * ability view that was last chosen. The countdown is tied to the market in onStart, and its
 * callback refreshes the rows and may show the tip on long contracts.
 */
#include "club/market/ui/market_scene.h"

#include "club/market/market.h"
#include "club/market/ui/player_chat_overlay_market.h"
#include "core/career/game.h"
#include "core/money/coin_manager.h"
#include "core/player/player.h"
#include "engagement/analytics/kivo_analytics.h"
#include "engagement/analytics/log_keys.h"
#include "engagement/assistant/assistant.h"
#include "engagement/assistant/ui/assistant_overlay.h"
#include "platform/engine/per_run.h"
#include "shell/navigation/navigation.h"
#include "shell/overlays/purchase_overlays.h"

#include <array>

namespace kivo {
namespace {

// The position in this list is the index used by QML and stored in ChosenMarketView, so labels and
// views must stay paired.
constexpr std::array<std::pair<RosterViewEnum, const char*>, 4> MARKET_VIEWS{{
    {RosterViewEnum::OVERALL, "Overall Ability"},
    {RosterViewEnum::BATTING_ABILITY, "Batting Ability"},
    {RosterViewEnum::BOWLING_ABILITY, "Bowling Ability"},
    {RosterViewEnum::LEADERSHIP, "Leadership Style"},
}};

struct ChosenMarketView {
    int index = 0;
};

} // namespace

void MarketScene::onSelectView(int index) {
    // Kept outside the scene, so the choice does not go with it; refresh reads it back.
    perRun<ChosenMarketView>().index = index;
    refresh();
}

void MarketScene::onClickProfile(int index) {
    Navigation::loadPlayerView(m_rows.at(index).player);
}

void MarketScene::onClickOffer(int index) {
    const auto& player = m_rows.at(index).player;
    // An unwilling player gets a chat overlay in place of the negotiation.
    if (Market::isWillingToSign(*player)) {
        Navigation::loadPlayerContractNegotitation(player);
    } else {
        PlayerChatOverlayMarket::load(player);
    }
}

void MarketScene::onClickRefreshNow() {
    PurchaseWithCoinsOverlay::load("Refresh Players Now", "Skip the line, refresh the list of available players now!",
                                   CoinManager::REFRESH_MARKET_PLAYERS_NOW_COST, [this] {
                                       KivoAnalytics::logEvent(LogKeys::EVENT_SPEND_COINS, "refresh_market_players");
                                       // This leaves the time of the last regular list untouched,
                                       // so paying does not put off the next free one.
                                       game().market->refreshPlayers();
                                       m_countdown.reload();
                                   });
}

void MarketScene::onClickBack() {
    Navigation::loadMainMenu();
}

void MarketScene::refresh() {
    // Set before the loop, because each card is built for this view.
    viewIndex = perRun<ChosenMarketView>().index;
    std::vector<MarketRow> offers;
    for (const auto& player : game().market->players) {
        offers.push_back({.card = PlayerCard::of(player, MARKET_VIEWS.at(viewIndex).first),
                          .cost = player->marketCost(),
                          .isWillingToSign = Market::isWillingToSign(*player),
                          .requiredReputation = Market::getRequiredRepuation(*player),
                          .player = player});
    }
    // Replaces the rows as a whole, so row indexes from before a refresh may now point to other
    // players.
    m_rows.setRows(std::move(offers));
    emit changed();
}

void MarketScene::onStart() {
    for (const auto& view : MARKET_VIEWS) {
        viewOptions.append(view.second);
    }
    m_countdown.follow(*game().market, [this] {
        refresh();
        // The call itself marks the tip as shown when it returns true, so it should be made just
        // where the tip can be displayed at once.
        if (game().market->takeLongContractsTip()) {
            AssistantOverlay::load({}, Assistant::CONTRACTS_TOO_MANY_LONG_CONTRACTS);
        }
    });
}

std::string MarketScene::getAssistantOverlayText() const {
    return std::string(Assistant::MARKET);
}

} // namespace kivo
