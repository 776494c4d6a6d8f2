#pragma once

#include <memory>
#include <string_view>

namespace kivo {

class Archive;
class Player;

enum class TrainedSkill { CONSISTENCY, AGGRESSION, ECONOMY, INCISIVENESS };

// A player in the training facility, and the skill that he works on.
class PlayerTrainingSlot {
public:
    static constexpr std::string_view SAVED_NAME = "PlayerTrainingSlot";

    std::shared_ptr<Player> player;
    TrainedSkill trainingIndex = TrainedSkill::CONSISTENCY;
    // 1 when the club's last match raised the skill.
    int trainingGainFromLastSession = 0;

    // The chosen skill, and the sessions done towards its next point.
    int skillValue() const;
    int skillProgress() const;

    void holdSession();

    void savedFields(Archive& archive);
};

} // namespace kivo
