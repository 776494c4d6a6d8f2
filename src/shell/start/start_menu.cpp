/*
 * Fills one card for each save slot, and continues, starts or deletes the career in a slot.
 * `asyncLoadStuff` puts the cards back to loading and starts `fillCards`, which peeks at the slots
 * one after another and then replaces all rows together. Continuing and deleting do their file
 * work behind a full-screen overlay; the cards are filled again when continuing fails or deleting
 * succeeds.
 */
#include "shell/start/start_menu.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/edition/app_config.h"
#include "core/saves/rando_shit_app_state_entity.h"
#include "core/saves/save_game_app_state_definition.h"
#include "core/team/team.h"
#include "engagement/services/invite_friends_manager.h"
#include "engagement/services/remote_settings_manager.h"
#include "foundation/log.h"
#include "season/seasons/season.h"
#include "shell/navigation/navigation.h"
#include "shell/new_game/new_game.h"
#include "shell/overlays/full_screen_overlay.h"
#include "shell/start/bailcraft_cross_promotion_overlay.h"
#include "shell/start/device_state.h"
#include "shell/theme/theme.h"

namespace kivo {
namespace {

// A card's index is cast straight to `SaveGameSlot`, so the enum's values have to run from 0 in
// the order of the cards.
constexpr std::size_t SLOT_COUNT = 2;

SaveGameAppStateDefinition& savedCareers() {
    return SaveGameAppStateDefinition::definition;
}

// Expects a career with a current season, which it reads without a check. Year 2 in a division
// titled "Premier" gives the season text "2 PREMIER".
SaveSlotCard slotCardOf(const Game* career) {
    if (career == nullptr) {
        return {.isEmpty = true};
    }
    const Team& club = *career->playerTeam();
    const QString division = qs(career->currentSeason()->division->printableDivsionTitle());
    return {.hasCareer = true,
            .logo = qs(club.spriteName),
            .color = toQColor(club.color),
            .clubName = qs(club.name).toUpper(),
            .season = QString("%1 %2").arg(career->currentYear()).arg(division.toUpper())};
}

void alertSavesCannotBeOpened() {
    AlertOverlay::load("Cannot Open Saves",
                       "The file with your saved games cannot be opened. It has been left as it "
                       "is. Check that the game may read its data folder, then try again.");
}

Task<> loadCareerIn(SaveGameSlot slot) {
    co_await savedCareers().loadGameAsync(slot);
    // Loading can end without an exception and still leave no career. Throwing makes that a
    // failure too, so that `continueGame` does not go on to the main menu with nothing to show.
    if (!GameManager::currentGame) {
        throw std::runtime_error("The slot holds no career any more");
    }
}

} // namespace

void StartMenu::onStart() {
    // Drops the career that was being played, so `CareerStatus` falls back to zero cash and coins
    // and to the selected coach.
    GameManager::currentGame = nullptr;
    RandoShitAppStateEntity& device = deviceState();
    // `std::exchange` tests the flag and sets it in one step. In the edition with countries the
    // `&&` stops before it, and the flag stays as it was.
    if (!GameManager::app->hasCountries() && !std::exchange(device.isBailcraftCrossPromoShown, true)) {
        BailcraftCrossPromotionOverlay::load();
    }
    InviteFriendsManager::hookInReferrerAPI();
    RemoteSettingsManager::forceRemoteSettingsUpdate();
    asyncLoadStuff();
}

void StartMenu::asyncLoadStuff() {
    // A default card has none of its three face flags set, which stands for loading.
    m_cards.setRows(std::vector<SaveSlotCard>(SLOT_COUNT));
    // An earlier fill that is still waiting would otherwise replace these rows later with what it
    // had read.
    m_filling.stopAll();
    m_filling.start(fillCards(1));
}

Task<> StartMenu::fillCards(double delay) {
    co_await seconds(delay);
    // The work is done on a copy, so the menu never shows a half-filled list. If the second slot
    // fails, the result of the first is dropped as well and both cards show the failure.
    std::vector<SaveSlotCard> filled = m_cards.rows();
    try {
        for (std::size_t slot = 0; slot < SLOT_COUNT; ++slot) {
            const auto career = co_await savedCareers().peekGameAsync(static_cast<SaveGameSlot>(slot));
            filled[slot] = slotCardOf(career.get());
        }
    } catch (const std::exception& error) {
        logging::error(error.what());
        // No New Game is offered, since that career could never be saved.
        filled.assign(SLOT_COUNT, SaveSlotCard{.hasFailed = true});
        alertSavesCannotBeOpened();
    }
    m_cards.setRows(filled);
    if (savedCareers().takeMovedAsideNotice()) {
        AlertOverlay::load("Save File Damaged",
                           "Your saved games could not be read. The file has been kept in the "
                           "game's data folder with \"unreadable\" in its name, and will not be overwritten.");
    }
}

void StartMenu::continueGame(int slot) {
    FullScreenOverlay::loadAsync("Loading...", loadCareerIn(static_cast<SaveGameSlot>(slot)), Navigation::loadMainMenu,
                                 [this, menu = QPointer(this)] {
                                     // The failure may arrive after the menu is gone, so the
                                     // `QPointer` is tested before `this` is used.
                                     if (menu) {
                                         asyncLoadStuff();
                                     }
                                 });
}

void StartMenu::newGame(int slot) {
    // The first new-game screen is loaded without a slot, so the choice has to be left in
    // `GameManager` beforehand.
    GameManager::slotBeingUsed = static_cast<SaveGameSlot>(slot);
    loadFirstNewGameScreen();
}

void StartMenu::clearGame(int slot) {
    YesNoOverlay::load("Delete this save?", "Are you sure you want to delete this saved game?",
                       [this, slot] { confirmClear(static_cast<SaveGameSlot>(slot)); });
}

void StartMenu::confirmClear(SaveGameSlot slot) {
    // After a deletion the cards are filled with no delay and without `asyncLoadStuff`, so the old
    // ones stay visible until the new rows are ready instead of going back to loading.
    FullScreenOverlay::loadAsync(
        "Deleting...", savedCareers().clearGame(slot), [this] { m_filling.start(fillCards(0)); },
        [] {
            AlertOverlay::load("Delete Failed",
                               "The save file could not be written, so this saved game is still there.");
        });
}

} // namespace kivo
