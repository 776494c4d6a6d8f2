#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kivo {

class Archive;

// A point of the ground as a right-hander has it: he stands at the origin, the keeper is at positive y and the
// off side at negative x.
struct SerializableVector2 {
    float x = 0;
    float y = 0;

    float length() const;
    bool operator==(const SerializableVector2&) const = default;

    static constexpr std::string_view SAVED_NAME = "SerializableVector2";
    void savedFields(Archive& archive);
};

// Of two that are equally close to a point, the earlier one names it.
enum class NamedPosition : std::uint8_t {
    SILLY_POINT,
    SHORT_LEG,
    SILLY_MID_OFF,
    SILLY_MID_ON,
    LEG_SLIP,
    FIRST_SLIP,
    SECOND_SLIP,
    THIRD_SLIP,
    GULLY,
    LEG_GULLY,
    BACKWARD_POINT,
    BACKWARD_SQUARE_LEG,
    SHORT_THIRD_MAN,
    SHORT_FINE_LEG,
    COVERS,
    MID_OFF,
    MID_ON,
    POINT,
    SQUARE_LEG,
    EXTRA_COVER,
    MID_WICKET,
    THIRD_MAN,
    FINE_LEG,
    LONG_OFF,
    LONG_ON,
    DEEP_POINT,
    DEEP_SQUARE_LEG,
    DEEP_COVER,
    DEEP_EXTRA_COVER,
    DEEP_MID_WICKET,
    DEEP_BACKWARD_SQUARE_LEG,
};

// Where one fielder stands. It never changes: a fielder who moves gets a new one.
class FieldingPosition {
public:
    static constexpr int ATTACKING_DISTANCE = 50;
    static constexpr int INNER_CIRCLE_DISTANCE = 70;
    static constexpr int BOUNDARY_DISTANCE = 155;

    FieldingPosition() = default;
    FieldingPosition(std::string name, SerializableVector2 position);
    explicit FieldingPosition(NamedPosition named);

    // The named position nearest to a point as it is drawn for that batter.
    static FieldingPosition getClosestPosition(SerializableVector2 point, bool isLeftHandedBatsman);

    const std::string& name() const { return m_name; }
    SerializableVector2 position() const { return m_position; }
    NamedPosition closestNamed(bool isLeftHandedBatsman) const {
        return isLeftHandedBatsman ? m_closestMirrored : m_closest;
    }

    bool isInsideTheCircle() const { return m_distance < INNER_CIRCLE_DISTANCE; }
    bool isAttackingPosition() const { return m_distance < ATTACKING_DISTANCE; }

    static constexpr std::string_view SAVED_NAME = "FieldingPosition";
    void savedFields(Archive& archive);

private:
    // Every ball asks for these, so they are worked out once.
    void measure();

    std::string m_name;
    SerializableVector2 m_position;
    float m_distance = 0;
    NamedPosition m_closest{};
    NamedPosition m_closestMirrored{};
};

} // namespace kivo
