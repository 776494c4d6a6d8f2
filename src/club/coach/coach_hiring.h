#pragma once

#include "core/world/coach.h"

// Choosing the head coach: of the career in play or, while there is none, of the next one.
namespace kivo::coach_hiring {

std::vector<Coach> offeredCoaches();
const Coach& hiredCoach();

void hire(const Coach& coach);
// For a coach whose coins have been paid. He stays unlocked in this career.
void unlockAndHire(const Coach& coach);

} // namespace kivo::coach_hiring
