/*
 * Makes candidates and turns them into full players. A candidate starts as a random role, profile
 * and playing types plus a potential; the full player is built on the first call to generatePlayer
 * and kept. Until then his rating is an estimate that moves with the academy's level.
 */
#include "club/youth_academy/youth_player.h"

#include "club/youth_academy/youth_academy_manager.h"
#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/player/player.h"
#include "foundation/archive/archive.h"
#include "generation/players/player_generator.h"

namespace kivo {

std::shared_ptr<YouthPlayer> YouthPlayer::generateYouthPlayer(const Country& country, int potential) {
    auto youth = std::make_shared<YouthPlayer>();
    youth->role = PlayerRole::getRandomPlayerRole();
    youth->profile = PlayerProfile::getRandomProfile(country);
    // Depends on the role, so the role must be drawn first.
    youth->batsmanType = BatsmanType::getRandomPlayerType(youth->role);
    youth->bowlerType = BowlerType::getRandomBowlerType(BowlingStyle::getRandomBowlingStyle());
    youth->potentialAbility = potential;
    return youth;
}

int YouthPlayer::getPlayerOverallPotential(const YouthAcademyManager& academy) const {
    // The mean of his own potential and the academy's percentage, rounded down: 60 and 25 give 42.
    return (potentialAbility + academy.getYouthAcademyPotentialModifier()) / 2;
}

int YouthPlayer::expectedRating(const YouthAcademyManager& academy) const {
    return player ? player->getOVR() : getPlayerOverallPotential(academy);
}

std::string YouthPlayer::getAgeString() const {
    return std::to_string(age) + " years old";
}

const std::shared_ptr<Player>& YouthPlayer::generatePlayer() {
    if (!player) {
        const int ovr = getPlayerOverallPotential(*GameManager::game().youthAcademyManager);
        player = PlayerGenerator::genPlayer(profile, age, role, batsmanType, bowlerType, ovr);
    }
    // Later calls return the same object, which the address comparison in
    // YouthAcademyManager::graduate relies on.
    return player;
}

void YouthPlayer::savedFields(Archive& archive) {
    archive.field("profile", profile);
    archive.field("role", role);
    archive.field("batsmanType", batsmanType);
    archive.field("bowlerType", bowlerType);
    archive.field("age", age);
    archive.field("potentialAbility", potentialAbility, 0, 100);
    archive.field("player", player);
}

} // namespace kivo
