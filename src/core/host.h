#pragma once

#include "core/analytics_fields.h"

#include <memory>
#include <string>
#include <string_view>

namespace kivo {

class Scorecard;

// What the rules ask of the running application. `app/` installs the real one; a rules test installs a recorder.
class Host {
public:
    virtual ~Host() = default;

    static Host& get();
    static void install(Host* host);

    // The coin pop-up counts from the career's previous balance to its present one.
    virtual void showCoinChange() = 0;
    // The next screen to open shows the bank-balance pop-up.
    virtual void markBankBalanceChangePending() = 0;
    // After half a second, the wheel's counter counts from the previous number of spins to the present one.
    virtual void showSpinsChange() = 0;
    virtual void showNotice(std::string_view title, std::string_view text) = 0;

    virtual void showBattingView() = 0;
    virtual void showBowlingView() = 0;
    // The scorecard of the user's finished match, leading on to the match report.
    virtual void showFinalScorecard(const std::shared_ptr<Scorecard>& scorecard) = 0;

    // Sends the analytics event with these fields, then the career's and, except for an error, the screen's name.
    virtual void logAnalytics(AnalyticsKind kind, std::string_view key, AnalyticsFields fields) = 0;

    // Seconds since the application started.
    virtual float engineTime() const = 0;

    // A value that belongs to the publisher, such as a store link; empty when it is not set.
    virtual std::string publisherSetting(std::string_view key) const = 0;

    // Small values kept on the device between runs.
    virtual int storedSetting(std::string_view key, int fallback) const = 0;
    virtual void storeSetting(std::string_view key, int value) = 0;
};

} // namespace kivo
