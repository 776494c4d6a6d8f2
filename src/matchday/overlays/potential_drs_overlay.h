#pragma once

#include "match/controller/review.h"
#include "matchday/cards/match_cards.h"
#include "shell/overlays/alert_overlay.h"

namespace kivo {

// Offers the review of an LBW decision, and shows how it went.
class PotentialDRSOverlay : public kivo::AlertOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(PotentialDRSOverlayBase)
    KIVO_STATE(kivo::BatterCard, batter);
    KIVO_STATE(int, reviewProbability);
    KIVO_STATE(int, reviewsLeft);
    KIVO_STATE(bool, showsDetails);
    KIVO_STATE(bool, showsResult);
    KIVO_STATE(bool, isSuccessful);
    // The match has taken the result in, so the overlay may close.
    KIVO_STATE(bool, isSettled);

    using OnDecided = std::function<void(bool isSuccessful)>;
    static void load(const Batter& dismissed, int reviewsLeft, OnDecided onDecided, Action onSkipped);

    Q_INVOKABLE void onClickReviewDecision();
    Q_INVOKABLE void onClickSkipReview();

protected:
    void onStart() override;

private:
    Task<> decide();

    Review m_review = Review::offer();
    OnDecided m_onDecided;
    Action m_onSkipped;
};

} // namespace kivo
