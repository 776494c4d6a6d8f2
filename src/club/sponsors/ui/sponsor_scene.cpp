/*
 * Shows a card for each sponsor slot and the income from all the deals. `onStart` appends the
 * cards in the order of `Sponsoring::SLOTS`, and `onClickSignSponsor` relies on that order to turn
 * a card's index back into its slot.
 */
#include "club/sponsors/ui/sponsor_scene.h"

#include "club/sponsors/sponsoring.h"
#include "core/career/game.h"
#include "engagement/assistant/assistant.h"
#include "shell/navigation/navigation.h"

namespace kivo {
namespace {

SponsorSlotCard slotCardOf(const Sponsoring& sponsoring, SponsorSlotEnum slot) {
    constexpr std::array TITLES{"Primary", "Secondary", "Tertiary"};
    SponsorSlotCard card{.title = TITLES.at(static_cast<std::size_t>(slot)),
                         .isOpen = sponsoring.isSponsorSlotOpen(slot)};
    // A signed deal is shown even if the club's division would no longer unlock the slot. An empty
    // slot gets the locked text, or neither text nor deal if it is open.
    if (const auto& deal = sponsoring.getSponsorForSlot(slot)) {
        card.deal = SponsorDeal::of(*deal);
    } else if (!card.isOpen) {
        card.lockedText = QString("UNLOCKS IN DIV %1").arg(Sponsoring::getSponsorDivisionUnlock(slot));
    }
    return card;
}

} // namespace

void SponsorScene::onStart() {
    const Sponsoring& sponsoring = *game().sponsoring;
    club = ClubLook::of(*playerTeam());
    for (const SponsorSlotEnum slot : Sponsoring::SLOTS) {
        slotCards.append(QVariant::fromValue(slotCardOf(sponsoring, slot)));
    }
    incomePerGame = sponsoring.getSponsorIncomeForPerGame();
    incomePerWin = sponsoring.getSponsorIncomeForWin();
}

void SponsorScene::onClickSignSponsor(int index) {
    // `at` throws for an index outside 0 to 2.
    Navigation::loadSponsorSelect(Sponsoring::SLOTS.at(index));
}

std::string SponsorScene::getAssistantOverlayText() const {
    return std::string(Assistant::SPONSOR_SELECT);
}

} // namespace kivo
