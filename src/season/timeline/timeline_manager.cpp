/*
 * Records the milestones of a career as they happen and saves them. Each handler builds one item
 * from the current game and hands it to push, which keeps the list in order.
 */
#include "season/timeline/timeline_manager.h"

#include "club/training/training.h"
#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/saves/rando_shit_app_state_entity.h"
#include "core/team/stadium.h"
#include "core/team/team.h"
#include "foundation/archive/archive.h"

#include <fmt/core.h>

namespace kivo {

void TimelineItem::savedFields(Archive& archive) {
    archive.field("year", year);
    archive.field("description", description);
    archive.field("bannerText", bannerText);
}

void TimelineManager::onBeforeFirstSeason() {
    const Game& game = GameManager::game();
    // The third member is left out, so bannerText stays empty and the item has no banner.
    push({game.startingYear,
          fmt::format("{} appointed manager of {}", GameManager::randoShit->playerName, game.playerTeam()->name)});
}

void TimelineManager::onStadiumUpgraded() {
    const Game& game = GameManager::game();
    push({game.currentYear(), "Stadium upgraded",
          fmt::format("New capacity: {} people", Stadium::getStadiumCapacityForLevel(game.stadium->level))});
}

void TimelineManager::onTrainingFacilityUpgraded() {
    const Game& game = GameManager::game();
    push({game.currentYear(), "Training Facility upgraded",
          fmt::format("New capacity: {} players", game.training->level())});
}

void TimelineManager::push(TimelineItem item) {
    // The new item goes to the front and moves the older ones back by one, which keeps the newest
    // first without sorting.
    timeline.insert(timeline.begin(), std::move(item));
}

void TimelineManager::savedFields(Archive& archive) {
    archive.field("timeline", timeline);
}

} // namespace kivo
