/*
 * Declares the overlays shown when an innings or a match is over; each is filled by its static
 * load, which also takes the action that leads on.
 */
#pragma once

#include "season/calendar/ui/match_result.h"
#include "shell/overlays/alert_overlay.h"

namespace kivo {

class InningsCompletedOverlay : public kivo::AlertOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(InningsCompletedOverlayBase)
    KIVO_STATE(QString, teamLogo);
    // A sentence telling the user how many runs to defend or to make.
    KIVO_STATE(QString, task);

    static void load(const Inning& firstInning, const Team& userClub, const Action& startSecondInnings);
};

class MatchEndOverlay : public kivo::AlertOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(MatchEndOverlayBase)
    KIVO_STATE(kivo::MatchResult, result);
    KIVO_STATE(bool, isWon);

    static void load(const Scorecard& scorecard, const Action& endMatch);
};

} // namespace kivo
