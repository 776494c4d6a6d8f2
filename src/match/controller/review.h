#pragma once

namespace kivo {

// The third umpire's look at an LBW decision.
struct Review {
    // The chance, in percent, that the decision is overturned. The user sees it before choosing.
    int probability = 0;

    static Review offer();
    bool drawSuccess() const;
};

} // namespace kivo
