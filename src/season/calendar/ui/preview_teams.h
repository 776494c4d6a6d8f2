#pragma once

#include "shell/displays/club_look.h"

#include <memory>

namespace kivo {

class MatchDayCalendarItem;

// One of the two clubs of a coming match.
struct PreviewTeam {
    Q_GADGET
    QML_ANONYMOUS
    KIVO_FIELD(kivo::ClubLook, club);
    // Empty outside the league, and in its first round.
    KIVO_FIELD(QStringList, form);

    std::shared_ptr<Team> team;

    Q_INVOKABLE void openLineup() const;

    bool operator==(const PreviewTeam&) const = default;
};

// A fixture as `PreviewTeamsPrefab` shows it.
struct PreviewTeams {
    Q_GADGET
    QML_ANONYMOUS
    KIVO_FIELD(kivo::PreviewTeam, home);
    KIVO_FIELD(kivo::PreviewTeam, away);

    static PreviewTeams of(const MatchDayCalendarItem& fixture);

    bool operator==(const PreviewTeams&) const = default;
};

} // namespace kivo
