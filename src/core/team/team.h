#pragma once

#include "core/career/game_state_processor.h"
#include "core/world/kivo_color.h"
#include "core/world/location.h"
#include "core/world/team_name.h"

#include <optional>

namespace kivo {

class Division;

// A cricket club. The career's events reach it through the league.
class Team : public GameStateProcessor {
public:
    static constexpr std::string_view SAVED_NAME = "Team";
    static constexpr int STARTING_PLAYERS = 11;

    Team() = default;
    Team(TeamName teamName, std::string name, const Location& location, KivoColor color);
    // A computer-run club, named after its town and nickname, in a random colour.
    Team(const TeamName& teamName, const Location& location);

    bool isUserTeam() const;
    const Country& country() const { return location.country; }
    // Throws when the club is in none of this season's divisions.
    std::shared_ptr<Division> division() const;

    // The squad.
    int getSquadSize() const { return static_cast<int>(players.size()); }
    // His place in `players`, or -1.
    int positionOf(const Player& player) const;
    bool hasPlayer(const Player& player) const { return positionOf(player) >= 0; }
    std::vector<std::shared_ptr<Player>> getInjuredPlayers() const;
    std::vector<std::shared_ptr<Player>> getBatsmenSortedByAbility() const;
    std::vector<std::shared_ptr<Player>> getBowlersSortedByAbility() const;
    // Null for an empty squad.
    std::shared_ptr<Player> getWeakestPlayer() const;

    // In batting order. A short squad gives fewer than eleven.
    std::vector<std::shared_ptr<Player>> getStartingEleven() const;
    std::vector<std::shared_ptr<Player>> getStartingElevenForAI() const;

    int getBattingAbility() const;
    int getBowlingAbility() const;
    int getTeamAbility() const { return (getBattingAbility() + getBowlingAbility()) / 2; }

    // News of the club's season for a headline, when there is any: its record, or else its place at the top.
    std::optional<std::string> tryGettingInterestingFact() const;
    static std::optional<std::string> tryGettingStandingBasedHeadlines(const Team& team);

    void addPlayer(std::shared_ptr<Player> player);
    // Moves no money. By value, so that an entry of `players` may be passed.
    void removePlayer(std::shared_ptr<Player> player);
    // A player who goes to the bench leaves the bowling plan.
    void swapPlayerPositions(const Player& player1, const Player& player2);

    void onBeforeFirstSeason() override;
    void onStartSeason(Season& season) override;
    void onEndSeason(Season& season) override;
    void onUserMatchEnd(Scorecard& scorecard) override;
    // Another club may bid for one of the weaker players.
    void computeTransferInterests();

    void savedFields(Archive& archive);

    std::string name;
    Location location = Location::BANGALORE;
    TeamName teamName;
    KivoColor color;
    // The logo.
    std::string spriteName;
    // For the user's club, the first eleven are the batting order and the rest the bench.
    std::vector<std::shared_ptr<Player>> players;
    std::shared_ptr<Player> teamCaptain;
    std::vector<std::shared_ptr<Player>> formerPlayers;
    // The club plays its first eleven as listed, as the user's club does.
    bool useDefaultTeamLineup = false;

private:
    bool playsIn(const Division& division) const;
};

} // namespace kivo
