#pragma once

#include "foundation/action.h"

namespace kivo {

// Writes the career behind "Saving...". After a failure the player is told, the career stays marked for saving, and
// `onSaved` does not run.
void saveCareer(Action onSaved = {});

} // namespace kivo
