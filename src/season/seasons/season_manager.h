#pragma once

#include "core/career/game_state_processor.h"

#include <string_view>
#include <vector>

namespace kivo {

class Archive;
class Division;
class MatchDayCalendarItem;
class Team;

// The career's clock: its divisions, every season so far and the one in play.
class SeasonManager : public GameStateProcessor {
public:
    // Division 1 first.
    std::vector<std::shared_ptr<Division>> divisions;
    std::vector<std::shared_ptr<Season>> seasons;
    // A finished season stays current until the next begins. Empty before the first.
    std::shared_ptr<Season> currentSeason;
    int currentYear = 2023;

    // Sets up a new career's first season, or ends the current one and starts the next.
    void initNewSeason();

    // Starts the user's watched league match.
    void startNextUserGame(std::shared_ptr<MatchDayCalendarItem> item, const Team& teamBattingFirst);
    // Plays the other games of the round that the user's match has opened.
    void finishSimulatingRound();

    float getMOTMDivisionMultiplier() const;
    int getMOTMPrizeMoney() const;

    // The regular season of that year, then its champions league if the club qualified.
    std::vector<std::shared_ptr<Season>> getSeason(int year) const;

    static constexpr std::string_view SAVED_NAME = "SeasonManager";
    void savedFields(Archive& archive);

private:
    void endCurrentSeason();
    std::shared_ptr<Season> newRegularSeason() const;
};

} // namespace kivo
