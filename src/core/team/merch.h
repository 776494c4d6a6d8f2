#pragma once

#include "core/career/game_state_processor.h"

#include <string_view>

namespace kivo {

class Archive;

// The club shop, which earns by the club's reputation after every match of the user's.
class Merch : public GameStateProcessor {
public:
    static constexpr std::string_view SAVED_NAME = "Merch";

    int getMerchIncome() const;

    void onUserMatchEnd(Scorecard& scorecard) override;

    void savedFields(Archive& /*archive*/) {}
};

} // namespace kivo
