#pragma once

#include "match/field/fielding_position.h"

#include <memory>
#include <vector>

namespace kivo {

class Inning;

// A named placing of up to nine fielders.
class FieldSetup {
public:
    static constexpr std::size_t MAX_FIELDERS = 9;

    FieldSetup() = default;
    FieldSetup(std::string fieldName, std::vector<FieldingPosition> fielders);

    std::string name;
    std::vector<FieldingPosition> positions;

    // Twelve fresh copies for a career to edit, "Attacking 1" to "Defensive 4".
    static std::vector<std::shared_ptr<FieldSetup>> getPresetFields();
    // The preset that a computer-run side is shown to set. It has no effect on play.
    static const FieldSetup& getFieldForInningState(const Inning& inning);
    static int getFieldersAllowedOutsideTheCircle(bool isPowerPlay) { return isPowerPlay ? 2 : 5; }

    // How far he may be dragged, decided as the drag begins: one already outside stays free to come and go.
    bool mayLeaveTheCircle(int fielder, bool isPowerPlay) const;
    // Refuses a place beyond the boundary, and one outside the circle when he may not leave it.
    bool moveFielder(int fielder, SerializableVector2 place, bool mayLeaveTheCircle);

    int getNumAttackingPlayers() const;
    int getNumPlayersOutsideTheCircle() const;
    // Above 0 the field takes more wickets; below 0 it saves boundaries.
    int getAttackScore() const;
    std::string_view getFieldSetupDescription() const;

    static constexpr std::string_view SAVED_NAME = "FieldSetup";
    void savedFields(Archive& archive);
};

} // namespace kivo
