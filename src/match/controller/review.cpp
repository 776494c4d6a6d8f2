/*
 * Offers a review with a random chance, then draws its outcome against it.
 */
#include "match/controller/review.h"

#include "foundation/random.h"

namespace kivo {

Review Review::offer() {
    return {.probability = rng::range(10, 95)};
}

bool Review::drawSuccess() const {
    return rng::range(0, 100) < probability;
}

} // namespace kivo
