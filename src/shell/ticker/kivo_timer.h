#pragma once

#include "foundation/date_time.h"

namespace kivo {

// A widget that follows the trusted clock, once it has registered with the ticker. It leaves when it is destroyed.
class IKivoTimer {
public:
    virtual ~IKivoTimer();

    virtual void onTimerTick(DateTime currentDateTime) = 0;
    // No trusted time came within six seconds of registering.
    virtual void onTimerError() = 0;
};

} // namespace kivo
