#pragma once

#include "foundation/date_time.h"

namespace kivo {

// Renews the challenges, the market, the training packs and the youth candidates of the career in play, each if it is
// due at this trusted time. Does nothing without a career.
void regenerateWhatIsDue(DateTime now);

// Renews one such list if it is due at this trusted time. True when it did.
template <class TimedList>
bool regenerateIfDue(TimedList& list, DateTime now) {
    if (!list.isDue(now)) {
        return false;
    }
    list.regenerate(now);
    return true;
}

} // namespace kivo
