#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kivo {

class Archive;

// A club's nickname and the logo that goes with it.
struct TeamName {
    static constexpr std::string_view SAVED_NAME = "TeamName";

    TeamName() = default;
    TeamName(std::string_view postfix, std::string_view logoName);

    static const TeamName RABBITS, TIGERS;
    static std::vector<TeamName> getAllTeamNames();

    bool operator==(const TeamName&) const = default;

    void savedFields(Archive& archive);

    std::string postfix;
    std::string spriteName;
};

} // namespace kivo
