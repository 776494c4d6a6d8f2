/*
 * Checks, changes and rates a placing of fielders. Whether a fielder may leave the circle is asked
 * once and then handed to each move, so `moveFielder` does not count the others itself. The attack
 * score is worked out afresh from the positions and in turn picks the description.
 */
#include "match/field/field_setup.h"

#include "foundation/archive/archive.h"

#include <algorithm>
#include <stdexcept>

namespace kivo {

FieldSetup::FieldSetup(std::string fieldName, std::vector<FieldingPosition> fielders)
    : name(std::move(fieldName)), positions(std::move(fielders)) {
    if (positions.size() > MAX_FIELDERS) {
        throw std::invalid_argument("too many fielders!!");
    }
}

bool FieldSetup::mayLeaveTheCircle(int fielder, bool isPowerPlay) const {
    return !positions.at(fielder).isInsideTheCircle() ||
           getNumPlayersOutsideTheCircle() < getFieldersAllowedOutsideTheCircle(isPowerPlay);
}

bool FieldSetup::moveFielder(int fielder, SerializableVector2 place, bool mayLeaveTheCircle) {
    FieldingPosition& position = positions.at(fielder);
    // The name comes from the nearest named position, as for a right-hander, while the exact place
    // is kept.
    FieldingPosition moved(FieldingPosition::getClosestPosition(place, false).name(), place);
    const bool isAllowed =
        moved.isInsideTheCircle() || (mayLeaveTheCircle && place.length() <= FieldingPosition::BOUNDARY_DISTANCE);
    if (isAllowed) {
        position = std::move(moved);
    }
    return isAllowed;
}

int FieldSetup::getNumAttackingPlayers() const {
    return static_cast<int>(
        std::ranges::count_if(positions, [](const auto& fielder) { return fielder.isAttackingPosition(); }));
}

int FieldSetup::getNumPlayersOutsideTheCircle() const {
    return static_cast<int>(
        std::ranges::count_if(positions, [](const auto& fielder) { return !fielder.isInsideTheCircle(); }));
}

int FieldSetup::getAttackScore() const {
    const int outside = getNumPlayersOutsideTheCircle();
    // With 9 fielders, 3 of them close in and 4 outside the circle, this is 3 + (9 - 4) / 2 - 4 =
    // 1, an attacking field. The integer division drops the half.
    return getNumAttackingPlayers() + (static_cast<int>(MAX_FIELDERS) - outside) / 2 - outside;
}

std::string_view FieldSetup::getFieldSetupDescription() const {
    const int score = getAttackScore();
    if (score > 0) {
        return score > 2 ? "Field Setup: Very attacking" : "Field Setup: Attacking";
    }
    if (score < 0) {
        return score < -2 ? "Field Setup: Very Defensive" : "Field Setup: Defensive";
    }
    return "Field Setup: Neutral";
}

void FieldSetup::savedFields(Archive& archive) {
    archive.field("name", name);
    archive.field("positions", positions);
    // Reading fills the list without the constructor, so its limit is checked again here.
    archive.require(positions.size() <= MAX_FIELDERS, "a field has too many fielders");
}

} // namespace kivo
