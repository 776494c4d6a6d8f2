#pragma once

#include <string>
#include <vector>

namespace kivo {

class Scorecard;

// What the user's latest match brought and cost. The money itself moved when the match ended.
struct MatchDayFinances {
    struct Item {
        std::string label;
        std::string subtext;
        int money = 0;
    };

    std::vector<Item> items;

    static MatchDayFinances of(const Scorecard& scorecard);

    int total() const;
};

} // namespace kivo
