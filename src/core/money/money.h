#pragma once

namespace kivo {

// Named amounts of cash, in whole currency units.
struct Money {
    static constexpr int THOUSAND = 1'000;
    static constexpr int TEN_THOUSAND = 10'000;
    static constexpr int TWENTY_FIVE_THOUSAND = 25'000;
    static constexpr int FIFTY_THOUSAND = 50'000;
    static constexpr int HUNDRED_THOUSAND = 100'000;
    static constexpr int TWO_HUNDRED_THOUSAND = 200'000;
    static constexpr int HALF_MILLION = 500'000;
    static constexpr int MILLION = 1'000'000;
    static constexpr int GAME_START_MONEY = 500'000;
};

} // namespace kivo
