/*
 * Plays the toss as one timed sequence. The user's call starts it, and the winner's choice ends it
 * through choose, whether a click or the sequence itself makes that choice.
 */
#include "matchday/preview/coin_toss_overlay.h"

#include "match/preparation/preparation.h"

namespace kivo {

void CoinTossOverlay::load(OnChosen onChosen) {
    placeOnCanvas<CoinTossOverlay>("CoinTossOverlay", [&](CoinTossOverlay& overlay) {
        overlay.Initialize("The Toss", {});
        overlay.m_onChosen = std::move(onChosen);
    });
}

void CoinTossOverlay::onClickCall(bool calledHeads) {
    // Only the first call starts a toss; the same flag also shuts off cancelling.
    if (!std::exchange(isTossed, true)) {
        jobs.start(toss(calledHeads));
    }
}

void CoinTossOverlay::onClickCancel() {
    if (!isTossed) {
        destroy();
    }
}

void CoinTossOverlay::choose(bool userBatsFirst) {
    closeAnd([this, userBatsFirst] { m_onChosen(userBatsFirst); });
}

Task<> CoinTossOverlay::toss(bool calledHeads) {
    // The side is drawn before the flight and published at once, so the animation can know where
    // to land.
    const Toss coin = Toss::call(calledHeads);
    isHeads = coin.isHeads;
    emit changed();

    co_await seconds(flightMilliseconds / 1000.0);
    textResult =
        QString(isHeads ? "HEADS!!! " : "TAAAILS! ") + (coin.isWon ? "You won the toss!" : "You lost the toss!");
    emit changed();

    co_await seconds(1);
    if (coin.isWon) {
        isChoosing = true;
        emit changed();
        co_return;
    }
    // When the user loses, the choice is drawn, shown for 1.8 seconds and then passed on as if
    // clicked.
    const bool userBatsFirst = Toss::drawUserBatsFirst();
    otherTeamWinsTossText = userBatsFirst ? "You are batting first" : "You are bowling first";
    emit changed();

    co_await seconds(1.8);
    choose(userBatsFirst);
}

} // namespace kivo
