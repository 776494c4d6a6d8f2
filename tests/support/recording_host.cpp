/*
 * Takes the place of the host while it lives and turns calls into lines that a test can compare.
 * Requests and analytics keys go to separate lists in the order they arrive, while settings are
 * answered from maps.
 */
#include "support/recording_host.h"

namespace kivo {

RecordingHost::RecordingHost() {
    install(this);
}

RecordingHost::~RecordingHost() {
    // Leaves no host installed; an earlier one is not brought back.
    install(nullptr);
}

void RecordingHost::showNotice(std::string_view title, std::string_view /*text*/) {
    requests.push_back("showNotice " + std::string(title));
}

void RecordingHost::showFinalScorecard(const std::shared_ptr<Scorecard>& /*scorecard*/) {
    requests.emplace_back("showFinalScorecard");
}

void RecordingHost::logAnalytics(AnalyticsKind /*kind*/, std::string_view key, AnalyticsFields /*fields*/) {
    events.emplace_back(key);
}

std::string RecordingHost::publisherSetting(std::string_view key) const {
    const auto found = publisherSettings.find(key);
    // A setting that the test has not filled in reads as empty.
    return found == publisherSettings.end() ? std::string() : found->second;
}

int RecordingHost::storedSetting(std::string_view key, int fallback) const {
    const auto found = m_stored.find(key);
    return found == m_stored.end() ? fallback : found->second;
}

} // namespace kivo
