/*
 * Matches points of the ground with a fixed table of named positions. `NamedPosition` is the index
 * into that table, so a name leads to its spot by number and a search leads back to a name by
 * offset. A fielding position measures itself when it is built or read, and from then on answers
 * from the stored results.
 */
#include "match/field/fielding_position.h"

#include "foundation/archive/archive.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kivo {
namespace {

struct Spot {
    std::string_view name;
    SerializableVector2 position;
};

// In the order of `NamedPosition`.
constexpr auto SPOTS = std::to_array<Spot>({
    {"Silly Point", {-15, 20}},
    {"Short Leg", {15, 20}},
    {"Silly Mid Off", {-13, -3}},
    {"Silly Mid On", {13, -3}},
    {"Leg Slip", {2, 47}},
    {"First Slip", {-2, 47}},
    {"Second Slip", {-13, 45}},
    {"Third Slip", {-20, 42}},
    {"Gully", {-26, 40}},
    {"Leg Gully", {26, 40}},
    {"Backward Point", {-47, 39}},
    {"Backward Square Leg", {47, 39}},
    {"Short Third Man", {-20, 60}},
    {"Short Fine Leg", {20, 60}},
    {"Covers", {-60, -14}},
    {"Mid off", {-15.8F, -62.3F}},
    {"Mid on", {15.8F, -62.3F}},
    {"Point", {-60, 20}},
    {"Square leg", {60, 20}},
    {"Extra Cover", {-54, -29}},
    {"Mid Wicket", {54, -29}},
    {"Third Man", {-88, 124}},
    {"Fine Leg", {88, 124}},
    {"Long Off", {-31.7F, -147}},
    {"Long On", {31.7F, -147}},
    {"Deep Point", {-150, 30}},
    {"Deep Square Leg", {150, 30}},
    {"Deep Cover", {-136, -66}},
    {"Deep Extra Cover", {-106, -108}},
    {"Deep Mid Wicket", {106, -108}},
    {"Deep Backward Square", {134, 69}},
});
// Catches a missing or surplus entry at build time, but not two entries in the wrong order, which
// would swap their names.
static_assert(SPOTS.size() == static_cast<std::size_t>(NamedPosition::DEEP_BACKWARD_SQUARE_LEG) + 1);

const Spot& spotOf(NamedPosition named) {
    return SPOTS[static_cast<std::size_t>(named)];
}

NamedPosition closestTo(SerializableVector2 point, bool isMirrored) {
    // A left-hander's ground is the mirror image, so flipping x lets one table serve both: (-60,
    // 20) is "Point" for a right-hander and becomes (60, 20), "Square leg".
    const float x = isMirrored ? -point.x : point.x;
    const auto* closest = std::ranges::min_element(SPOTS, {}, [&](const Spot& spot) {
        return SerializableVector2{spot.position.x - x, spot.position.y - point.y}.length();
    });
    return static_cast<NamedPosition>(closest - SPOTS.data());
}

} // namespace

float SerializableVector2::length() const {
    return std::sqrt(x * x + y * y);
}

void SerializableVector2::savedFields(Archive& archive) {
    archive.field("x", x);
    archive.field("y", y);
    // One check covers both coordinates: the length is not finite if either is NaN or infinite, or
    // too large to square.
    archive.require(std::isfinite(length()), "a fielder stands nowhere");
}

FieldingPosition::FieldingPosition(std::string name, SerializableVector2 position)
    : m_name(std::move(name)), m_position(position) {
    measure();
}

FieldingPosition::FieldingPosition(NamedPosition named)
    : FieldingPosition(std::string(spotOf(named).name), spotOf(named).position) {}

FieldingPosition FieldingPosition::getClosestPosition(SerializableVector2 point, bool isLeftHandedBatsman) {
    // The result stands on the named spot, not at `point`.
    return FieldingPosition(closestTo(point, isLeftHandedBatsman));
}

void FieldingPosition::measure() {
    m_distance = m_position.length();
    m_closest = closestTo(m_position, false);
    m_closestMirrored = closestTo(m_position, true);
}

void FieldingPosition::savedFields(Archive& archive) {
    archive.field("name", m_name);
    archive.field("position", m_position);
    // The distance and the nearest names are not saved, so they are worked out again once the
    // position has been read.
    if (archive.isReading()) {
        measure();
    }
}

} // namespace kivo
