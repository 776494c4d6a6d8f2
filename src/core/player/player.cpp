/*
 * Works out a cricketer's rating, price, labels and skill modifiers. getOVR and marketCost are
 * computed from currentSkill and role on every call, so a change in skill shows at once. They need
 * a role, which is why both the constructor and afterRead fill in an empty one from the skills.
 * seasonStartSkill keeps a separate copy of the four skills, against which the gains of a season
 * are measured.
 */
#include "core/player/player.h"

#include "core/exceptions.h"
#include "core/money/money.h"
#include "core/player/unhappiness.h"
#include "core/team/team.h"
#include "foundation/archive/archive.h"

namespace kivo {
namespace {

constexpr int ALL_ROUNDER_THRESHOLD = 75;

// Halves each pair of skills, so a rating is on the scale of a single skill. Sums of 150 for
// batting and 91 for bowling give 75 and 45, hence 60 for an all-rounder. An empty role matches no
// branch and throws.
int overallRating(const Skill& skill, const PlayerRole& role) {
    const int batting = skill.battingSum() / 2;
    const int bowling = skill.bowlingSum() / 2;
    if (role == PlayerRole::BATSMAN) {
        return batting;
    }
    if (role == PlayerRole::BOWLER) {
        return bowling;
    }
    if (role == PlayerRole::ALL_ROUNDER) {
        return (batting + bowling) / 2;
    }
    throw KivoShouldNotBeHereException();
}

} // namespace

Player::Player(PlayerProfile profile, int age, const PlayerRole& role, const BatsmanType& batsmanType,
               const BowlerType& bowlerType, Skill currentSkill, PlayerAttribute leadershipAttribute)
    : profile(std::move(profile)),
      batsmanType(batsmanType),
      bowlerType(bowlerType),
      currentSkill(std::move(currentSkill)),
      age(age),
      role(role),
      leadershipAttribute(leadershipAttribute) {
    // In this body the name currentSkill means the parameter, which has been moved from. The work
    // is left to methods, which see the member instead.
    recordSeasonStartSkill();
    assignPlayerRoleIfEmpty();
}

int Player::getOVR() const {
    return overallRating(currentSkill, role);
}

int Player::getSeasonStartOVR() const {
    return overallRating(seasonStartSkill, role);
}

bool Player::isAllRounder() const {
    // Tests the weaker side, so both must pass. The threshold applies to the sum of two skills,
    // not to their average: 76 is enough and 75 is not.
    return (isBetterBatsman() ? currentSkill.bowlingSum() : currentSkill.battingSum()) > ALL_ROUNDER_THRESHOLD;
}

// A rating of 62 starts at 93 thousand and takes three steps (62, 52, 42), which makes about
// 141.4, so the price is 141,000. For an all-rounder it is about 212.2, so 212,000. The fraction
// is dropped before the last multiplication, which keeps prices in whole thousands.
int Player::marketCost() const {
    const int rating = getOVR();
    float thousands = 1.5F * static_cast<float>(rating);
    // Each started step of ten above 40 adds 15%.
    for (int step = rating; step > 40; step -= 10) {
        thousands *= 1.15F;
    }
    if (isAllRounder()) {
        thousands *= 1.5F;
    }
    return static_cast<int>(thousands) * Money::THOUSAND;
}

std::string Player::name() const {
    return isRetired ? profile.playerName() + " (retd)" : profile.playerName();
}

std::string Player::getLastName() const {
    const std::string shown = name();
    const auto blank = shown.find(' ');
    // Everything after the first blank counts, so a name of three words keeps its last two. A name
    // without a blank is returned whole.
    return blank == std::string::npos ? shown : shown.substr(blank + 1);
}

std::string Player::getAgeString() const {
    return isIcon ? "-" : std::to_string(age) + " years old";
}

std::string_view Player::getPlayerTypeDescription() const {
    if (role == PlayerRole::ALL_ROUNDER) {
        return role.role;
    }
    return role == PlayerRole::BATSMAN ? batsmanType.description : bowlerType.description;
}

SkillModifiers Player::getAttributeModifiers(const MatchSituation& situation, const Player* captain) const {
    // The captain contributes his leadership alone, not his other traits. A player's own
    // leadershipAttribute is not added for himself unless he is the captain passed in.
    SkillModifiers sum = captain != nullptr ? captain->leadershipAttribute.getModifiers(situation) : SkillModifiers{};
    for (const PlayerAttribute attribute : currentSkill.attributes) {
        sum += attribute.getModifiers(situation);
    }
    return sum;
}

SkillModifiers Player::getRawAttributeModifiers() const {
    SkillModifiers sum;
    for (const PlayerAttribute attribute : currentSkill.attributes) {
        sum += attribute.getRawModifiersForDisplay();
    }
    // Here the captain is found through the club, which is acceptable for display but involves the
    // search that getAttributeModifiers avoids.
    if (const auto club = team(); club && club->teamCaptain) {
        sum += club->teamCaptain->leadershipAttribute.getRawModifiersForDisplay();
    }
    return sum;
}

void Player::makePlayerUnhappy() {
    // A second call restarts the countdown but does not add the trait again, so the loss of 5 on
    // each skill is not doubled.
    unhappinessTimeLeft = MATCHES_OF_UNHAPPINESS;
    currentSkill.addAttributeIfAbsent(MentalAttribute::UNHAPPY);
}

void Player::markBattingOutOfPosition() {
    currentSkill.addAttributeIfAbsent(BattingAttribute::BATTING_OUT_OF_POSITION);
}

void Player::markBattingInCorrectPosition() {
    currentSkill.removeAttribute(BattingAttribute::BATTING_OUT_OF_POSITION);
}

void Player::assignPlayerRoleIfEmpty() {
    // A role that is already set is kept, even if later training would lead to another one.
    if (role != PlayerRole{}) {
        return;
    }
    if (isAllRounder()) {
        role = PlayerRole::ALL_ROUNDER;
    } else {
        // Equal ratings make him a bowler, because isBetterBatsman asks for a strictly higher
        // batting rating.
        role = isBetterBatsman() ? PlayerRole::BATSMAN : PlayerRole::BOWLER;
    }
}

void Player::recordSeasonStartSkill() {
    // Built from the four numbers instead of copied, so that passing traits such as tiredness do
    // not enter the record.
    seasonStartSkill = Skill(currentSkill.consistency(), currentSkill.aggression(), currentSkill.economy(),
                             currentSkill.incisiveness());
}

// The club is not among these fields, since team() looks it up in the current career.
void Player::savedFields(Archive& archive) {
    archive.field("marketTax", marketTax);
    archive.field("profile", profile);
    archive.field("batsmanType", batsmanType);
    archive.field("bowlerType", bowlerType);
    archive.field("currentSkill", currentSkill);
    archive.field("originalSigningYear", originalSigningYear, 0, 10'000);
    archive.field("currentContract", currentContract);
    archive.field("age", age);
    archive.field("seasonStartSkill", seasonStartSkill);
    archive.field("isRetired", isRetired);
    archive.field("fitnessManager", fitnessManager);
    archive.field("role", role);
    archive.field("leadershipAttribute", leadershipAttribute);
    archive.field("transferInterest", transferInterest);
    archive.field("injuryStatus", injuryStatus);
    archive.field("unhappinessTimeLeft", unhappinessTimeLeft);
    archive.field("unavailableTimeLeft", unavailableTimeLeft);
    archive.field("currentBattingForm", currentBattingForm);
    archive.field("isIcon", isIcon);
}

void Player::afterRead() {
    // Covers a save without a role. It must run after the fields are read, as it decides by the
    // skills.
    assignPlayerRoleIfEmpty();
}

} // namespace kivo
