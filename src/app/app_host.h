/*
 * Declares the Host through which the rules reach the screens, the analytics and the device
 * without depending on them.
 */
#pragma once

#include "core/host.h"

namespace kivo {

// Gives the rules the screens and the device.
class AppHost : public Host {
public:
    void showCoinChange() override;
    void markBankBalanceChangePending() override;
    void showSpinsChange() override;
    void showNotice(std::string_view title, std::string_view text) override;
    void showBattingView() override;
    void showBowlingView() override;
    void showFinalScorecard(const std::shared_ptr<Scorecard>& scorecard) override;
    // The fields are taken by value, because more are appended before sending.
    void logAnalytics(AnalyticsKind kind, std::string_view key, AnalyticsFields fields) override;
    float engineTime() const override;
    std::string publisherSetting(std::string_view key) const override;
    // Reads the same store that storeSetting writes, while publisherSetting reads another.
    int storedSetting(std::string_view key, int fallback) const override;
    void storeSetting(std::string_view key, int value) override;
};

} // namespace kivo
