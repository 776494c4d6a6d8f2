#pragma once

#include <memory>

namespace kivo {

class MatchController;

// The developer menu's shortcuts through the career in play.
namespace shortcuts {

void startChampionsLeague();
// Plays the user's next league match unwatched. Gives null when the season is over.
std::shared_ptr<MatchController> simulateMatch();
void simulateSeason();

void renewAllContracts();
void grantWeekendPoints();

// Each acts on the first player of the squad or the market, if there is one.
void retireFirstPlayer();
void signFirstMarketPlayer();
void bidForFirstPlayer();

} // namespace shortcuts
} // namespace kivo
