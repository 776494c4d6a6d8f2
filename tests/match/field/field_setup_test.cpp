/*
 * Checks how a field is judged: presets get an attack score and a description to match, fielders
 * are counted against distance limits, and a point on the ground takes the name of the closest
 * known position.
 */
#include "match/field/field_setup.h"

#include "foundation/archive/object_graph.h"

#include <gtest/gtest.h>

namespace kivo {
namespace {

TEST(FieldSetup, ThePresetsRangeFromVeryAttackingToVeryDefensive) {
    const auto presets = FieldSetup::getPresetFields();
    std::vector<int> scores;
    for (const auto& preset : presets) {
        scores.push_back(preset->getAttackScore());
    }
    EXPECT_EQ(scores, (std::vector{3, 3, 2, 3, 2, 2, 0, -1, 1, 1, -3, -2}));
    for (const auto& [index, description] : {std::pair{0, "Very attacking"},
                                             {2, "Attacking"},
                                             {6, "Neutral"},
                                             {11, "Defensive"},
                                             {10, "Very Defensive"}}) {
        EXPECT_EQ(presets[index]->getFieldSetupDescription(), std::string("Field Setup: ") + description);
    }
}

// From the origin the three stand 70, 50 and about 47.7 away. The counts of one and one hold
// because a fielder exactly at a limit falls beyond it; a limit that took in its own line would
// change a count.
TEST(FieldSetup, AFielderOnALineCountsAsBeyondItAlsoAfterSaving) {
    FieldSetup field("Edited", {{"Point", {-70, 0}}, {"Leg Slip", {0, 50}}, {"Gully", {-26, 40}}});
    // The braces copy both fields into the list, so the decoded one outlives the pointer it came
    // from.
    for (const FieldSetup& checked : {field, *decodeGraph<FieldSetup>(encodeGraph(field))}) {
        EXPECT_EQ(checked.getNumPlayersOutsideTheCircle(), 1);
        EXPECT_EQ(checked.getNumAttackingPlayers(), 1);
        EXPECT_EQ(checked.positions[2].closestNamed(false), NamedPosition::GULLY);
    }
}

TEST(FieldingPosition, APointIsNamedAsTheBatterSeesIt) {
    // The flag mirrors the sides: x = 26 is the leg side when it is false and the off side when it
    // is true.
    EXPECT_EQ(FieldingPosition::getClosestPosition({26, 40}, false).name(), "Leg Gully");
    EXPECT_EQ(FieldingPosition::getClosestPosition({26, 40}, true).name(), "Gully");
    EXPECT_EQ(FieldingPosition::getClosestPosition({0, 47}, false).name(), "Leg Slip");
    EXPECT_EQ(FieldingPosition::getClosestPosition({140, 70}, false).name(), "Deep Backward Square");
}

} // namespace

} // namespace kivo
