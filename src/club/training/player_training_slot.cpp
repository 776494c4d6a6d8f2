/*
 * Raises the chosen skill of one player, session by session. The progress is kept in the player's
 * own Skill and not in the slot, so it outlasts a change of skill or of slot. accessTo turns the
 * choice into member pointers, through which the other methods reach the value, the progress and
 * the increment.
 */
#include "club/training/player_training_slot.h"

#include "core/player/player.h"
#include "foundation/archive/archive.h"

#include <array>

namespace kivo {
namespace {

struct SkillAccess {
    int (Skill::*value)() const;
    int Skill::*progress;
    void (Player::*increment)();
};

const SkillAccess& accessTo(TrainedSkill skill) {
    // Indexed by TrainedSkill, so the rows must keep its order.
    static constexpr std::array<SkillAccess, 4> SKILLS{{
        {&Skill::consistency, &Skill::consistencyProgress, &Player::incrementConsistency},
        {&Skill::aggression, &Skill::aggressionProgress, &Player::incrementAggression},
        {&Skill::economy, &Skill::economyProgress, &Player::incrementEconomy},
        {&Skill::incisiveness, &Skill::incisivenessProgress, &Player::incrementIncisiveness},
    }};
    return SKILLS.at(static_cast<std::size_t>(skill));
}

} // namespace

int PlayerTrainingSlot::skillValue() const {
    return (player->currentSkill.*accessTo(trainingIndex).value)();
}

int PlayerTrainingSlot::skillProgress() const {
    return player->currentSkill.*accessTo(trainingIndex).progress;
}

void PlayerTrainingSlot::holdSession() {
    const SkillAccess& skill = accessTo(trainingIndex);
    int& progress = player->currentSkill.*skill.progress;
    // The session that completes the progress gives the point at once: with a maximum of 5,
    // progress 3 becomes 4, and the next session adds the point and starts again from 0.
    const bool isPointGained = progress >= Skill::MAX_PROGRESS_BEFORE_SKILL_UPGRADE - 1;
    if (isPointGained) {
        (*player.*skill.increment)();
    }
    progress = isPointGained ? 0 : progress + 1;
    trainingGainFromLastSession = isPointGained ? 1 : 0;
}

void PlayerTrainingSlot::savedFields(Archive& archive) {
    archive.requiredField("player", player);
    archive.field("trainingIndex", trainingIndex, TrainedSkill::CONSISTENCY, TrainedSkill::INCISIVENESS);
    archive.field("trainingGainFromLastSession", trainingGainFromLastSession);
}

} // namespace kivo
