/*
 * Rolls the face, name and avatar of a new player from a nationality. The Sikh draw comes first,
 * because both the face pool and the name source depend on it.
 */
#include "core/exceptions.h"
#include "core/player/player_profile.h"
#include "core/utils/coin_flip.h"
#include "generation/avatars/custom_avatar_generator.h"
#include "generation/players/player_name_generator.h"

#include <array>
#include <span>

namespace kivo {
namespace {

constexpr std::array INDIAN_FACES{4, 6, 12, 15, 17, 19, 23, 30, 31, 32, 33, 35, 36, 37, 38, 39, 40};
constexpr std::array SIKH_FACES{34};
constexpr std::array BLACK_FACES{4, 6, 12, 15, 17, 19, 23, 30};
constexpr std::array WHITE_FACES{1, 2, 3, 5, 9, 10, 11, 14, 16, 18, 20, 21, 22, 24, 25, 26, 27, 28, 29};

constexpr int INDIANS_PER_SIKH = 24;

// The spans point at constants that live as long as the program, so callers may keep them.
std::span<const int> getFacesToPickFrom(Race race) {
    switch (race) {
    case Race::INDIAN:
        return INDIAN_FACES;
    case Race::SIKH:
        return SIKH_FACES;
    case Race::WHITE:
        return WHITE_FACES;
    case Race::BLACK:
        return BLACK_FACES;
    case Race::BLACK_OR_WHITE:
        // The coin flip passes on a concrete race, so the recursion ends after one step.
        return getFacesToPickFrom(CoinFlip::flip() ? Race::WHITE : Race::BLACK);
    }
    throw KivoShouldNotBeHereException();
}

} // namespace

PlayerProfile PlayerProfile::getRandomProfile(const Country& nationality) {
    // The country is checked first, so no other nationality uses up a random draw. An Indian
    // player has a chance of one in 24.
    const bool isSikh = nationality == Country::INDIA && rng::oneIn(INDIANS_PER_SIKH);
    const int faceId = CoinFlip::pick(getFacesToPickFrom(isSikh ? Race::SIKH : nationality.race));
    std::string name =
        isSikh ? PlayerNameGenerator::getRandomSikhName() : PlayerNameGenerator::getRandomName(nationality);
    return {faceId, std::move(name), nationality, CustomAvatarGenerator::generateNewAvatar(nationality.race)};
}

} // namespace kivo
