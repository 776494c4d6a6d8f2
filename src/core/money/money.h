/*
 * Gives fixed sums of cash names that can be used in constant expressions and shared without any
 * object of type Money.
 */
#pragma once

namespace kivo {

// Named amounts of cash, in whole currency units.
struct Money {
    static constexpr int HUNDRED = 100;
    static constexpr int FIVE_HUNDRED = 500;
    static constexpr int THOUSAND = 1'000;
    static constexpr int FIVE_THOUSAND = 5'000;
    static constexpr int SEVEN_THOUSAND = 7'000;
    static constexpr int EIGHT_THOUSAND = 8'000;
    static constexpr int TEN_THOUSAND = 10'000;
    static constexpr int TWENTY_THOUSAND = 20'000;
    static constexpr int TWENTY_FIVE_THOUSAND = 25'000;
    static constexpr int FIFTY_THOUSAND = 50'000;
    static constexpr int SEVENTY_THOUSAND = 70'000;
    static constexpr int HUNDRED_THOUSAND = 100'000;
    static constexpr int TWO_HUNDRED_THOUSAND = 200'000;
    static constexpr int QUARTER_MILLION = 250'000;
    static constexpr int HALF_MILLION = 500'000;
    static constexpr int MILLION = 1'000'000;
    static constexpr int TWO_MILLION = 2'000'000;
    static constexpr int THREE_MILLION = 3'000'000;
    static constexpr int FOUR_MILLION = 4'000'000;
    static constexpr int FIVE_MILLION = 5'000'000;
    static constexpr int TEN_MILLION = 10'000'000;
    static constexpr int TWENTY_MILLION = 20'000'000;
    // The largest of these sums still leaves room in a 32-bit int, but products of it may not: 42
    // times this is 2,100,000,000 and fits, while 43 times is past the limit of 2,147,483,647.
    static constexpr int FIFTY_MILLION = 50'000'000;
    // This and GAME_START_MONEY are named for their use, not their size. They equal FIFTY_THOUSAND
    // and HALF_MILLION, yet can change without touching those.
    static constexpr int SHARE_ON_FB_REWARD = 50'000;
    static constexpr int GAME_START_MONEY = 500'000;
};

} // namespace kivo
