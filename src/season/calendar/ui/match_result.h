#pragma once

#include "shell/displays/club_look.h"

namespace kivo {

class Inning;
class Scorecard;

// One club's total. The texts are empty before it has batted.
struct InningsTotal {
    Q_GADGET
    QML_ANONYMOUS
    KIVO_FIELD(kivo::ClubLook, club);
    KIVO_FIELD(QString, score);
    KIVO_FIELD(QString, overs);

    bool operator==(const InningsTotal&) const = default;
};

// How a match stands or ended, as `MatchResultPrefab` shows it.
struct MatchResult {
    Q_GADGET
    QML_ANONYMOUS
    KIVO_FIELD(kivo::InningsTotal, first);
    KIVO_FIELD(kivo::InningsTotal, second);
    KIVO_FIELD(QString, summary);

    static MatchResult of(const Scorecard& scorecard);

    bool operator==(const MatchResult&) const = default;
};

} // namespace kivo
