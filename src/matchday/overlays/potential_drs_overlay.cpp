/*
 * Runs a review in timed steps: a pause, the user's choice, another pause, then the result. The
 * choice leads either to the skip action or to a drawn result handed to the decision callback. The
 * flag showsDetails opens and closes the time for choosing.
 */
#include "matchday/overlays/potential_drs_overlay.h"

#include "foundation/log.h"

namespace kivo {
namespace {

constexpr double THIRD_UMPIRE_SECONDS = 1.2;
constexpr double RESULT_FADE_SECONDS = 0.2;

} // namespace

void PotentialDRSOverlay::load(const Batter& dismissed, int reviewsLeft, OnDecided onDecided, Action onSkipped) {
    placeOnCanvas<PotentialDRSOverlay>("PotentialDRSOverlay", [&](PotentialDRSOverlay& overlay) {
        overlay.Initialize("Given out LBW", {}, {}, "Continue");
        overlay.batter = BatterCard::of(dismissed);
        overlay.reviewsLeft = reviewsLeft;
        overlay.m_onDecided = std::move(onDecided);
        overlay.m_onSkipped = std::move(onSkipped);
    });
}

void PotentialDRSOverlay::onClickReviewDecision() {
    // Reading and clearing the flag in one step lets a single click through, so a double click or
    // a click on both buttons cannot decide twice.
    if (std::exchange(showsDetails, false)) {
        logging::info("review decision");
        emit changed();
        jobs.start(decide());
    }
}

void PotentialDRSOverlay::onClickSkipReview() {
    if (std::exchange(showsDetails, false)) {
        closeAnd(m_onSkipped);
    }
}

void PotentialDRSOverlay::onStart() {
    reviewProbability = m_review.probability;
    jobs.after(THIRD_UMPIRE_SECONDS, [this] {
        showsDetails = true;
        emit changed();
    });
}

Task<> PotentialDRSOverlay::decide() {
    co_await seconds(THIRD_UMPIRE_SECONDS);
    isSuccessful = m_review.drawSuccess();
    logging::info(isSuccessful ? "review success" : "review failure");
    if (isSuccessful) {
        batter.wicketReason = "Not out";
    } else {
        // Only a failed review costs one: 2 left becomes 1, while a success leaves 2. This is the
        // overlay's own copy of the count.
        --reviewsLeft;
    }
    showsResult = true;
    emit changed();

    // The callback may open the overlay for the end of the innings or match, so the result gets
    // its time on screen first.
    co_await seconds(RESULT_FADE_SECONDS);
    isSettled = true;
    emit changed();
    m_onDecided(isSuccessful);
}

} // namespace kivo
