#pragma once

#include "core/career/game_state_processor.h"
#include "core/host.h"

#include <optional>

namespace kivo {

class Archive;

// Describes the career to the analytics, and reports the end of each user match.
class KivoAnalytics : public GameStateProcessor {
public:
    static constexpr std::string_view SAVED_NAME = "KivoAnalytics";

    // The keys are those of `LogKeys`. `type` and `type2` become fields of those names when they are given.
    using Second = std::optional<AnalyticsValue>;
    static void logClick(std::string_view key, std::string_view type = {}, const Second& type2 = {});
    static void logEvent(std::string_view key, std::string_view type = {}, const Second& type2 = {});
    static void logEvent(std::string_view key, AnalyticsFields fields);
    static void logError(std::string_view key, std::string_view type = {}, const Second& type2 = {});

    // Adds nothing unless a career is in play and has a season.
    static void appendDefaultFields(AnalyticsFields& fields);

    void onUserMatchEnd(Scorecard& scorecard) override;

    void savedFields(Archive& /*archive*/) {}
};

} // namespace kivo
