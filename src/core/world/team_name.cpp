/*
 * Supplies the fixed catalogue of club nicknames with their logos, and saves the pair a club has
 * taken. Each entry goes through the two-argument constructor, which turns a short logo name into
 * a sprite path. The two named constants are also entries of the list, so comparing one with its
 * listed copy gives equality.
 */
#include "core/world/team_name.h"

#include "foundation/archive/archive.h"

namespace kivo {

const TeamName TeamName::RABBITS{"Rabbits", "rabbit"};
const TeamName TeamName::TIGERS{"Tigers", "tiger"};

// "Jokers" with "clown" gives the sprite "team_logos/clown"; nickname and logo name need not
// match.
TeamName::TeamName(std::string_view postfix, std::string_view logoName)
    : postfix(postfix), spriteName("team_logos/" + std::string(logoName)) {}

std::vector<TeamName> TeamName::getAllTeamNames() {
    return {
        {"Bees", "bee"},
        {"Bulls", "bull"},
        {"Bull Dogs", "bulldog"},
        {"Jokers", "clown"},
        {"Crocodiles", "croc"},
        {"Dragons", "dragon"},
        {"Ducks", "duck"},
        {"Dynos", "dyno"},
        {"Eagles", "eagle"},
        {"Elephants", "elephant"},
        {"Fire", "fire"},
        {"Foxes", "fox"},
        {"Frogs", "frog"},
        {"Hyenas", "hyena"},
        {"Knights", "knight"},
        {"Lions", "lion"},
        {"Tentacles", "octopus"},
        {"Owls", "owl"},
        {"Piranhas", "piranha"},
        RABBITS,
        {"Rats", "rat"},
        {"Reapers", "reaper"},
        {"Rhinos", "rhino"},
        {"Sharks", "shark"},
        {"Snakes", "snake"},
        TIGERS,
        {"Toxic", "toxic"},
        {"Vikings", "viking"},
        {"Werewolves", "werewolf"},
        {"Wolves", "wolf"},
        {"Gods", "zeus"},
        {"Scorpions", "scorpion"},
        {"Apes", "ape"},
        {"Chameleons", "chameleon"},
        {"Pandas", "panda"},
        {"Racoons", "racoon"},
        {"Rams", "ram"},
        {"Spiders", "spider"},
    };
}

// The sprite is stored as the full path, so moving the logo folder would not change paths already
// saved.
void TeamName::savedFields(Archive& archive) {
    archive.field("postfix", postfix);
    archive.field("spriteName", spriteName);
}

} // namespace kivo
