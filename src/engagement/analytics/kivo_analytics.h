#pragma once

#include "core/career/game_state_processor.h"
#include "core/host.h"

namespace kivo {

class Archive;

// Describes the career to the analytics, and reports the end of each user match.
class KivoAnalytics : public GameStateProcessor {
public:
    static constexpr std::string_view SAVED_NAME = "KivoAnalytics";

    // Adds nothing unless a career is in play and has a season.
    static void appendDefaultFields(AnalyticsFields& fields);

    void onUserMatchEnd(Scorecard& scorecard) override;

    void savedFields(Archive& /*archive*/) {}
};

} // namespace kivo
