#pragma once

#include "core/career/game_state_processor.h"
#include "core/money/currency_type.h"
#include "core/world/coach.h"
#include "core/world/league_type.h"
#include "foundation/date_time.h"

namespace kivo {

class Bank;
class BowlingLineup;
class CheckpointManager;
class CoinManager;
class DailyBonusManager;
class DailyChallengeManager;
class Division;
class FieldSetup;
class InviteFriendBonus;
class KivoAnalytics;
class League;
class LoanManager;
class Market;
class MatchCenterLegendsGameManager;
class Merch;
class PlayerIcons;
class SeasonManager;
class SimulationSettings;
class Sponsoring;
class Stadium;
class Team;
class TimelineManager;
class TournamentManager;
class Training;
class Tutorial;
class WheelOfFortuneManager;
class YouthAcademyManager;
struct VersionManager;

// The root of one career: it owns everything that a save slot holds, and sends the career's events round.
class Game {
public:
    static constexpr std::string_view SAVED_NAME = "Game";
    static constexpr int NEXT_STARTING_YEAR = 2023;
    static constexpr int MAX_REPUTATION = 100;

    Game();
    // There is no season and no other club until the season manager has set up the first season.
    Game(std::shared_ptr<Team> playerTeam, LeagueType leagueType, const CurrencyType& currencyType, const Coach& coach);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const std::shared_ptr<Team>& playerTeam() const;
    const std::shared_ptr<Season>& currentSeason() const;
    int currentYear() const;
    const std::vector<std::shared_ptr<Division>>& divisions() const;
    int bankBalance() const;

    int reputation() const { return m_reputation; }
    // Keeps it within 0 to 100, and the old value in `previousReputation`.
    void setReputation(int reputation);

    // Each calls its hook on every processor, in order. A hook may send further events.
    void sendBeforeFirstSeasonEvent();
    void sendOnStartSeasonEvent();
    void sendOnEndSeasonEvent();
    void sendOnUserMatchStartEvent();
    void sendOnAnyMatchEndEvent(const Scorecard& scorecard);
    void sendOnUserMatchEndEvent(Scorecard& scorecard);
    void sendOnMarketPlayerBought();
    void sendOnContractRenewed(const std::shared_ptr<Player>& player);
    void sendOnTrainingPackBought(const TrainingItem& item);
    void sendOnStadiumUpgraded();
    void sendOnPlayerReleased(const std::shared_ptr<Player>& player);
    void sendOnTrainingFacilityUpgraded();

    void savedFields(Archive& archive);
    void beforeRead();
    void afterRead();

    // The club and its competitions.
    std::shared_ptr<League> league;
    std::shared_ptr<SeasonManager> seasonManager;
    std::shared_ptr<TournamentManager> tournamentManager;
    std::shared_ptr<MatchCenterLegendsGameManager> legendsGameManager;
    std::shared_ptr<TimelineManager> timelineManager;
    std::shared_ptr<PlayerIcons> playerIcons;
    std::string playerName;
    int startingYear = 0;
    int previousReputation = 0;
    Coach coach;
    std::vector<Coach> coaches;

    // Money.
    std::shared_ptr<Bank> bank;
    std::shared_ptr<CoinManager> coinManager;
    std::shared_ptr<LoanManager> loanManager;
    std::shared_ptr<Sponsoring> sponsoring;
    std::shared_ptr<Stadium> stadium;
    std::shared_ptr<Merch> merch;
    CurrencyType currencyType;

    // The squad and how it plays.
    std::shared_ptr<Market> market;
    std::shared_ptr<Training> training;
    std::shared_ptr<YouthAcademyManager> youthAcademyManager;
    int matchesLeftBeforeComputingTransferInterest = 0;
    std::shared_ptr<BowlingLineup> bowlingLineup;
    std::vector<std::shared_ptr<FieldSetup>> fieldSetups;
    std::shared_ptr<SimulationSettings> simulationSettings;

    // Challenges and rewards.
    std::shared_ptr<DailyChallengeManager> dailyChallengeManager;
    DateTime lastDailyChallengeDateTime{};
    // From challenges; the career's leaderboard score.
    int points = 0;
    // Ten characters, of which "/" must be escaped in a link.
    std::string leaderboardID;
    std::shared_ptr<DailyBonusManager> dailyBonusManager;
    std::shared_ptr<WheelOfFortuneManager> wheelOfFortuneManager;
    std::shared_ptr<InviteFriendBonus> inviteFriendBonus;
    DateTime lastAdClickTime{};
    int numAdsWatched = 0;
    bool likedInstagram = false;
    bool likedFacebook = false;
    bool likedTwitter = false;

    // Help and prompts.
    std::shared_ptr<Tutorial> tutorial;
    std::shared_ptr<CheckpointManager> checkpointManager;
    std::shared_ptr<KivoAnalytics> analytics;
    std::shared_ptr<VersionManager> versionManager;
    std::vector<std::string> scenesOverlayShownFor;
    std::vector<std::string> mainMenuOverlaysShown;
    bool requestFeedbackShown = false;
    // False in an older career until the main menu has topped up its computer-run squads.
    bool playerCountIssueFixed = false;

    std::vector<std::shared_ptr<GameStateProcessor>> gameStateProcessors;

private:
    void initLeaderboardID();
    void createWhatIsMissing();

    int m_reputation = 0;
};

} // namespace kivo
