/*
 * Declares the sponsor deals and offers of the club, which change at the start of a season and pay
 * out after the user's matches. The deals and the offers are saved, while the incomes are added up
 * from the deals on request.
 */
#pragma once

#include "club/sponsors/sponsor.h"
#include "core/career/game_state_processor.h"

#include <optional>
#include <vector>

namespace kivo {

// The values index the deals and the slot titles, so they must stay 0, 1 and 2 in this order.
enum class SponsorSlotEnum { SLOT_1, SLOT_2, SLOT_3 };

// The club's three sponsor slots, and this season's offers for each.
class Sponsoring : public GameStateProcessor {
public:
    static constexpr std::string_view SAVED_NAME = "Sponsoring";
    static constexpr std::array SLOTS{SponsorSlotEnum::SLOT_1, SponsorSlotEnum::SLOT_2, SponsorSlotEnum::SLOT_3};

    // Indexed by slot, and empty where no deal is signed.
    std::array<std::optional<Sponsor>, SLOTS.size()> sponsors;
    // Like the two lists below, it is replaced by three new offers at each season's start.
    std::vector<Sponsor> availablePrimarySponsors;
    std::vector<Sponsor> availableSecondarySponsors;
    std::vector<Sponsor> availableTertiarySponsors;

    // The lowest division in which the slot can be filled.
    static int getSponsorDivisionUnlock(SponsorSlotEnum slot);
    bool isSponsorSlotOpen(SponsorSlotEnum slot) const;
    bool isAnySponsorSlotOpen() const;

    const std::optional<Sponsor>& getSponsorForSlot(SponsorSlotEnum slot) const;
    // The reference is to the stored list, whose offers change with the next season.
    const std::vector<Sponsor>& getOffersForSlot(SponsorSlotEnum slot) const;
    void signSponsor(SponsorSlotEnum slot, const Sponsor& offer);

    int getSponsorIncomeForPerGame() const;
    int getSponsorIncomeForWin() const;

    void onStartSeason(Season& season) override;
    void onUserMatchEnd(Scorecard& scorecard) override;

    void savedFields(Archive& archive);

private:
    int sumOverDeals(int Sponsor::*amount) const;
};

} // namespace kivo
