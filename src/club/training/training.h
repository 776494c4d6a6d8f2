#pragma once

#include "club/facility_level.h"
#include "club/training/player_training_slot.h"
#include "core/career/game_state_processor.h"
#include "foundation/date_time.h"

#include <optional>
#include <vector>

namespace kivo {

// The training facility with its slots, and the training packs on sale.
class Training : public GameStateProcessor {
public:
    static constexpr std::string_view SAVED_NAME = "Training";
    static constexpr int MAX_FACILITY_LEVEL = facility::MAX_LEVEL;
    static constexpr std::chrono::seconds REFRESH_INTERVAL{86'400};

    bool isUnlocked = false;
    DateTime lastTrainingPackTime;
    // One entry for each slot, occupied or not.
    std::vector<std::optional<PlayerTrainingSlot>> playersBeingTrained{std::nullopt};
    // The cheapest first.
    std::vector<std::shared_ptr<TrainingItem>> trainingItems;
    // Bought or won, and not yet given to a player. They outlast the packs on sale.
    std::vector<std::shared_ptr<TrainingItem>> packsToApply;

    // The facility's level is its number of slots.
    int level() const { return static_cast<int>(playersBeingTrained.size()); }
    bool canExpand() const { return level() < MAX_FACILITY_LEVEL; }
    int getTrainingLevelPercent() const;
    // Only while the facility can expand.
    int getExpansionCost() const;
    // Pays for one more slot, which also raises the club's reputation. False when the club cannot.
    bool expand();

    std::vector<std::shared_ptr<Player>> getCurrentPlayersBeingTrained() const;
    // The user's players who are in no slot.
    std::vector<std::shared_ptr<Player>> getPlayersNotBeingTrained() const;
    // He takes the place of any occupant, and begins with consistency.
    void fillSlot(int slotIndex, std::shared_ptr<Player> player);
    void chooseSkill(int slotIndex, TrainedSkill skill);
    void removeExpiredPlayersFromTraining();

    // Replaces the packs and leaves the countdown alone.
    void regnerateTrainingItems();
    // Whether the countdown has ended.
    bool isDue(DateTime now) const { return now >= nextRefreshTime(); }
    // Replaces the packs and restarts the countdown.
    void regenerate(DateTime now);
    DateTime nextRefreshTime() const { return lastTrainingPackTime + REFRESH_INTERVAL; }

    void keepUntilApplied(const std::shared_ptr<TrainingItem>& pack);
    // The first kept pack that somebody can take, or null.
    std::shared_ptr<TrainingItem> nextPackToApply() const;
    void applyPack(const std::shared_ptr<TrainingItem>& pack, Player& player);

    void onEndSeason(Season& season) override;
    void onUserMatchEnd(Scorecard& scorecard) override;
    void onPlayerReleased(const std::shared_ptr<Player>& player) override;

    void savedFields(Archive& archive);
    // The facility of a career that has been loaded is always unlocked.
    void afterRead();
};

} // namespace kivo
