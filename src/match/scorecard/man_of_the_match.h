#pragma once

#include <memory>

namespace kivo {

class BattingEleven;
class BowlingEleven;
class Player;

// Weighs one side's best innings against its best spell.
std::shared_ptr<Player> chooseManOfTheMatch(const BattingEleven& batting, const BowlingEleven& bowling);

} // namespace kivo
