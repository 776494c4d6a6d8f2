#pragma once

#include "core/player/player_attribute.h"

namespace kivo {

class Archive;

// A player's four skills, his traits, and how far training has brought him towards the next point of each skill.
class Skill {
public:
    static constexpr std::string_view SAVED_NAME = "Skill";
    static constexpr int MAX_SKILL = 99;
    static constexpr int MAX_PROGRESS_BEFORE_SKILL_UPGRADE = 4;

    Skill() = default;
    Skill(int consistency, int aggression, int economy, int incisiveness, std::vector<PlayerAttribute> attributes = {});

    int consistency() const { return m_consistency; }
    int aggression() const { return m_aggression; }
    int economy() const { return m_economy; }
    int incisiveness() const { return m_incisiveness; }

    // None of them goes above `MAX_SKILL`.
    void setConsistency(int value) { m_consistency = capped(value); }
    void setAggression(int value) { m_aggression = capped(value); }
    void setEconomy(int value) { m_economy = capped(value); }
    void setIncisiveness(int value) { m_incisiveness = capped(value); }

    int battingSum() const { return m_consistency + m_aggression; }
    int bowlingSum() const { return m_economy + m_incisiveness; }

    bool hasAttribute(PlayerAttribute attribute) const;
    void addAttributeIfAbsent(PlayerAttribute attribute);
    // Removes one copy, if there is any.
    void removeAttribute(PlayerAttribute attribute);
    // Adds or removes a trait that follows the player's state.
    void setAttribute(PlayerAttribute attribute, bool isHeld);

    void savedFields(Archive& archive);

    // In the order gained. A trait that is held twice counts twice.
    std::vector<PlayerAttribute> attributes;
    int consistencyProgress = 0;
    int aggressionProgress = 0;
    int economyProgress = 0;
    int incisivenessProgress = 0;

private:
    static int capped(int value) { return value < MAX_SKILL ? value : MAX_SKILL; }

    int m_consistency = 0;
    int m_aggression = 0;
    int m_economy = 0;
    int m_incisiveness = 0;
};

} // namespace kivo
