/*
 * Keeps the academy's level, slots and candidates. Candidates are made three at a time,
 * signCandidate moves one into a slot, and graduate empties that slot once the pupil's player is
 * passed in. Changes to slots and candidates set the shared save flag here or in the slot.
 */
#include "club/youth_academy/youth_academy_manager.h"

#include "club/youth_academy/youth_player.h"
#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/money/bank.h"
#include "core/money/money.h"
#include "core/saves/save_game_checkpoint.h"
#include "core/team/team.h"
#include "foundation/archive/archive.h"
#include "foundation/random.h"

namespace kivo {

// The first slot is open from the start, since isLocked defaults to false.
YouthAcademyManager::YouthAcademyManager()
    : youthAcademySlots{{{.index = 0},
                         {.isLocked = true, .index = 1, .unlockCost = Money::HALF_MILLION},
                         {.isLocked = true, .index = 2, .unlockCost = Money::MILLION}}} {}

int YouthAcademyManager::getExpansionCost() const {
    // Indexed by the level being left, so going from 1 to 2 costs 200'000. Entry 0 is a filler, as
    // levels start at 1, and at() throws beyond index 7.
    static constexpr std::array BY_LEVEL{0, 200'000, 500'000, 1'000'000, 1'500'000, 2'000'000, 3'500'000, 5'000'000};
    return BY_LEVEL.at(currentLevel);
}

bool YouthAcademyManager::levelUp() {
    // canExpand comes first, so at the top level no cost is looked up and nothing is paid.
    if (!canExpand() || !facility::payForLevel(&Bank::processOtherExpenditure, getExpansionCost())) {
        return false;
    }
    ++currentLevel;
    return true;
}

void YouthAcademyManager::signCandidate(int slotIndex, std::shared_ptr<YouthPlayer> candidate) {
    youthAcademySlots.at(slotIndex).player = std::move(candidate);
    // The signed pupil survives because the slot shares ownership of him. An empty list also makes
    // isDue true at once, whatever the countdown says.
    potentialYouthCandidates.clear();
    SaveGameCheckpoint::yesPleaseSave = true;
}

bool YouthAcademyManager::graduate(const Player& player) {
    bool isPupil = false;
    for (YouthAcademySlot& slot : youthAcademySlots) {
        // Matched by address, so a copy of the player would not free the slot.
        if (slot.player && slot.player->generatePlayer().get() == &player) {
            slot.clearPlayerSlot();
            isPupil = true;
        }
    }
    return isPupil;
}

void YouthAcademyManager::generateNewPotentialYouthCandidates() {
    const Country& home = GameManager::game().playerTeam()->country();
    potentialYouthCandidates.clear();
    for (const int potentialLimit : {40, 60, 90}) {
        potentialYouthCandidates.push_back(YouthPlayer::generateYouthPlayer(home, rng::range(10, potentialLimit)));
    }
    SaveGameCheckpoint::yesPleaseSave = true;
}

void YouthAcademyManager::regenerate(DateTime now) {
    generateNewPotentialYouthCandidates();
    lastTimeYouthCandidatesGenerated = now;
}

void YouthAcademyManager::savedFields(Archive& archive) {
    archive.field("currentLevel", currentLevel, 1, MAX_ACADEMY_LEVEL);
    archive.field("potentialYouthCandidates", potentialYouthCandidates);
    archive.field("youthAcademySlots", youthAcademySlots);
    archive.field("lastTimeYouthCandidatesGenerated", lastTimeYouthCandidatesGenerated);
}

} // namespace kivo
