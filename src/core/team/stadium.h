#pragma once

#include "core/career/game_state_processor.h"
#include "match/conditions/pitch_conditions.h"

#include <string_view>

namespace kivo {

class Archive;

// The user's home ground, which earns gate money from every home match.
class Stadium : public GameStateProcessor {
public:
    static constexpr std::string_view SAVED_NAME = "Stadium";
    static constexpr int MAX_STADIUM_SIZE = 10;
    static constexpr int SEATS_PER_BLOCK = 5'000;
    static constexpr int MAX_TICKET_PRICE = 150;

    static int getStadiumCapacityForLevel(int level);

    // How many would come at this reputation and ticket price, and how many of them find a seat.
    int getPotentialCapacity() const;
    int getExpectedCapacity() const;
    int getExpectedIncome() const;

    void onUserMatchEnd(Scorecard& scorecard) override;
    void onEndSeason(Season& season) override;

    void savedFields(Archive& archive);

    // Blocks of seats bought.
    int level = 1;
    int ticketPrice = 11;
    PitchConditions selectedPitchConditions = PitchConditions::FLAT_TRACK;
    bool isPitchCustomisationUnlocked = false;
};

} // namespace kivo
