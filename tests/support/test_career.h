#pragma once

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/player/player.h"
#include "core/team/team.h"
#include "support/recording_host.h"

namespace kivo {

// A new career, with its first season set up, that is the current one while this lives. The same seed gives the same
// career. The user's club comes from the first town of the league's first country.
class TestCareer {
public:
    explicit TestCareer(LeagueType leagueType = LeagueType::VANTRELL, std::uint64_t seed = 1);
    // Also puts the edition and the developer flags back.
    ~TestCareer();
    TestCareer(const TestCareer&) = delete;
    TestCareer& operator=(const TestCareer&) = delete;

    Team& club() const { return *game->playerTeam(); }

    RecordingHost host;
    std::shared_ptr<Game> game;
};

// A player of 25 with exactly these skills, no trait and no leadership, in the role that the skills suggest.
std::shared_ptr<Player> makePlayer(int consistency, int aggression, int economy, int incisiveness);

} // namespace kivo
