/*
 * Checks how matches raise a trained skill and how training packs are stocked and applied.
 * Sessions are driven by reporting finished matches to the career's Training, which keeps the
 * trainee in a slot. Packs are applied to a player directly, without the shop, so coins play no
 * part here.
 */
#include "club/training/training.h"

#include "club/training/training_packs.h"
#include "match/scorecard/scorecard.h"
#include "support/test_career.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace kivo {

TEST(Training, EveryFourthSessionOnASkillRaisesItUntilThePlayerLeaves) {
    const TestCareer career;
    Training& training = *career.game->training;
    const auto player = makePlayer(40, 50, 60, 99);
    career.club().addPlayer(player);
    // A reference to the slot itself, so the test sees it emptied when the player leaves the club.
    auto& slot = training.playersBeingTrained.front() = PlayerTrainingSlot{player};
    Scorecard match;
    const auto gainFrom = [&](TrainedSkill skill, int sessions) {
        slot->trainingIndex = skill;
        for (int i = 0; i < sessions; ++i) {
            training.onUserMatchEnd(match);
        }
        return std::pair(slot->skillValue(), slot->trainingGainFromLastSession);
    };
    EXPECT_EQ(gainFrom(TrainedSkill::AGGRESSION, 3), std::pair(50, 0));
    // Five sessions raise economy once, on the fourth, from 60 to 61; the fifth gains nothing, so
    // the last gain reads 0.
    EXPECT_EQ(gainFrom(TrainedSkill::ECONOMY, 5), std::pair(61, 0));
    // The three earlier aggression sessions still count after the change to economy, so a single
    // one more makes the fourth.
    EXPECT_EQ(gainFrom(TrainedSkill::AGGRESSION, 1), std::pair(51, 1));
    // A skill at 99 stays there, though the session still reports a gain of 1.
    EXPECT_EQ(gainFrom(TrainedSkill::INCISIVENESS, 4), std::pair(99, 1));

    career.club().removePlayer(player);
    EXPECT_FALSE(slot);
}

TEST(Training, FivePacksAreOnSaleCheapestFirst) {
    const TestCareer career;
    Training& training = *career.game->training;
    std::set<int> prices;
    std::set<std::string> kinds;
    // One list need not show every price, so prices and kinds are gathered over 200 lists, while
    // size and order are checked on each.
    for (int i = 0; i < 200; ++i) {
        training.regnerateTrainingItems();
        ASSERT_EQ(training.trainingItems.size(), 5U);
        EXPECT_TRUE(std::ranges::is_sorted(training.trainingItems, {}, &TrainingItem::getCoinCost));
        for (const auto& pack : training.trainingItems) {
            prices.insert(pack->getCoinCost());
            kinds.insert(pack->getPackType());
        }
    }
    EXPECT_EQ(prices, (std::set{5, 10, 15, 20}));
    EXPECT_EQ(kinds.size(), 5U);
}

TEST(Training, PacksBoostThePlayer) {
    const TestCareer career;
    const auto player = makePlayer(40, 97, 20, 30);
    Skill& skill = player->currentSkill;
    skill.attributes = {BattingAttribute::POOR_AGAINST_SPIN};
    player->currentContract = {.yearContractExpiring = 2024};
    // Eligible players are looked for in the club, so with him alone in it the count is one or
    // none.
    career.club().players = {player};
    const PlayerAttributeTrainingItem trait(BattingAttribute::THRIVES_AGAINST_SPIN);
    EXPECT_EQ(trait.getEligiblePlayers().size(), 1U);

    BattingSkillGainTrainingItem(3, 6).applyToPlayer(*player);
    BowlingSkillGainTrainingItem(1, 2).applyToPlayer(*player);
    ContractExtensionTrainingItem(3).applyToPlayer(*player);
    trait.applyToPlayer(*player);

    // Batting gains 3 and 6, but 97 + 6 stops at 99; bowling gains 1 and 2.
    EXPECT_EQ((std::array{skill.consistency(), skill.aggression(), skill.economy(), skill.incisiveness()}),
              (std::array{43, 99, 21, 32}));
    EXPECT_EQ(player->currentContract->yearContractExpiring, 2027);
    // The new trait takes the place of its opposite, and having it makes him ineligible for the
    // same pack again.
    EXPECT_EQ(skill.attributes, std::vector{BattingAttribute::THRIVES_AGAINST_SPIN});
    EXPECT_TRUE(trait.getEligiblePlayers().empty());
}

} // namespace kivo
