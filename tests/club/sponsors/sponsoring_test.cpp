/*
 * Checks what sponsors offer, what a signed deal pays and when its slot is open, working on the
 * sponsoring object of a test career. The season is shared state read through GameManager, so the
 * tests either start it again or replace it to move a deal or a division along. Money is read back
 * from the bank, not from the deal.
 */
#include "club/sponsors/sponsoring.h"

#include "core/money/bank.h"
#include "match/scorecard/scorecard.h"
#include "season/seasons/season.h"
#include "season/seasons/season_manager.h"
#include "support/played_matches.h"
#include "support/test_career.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

namespace kivo {

using enum SponsorSlotEnum;

TEST(Sponsoring, EachSeasonBringsNineBrandsAndThreeKindsOfDeal) {
    const TestCareer career;
    Sponsoring& sponsoring = *career.game->sponsoring;
    using PerGameAndWin = std::set<std::pair<int, int>>;
    // A set drops repeats, so twenty seasons together must show exactly these eight pairs: two
    // paid per game, two paid per win and four that mix both.
    PerGameAndWin deals;
    for (int season = 0; season < 20; ++season) {
        sponsoring.onStartSeason(GameManager::currentSeason());
        std::set<const SponsorInfo*> brands;
        for (const SponsorSlotEnum slot : Sponsoring::SLOTS) {
            for (const Sponsor& offer : sponsoring.getOffersForSlot(slot)) {
                brands.insert(offer.info);
                deals.emplace(offer.moneyPerGame, offer.moneyPerWin);
            }
        }
        // The set holds addresses of brand records, so a brand offered twice in one season, even
        // in different slots, would leave fewer than nine.
        EXPECT_EQ(brands.size(), 9U);
    }
    EXPECT_EQ(deals, (PerGameAndWin{{12'000, 0},
                                    {10'800, 0},
                                    {0, 15'600},
                                    {0, 16'800},
                                    {7'200, 9'600},
                                    {7'200, 8'400},
                                    {6'000, 9'600},
                                    {6'000, 8'400}}));
}

TEST(Sponsoring, ADealPaysAndHoldsItsSlotForItsSeasons) {
    const TestCareer career;
    Sponsoring& sponsoring = *career.game->sponsoring;
    EXPECT_FALSE(sponsoring.isSponsorSlotOpen(SLOT_2));
    // Different amounts per win and per game keep the two kinds of income apart in the sum below.
    sponsoring.signSponsor(SLOT_3, {.moneyPerWin = 100, .moneyPerGame = 1, .seasonsLeft = 2});

    for (const int chased : {140, 150, 151}) {
        Scorecard wonTiedOrLost = finishedMatch(true, 150, {chased, 5});
        sponsoring.onUserMatchEnd(wonTiedOrLost);
    }
    // Three matches pay 1 each and the one win adds 100, which makes 103; a tie that counted as a
    // win would give 203.
    EXPECT_EQ(career.game->bank->sponsorIncomeThisSeason, 103);

    // The first new season uses up one of the two and the deal still holds the slot; the second
    // ends it.
    sponsoring.onStartSeason(GameManager::currentSeason());
    EXPECT_FALSE(sponsoring.isAnySponsorSlotOpen());
    sponsoring.onStartSeason(GameManager::currentSeason());
    EXPECT_TRUE(sponsoring.isSponsorSlotOpen(SLOT_3));
}

TEST(Sponsoring, TheHigherTheDivisionTheMoreSlotsOpen) {
    const TestCareer career;
    const Sponsoring& sponsoring = *career.game->sponsoring;
    const auto& divisions = career.game->divisions();
    ASSERT_EQ(divisions.size(), 6U);
    using Slots = std::vector<SponsorSlotEnum>;
    const std::array<Slots, 6> openInDivision{
        {{SLOT_1, SLOT_2, SLOT_3}, {SLOT_2, SLOT_3}, {SLOT_2, SLOT_3}, {SLOT_3}, {SLOT_3}, {SLOT_3}}};
    for (std::size_t division = 0; division < divisions.size(); ++division) {
        // Whether a slot is open depends on the division of the current season, so a season in
        // each division is put in its place.
        GameManager::seasonManager().currentSeason =
            std::make_shared<Season>(divisions[division], career.game->currentYear());
        Slots open;
        std::ranges::copy_if(Sponsoring::SLOTS, std::back_inserter(open),
                             [&](SponsorSlotEnum slot) { return sponsoring.isSponsorSlotOpen(slot); });
        EXPECT_EQ(open, openInDivision.at(division)) << "division " << division + 1;
    }
}

} // namespace kivo
