/*
 * Takes the current career through its features in one pass: bonus, loan, sponsor, training, youth
 * academy, tournament and legends match. It needs a career in play and one fixed date, which is
 * handed to each step that depends on time. Matches are simulated through the shared helper rather
 * than shown.
 */
#include "support/busy_career.h"

#include "club/finances/loan_manager.h"
#include "club/sponsors/sponsoring.h"
#include "club/training/training.h"
#include "club/youth_academy/youth_academy_manager.h"
#include "club/youth_academy/youth_player.h"
#include "core/career/timed_regeneration.h"
#include "engagement/daily_bonus/daily_bonus_manager.h"
#include "season/legends/match_center_legends_game_manager.h"
#include "season/legends/match_center_legends_match.h"
#include "season/tournaments/tournament_manager.h"
#include "support/played_matches.h"
#include "support/test_career.h"

namespace kivo {

void useEveryFeature() {
    constexpr DateTime NOW = dateOf(2025, 6, 1);
    const Game& game = GameManager::game();
    // Comes before the picks below, which take front() or back() of the career's lists and so need
    // them filled.
    regenerateWhatIsDue(NOW);
    game.dailyBonusManager->claim(NOW);
    game.loanManager->processLoanApplication(LoanType::BIG);
    game.sponsoring->signSponsor(SponsorSlotEnum::SLOT_3, game.sponsoring->availableTertiarySponsors.back());
    // An empty slot stands before a filled one, so a save has to hold both forms.
    game.training->playersBeingTrained = {
        std::nullopt, PlayerTrainingSlot{game.playerTeam()->players.front(), TrainedSkill::AGGRESSION}};

    YouthAcademySlot& slot = game.youthAcademyManager->youthAcademySlots.front();
    slot.player = game.youthAcademyManager->potentialYouthCandidates.back();
    slot.player->generatePlayer();

    const auto& tournament = game.tournamentManager->advance(TournamentKind::DAILY, NOW);
    // The round is made the current one before its match is played, and the fixture is then taken
    // from it.
    Tournament::currentRoundBeingPlayed = tournament->getTournamentRounds().front();
    playUnwatched(Tournament::currentRoundBeingPlayed->calendarItem);
    game.legendsGameManager->scheduleNextMatch(NOW);
    playUnwatched(game.legendsGameManager->currentMatch->calendarItem);
}

} // namespace kivo
