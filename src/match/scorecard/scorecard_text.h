#pragma once

#include <string>

namespace kivo {

class Batter;
class Bowler;
class Inning;

// The figures and lines of an innings as a scorecard prints them.
namespace scorecard_text {

// Such as "150 / 7".
std::string score(const Inning& inning);

// Both are "-" before the first ball that counts.
std::string strikeRate(const Batter& batter);
std::string economy(const Bowler& bowler);

// Both are empty when there is nothing to list.
std::string yetToBat(const Inning& inning);
std::string fallOfWickets(const Inning& inning);

std::string extras(const Inning& inning);

} // namespace scorecard_text
} // namespace kivo
