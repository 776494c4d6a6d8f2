#pragma once

#include <QString>

#include <algorithm>
#include <chrono>

namespace kivo {

// Hours, minutes and seconds without leading zeros, as in "0:41:7". Whole days are not shown.
inline QString countdownText(std::chrono::seconds left) {
    const auto total = std::max<std::int64_t>(left.count(), 0);
    return QString("%1:%2:%3").arg(total / 3600 % 24).arg(total / 60 % 60).arg(total % 60);
}

// The same behind the whole days, as in "1d 4:0:59".
inline QString countdownTextWithDays(std::chrono::seconds left) {
    return QString("%1d %2").arg(std::chrono::floor<std::chrono::days>(left).count()).arg(countdownText(left));
}

} // namespace kivo
