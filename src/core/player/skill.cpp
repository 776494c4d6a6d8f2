/*
 * Keeps a player's skills at or below their maximum and manages the list of traits he holds. The
 * constructor caps its values just as the setters do. Traits that follow a player's state go
 * through setAttribute(), which can be called again with the same answer without piling up copies.
 */
#include "core/player/skill.h"

#include "foundation/archive/archive.h"

#include <algorithm>

namespace kivo {

Skill::Skill(int consistency, int aggression, int economy, int incisiveness, std::vector<PlayerAttribute> attributes)
    : attributes(std::move(attributes)),
      m_consistency(capped(consistency)),
      m_aggression(capped(aggression)),
      m_economy(capped(economy)),
      m_incisiveness(capped(incisiveness)) {}

bool Skill::hasAttribute(PlayerAttribute attribute) const {
    return std::ranges::find(attributes, attribute) != attributes.end();
}

void Skill::addAttributeIfAbsent(PlayerAttribute attribute) {
    if (!hasAttribute(attribute)) {
        attributes.push_back(attribute);
    }
}

void Skill::removeAttribute(PlayerAttribute attribute) {
    // Takes out the first copy and keeps the order of the rest. A trait held twice is still held
    // once afterwards.
    if (const auto found = std::ranges::find(attributes, attribute); found != attributes.end()) {
        attributes.erase(found);
    }
}

void Skill::setAttribute(PlayerAttribute attribute, bool isHeld) {
    if (isHeld) {
        // Does nothing when the trait is already there, so a player in form for five matches in a
        // row holds it once.
        addAttributeIfAbsent(attribute);
    } else {
        removeAttribute(attribute);
    }
}

void Skill::savedFields(Archive& archive) {
    // Play never takes a skill this low. The bound keeps a damaged file from overflowing the sums.
    constexpr int LOWEST_SKILL = -1'000;
    // The setters cap only from above, so the lower bound applies here alone.
    archive.field("_consistency", m_consistency, LOWEST_SKILL, MAX_SKILL);
    archive.field("_aggression", m_aggression, LOWEST_SKILL, MAX_SKILL);
    archive.field("_economy", m_economy, LOWEST_SKILL, MAX_SKILL);
    archive.field("_incisiveness", m_incisiveness, LOWEST_SKILL, MAX_SKILL);
    archive.field("attributes", attributes);
    archive.field("consistencyProgress", consistencyProgress);
    archive.field("aggressionProgress", aggressionProgress);
    archive.field("economyProgress", economyProgress);
    archive.field("incisivenessProgress", incisivenessProgress);
}

} // namespace kivo
