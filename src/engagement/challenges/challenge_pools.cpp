/*
 * Holds the tables of possible challenges and draws one from each, four in all. The pools are
 * rebuilt for every draw, so entries can be struck out of them freely: those the career cannot
 * complete, and those of a kind already drawn from an easier pool. Kind, target and reward all
 * come from the table; only the pick is left to chance.
 */
#include "engagement/challenges/challenge_pools.h"

#include "club/training/training.h"
#include "core/career/game.h"
#include "core/team/stadium.h"
#include "core/utils/coin_flip.h"

#include <algorithm>

namespace kivo {
namespace {

using enum ChallengeKind;

struct Reward {
    int money;
    int points;
};

constexpr Reward EASY{10'000, 20};
constexpr Reward MEDIUM{20'000, 40};
constexpr Reward HARD{30'000, 60};
constexpr Reward VERY_HARD{50'000, 100};

// Fields not named here keep their defaults, so a drawn entry starts locked, unclaimed and with no
// progress.
DailyChallenge challenge(ChallengeKind kind, int target, Reward reward) {
    return {.kind = kind, .targetLevel = target, .rewardMoney = reward.money, .rewardPoints = reward.points};
}

DailyChallenge winsBy(int runs, int wickets, int target, Reward reward) {
    DailyChallenge wins = challenge(WIN_MATCHES_BY_X_RUNS_Y_WICKETS, target, reward);
    wins.runsToWinBy = runs;
    wins.wicketsToWinBy = wickets;
    return wins;
}

std::vector<std::vector<DailyChallenge>> pools() {
    return {
        {challenge(PLAY_MATCHES, 1, EASY), challenge(MARKET_PLAYER, 1, EASY)},
        {challenge(PLAY_MATCHES, 3, MEDIUM), challenge(WIN_MATCHES, 3, MEDIUM), challenge(MARKET_PLAYER, 2, MEDIUM),
         challenge(CONTRACT_RENEWED, 3, MEDIUM), challenge(RELEASE_PLAYERS, 1, MEDIUM)},
        {winsBy(25, 5, 3, HARD), challenge(WIN_MATCHES, 5, HARD), challenge(BUY_TRAINING_PACK, 1, HARD),
         challenge(CONTRACT_RENEWED, 5, HARD), challenge(RELEASE_PLAYERS, 2, HARD),
         challenge(TRAINING_FACILITY_UPGRADE, 1, HARD)},
        // Two entries of the last pool pay only the hard reward.
        {winsBy(50, 5, 5, VERY_HARD), winsBy(25, 3, 8, VERY_HARD), winsBy(60, 7, 2, VERY_HARD),
         challenge(WIN_MATCHES, 10, VERY_HARD), challenge(BUY_TRAINING_PACK, 2, VERY_HARD),
         challenge(RELEASE_PLAYERS, 3, HARD), challenge(TRAINING_FACILITY_UPGRADE, 1, HARD),
         challenge(STADIUM_UPGRADE, 1, VERY_HARD)},
    };
}

// Only the two upgrade kinds depend on the career. An upgrade with nothing left to build could not
// be finished, and would keep the challenges after it locked.
bool isWithinReach(ChallengeKind kind, const Game& game) {
    return (kind != TRAINING_FACILITY_UPGRADE || game.training->canExpand()) &&
           (kind != STADIUM_UPGRADE || game.stadium->level < Stadium::MAX_STADIUM_SIZE);
}

} // namespace

std::vector<DailyChallenge> drawChallenges(const Game& game) {
    std::vector<DailyChallenge> drawn;
    for (std::vector<DailyChallenge>& pool : pools()) {
        // No pool can run empty before the pick. At worst the last one loses both upgrades, its
        // three margin entries and one more kind: 8 - 2 - 3 - 1 leaves 2.
        std::erase_if(pool, [&](const DailyChallenge& entry) {
            return !isWithinReach(entry.kind, game) || std::ranges::count(drawn, entry.kind, &DailyChallenge::kind) > 0;
        });
        drawn.push_back(CoinFlip::pick(pool));
    }
    return drawn;
}

} // namespace kivo
