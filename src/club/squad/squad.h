#pragma once

#include <memory>

namespace kivo {

class Player;

// What the user can do with the players of the club.
namespace squad {

// Gives him the out-of-position trait if that place of the batting order, from 0, does not suit him; else takes it
// away.
void markBattingPosition(Player& player, int place);
void markBattingPositions();

// Places are counted from 0.
void swapPlaces(int place1, int place2);
void nameCaptain(const std::shared_ptr<Player>& player);

bool isTired(const Player& player);
// His contract has run out, or does so after the next round.
bool isContractDue(const Player& player);
// He no longer means to retire when his contract ends.
void reconsiderRetirement(Player& player);

int getReleaseRefund(const Player& player);
// Lets him go, and pays the club the refund.
void release(const std::shared_ptr<Player>& player);

} // namespace squad
} // namespace kivo
