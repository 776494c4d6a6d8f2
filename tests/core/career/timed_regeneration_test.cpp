/*
 * Checks when the four timed lists of a career are renewed and at what point of the work each
 * renewal is logged. The log is the means of observation: lines with a fixed prefix name the list
 * concerned. Renewals move the time stamps held by the career, so the calls in the first test
 * build on one another and must stay in ascending order of time.
 */
#include "core/career/timed_regeneration.h"

#include "club/market/market.h"
#include "club/training/training.h"
#include "club/youth_academy/youth_academy_manager.h"
#include "core/saves/save_game_checkpoint.h"
#include "support/captured_log.h"
#include "support/test_career.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace kivo {
namespace {

using Names = std::vector<std::string>;

constexpr std::string_view PREFIX = "42Prefab - Regen ";

// Runs one regeneration at the given second of 1 January 2025 and returns the names of the renewed
// lists in the order they were logged. It also checks that a save is requested exactly when
// something was renewed, which is why the flag is lowered first.
Names regeneratedAt(int second) {
    const CapturedLog log;
    SaveGameCheckpoint::yesPleaseSave = false;
    regenerateWhatIsDue(dateOf(2025, 1, 1) + std::chrono::seconds(second));
    Names names;
    for (const std::string& line : log.infos) {
        if (line.starts_with(PREFIX)) {
            names.push_back(line.substr(PREFIX.size()));
        }
    }
    EXPECT_EQ(SaveGameCheckpoint::yesPleaseSave, !names.empty());
    return names;
}

} // namespace

TEST(TimedRegeneration, EachListIsRenewedOnItsOwnClock) {
    // No career exists yet, and the call must cope with that by renewing nothing.
    EXPECT_EQ(regeneratedAt(0), Names{});
    const TestCareer career;
    // The market needs more than 3'600 seconds: nothing happens at 3'600, but it is renewed at
    // 3'601. The youth list is due at exactly 9'000, when the market, renewed one second before,
    // is not.
    const std::pair<int, Names> timeline[] = {
        {0, {"Challenges", "Market", "Training Packs", "Youth Candidates"}},
        {3'600, {}},
        {3'601, {"Market"}},
        {8'999, {"Market"}},
        {9'000, {"Youth Candidates"}},
        {86'399, {"Market", "Youth Candidates"}},
        {86'400, {"Challenges", "Training Packs"}},
    };
    for (const auto& [second, expected] : timeline) {
        EXPECT_EQ(regeneratedAt(second), expected) << second;
    }
    career.game->youthAcademyManager->potentialYouthCandidates.clear();
    // The youth list was renewed two seconds earlier, so its being empty is what makes it due.
    EXPECT_EQ(regeneratedAt(86'401), Names{"Youth Candidates"});
}

// Each stamp tells whether the work of its line is done by the time the line is written.
TEST(TimedRegeneration, EachLineComesBeforeItsWorkButTheYouthLineAfter) {
    const TestCareer career;
    const Game& game = *career.game;
    const DateTime now = dateOf(2025, 1, 1);
    // The functions read the stamps when called, so they show the state at the very moment a line
    // is written.
    const std::map<std::string, std::function<DateTime()>> stampOf = {
        {"Challenges", [&] { return game.lastDailyChallengeDateTime; }},
        {"Market", [&] { return game.market->lastMarketGenerationTime; }},
        {"Training Packs", [&] { return game.training->lastTrainingPackTime; }},
        {"Youth Candidates", [&] { return game.youthAcademyManager->lastTimeYouthCandidatesGenerated; }},
    };
    std::vector<std::pair<std::string, bool>> doneWhenLogged;
    const logging::Sink previous = logging::setSink([&](logging::Level, std::string_view line) {
        if (line.starts_with(PREFIX)) {
            const std::string name(line.substr(PREFIX.size()));
            doneWhenLogged.emplace_back(name, stampOf.at(name)() == now);
        }
    });
    regenerateWhatIsDue(now);
    // The sink refers to local variables and must be replaced before they go out of scope.
    logging::setSink(previous);
    EXPECT_EQ(doneWhenLogged, (std::vector<std::pair<std::string, bool>>{
                                  {"Challenges", false},
                                  {"Market", false},
                                  {"Training Packs", false},
                                  {"Youth Candidates", true},
                              }));
}

} // namespace kivo
