/*
 * Fills the career's hub and handles its buttons. `onStart` settles notices and owed rewards, then
 * fills the card and the tiles, runs the checkpoints, forgets the lists' scroll positions and
 * shows the tutorial's current step. `refresh` can be called again at any time, as it rebuilds its
 * state from the current game. Leaving runs from a question through a possible request for
 * feedback to a save, and the start menu opens only once a save has succeeded with nothing new
 * left to write.
 */
#include "shell/main_menu/main_menu_scene.h"

#include "club/sponsors/sponsoring.h"
#include "club/training/training.h"
#include "club/youth_academy/youth_academy_manager.h"
#include "core/career/game.h"
#include "core/career/squad_top_up.h"
#include "core/career/version_manager.h"
#include "core/saves/save_game_checkpoint.h"
#include "core/team/team.h"
#include "core/utils/utils.h"
#include "engagement/analytics/kivo_analytics.h"
#include "engagement/analytics/log_keys.h"
#include "engagement/assistant/assistant.h"
#include "engagement/assistant/tutorial.h"
#include "engagement/assistant/ui/assistant_overlay.h"
#include "engagement/challenges/daily_challenge_manager.h"
#include "engagement/checkpoints/ui/check_point.h"
#include "engagement/checkpoints/ui/feedback_overlays.h"
#include "engagement/services/asking_career.h"
#include "season/league/league.h"
#include "season/seasons/season.h"
#include "shell/controls/retain_scroll_state.h"
#include "shell/main_menu/save_career.h"
#include "shell/navigation/navigation.h"
#include "shell/theme/theme.h"

#include <QPointer>

namespace kivo {

void MainMenu::onStart() {
    game().versionManager->showMainMenuVersionUpgradeNotice();
    // Comes before `refresh`, so the first fill already reads the game as it stands after the
    // rewards.
    AskingCareer::collectRewardsOwed();
    refresh();
    mainMenuVisitRunCheckpoints();
    TRetainScrollState::clearAllStates();
    renderTutorial();
    fixPlayerCountIssue(game());
}

void MainMenu::refresh() {
    fillClubCard();
    fillTiles();
    emit changed();
}

void MainMenu::fillClubCard() {
    const Team& club = *playerTeam();
    const Season& season = *game().currentSeason();
    clubName = qs(club.name);
    // In the Champions League the card takes a fixed colour, logo and title in place of the club's
    // own and its division.
    if (season.division->isChampionsLeague()) {
        clubColor = toQColor(KivoColor::STAR_GOLD);
        leagueLogo = "logo_champions_league";
        competition = "Champions League";
    } else {
        clubColor = toQColor(club.color);
        leagueLogo = qs(club.spriteName);
        competition = qs(game().league->leagueName) + " · " + qs(club.division()->printableDivsionTitle());
    }
    seasonYear = season.year;
    leaguePosition = season.getUserTeamLeaguePosition();
    positionSuperScript = qs(utils::getSuperscript(leaguePosition));
}

void MainMenu::fillTiles() {
    squadSize = playerTeam()->getSquadSize();
    const Training& training = *game().training;
    isTrainingUnlocked = training.isUnlocked;
    // A null entry is a free slot: with four entries and one player in training, this gives 3.
    freeTrainingSlots =
        static_cast<int>(std::ranges::count_if(training.playersBeingTrained, [](const auto& slot) { return !slot; }));
    academyLevel = game().youthAcademyManager->currentLevel;
    isChallengeClaimable = game().dailyChallengeManager->isAnyChallengeClaimable();

    isSponsorSlotOpen = game().sponsoring->isAnySponsorSlotOpen();
    // Emptied first, since each refresh appends the logos anew.
    sponsorLogos.clear();
    for (const auto& deal : game().sponsoring->sponsors) {
        // Logos are gathered only when no slot is open; otherwise the list stays empty. Empty
        // entries are skipped either way.
        if (deal && !isSponsorSlotOpen) {
            sponsorLogos.append(qs(deal->info->spritePath));
        }
    }
}

void MainMenu::renderTutorial() {
    const Tutorial& tutorial = *game().tutorial;
    if (!tutorial.isTutorialInProgress()) {
        return;
    }
    if (const auto text = tutorial.takeTextToShow()) {
        AssistantOverlay::load({}, *text);
    }
    // A step that matches none of the three leaves `lesson` as it was, which is `FREE_PLAY` on a
    // new menu.
    const std::string_view step = tutorial.getAssistantOverlayText();
    if (step == Assistant::TUTORIAL_VIEW_ROSTER) {
        lesson = VIEW_ROSTER;
    } else if (step == Assistant::TUTORIAL_BUY_A_PLAYER) {
        lesson = BUY_A_PLAYER;
    } else if (step == Assistant::TUTORIAL_SIGN_SPONSOR) {
        lesson = SIGN_SPONSOR;
    }
}

void MainMenu::onClickRoster() {
    // `exchange` returns the old value, so only the first visit to the roster marks the career for
    // saving.
    if (!std::exchange(game().tutorial->rosterViewed, true)) {
        SaveGameCheckpoint::yesPleaseSave = true;
    }
    Navigation::loadRosterUserTeam();
}

void MainMenu::loadStandings() {
    Navigation::loadStandings(game().currentSeason());
}

void MainMenu::onClickNext() {
    // A balance of exactly 0 still lets the player go on; only a debt leads to the question below.
    if (game().bankBalance() >= 0) {
        Navigation::loadMatchCenter();
        return;
    }
    KivoAnalytics::logEvent(LogKeys::EVENT_OUT_OF_MONEY);
    YesNoOverlay::load("Not Enough Money!",
                       "It looks like your finances are deeply in the red! Visit the investments screen for a top up.",
                       Navigation::loadInvestmentsAdditive, {}, "Get money", "Cancel");
}

void MainMenu::onClickBack() {
    YesNoOverlay::load("Back to Main Menu", "Do you want to save and exit back to the main menu?",
                       [this] { onExitConfirmed(); });
}

void MainMenu::onExitConfirmed() {
    Tutorial& tutorial = *game().tutorial;
    // The order matters: `exchange` runs only while the tutorial is in progress, so leaving after
    // it does not use up the one request. The first exit during the tutorial goes on to ask, and
    // later ones leave at once.
    if (!tutorial.isTutorialInProgress() || std::exchange(tutorial.quitDuringTutorialFeedbackAsked, true)) {
        onClickStartupScreen();
        return;
    }
    // The player may have gone on playing by the time the web service answers.
    const Action leave = [menu = QPointer(this)] {
        // The `QPointer` turns null when the menu is destroyed, so a late answer then does
        // nothing.
        if (menu) {
            onClickStartupScreen();
        }
    };
    // Both callbacks are the same, so the player leaves whichever of them is called.
    RequestFeedbackOverlay::load(leave, leave);
}

void MainMenu::onClickStartupScreen() {
    // `saveCareer` clears the mark before it writes, so a mark found afterwards was set in the
    // meantime. In that case the career is saved again before leaving. If a save fails, this
    // callback does not run and the player stays here.
    saveCareer([] {
        // A reward may have come while the file was being written.
        if (SaveGameCheckpoint::yesPleaseSave) {
            onClickStartupScreen();
        } else {
            Navigation::loadStartMenu();
        }
    });
}

std::string MainMenu::getAssistantOverlayText() const {
    return std::string(Assistant::MAIN_MENU);
}

} // namespace kivo
