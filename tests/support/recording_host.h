#pragma once

#include "core/host.h"

#include <map>
#include <vector>

namespace kivo {

// Stands in for the application while it lives, and remembers what the rules asked of it.
class RecordingHost : public Host {
public:
    RecordingHost();
    ~RecordingHost() override;

    // One line for each request, such as "showNotice New Update, Big Changes!".
    std::vector<std::string> requests;
    std::vector<std::string> events;
    std::map<std::string, std::string, std::less<>> publisherSettings;
    float now = 0;

    void showCoinChange() override { requests.emplace_back("showCoinChange"); }
    void markBankBalanceChangePending() override { requests.emplace_back("markBankBalanceChangePending"); }
    void showSpinsChange() override { requests.emplace_back("showSpinsChange"); }
    void showNotice(std::string_view title, std::string_view text) override;
    void showBattingView() override { requests.emplace_back("showBattingView"); }
    void showBowlingView() override { requests.emplace_back("showBowlingView"); }
    void showFinalScorecard(const std::shared_ptr<Scorecard>& scorecard) override;
    void logAnalytics(AnalyticsKind kind, std::string_view key, AnalyticsFields fields) override;
    float engineTime() const override { return now; }
    std::string publisherSetting(std::string_view key) const override;
    int storedSetting(std::string_view key, int fallback) const override;
    void storeSetting(std::string_view key, int value) override { m_stored[std::string(key)] = value; }

private:
    std::map<std::string, int, std::less<>> m_stored;
};

} // namespace kivo
