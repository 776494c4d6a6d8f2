/*
 * Submits contract offers for a player on the market and for members of the squad, and checks the
 * answer, the cost and the contract that results. A scripted draw takes the chance out of each
 * answer, so a test can force a refusal or a signing. The amounts follow from the player's price
 * and the balance of 500,000 that the career starts with.
 */
#include "club/contracts/contract_offer.h"

#include "club/market/market.h"
#include "core/money/bank.h"
#include "season/seasons/season.h"
#include "support/played_matches.h"
#include "support/scripted_draws.h"
#include "support/test_career.h"

#include <gtest/gtest.h>

#include <climits>

namespace kivo {
namespace {

using enum ContractOffer::Answer;

class ContractOffers : public testing::Test {
protected:
    ContractOffers() { career.game->market->players = {player}; }

    static ContractOffer::Answer submit(ContractOffer& offer, int draw) {
        const ScriptedDraws draws({draw});
        return offer.submit();
    }

    // Declared before the references below, which point into it.
    TestCareer career;
    Bank& bank = *career.game->bank;
    Season& season = *career.game->currentSeason();
    // His price is 86,000.
    std::shared_ptr<Player> player = makePlayer(50, 50, 10, 10);
    ContractOffer offer{player};
};

} // namespace

TEST_F(ContractOffers, EachRefusalRaisesTheTaxWhichIsPaidOnceOnSigning) {
    // Nine more years are cut to the longest contract: it ends three years after this one, so it
    // covers four seasons.
    offer.changeYears(9);
    EXPECT_FLOAT_EQ(offer.getAcceptanceProbability(), 6.25F);
    // The chance is 6.25, so a draw of 6 is refused and the 5 further down signs.
    EXPECT_EQ(submit(offer, 6), REFUSED);
    // A fifth of his price: 86,000 / 5 = 17,200.
    EXPECT_EQ(player->marketTax, 17'200);
    EXPECT_EQ(submit(offer, 99), REFUSED);
    EXPECT_EQ(player->marketTax, 34'400);
    EXPECT_EQ(bank.balance(), 500'000);

    player->originalSigningYear = 0;
    EXPECT_EQ(submit(offer, 5), SIGNED);
    // Submitting again still answers SIGNED, but the balance and the squad size below show that he
    // is paid for and added once.
    EXPECT_EQ(submit(offer, 0), SIGNED);
    EXPECT_EQ(bank.balance(), 500'000 - 86'000 - 34'400);
    EXPECT_EQ(career.club().getSquadSize(), 12);
    EXPECT_TRUE(career.game->market->players.empty());
    EXPECT_EQ(player->marketTax, 0);
    EXPECT_EQ(player->originalSigningYear, season.year);
    EXPECT_EQ(player->currentContract->yearContractExpiring, season.year + 3);
}

TEST_F(ContractOffers, AnEndlessTaxSaturatesAndCannotBePaid) {
    offer.changeFee(-1'000'000);
    EXPECT_EQ(offer.fee(), 0);
    // Forty equal steps of 17,200 would come to only 688,000, so the tax has to grow on itself to
    // reach the limit. Doubling from 17,200 would pass INT_MAX at the eighteenth refusal.
    for (int refusal = 0; refusal < 40; ++refusal) {
        ASSERT_EQ(submit(offer, 0), REFUSED);
    }
    offer.changeFee(86'000);
    EXPECT_EQ(offer.getTotalCost(), INT_MAX);
    EXPECT_EQ(submit(offer, 99), NOT_ENOUGH_MONEY);
    EXPECT_EQ(bank.balance(), 500'000);
    EXPECT_FALSE(player->isUserTeamPlayer());
}

TEST_F(ContractOffers, ThePlayedPartOfTheSeasonIsRebatedUnlessHeIsUnderContract) {
    // Brings the fee to a round 100,000 for the sums below.
    offer.changeFee(14'000);
    EXPECT_FALSE(offer.isEligibleForRebateYearOne());
    while (2 * season.getRoundsRemaining() > season.getNumRounds()) {
        playRound();
    }
    ASSERT_EQ(season.getPercentOfSeasonRemaining(), 0.5F);
    EXPECT_EQ(offer.getTotalCost(), 50'000);
    offer.changeYears(1);
    // Two seasons at 50,000 each, with half of the first rebated: 100,000 - 25,000.
    EXPECT_EQ(offer.getTotalCost(), 75'000);
    EXPECT_EQ(ContractOffer(career.club().players.front()).getRebateForFirstYear(), 0);

    EXPECT_EQ(offer.getExpiryYear(), season.year + 1);
    while (!season.isEndOfSeason()) {
        playRound();
    }
    // Signed after the last game, he starts next season and the whole fee pays for the seasons that he plays.
    EXPECT_EQ(offer.getExpiryYear(), season.year + 2);
    EXPECT_EQ(offer.getTotalCost(), 100'000);

    // A lapsed contract renewed then covers this season, which is over.
    const auto member = career.club().players.front();
    member->currentContract->yearContractExpiring = season.year - 1;
    ContractOffer renewal(member);
    renewal.changeYears(1);
    EXPECT_EQ(renewal.getExpiryYear(), season.year + 1);
    // The two seasons covered are this one, which is rebated in full, and the next, so half of the
    // fee is left.
    EXPECT_EQ(renewal.getTotalCost(), renewal.fee() / 2);
}

TEST_F(ContractOffers, ARenewalDependsOnTheOldContract) {
    const struct {
        int yearsLeft;
        bool isRetiring;
        ContractOffer::Answer answer;
        int yearsLeftAfter;
    } cases[] = {
        {-2, false, SIGNED, 0}, {0, false, SIGNED, 1}, {1, false, PLENTY_OF_TIME_LEFT, 1}, {0, true, RETIRING, 0}};
    const auto member = career.club().players.front();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.yearsLeft);
        // Each case sets a fresh contract, so that the one before it leaves no trace.
        member->currentContract = PlayerContract{0, 2000, season.year + each.yearsLeft, each.isRetiring};
        const int before = bank.balance();
        ContractOffer renewal(member);
        EXPECT_EQ(submit(renewal, 99), each.answer);
        // A contract that lapsed two years ago is renewed to the end of this season, not to a year
        // already past, while one that ends this season gains a year.
        EXPECT_EQ(member->currentContract->yearContractExpiring, season.year + each.yearsLeftAfter);
        EXPECT_EQ(before - bank.balance(), each.answer == SIGNED ? member->marketCost() : 0);
        EXPECT_EQ(career.club().getSquadSize(), 11);
    }
}

} // namespace kivo
