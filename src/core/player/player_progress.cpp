/*
 * Moves players on after each user match and at the end of each season. After a match, a player of
 * the user's club has his timers counted down, and then either serves a match of his injury or
 * risks a new one and has form and fitness updated. At season's end he ages, may plan to retire
 * and starts afresh, while icons take a separate path without ageing. The retirement plan made
 * there is what isReadyToRetire() reads in the last season of the contract.
 */
#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/player/player.h"
#include "core/team/team.h"
#include "foundation/random.h"
#include "foundation/saturate.h"
#include "match/scorecard/scorecard.h"
#include "season/seasons/season.h"

#include <algorithm>

namespace kivo {
namespace {

constexpr int MATCHES_PER_INJURY = 40;
constexpr std::size_t MAX_INJURED_PLAYERS = 2;
constexpr int WORST_FORM = -3;
constexpr int BEST_FORM = 5;
constexpr int IN_FORM_ABOVE = 2;
constexpr int AGE_OF_CERTAIN_RETIREMENT = Player::AGE_TO_START_THINKING_ABOUT_RETIREMENT + 3;

int formChange(const Batter* batter) {
    // Having no batter entry on the scorecard costs form just as a low score does.
    if (batter == nullptr) {
        return -1;
    }
    if (batter->runsScored >= 75) {
        return 3;
    }
    if (batter->runsScored >= 50) {
        return 2;
    }
    if (batter->runsScored >= 22) {
        return 1;
    }
    // Below 22 runs, a batter who is not out keeps his form.
    return batter->isOut() ? -1 : 0;
}

} // namespace

void Player::onUserMatchEnd(Scorecard& scorecard) {
    if (!isUserTeamPlayer()) {
        return;
    }
    countDownAfterMatch();
    // The match just played counts towards the injury, and his form and fitness stay untouched. A
    // new injury is drawn only after this point, so its full length is still ahead of him.
    if (isInjured()) {
        --injuryStatus.injuryDuration;
        return;
    }
    riskInjury(scorecard);
    computeForm(scorecard);
    fitnessManager.computeFitnessForPlayer(scorecard, *this);
}

void Player::countDownAfterMatch() {
    // The last match ends the interest: at 1 it is dropped, never stored as 0.
    if (transferInterest && transferInterest->matchesLeft > 1) {
        --transferInterest->matchesLeft;
    } else {
        transferInterest.reset();
    }
    // The trait goes only at the step from 1 to 0, so a player whose timer is already 0 is left
    // alone.
    if (unhappinessTimeLeft > 0 && --unhappinessTimeLeft == 0) {
        currentSkill.removeAttribute(MentalAttribute::UNHAPPY);
    }
    if (isUnavailable()) {
        --unavailableTimeLeft;
    }
}

void Player::riskInjury(Scorecard& scorecard) {
    const Team& club = *GameManager::game().playerTeam();
    if (club.getInjuredPlayers().size() >= MAX_INJURED_PLAYERS) {
        return;
    }
    const auto self = shared_from_this();
    // Only players in the starting eleven can be hurt. The random draw comes last and is made for
    // them alone.
    if (std::ranges::count(club.getStartingEleven(), self) == 0 || !rng::oneIn(MATCHES_PER_INJURY)) {
        return;
    }
    injuryStatus.generateInjury();
    // With injuries switched off he is unhurt, and the match report must not list him.
    if (isInjured()) {
        scorecard.playersInjured.push_back(self);
    }
}

void Player::computeForm(const Scorecard& scorecard) {
    const int form = saturatingAdd(currentBattingForm, formChange(scorecard.getBatterObjectForPlayer(*this)));
    // From form 2, an innings of 60 adds 2 and gives 4, which is above 2 and brings the in-form
    // trait. From form 4, a score of 80 would give 7 and is held at 5.
    currentBattingForm = std::clamp(form, WORST_FORM, BEST_FORM);
    currentSkill.setAttribute(BattingAttribute::BATTING_IN_FORM, currentBattingForm > IN_FORM_ABOVE);
}

void Player::onEndSeason(Season& /*season*/) {
    if (isIcon) {
        endSeasonAsIcon();
        return;
    }
    age = saturatingAdd(age, 1);
    // Runs for players of every club, icons excepted. What follows is for the user's club.
    recordSeasonStartSkill();
    if (!isUserTeamPlayer()) {
        return;
    }
    injuryStatus.injuryDuration = 0;
    // Only a contract that runs beyond this season can bring a new plan, so retirement is known
    // before the last season begins.
    if (currentContract && !currentContract->isContractExpired() && !currentContract->isContractExpiringThisSeason()) {
        tryRetiring();
    }
    fitnessManager.resetFitness(*this);
    transferInterest.reset();
}

void Player::endSeasonAsIcon() {
    injuryStatus.injuryDuration = 0;
    if (const auto club = team(); club && currentContract && currentContract->isContractExpiringThisSeason()) {
        // An icon leaves as soon as his contract reaches its last season's end.
        club->removePlayer(shared_from_this());
    }
}

void Player::tryRetiring() {
    if (!currentContract || age < AGE_TO_START_THINKING_ABOUT_RETIREMENT) {
        return;
    }
    // One chance in two each season, and certain from three years after the starting age. Once
    // set, the plan is not withdrawn here.
    if (rng::oneIn(2) || age >= AGE_OF_CERTAIN_RETIREMENT) {
        currentContract->isPlanningToRetireAtEndOfContract = true;
    }
}

bool Player::isReadyToRetire() const {
    // Players elsewhere have no such plan, so age alone decides.
    if (!isUserTeamPlayer()) {
        return age > AGE_OF_CERTAIN_RETIREMENT;
    }
    return GameManager::currentSeason().isEndOfSeason() && currentContract &&
           currentContract->isContractExpiringThisSeason() && currentContract->isPlanningToRetireAtEndOfContract;
}

} // namespace kivo
