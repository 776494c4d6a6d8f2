/*
 * Replaces random draws with fixed lists to reach a chosen event, then reads its effect from the
 * career. In the answer table the first draw separates club events from player events, and the
 * last one picks the event. The bank balance is set before each draw because both the cost and,
 * from 500,000 on, the kind of event depend on it.
 */
#include "core/money/bank.h"
#include "engagement/checkpoints/checkpoint_manager.h"
#include "engagement/random_events/random_event_manager.h"
#include "support/played_matches.h"
#include "support/scripted_draws.h"
#include "support/test_career.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kivo {
namespace {

constexpr int HEADS = 0;
constexpr int TAILS = 1;

// The balance has to be set first, since the cost is worked out while the event is generated. The
// script stays in scope until then. The result is empty when a player event finds nobody to pick.
std::optional<RandomEvent> drawEvent(int balance, const std::vector<int>& draws) {
    GameManager::bank().setBalance(balance);
    const ScriptedDraws script(draws);
    return RandomEventManager::generateRandomEvent();
}

// All that an answer has changed, in a few words.
std::string outcomeOf(const std::vector<int>& draws, EventAnswer Dilemma::*answer, int balance = 100'000) {
    // A new career for each answer keeps one outcome from leaking into the next.
    const TestCareer career;
    const RandomEvent event = drawEvent(balance, draws).value();
    const Player& first = *career.club().players.front();
    // Counted before the answer is applied, because first is a reference and shows the new trait
    // afterwards.
    const auto traitsBefore = std::ranges::count(first.currentSkill.attributes, event.trait);
    const bool isApplied = event.apply(event.dilemma.*answer);

    const auto unhappy = std::ranges::count(career.club().players, 3, &Player::unhappinessTimeLeft);
    const int paid = career.game->bank->otherExpenditureThisSeason;
    std::string outcome;
    const auto note = [&outcome](bool holds, const std::string& words) { outcome += holds ? words + ";" : ""; };
    note(!isApplied, "refused");
    note(paid > 0, "paid " + std::to_string(paid));
    // The career starts at 10, so an untouched reputation adds no words, and "reputation 7" in the
    // table below means a loss of three.
    note(career.game->reputation() != 10, "reputation " + std::to_string(career.game->reputation()));
    note(unhappy > 0, std::to_string(unhappy) + " unhappy");
    note(first.injuryStatus.injuryDuration == 1, first.injuryStatus.injury);
    note(first.unavailableTimeLeft == 1, "away");
    note(std::ranges::count(first.currentSkill.attributes, event.trait) > traitsBefore, "trait");
    return outcome;
}

TEST(RandomEvent, EachAnswerDoesWhatItsEventSays) {
    struct Case {
        std::vector<int> draws;
        const char* yes;
        const char* no;
    };
    const Case cases[] = {
        {{HEADS, 0}, "paid 20000;", "reputation 7;"},
        {{HEADS, 1}, "paid 20000;", "reputation 7;"},
        {{HEADS, 2}, "paid 20000;", "reputation 7;"},
        {{HEADS, 3}, "paid 20000;", "11 unhappy;"},
        {{HEADS, 4}, "paid 20000;", "reputation 7;"},
        {{HEADS, 5}, "paid 20000;", "11 unhappy;"},
        {{HEADS, 6}, "paid 20000;", "reputation 7;"},
        {{TAILS, 0, 0}, "paid 10000;", "Food Poisoning;"},
        {{TAILS, 0, 1}, "paid 10000;", "Covid-19;"},
        {{TAILS, 0, 2}, "paid 10000;", "1 unhappy;"},
        {{TAILS, 0, 3}, "paid 10000;trait;", "1 unhappy;"},
        {{TAILS, 0, 4}, "away;", "1 unhappy;"},
        {{TAILS, 0, 5}, "away;", "1 unhappy;"},
    };
    for (const auto& [draws, yes, no] : cases) {
        SCOPED_TRACE(testing::PrintToString(draws));
        EXPECT_EQ(outcomeOf(draws, &Dilemma::yes), yes);
        EXPECT_EQ(outcomeOf(draws, &Dilemma::no), no);
    }
    // The training camp costs 10,000 at this balance. With one less, the answer is refused, and
    // neither a payment nor a trait shows up.
    EXPECT_EQ(outcomeOf({TAILS, 0, 3}, &Dilemma::yes, 9'999), "refused;");
}

TEST(RandomEvent, TheTrainingCampTeachesATraitThatThePlayerLacks) {
    const TestCareer career;
    // The player gets every positive trait but the last, so exactly one is left to teach, whatever
    // the full list holds.
    std::vector<PlayerAttribute> held = PlayerAttribute::getAllAttributes();
    std::erase_if(held, &PlayerAttribute::isNegativeAttribute);
    const PlayerAttribute lacked = held.back();
    held.pop_back();
    Player& first = *career.club().players.front();
    first.currentSkill.attributes = held;

    const RandomEvent event = drawEvent(100'000, {TAILS, 0, 3}).value();
    EXPECT_EQ(event.trait, lacked);
    event.apply(event.dilemma.yes);
    held.push_back(lacked);
    EXPECT_EQ(first.currentSkill.attributes, held);
}

TEST(RandomEvent, CostsAndOddsGrowWithTheBalance) {
    const TestCareer career;
    // Balance, club event cost, player event cost. Each limit still belongs to the lower band: at
    // 200,000 a club event costs 20,000, at 200,001 it costs 25,000.
    const std::array<int, 3> cases[] = {{200'000, 20'000, 10'000},   {200'001, 25'000, 20'000},
                                        {500'000, 25'000, 20'000},   {500'001, 30'000, 20'000},
                                        {1'000'000, 30'000, 20'000}, {1'000'001, 40'000, 20'000}};
    for (const auto& [balance, clubCost, playerCost] : cases) {
        EXPECT_EQ(drawEvent(balance, {HEADS})->cost, clubCost) << balance;
        EXPECT_EQ(drawEvent(balance, {TAILS, TAILS})->cost, playerCost) << balance;
    }
    // The same draws give a player event just below 500,000 and an event without a player from
    // there on.
    EXPECT_TRUE(drawEvent(499'999, {TAILS, HEADS})->player);
    EXPECT_FALSE(drawEvent(500'000, {TAILS, HEADS})->player);
}

TEST(RandomEvent, ComesTwiceASeasonFromTheThirdRoundAndSparesTheInjured) {
    const TestCareer career;
    const auto isDueOn = [](int draw) {
        const ScriptedDraws script({draw});
        return RandomEventManager::isEventDue();
    };
    playRound();
    EXPECT_FALSE(isDueOn(0));
    playRound();
    // After two rounds the draw decides: 1 means no event, 0 means that one is due.
    EXPECT_FALSE(isDueOn(1));

    for (const auto& player : career.club().players) {
        player->injuryStatus.injuryDuration = 2;
    }
    // With the whole squad injured there is nobody to pick, and this empty result leaves an event
    // due.
    EXPECT_FALSE(drawEvent(0, {TAILS}));
    EXPECT_TRUE(isDueOn(0));
    career.club().players[4]->injuryStatus.injuryDuration = 0;
    // Index 4 is the only fit player, so draw 0 lands on him. Once this event has been made, the
    // same draw no longer makes one due.
    EXPECT_EQ(drawEvent(0, {TAILS, 0})->player, career.club().players[4]);
    EXPECT_FALSE(isDueOn(0));
}

} // namespace

} // namespace kivo
