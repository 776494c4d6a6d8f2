#pragma once

#include <memory>
#include <string_view>

namespace kivo {

class Team;

// One of the eight historic national sides that the user can play against.
class LegendaryTeam {
public:
    // A side's row of the table.
    struct Side;

    static const LegendaryTeam Australia2015ODIWorldCupLegends, Australia2021Legends, England2019ODIWorldCupLegends,
        England2022Legends, India2002NatwestLegends, India2007Legends, India2011ODIWorldCupLegends,
        SouthAfrica438Legends;

    constexpr explicit LegendaryTeam(const Side& side) : m_side(&side) {}

    // A new club each time, with the same eleven players for the whole run.
    std::shared_ptr<Team> generateNewPlayingTeam() const;
    std::string_view getTeamSpecialDescription() const;

    bool operator==(const LegendaryTeam&) const = default;

private:
    const Side* m_side;
};

} // namespace kivo
