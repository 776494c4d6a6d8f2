/*
 * Pins down the bounds of rng::range and the independence of its two sources.
 */
#include "foundation/random.h"

#include <gtest/gtest.h>

#include <set>

namespace kivo {

TEST(Random, DrawsCoverTheRangeWithoutItsUpperBound) {
    rng::seed(1);
    std::set<int> seen;
    // With four possible values, 200 draws miss one with a negligible chance.
    for (int i = 0; i < 200; ++i) {
        seen.insert(rng::range(-1, 3));
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
}

TEST(Random, AnEmptyOrReversedRangeGivesItsLowerBound) {
    EXPECT_EQ(rng::range(4, 4), 4);
    EXPECT_EQ(rng::range(0, -7), 0);
}

TEST(Random, DrawsFromOneSourceLeaveTheOtherAlone) {
    rng::seed(7);
    const int undisturbed = rng::range(0, 1'000'000);
    rng::seed(7);
    // If both sources shared one sequence, this draw would shift the next.
    rng::range(0, 1'000'000, rng::Source::SHARED);
    EXPECT_EQ(rng::range(0, 1'000'000), undisturbed);
}

} // namespace kivo
