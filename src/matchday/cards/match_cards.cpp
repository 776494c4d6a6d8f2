/*
 * Turns the live state of a batter or bowler into flat values for display. A card is a snapshot
 * and has to be built again after the state changes.
 */
#include "matchday/cards/match_cards.h"

#include "core/player/player.h"
#include "match/inning/static_inning_state.h"
#include "match/sides/batter.h"
#include "match/sides/bowler.h"
#include "platform/text.h"

namespace kivo {

BatterCard BatterCard::of(const Batter& batter) {
    // The strike flag compares addresses with the current striker, so a copy of a Batter would not
    // count. "Not out" also stands for someone who has yet to bat.
    return {.player = PlayerCard::of(batter.batsman, RosterViewEnum::BATTING_ABILITY),
            .runs = qs(batter.getDisplayRuns()),
            .balls = QString("(%1)").arg(batter.ballsFaced),
            .form = static_cast<int>(batter.getForm()) + 1,
            .handedness = qs(batter.batsman->batsmanType.getHandednessString()),
            .wicketReason = batter.wicketTaken ? qs(batter.wicketTaken->generateReasonString()) : "Not out",
            .isOut = batter.isOut(),
            .isOnStrike = &batter == StaticInningState::onStrike.get()};
}

BowlerCard BowlerCard::of(const Bowler& bowler) {
    // The bowler's own text is empty without overs, hence the "0.0" here.
    return {.player = PlayerCard::of(bowler.player, RosterViewEnum::BOWLING_ABILITY),
            .overs = bowler.overs.empty() ? "0.0" : qs(bowler.getOversBowledString()),
            .runs = bowler.getRunsConceded(),
            .wickets = bowler.getWicketsTaken()};
}

} // namespace kivo
