/*
 * Lets the user choose the next bowler with one click. The cards are built from the innings'
 * eligible bowlers, and a click sends back only an index, which is looked up in that list again.
 * The choice is written into the bowling lineup before the caller's action runs, so a refresh
 * there already sees it.
 */
#include "matchday/overlays/one_click_bowling_selection_overlay.h"

#include "match/inning/inning.h"
#include "shell/navigation/navigation.h"

#include <fmt/core.h>

namespace kivo {
namespace {

constexpr std::size_t NUM_BOWLER_CARDS = 6;

QVariantList bowlerCardsOf(const Inning& inning) {
    auto eligible = inning.getBowlersForNextOver();
    // The minimum keeps a shorter list from being padded with null bowlers.
    eligible.resize(std::min(eligible.size(), NUM_BOWLER_CARDS));
    QVariantList cards;
    for (const Bowler* bowler : eligible) {
        const auto oversLeft = BowlingLineup::MAX_OVERS_PER_BOWLER - std::ssize(bowler->overs);
        cards.append(QVariant::fromValue(OneClickBowler{
            .card = PlayerCard::of(bowler->player, RosterViewEnum::BOWLING_ABILITY),
            .oversLeftFigures =
                QString("Overs Left: %1 Figures: %2").arg(oversLeft).arg(qs(bowler->getPrintableFigures()))}));
    }
    return cards;
}

} // namespace

void OneClickBowlingSelectionOverlay::load(Inning& inning, Action onSelected) {
    const auto prepare = [&](OneClickBowlingSelectionOverlay& overlay) {
        overlay.Initialize(fmt::format("Who bowls over {}?", inning.getOversCompleted() + 1), {},
                           Navigation::loadInMatchBowlingLineup, "Plan All Overs");
        overlay.bowlers = bowlerCardsOf(inning);
        // The overlay does not own the innings, which must outlive it.
        overlay.m_inning = &inning;
        overlay.m_onSelected = std::move(onSelected);
    };
    placeOnCanvas<OneClickBowlingSelectionOverlay>("OneClickBowlingSelectionOverlay", prepare);
}

void OneClickBowlingSelectionOverlay::onClickSelectBowler(int index) {
    closeAnd([this, index] {
        // Overs count from 1 here: after 7 completed overs this sets over 8. The index fits the
        // full list because the cards are its first entries in the same order.
        m_inning->bowlingLineup.setBowlerForOver(m_inning->getOversCompleted() + 1,
                                                 m_inning->getBowlersForNextOver().at(index)->player);
        m_onSelected();
    });
}

} // namespace kivo
