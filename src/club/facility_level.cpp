/*
 * Gives each facility level its wording, and pays for a level through whichever bank account
 * method the caller names.
 */
#include "club/facility_level.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/money/bank.h"
#include "core/saves/save_game_checkpoint.h"

#include <array>

namespace kivo::facility {

std::string_view levelDesc(int level) {
    static constexpr std::array<std::string_view, MAX_LEVEL> DESCRIPTIONS{
        "VERY POOR FACILITIES", "POOR FACILITIES",      "AVERAGE FACILITIES",   "AVERAGE FACILITIES",
        "GOOD FACILITIES",      "VERY GOOD FACILITIES", "EXCELLENT FACILITIES", "WORLD CLASS FACILITIES"};
    // Level 1 reads entry 0 and level 8 entry 7; a level outside 1 to 8 makes at() throw.
    return DESCRIPTIONS.at(level - 1);
}

bool payForLevel(void (Bank::*spend)(int, const Action&, const Action&), int cost) {
    constexpr int REPUTATION_GAINED = 2;
    Game& game = GameManager::game();
    bool isPaid = false;
    (*game.bank.*spend)(cost, [&] { isPaid = true; }, {});
    // The flag is set by the bank's callback, which must therefore run before the spend returns.
    // Unpaid, the reputation stays as it was and no save is requested.
    if (isPaid) {
        game.setReputation(game.reputation() + REPUTATION_GAINED);
        SaveGameCheckpoint::yesPleaseSave = true;
    }
    return isPaid;
}

} // namespace kivo::facility
