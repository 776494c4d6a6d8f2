/*
 * Runs the training facility: slots in which players work on a skill after the user's matches, and
 * packs whose gains are applied to a player. A slot may be empty, and expand() pays for another
 * one. Packs are drawn into trainingItems, wait in packsToApply once keepUntilApplied has put them
 * there, and leave it in applyPack. Slots of players who have left the club are emptied when a
 * match ends or a player is released.
 */
#include "club/training/training.h"

#include "club/training/training_packs.h"
#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/money/bank.h"
#include "core/player/player.h"
#include "core/saves/save_game_checkpoint.h"
#include "core/team/team.h"
#include "foundation/archive/archive.h"
#include "foundation/random.h"
#include "season/seasons/season.h"

#include <algorithm>

namespace kivo {
namespace {

// By the present number of slots. The sixth slot really is cheaper than the fifth.
constexpr std::array EXPANSION_COST{0, 200'000, 500'000, 1'000'000, 1'500'000, 200'000, 3'500'000, 5'000'000};

// Both of its gains lie between the bounds, which are included.
template <class Pack>
std::shared_ptr<TrainingItem> drawSkillPack(int lowest, int highest) {
    // The upper end of range is left out, hence the + 1: bounds 1 and 2 become range(1, 3). This
    // gain has a statement of its own because the order in which two arguments are evaluated is
    // not fixed.
    const int firstGain = rng::range(lowest, highest + 1);
    return std::make_shared<Pack>(firstGain, rng::range(lowest, highest + 1));
}

std::shared_ptr<TrainingItem> drawTraitPack() {
    return std::make_shared<PlayerAttributeTrainingItem>(PlayerAttribute::getRandomAttributePositiveAttribute());
}

void packsField(Archive& archive, std::string_view name, std::vector<std::shared_ptr<TrainingItem>>& packs) {
    // These are the types that regnerateTrainingItems can draw, so a new kind of pack belongs in
    // this list too.
    archive.polymorphicField<BattingSkillGainTrainingItem, BowlingSkillGainTrainingItem, ContractExtensionTrainingItem,
                             PlayerAttributeTrainingItem>(name, packs);
}

} // namespace

int Training::getTrainingLevelPercent() const {
    return facility::levelPercent(level());
}

int Training::getExpansionCost() const {
    // At level 4 the fifth slot costs 1,500,000. at() throws for a level beyond the table.
    return EXPANSION_COST.at(level());
}

bool Training::expand() {
    // canExpand() comes first, so that a facility that cannot grow neither looks up a price nor
    // pays.
    if (!canExpand() || !facility::payForLevel(&Bank::processTrainingUpgradedExpenditure, getExpansionCost())) {
        return false;
    }
    playersBeingTrained.emplace_back();
    GameManager::game().sendOnTrainingFacilityUpgraded();
    return true;
}

std::vector<std::shared_ptr<Player>> Training::getCurrentPlayersBeingTrained() const {
    std::vector<std::shared_ptr<Player>> players;
    for (const auto& slot : playersBeingTrained) {
        if (slot) {
            // Empty slots are left out, so a position in the result is not a slot index.
            players.push_back(slot->player);
        }
    }
    return players;
}

std::vector<std::shared_ptr<Player>> Training::getPlayersNotBeingTrained() const {
    // A copy, so that erasing the trainees leaves the club's own list as it is.
    auto players = GameManager::game().playerTeam()->players;
    for (const auto& trainee : getCurrentPlayersBeingTrained()) {
        std::erase(players, trainee);
    }
    return players;
}

void Training::fillSlot(int slotIndex, std::shared_ptr<Player> player) {
    // Replaces the whole slot: the skill goes back to CONSISTENCY and the last gain to 0, whoever
    // was there before.
    playersBeingTrained.at(slotIndex) = PlayerTrainingSlot{.player = std::move(player)};
    SaveGameCheckpoint::yesPleaseSave = true;
}

void Training::chooseSkill(int slotIndex, TrainedSkill skill) {
    // value() throws for an empty slot, so fillSlot must come first.
    playersBeingTrained.at(slotIndex).value().trainingIndex = skill;
    SaveGameCheckpoint::yesPleaseSave = true;
}

void Training::removeExpiredPlayersFromTraining() {
    const Team& club = *GameManager::game().playerTeam();
    for (auto& slot : playersBeingTrained) {
        if (slot && !club.hasPlayer(*slot->player)) {
            // Emptied but not erased, so the facility keeps the number of slots that was paid for.
            slot.reset();
        }
    }
}

void Training::regnerateTrainingItems() {
    // Five packs: two small skill packs, a large one for either batting or bowling, a contract
    // extension or a trait pack, and one more trait pack.
    trainingItems = {
        drawSkillPack<BattingSkillGainTrainingItem>(1, 2),
        drawSkillPack<BowlingSkillGainTrainingItem>(1, 2),
        rng::range(0, 2) == 1 ? drawSkillPack<BowlingSkillGainTrainingItem>(3, 6)
                              : drawSkillPack<BattingSkillGainTrainingItem>(3, 6),
        rng::range(0, 2) == 1 ? std::make_shared<ContractExtensionTrainingItem>(rng::range(2, 4)) : drawTraitPack(),
        drawTraitPack(),
    };
    // Cheapest first; packs of equal cost stay in the order above.
    std::ranges::stable_sort(trainingItems, {}, &TrainingItem::getCoinCost);
    SaveGameCheckpoint::yesPleaseSave = true;
}

void Training::regenerate(DateTime now) {
    regnerateTrainingItems();
    lastTrainingPackTime = now;
}

void Training::keepUntilApplied(const std::shared_ptr<TrainingItem>& pack) {
    // Compared by pointer: the same pack is kept once, while two separate packs with equal gains
    // are both kept.
    if (std::ranges::find(packsToApply, pack) == packsToApply.end()) {
        packsToApply.push_back(pack);
        SaveGameCheckpoint::yesPleaseSave = true;
    }
}

std::shared_ptr<TrainingItem> Training::nextPackToApply() const {
    // Takes the earliest pack that some player can use. Those that nobody can use now are passed
    // over but stay in the list.
    const auto found =
        std::ranges::find_if(packsToApply, [](const auto& pack) { return !pack->getEligiblePlayers().empty(); });
    return found == packsToApply.end() ? nullptr : *found;
}

void Training::applyPack(const std::shared_ptr<TrainingItem>& pack, Player& player) {
    pack->applyToPlayer(player);
    // Does nothing for a pack that was not waiting in the list.
    std::erase(packsToApply, pack);
    SaveGameCheckpoint::yesPleaseSave = true;
}

void Training::onEndSeason(Season& season) {
    if (season.isUserTeamPromoted()) {
        isUnlocked = true;
    }
}

void Training::onUserMatchEnd(Scorecard& /*scorecard*/) {
    // Must come before the sessions, or a player who has left the club would still be trained.
    removeExpiredPlayersFromTraining();
    for (auto& slot : playersBeingTrained) {
        if (slot) {
            slot->holdSession();
        }
    }
}

void Training::onPlayerReleased(const std::shared_ptr<Player>& /*player*/) {
    removeExpiredPlayersFromTraining();
}

void Training::savedFields(Archive& archive) {
    archive.field("isUnlocked", isUnlocked);
    archive.field("lastTrainingPackTime", lastTrainingPackTime);
    archive.field("playersBeingTrained", playersBeingTrained);
    // Stands after the slots have been read, as the level goes by their number; a facility without
    // a slot is refused.
    archive.require(level() >= 1 && level() <= MAX_FACILITY_LEVEL, "the facility has no such level");
    packsField(archive, "trainingItems", trainingItems);
    packsField(archive, "packsToApply", packsToApply);
}

void Training::afterRead() {
    isUnlocked = true;
}

} // namespace kivo
