/*
 * Gives four kinds of pack their titles, prices and effects. The points, years or trait in a pack
 * feed both its title and applyToPlayer, so the offer shown and the boost given come from the same
 * fields. Applying changes the player and leaves the pack itself as it was.
 */
#include "club/training/training_packs.h"

#include "core/player/player.h"
#include "foundation/archive/archive.h"
#include "foundation/saturate.h"

#include <fmt/core.h>

namespace kivo {
namespace {

// The integer division comes first, so the price climbs in steps of four points: 3 points cost 0 *
// 5 + 5 = 5 coins, 4 cost 10, and 11 cost 2 * 5 + 5 = 15.
int coinsForSkillPoints(int points) {
    return points / 4 * 5 + 5;
}

} // namespace

std::string BattingSkillGainTrainingItem::getTitle() const {
    return fmt::format("Consistency: +{}\nAggression +{}", consistency, aggression);
}

int BattingSkillGainTrainingItem::getCoinCost() const {
    return coinsForSkillPoints(consistency + aggression);
}

void BattingSkillGainTrainingItem::applyToPlayer(Player& player) const {
    Skill& skill = player.currentSkill;
    skill.setConsistency(skill.consistency() + consistency);
    skill.setAggression(skill.aggression() + aggression);
}

void BattingSkillGainTrainingItem::savedFields(Archive& archive) {
    // isUsed belongs to the base class, which has no savedFields of its own, so each kind of pack
    // has to list it.
    archive.field("isUsed", isUsed);
    archive.field("consistency", consistency, 0, Skill::MAX_SKILL);
    archive.field("aggression", aggression, 0, Skill::MAX_SKILL);
}

std::string BowlingSkillGainTrainingItem::getTitle() const {
    return fmt::format("Economy: +{}\nIncisiveness +{}", economy, incisiveness);
}

int BowlingSkillGainTrainingItem::getCoinCost() const {
    return coinsForSkillPoints(economy + incisiveness);
}

void BowlingSkillGainTrainingItem::applyToPlayer(Player& player) const {
    Skill& skill = player.currentSkill;
    skill.setEconomy(skill.economy() + economy);
    skill.setIncisiveness(skill.incisiveness() + incisiveness);
}

void BowlingSkillGainTrainingItem::savedFields(Archive& archive) {
    archive.field("isUsed", isUsed);
    archive.field("economy", economy, 0, Skill::MAX_SKILL);
    archive.field("incisiveness", incisiveness, 0, Skill::MAX_SKILL);
}

std::string ContractExtensionTrainingItem::getTitle() const {
    return fmt::format("Contract Extension\n+{} years", numYears);
}

void ContractExtensionTrainingItem::applyToPlayer(Player& player) const {
    // A reference, so that the assignment below reaches the contract itself. The player must have
    // one. The years count from the present expiry: 2 more on a contract that ends in 2030 make it
    // 2032.
    int& year = player.currentContract.value().yearContractExpiring;
    year = saturatingAdd(year, numYears);
}

void ContractExtensionTrainingItem::savedFields(Archive& archive) {
    archive.field("isUsed", isUsed);
    archive.field("numYears", numYears);
}

std::string PlayerAttributeTrainingItem::getPackType() const {
    const SkillModifiers modifiers = attribute.getRawModifiersForDisplay();
    return modifiers.aggression > 0 || modifiers.consistency > 0 ? "Batting Attribute" : "Bowling Attribute";
}

std::string PlayerAttributeTrainingItem::getTitle() const {
    return std::string(attribute.name());
}

std::vector<std::shared_ptr<Player>> PlayerAttributeTrainingItem::getEligiblePlayers() const {
    // The base class returns a copy of the squad list, so erasing from it removes nobody from the
    // team. The result is empty when the whole squad has the trait.
    auto players = TrainingItem::getEligiblePlayers();
    std::erase_if(players, [this](const auto& player) { return player->currentSkill.hasAttribute(attribute); });
    return players;
}

void PlayerAttributeTrainingItem::applyToPlayer(Player& player) const {
    const std::pair<PlayerAttribute, PlayerAttribute> opposites[] = {
        {BattingAttribute::THRIVES_AGAINST_SEAM, BattingAttribute::POOR_AGAINST_SEAM},
        {BattingAttribute::THRIVES_AGAINST_SPIN, BattingAttribute::POOR_AGAINST_SPIN},
        {BowlingAttribute::DEATH_BOWLER, BowlingAttribute::POOR_DEATH_BOWLER},
    };
    // A strength drives out its opposite before it is added, so that a player given DEATH_BOWLER
    // does not stay a POOR_DEATH_BOWLER. A trait that is no strength in the table is just added.
    for (const auto& [strength, weakness] : opposites) {
        if (attribute == strength) {
            player.currentSkill.removeAttribute(weakness);
        }
    }
    player.currentSkill.addAttributeIfAbsent(attribute);
}

void PlayerAttributeTrainingItem::savedFields(Archive& archive) {
    archive.field("isUsed", isUsed);
    archive.field("attribute", attribute);
}

} // namespace kivo
