/*
 * Declares the concrete packs behind the TrainingItem interface, each with its own small payload.
 * Code that sells or applies a pack works through the base class, and virtual calls pick the right
 * title, price, takers and effect. SAVED_NAME and savedFields are not virtual, so saving and
 * loading must deal with the concrete type.
 */
#pragma once

#include "club/training/training_item.h"
#include "core/player/player_attribute.h"

namespace kivo {

class Archive;

class BattingSkillGainTrainingItem : public TrainingItem {
public:
    static constexpr std::string_view SAVED_NAME = "BattingSkillGainTrainingItem";

    // Leaves a pack that adds nothing until its fields are filled in.
    BattingSkillGainTrainingItem() = default;
    BattingSkillGainTrainingItem(int consistency, int aggression) : consistency(consistency), aggression(aggression) {}

    // Points to add to the player's present skills, not new values for them. The archive is given
    // the range 0 to Skill::MAX_SKILL for each.
    int consistency = 0;
    int aggression = 0;

    std::string getPackType() const override { return "Batting Skill"; }
    std::string getTitle() const override;
    int getCoinCost() const override;
    void applyToPlayer(Player& player) const override;

    void savedFields(Archive& archive);
};

// The bowling counterpart of the batting pack, priced by the same formula from the sum of its two
// gains.
class BowlingSkillGainTrainingItem : public TrainingItem {
public:
    static constexpr std::string_view SAVED_NAME = "BowlingSkillGainTrainingItem";

    BowlingSkillGainTrainingItem() = default;
    BowlingSkillGainTrainingItem(int economy, int incisiveness) : economy(economy), incisiveness(incisiveness) {}

    int economy = 0;
    int incisiveness = 0;

    std::string getPackType() const override { return "Bowling Skill"; }
    std::string getTitle() const override;
    int getCoinCost() const override;
    void applyToPlayer(Player& player) const override;

    void savedFields(Archive& archive);
};

class ContractExtensionTrainingItem : public TrainingItem {
public:
    static constexpr std::string_view SAVED_NAME = "ContractExtensionTrainingItem";

    ContractExtensionTrainingItem() = default;
    explicit ContractExtensionTrainingItem(int numYears) : numYears(numYears) {}

    int numYears = 0;

    std::string getPackType() const override { return "Contract Extension"; }
    std::string getTitle() const override;
    // A flat price, whatever numYears is.
    int getCoinCost() const override { return 5; }
    void applyToPlayer(Player& player) const override;

    void savedFields(Archive& archive);
};

class PlayerAttributeTrainingItem : public TrainingItem {
public:
    static constexpr std::string_view SAVED_NAME = "PlayerAttributeTrainingItem";

    PlayerAttributeTrainingItem() = default;
    explicit PlayerAttributeTrainingItem(PlayerAttribute attribute) : attribute(attribute) {}

    PlayerAttribute attribute;

    std::string getPackType() const override;
    std::string getTitle() const override;
    // Flat as well, since a trait has no points from which to work out a price.
    int getCoinCost() const override { return 10; }
    // Those of the user's players who lack the trait.
    std::vector<std::shared_ptr<Player>> getEligiblePlayers() const override;
    // The one kind here that asks for the banner; the others keep the base class's answer.
    bool shouldUseBanner() const override { return true; }
    void applyToPlayer(Player& player) const override;

    void savedFields(Archive& archive);
};

} // namespace kivo
