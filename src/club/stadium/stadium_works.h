#pragma once

#include "core/money/money.h"
#include "foundation/action.h"

#include <optional>

namespace kivo {

struct PitchConditions;

// What the manager can do to the home ground of the career in play. Work that the club cannot pay for changes nothing.
namespace stadium_works {

inline constexpr int PITCH_CHANGE_COST = Money::FIFTY_THOUSAND;

// Nothing once all the blocks stand.
std::optional<int> nextBlockCost();
void buyNextBlock(const Action& onSuccess, const Action& onFailure);

// The price stops at its limits.
void changeTicketPrice(int difference);

// A club above the last division may choose its pitch, however it came there.
void unlockPitchIfEarned();
// For when its coins have been paid.
void unlockPitchEarly();
void layPitch(const PitchConditions& pitch, const Action& onSuccess, const Action& onFailure);

} // namespace stadium_works
} // namespace kivo
