/*
 * Runs the club's sponsorship from season to season. `onStartSeason` ages the signed deals and
 * draws new offers for each slot, `signSponsor` copies an offer into its slot, and
 * `onUserMatchEnd` pays out what the deals bring in together. A slot is open while it is empty and
 * the club's division number is no greater than the slot's unlock number.
 */
#include "club/sponsors/sponsoring.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/exceptions.h"
#include "core/money/bank.h"
#include "core/saves/save_game_checkpoint.h"
#include "foundation/archive/archive.h"
#include "foundation/random.h"
#include "foundation/saturate.h"
#include "match/scorecard/scorecard.h"
#include "season/league/division.h"
#include "season/seasons/season.h"

#include <algorithm>
#include <map>

namespace kivo {
namespace {

using Brands = std::vector<const SponsorInfo*>;

// The amounts of all offers are this one, raised or lowered by some tenths.
constexpr int BASE_AMOUNT = 12'000;
constexpr std::size_t OFFERS_PER_SLOT = 3;

// Draws one slot's brands from those not yet taken, and adds them to those.
Brands drawBrands(Brands& taken) {
    // Sorting by random keys shuffles the brands. Two brands may draw the same key, and a plain
    // map would drop the second.
    std::multimap<int, const SponsorInfo*> shuffled;
    for (const SponsorInfo& brand : SponsorInfo::sponsorInfos) {
        shuffled.emplace(rng::range(0, 100), &brand);
    }
    Brands brands;
    for (const auto& [key, brand] : shuffled) {
        // Three slots take 3 * 3 = 9 of the 12 brands, so even the last draw finds three.
        // `drawOffers` counts on that, as it reads three brands without a check.
        if (brands.size() < OFFERS_PER_SLOT && std::ranges::find(taken, brand) == taken.end()) {
            brands.push_back(brand);
            taken.push_back(brand);
        }
    }
    return brands;
}

// One offer pays for each game, one for each win, and one a smaller amount for both.
std::vector<Sponsor> drawOffers(const Brands& brands) {
    // Multiplies before it divides: a draw of 3 gives 12,000 * 3 / 10 = 3,600.
    const auto tenthsOfBase = [](int lower, int upper) { return BASE_AMOUNT * rng::range(lower, upper) / 10; };
    const auto seasons = [] { return rng::range(1, 3); };
    // With the draws 1, 4, 3 and 5 the offers are 10,800 for each game, 16,800 for each win, and
    // 8,400 for each win with 6,000 for each game.
    return {
        {.info = brands[0], .moneyPerGame = BASE_AMOUNT - tenthsOfBase(0, 2), .seasonsLeft = seasons()},
        {.info = brands[1], .moneyPerWin = BASE_AMOUNT + tenthsOfBase(3, 5), .seasonsLeft = seasons()},
        {.info = brands[2],
         .moneyPerWin = BASE_AMOUNT - tenthsOfBase(2, 4),
         .moneyPerGame = BASE_AMOUNT - tenthsOfBase(4, 6),
         .seasonsLeft = seasons()},
    };
}

} // namespace

int Sponsoring::getSponsorDivisionUnlock(SponsorSlotEnum slot) {
    const int divisions = static_cast<int>(GameManager::game().divisions().size());
    switch (slot) {
    case SponsorSlotEnum::SLOT_1:
        return 1;
    case SponsorSlotEnum::SLOT_2:
        // Rounds up to the middle division: 5 divisions give 3, and 4 give 2.
        return (divisions + 1) / 2;
    case SponsorSlotEnum::SLOT_3:
        return divisions;
    }
    throw KivoShouldNotBeHereException();
}

bool Sponsoring::isSponsorSlotOpen(SponsorSlotEnum slot) const {
    // With five divisions the slots unlock at 1, 3 and 5, so a club in division 4 can fill only
    // the third, and a club in division 1 all of them.
    return !getSponsorForSlot(slot) &&
           getSponsorDivisionUnlock(slot) >= GameManager::currentSeason().division->divisonNumber;
}

bool Sponsoring::isAnySponsorSlotOpen() const {
    return std::ranges::any_of(SLOTS, [this](SponsorSlotEnum slot) { return isSponsorSlotOpen(slot); });
}

const std::optional<Sponsor>& Sponsoring::getSponsorForSlot(SponsorSlotEnum slot) const {
    return sponsors.at(static_cast<std::size_t>(slot));
}

const std::vector<Sponsor>& Sponsoring::getOffersForSlot(SponsorSlotEnum slot) const {
    switch (slot) {
    case SponsorSlotEnum::SLOT_1:
        return availablePrimarySponsors;
    case SponsorSlotEnum::SLOT_2:
        return availableSecondarySponsors;
    case SponsorSlotEnum::SLOT_3:
        return availableTertiarySponsors;
    }
    throw UnexpectedSwitchCaseException();
}

void Sponsoring::signSponsor(SponsorSlotEnum slot, const Sponsor& offer) {
    // Stores a copy, so the deal outlasts the offers, which the next season replaces. A deal
    // already in the slot is overwritten.
    sponsors.at(static_cast<std::size_t>(slot)) = offer;
    SaveGameCheckpoint::yesPleaseSave = true;
}

int Sponsoring::getSponsorIncomeForPerGame() const {
    return sumOverDeals(&Sponsor::moneyPerGame);
}

int Sponsoring::getSponsorIncomeForWin() const {
    return sumOverDeals(&Sponsor::moneyPerWin);
}

// The member pointer picks the amount to add up, so one loop serves both kinds of income.
int Sponsoring::sumOverDeals(int Sponsor::*amount) const {
    int sum = 0;
    for (const auto& deal : sponsors) {
        // An empty slot counts as 0, and the sum stops at the limit of `int` instead of
        // overflowing.
        sum = saturatingAdd(sum, deal ? *deal.*amount : 0);
    }
    return sum;
}

void Sponsoring::onStartSeason(Season& /*season*/) {
    for (auto& deal : sponsors) {
        // A deal with 3 seasons left goes down to 2, while one in its last season ends and frees
        // its slot. Resetting an empty slot changes nothing.
        if (deal && deal->seasonsLeft > 1) {
            --deal->seasonsLeft;
        } else {
            deal.reset();
        }
    }
    Brands taken;
    // A braced list is evaluated from left to right, and `taken` grows with each call, so no brand
    // is offered for two slots in the same season.
    const std::array brands{drawBrands(taken), drawBrands(taken), drawBrands(taken)};
    availablePrimarySponsors = drawOffers(brands[0]);
    availableSecondarySponsors = drawOffers(brands[1]);
    availableTertiarySponsors = drawOffers(brands[2]);
}

void Sponsoring::onUserMatchEnd(Scorecard& scorecard) {
    // Paid whatever the result; a win adds the second sum to it.
    GameManager::bank().processSponsorIncome(getSponsorIncomeForPerGame());
    if (scorecard.didUserTeamWin()) {
        GameManager::bank().processSponsorIncome(getSponsorIncomeForWin());
    }
}

void Sponsoring::savedFields(Archive& archive) {
    archive.field("sponsors", sponsors);
    archive.field("availablePrimarySponsors", availablePrimarySponsors);
    archive.field("availableSecondarySponsors", availableSecondarySponsors);
    archive.field("availableTertiarySponsors", availableTertiarySponsors);
}

} // namespace kivo
