#pragma once

#include "foundation/random.h"

#include <iterator>

namespace kivo {

// Draws from the engine's random source.
class CoinFlip {
public:
    static bool flip() { return rng::range(0, 2) == 0; }
    // True once in four. The second coin is flipped only when the first shows heads.
    static bool flipTwoHeads() { return flip() && flip(); } // NOLINT(misc-redundant-expression)
    // From 0 up to but excluding `faces`.
    static int flip(int faces) { return rng::range(0, faces); }

    // Any one entry of a list that is not empty.
    template <typename List>
    static auto pick(const List& list) {
        return list[flip(static_cast<int>(std::size(list)))];
    }
};

} // namespace kivo
