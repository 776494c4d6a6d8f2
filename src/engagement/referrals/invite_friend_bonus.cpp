/*
 * Tracks progress through the invitation tiers and pays each of them once. A claim tests the tier,
 * pays its money and coins, then sets the flag that the tier points to and asks for a save.
 */
#include "engagement/referrals/invite_friend_bonus.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/money/bank.h"
#include "core/money/coin_manager.h"
#include "core/saves/save_game_checkpoint.h"
#include "foundation/archive/archive.h"

#include <algorithm>

namespace kivo {

double InviteFriendBonus::progress(int friendsReferred) {
    double tiersPassed = 0;
    int previous = 0;
    for (const Tier& tier : TIERS) {
        // A double, so that the division below keeps its fraction.
        const double step = tier.friends - previous;
        // Each tier adds from 0 to 1. With 3 friends the steps give 1, 1, 1/3 and 0, and a quarter
        // of that sum is about 0.58.
        tiersPassed += (std::clamp(friendsReferred, previous, tier.friends) - previous) / step;
        previous = tier.friends;
    }
    return tiersPassed / TIERS.size();
}

bool InviteFriendBonus::claim(const Tier& tier, int friendsReferred) {
    if (!isClaimable(tier, friendsReferred)) {
        return false;
    }
    const Game& game = GameManager::game();
    game.bank->processOtherIncome(tier.money);
    if (tier.coins > 0) {
        game.coinManager->addCoins(tier.coins);
    }
    // The pointer to member selects this career's own flag, since the tiers are shared constants.
    this->*tier.claimedFlag = true;
    SaveGameCheckpoint::yesPleaseSave = true;
    return true;
}

void InviteFriendBonus::savedFields(Archive& archive) {
    archive.field("bonus_1_claimed", bonus_1_claimed);
    archive.field("bonus_2_claimed", bonus_2_claimed);
    archive.field("bonus_3_claimed", bonus_3_claimed);
    archive.field("bonus_4_claimed", bonus_4_claimed);
}

} // namespace kivo
