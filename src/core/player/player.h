#pragma once

#include "core/career/game_state_processor.h"
#include "core/player/batsman_type.h"
#include "core/player/bowler_type.h"
#include "core/player/fitness_manager.h"
#include "core/player/player_contract.h"
#include "core/player/player_injury_status.h"
#include "core/player/player_profile.h"
#include "core/player/skill.h"
#include "core/player/transfer_interest.h"

namespace kivo {

class Team;

// One cricketer. The career's events reach him through his club.
class Player : public GameStateProcessor, public std::enable_shared_from_this<Player> {
public:
    static constexpr std::string_view SAVED_NAME = "Player";
    static constexpr int AGE_TO_START_THINKING_ABOUT_RETIREMENT = 32;

    Player() = default;
    Player(PlayerProfile profile, int age, const PlayerRole& role, const BatsmanType& batsmanType,
           const BowlerType& bowlerType, Skill currentSkill, PlayerAttribute leadershipAttribute);

    // Ratings and value.
    int getBattingOVR() const { return currentSkill.battingSum() / 2; }
    int getBowlingOVR() const { return currentSkill.bowlingSum() / 2; }
    int getOVR() const;
    int getSeasonStartOVR() const;
    bool isBetterBatsman() const { return getBowlingOVR() < getBattingOVR(); }
    // By his skills, whatever his role.
    bool isAllRounder() const;
    int marketCost() const;

    int getSeasonConsistencyGain() const { return currentSkill.consistency() - seasonStartSkill.consistency(); }
    int getSeasonAggressionGain() const { return currentSkill.aggression() - seasonStartSkill.aggression(); }
    int getSeasonEconomyGain() const { return currentSkill.economy() - seasonStartSkill.economy(); }
    int getSeasonIncisivenessGain() const { return currentSkill.incisiveness() - seasonStartSkill.incisiveness(); }

    // His club in the current career. It is searched for on every call, and a market player has none.
    std::shared_ptr<Team> team() const;
    // -1 without a club.
    int positionInTeam() const;
    bool isUserTeamPlayer() const;
    bool isTeamCaptain() const;
    bool wasEverUserTeamPlayer() const;

    // Names and labels.
    std::string name() const;
    void setName(std::string fullName) { profile.playerFullName = std::move(fullName); }
    std::string getLastName() const;
    std::string getAgeString() const;
    std::string_view getPlayerTypeDescription() const;
    std::string_view getPlayerTypeIcon() const { return role.spriteName; }

    // Training.
    void incrementConsistency() { currentSkill.setConsistency(currentSkill.consistency() + 1); }
    void incrementAggression() { currentSkill.setAggression(currentSkill.aggression() + 1); }
    void incrementEconomy() { currentSkill.setEconomy(currentSkill.economy() + 1); }
    void incrementIncisiveness() { currentSkill.setIncisiveness(currentSkill.incisiveness() + 1); }

    // What his traits and his captain's leadership add on this ball. The match passes the captain (or null), since
    // searching for the club on every ball would be slow.
    SkillModifiers getAttributeModifiers(const MatchSituation& situation, const Player* captain) const;
    // The same sums for display, as if every trait's condition held.
    SkillModifiers getRawAttributeModifiers() const;

    void makePlayerUnhappy();
    void markBattingOutOfPosition();
    void markBattingInCorrectPosition();

    bool isInjured() const { return injuryStatus.injuryDuration > 0; }
    bool isUnavailable() const { return unavailableTimeLeft > 0; }

    // The course of a career.
    void onUserMatchEnd(Scorecard& scorecard) override;
    void onEndSeason(Season& season) override;
    void computeForm(const Scorecard& scorecard);
    void tryRetiring();
    bool isReadyToRetire() const;

    void savedFields(Archive& archive);
    void afterRead();

    // Added to the price of his next contract after each offer that he rejects.
    int marketTax = 0;
    PlayerProfile profile;
    BatsmanType batsmanType = BatsmanType::TOP_ORDER_RIGHT_HAND;
    BowlerType bowlerType = BowlerType::MEDIUM_RIGHT_HAND;
    Skill currentSkill;
    // The first year of his statistics.
    int originalSigningYear = 2023;
    // Only a player who has signed for the user's club has one.
    std::optional<PlayerContract> currentContract;
    int age = 0;
    // The four skills alone, without the traits.
    Skill seasonStartSkill;
    bool isRetired = false;
    FitnessManager fitnessManager;
    PlayerRole role;
    PlayerAttribute leadershipAttribute;
    std::optional<TransferInterest> transferInterest;
    PlayerInjuryStatus injuryStatus;
    // Both count user matches.
    int unhappinessTimeLeft = 0;
    int unavailableTimeLeft = 0;
    int currentBattingForm = 0;
    // A star of the past: he has no age, never retires, and leaves when his contract ends.
    bool isIcon = false;

private:
    void assignPlayerRoleIfEmpty();
    void recordSeasonStartSkill();
    void countDownAfterMatch();
    void riskInjury(Scorecard& scorecard);
    void endSeasonAsIcon();
};

} // namespace kivo
