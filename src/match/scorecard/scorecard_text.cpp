/*
 * Turns the figures of an innings, or of one player in it, into the short strings of a scorecard.
 * Each function reads its argument and keeps nothing, so the text is as current as the innings at
 * the time of the call.
 */
#include "match/scorecard/scorecard_text.h"

#include "core/player/player.h"
#include "match/inning/inning.h"
#include "match/scorecard/rates.h"

#include <fmt/format.h>

#include <array>

namespace kivo::scorecard_text {

std::string score(const Inning& inning) {
    return fmt::format("{} / {}", inning.runsScored, inning.wickets);
}

std::string strikeRate(const Batter& batter) {
    const int balls = batter.ballsFaced;
    // The dash avoids a division by zero. Runs of 45 from 30 balls give 150, and 5 from 8 give 62,
    // as the half in 62.5 goes to the even neighbour.
    return balls == 0 ? "-" : fmt::format("{}", roundToDecimals(100.0 * batter.runsScored / balls, 0));
}

std::string economy(const Bowler& bowler) {
    const int balls = bowler.getBallsBowled();
    const double runs = bowler.getRunsConceded();
    // Working from balls handles unfinished overs: 23 runs from 18 balls are 23 * 6 / 18, or 7.67.
    return balls == 0 ? "-" : fmt::format("{}", roundToDecimals(runs * Over::LEGAL_BALLS / balls, 2));
}

std::string yetToBat(const Inning& inning) {
    std::vector<std::string> names;
    for (const auto& batter : inning.battingEleven.batters) {
        if (batter->hasNotBatted()) {
            names.push_back(batter->batsman->name());
        }
    }
    // Once everyone has batted this is an empty string.
    return fmt::format("{}", fmt::join(names, ", "));
}

std::string fallOfWickets(const Inning& inning) {
    std::vector<std::string> falls;
    // The runs carry on through the innings, while the legal balls start again with each over.
    int runs = 0;
    for (const auto& over : inning.overs) {
        int legalBalls = 0;
        for (const Ball& ball : over->balls) {
            // The ball is added before the wicket is tested, so its own runs and its place in the
            // over are included.
            runs += ball.totalRuns();
            legalBalls += ball.isLegal() ? 1 : 0;
            if (ball.isWicketTaken()) {
                // Overs are numbered from 1, so one less gives those completed. The second wicket,
                // at 17 runs on the fourth legal ball of the third over, reads 17/2 with 2.4 after
                // the name.
                falls.push_back(fmt::format("{}/{} ({} - {}.{})", runs, falls.size() + 1, ball.wicket->batsman->name(),
                                            over->overNumber - 1, legalBalls));
            }
        }
    }
    return fmt::format("{}", fmt::join(falls, ", "));
}

std::string extras(const Inning& inning) {
    constexpr std::array KINDS{std::pair{&Over::getNoBalls, "NB"}, std::pair{&Over::getWides, "W"},
                               std::pair{&Over::getByes, "B"}, std::pair{&Over::getLegByes, "LB"}};
    std::vector<std::string> parts;
    int total = 0;
    for (const auto& [countIn, mark] : KINDS) {
        int count = 0;
        for (const auto& over : inning.overs) {
            // Deliveries are added up here, not runs. One no-ball and two wides give EXTRAS: 3(1
            // NB 2 W), with the absent kinds left out.
            count += (*over.*countIn)();
        }
        if (count > 0) {
            parts.push_back(fmt::format("{} {}", count, mark));
        }
        total += count;
    }
    return total == 0 ? "EXTRAS: 0" : fmt::format("EXTRAS: {}({})", total, fmt::join(parts, " "));
}

} // namespace kivo::scorecard_text
