/*
 * Builds a career in two ways: fresh from the player's choices, or by filling in a default-made
 * object from a save. Both end in createWhatIsMissing, which makes just the parts that are still
 * absent. For a save the order is beforeRead, the reading through savedFields, then afterRead,
 * which adds later processors and replaces values that show a field was not stored. The processor
 * list shares its objects with the manager fields, so an event reaches the very managers that the
 * rest of the game uses.
 */
#include "club/finances/loan_manager.h"
#include "club/market/market.h"
#include "club/sponsors/sponsoring.h"
#include "club/training/training.h"
#include "club/youth_academy/youth_academy_manager.h"
#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/career/version_manager.h"
#include "core/money/bank.h"
#include "core/money/coin_manager.h"
#include "core/saves/rando_shit_app_state_entity.h"
#include "core/team/merch.h"
#include "core/team/stadium.h"
#include "engagement/analytics/kivo_analytics.h"
#include "engagement/assistant/tutorial.h"
#include "engagement/challenges/daily_challenge_manager.h"
#include "engagement/checkpoints/checkpoint_manager.h"
#include "engagement/daily_bonus/daily_bonus_manager.h"
#include "engagement/referrals/invite_friend_bonus.h"
#include "engagement/wheel_of_fortune/wheel_of_fortune_manager.h"
#include "foundation/archive/archive.h"
#include "foundation/archive/object_graph.h"
#include "foundation/log.h"
#include "generation/legends/player_icons.h"
#include "match/controller/simulation_settings.h"
#include "match/field/field_setup.h"
#include "match/sides/bowling_lineup.h"
#include "season/league/league.h"
#include "season/legends/match_center_legends_game_manager.h"
#include "season/seasons/season_manager.h"
#include "season/timeline/timeline_manager.h"
#include "season/tournaments/tournament_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

namespace kivo {
namespace {

constexpr int STARTING_REPUTATION = 10;
constexpr int MATCHES_BEFORE_FIRST_TRANSFER_OFFER = 3;
// The year in which every career began before the starting year was saved.
constexpr int FORMER_STARTING_YEAR = 2022;

// Goes through the pointers from left to right and default-constructs an object for each null one.
// A pointer that is already set keeps its object, so data read from a save is not replaced.
template <typename... Managers>
void createIfMissing(std::shared_ptr<Managers>&... managers) {
    ((managers = managers ? managers : std::make_shared<Managers>()), ...);
}

} // namespace

// Creates no managers: their pointers stay null until a save is read and afterRead has filled the
// gaps.
Game::Game() = default;

Game::Game(std::shared_ptr<Team> playerTeam, LeagueType leagueType, const CurrencyType& currencyType,
           const Coach& coach)
    : league(std::make_shared<League>(std::move(playerTeam), leagueType)),
      playerName(RandoShitAppStateEntity::DEFAULT_MANAGER_NAME),
      startingYear(NEXT_STARTING_YEAR),
      coach(coach),
      coaches(Coach::getAllCoaches()),
      currencyType(currencyType),
      matchesLeftBeforeComputingTransferInterest(MATCHES_BEFORE_FIRST_TRANSFER_OFFER),
      playerCountIssueFixed(true),
      m_reputation(STARTING_REPUTATION) {
    // Must come first: the next two statements use managers that are created here.
    createWhatIsMissing();
    // Stamps a new career. One that gets its version manager in afterRead is not stamped here and
    // keeps whatever that class starts with.
    versionManager->version = VersionManager::CURRENT_VERSION;
    // This is the order in which events are delivered, with the league first. These are the same
    // objects as in the fields above, not copies. A new kind of processor also needs its type in
    // savedFields, and an entry in afterRead if older careers are to receive it.
    gameStateProcessors = {league,         market,        bank,
                           sponsoring,     training,      checkpointManager,
                           analytics,      seasonManager, dailyChallengeManager,
                           stadium,        merch,         tutorial,
                           timelineManager};
}

Game::~Game() = default;

// Safe to repeat on a complete career, which it leaves as it is. The league is not among these
// parts, because it needs a team and a league type to be built.
void Game::createWhatIsMissing() {
    createIfMissing(seasonManager, tournamentManager, legendsGameManager, timelineManager, playerIcons);
    createIfMissing(bank, coinManager, loanManager, sponsoring, stadium, merch);
    createIfMissing(market, training, youthAcademyManager, bowlingLineup, simulationSettings);
    createIfMissing(dailyChallengeManager, dailyBonusManager, wheelOfFortuneManager, inviteFriendBonus);
    createIfMissing(tutorial, checkpointManager, analytics, versionManager);
    // Emptiness stands for a missing field, so a career saved with no setups gets the presets when
    // it is next read.
    if (fieldSetups.empty()) {
        fieldSetups = FieldSetup::getPresetFields();
    }
    // An existing ID is kept, so the career holds on to the same one from load to load.
    if (leaderboardID.empty()) {
        initLeaderboardID();
    }
}

// Drawn from entropy, since a career is read off the main thread, to which the game's own random sources belong.
void Game::initLeaderboardID() {
    constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789/";
    std::random_device entropy;
    // Both ends are included, hence the minus one: 63 characters give places 0 to 62.
    std::uniform_int_distribution<std::size_t> place(0, ALPHABET.size() - 1);
    // The string needs its length first, since generate overwrites existing characters and adds
    // none.
    leaderboardID.resize(10);
    std::ranges::generate(leaderboardID, [&] { return ALPHABET[place(entropy)]; });
}

void Game::savedFields(Archive& archive) {
    archive.requiredField("league", league);
    archive.requiredField("seasonManager", seasonManager);
    archive.field("tournamentManager", tournamentManager);
    archive.field("legendsGameManager", legendsGameManager);
    archive.field("timelineManager", timelineManager);
    archive.field("playerIcons", playerIcons);
    archive.field("playerName", playerName);
    // Zero has to stay within the range, because afterRead takes it to mean that no starting year
    // was saved.
    archive.field("startingYear", startingYear, 0, 10'000);
    // The key differs from the member's name. Keys are part of the save format, so renaming a
    // member must leave its key alone.
    archive.field("_reputation", m_reputation, 0, MAX_REPUTATION);
    archive.field("previousReputation", previousReputation);
    archive.field("coach", coach);
    archive.field("coaches", coaches);

    archive.requiredField("bank", bank);
    archive.field("coinManager", coinManager);
    archive.field("loanManager", loanManager);
    archive.requiredField("sponsoring", sponsoring);
    archive.requiredField("stadium", stadium);
    archive.field("merch", merch);
    archive.field("currencyType", currencyType);

    archive.requiredField("market", market);
    archive.requiredField("training", training);
    archive.field("youthAcademyManager", youthAcademyManager);
    archive.field("matchesLeftBeforeComputingTransferInterest", matchesLeftBeforeComputingTransferInterest);
    archive.field("bowlingLineup", bowlingLineup);
    archive.field("fieldSetups", fieldSetups);
    archive.field("simulationSettings", simulationSettings);

    archive.field("dailyChallengeManager", dailyChallengeManager);
    archive.field("lastDailyChallengeDateTime", lastDailyChallengeDateTime);
    archive.field("points", points);
    archive.field("leaderboardID", leaderboardID);
    archive.field("dailyBonusManager", dailyBonusManager);
    archive.field("wheelOfFortuneManager", wheelOfFortuneManager);
    archive.field("inviteFriendBonus", inviteFriendBonus);
    archive.field("lastAdClickTime", lastAdClickTime);
    archive.field("numAdsWatched", numAdsWatched);
    archive.field("likedInstagram", likedInstagram);
    archive.field("likedFacebook", likedFacebook);
    archive.field("likedTwitter", likedTwitter);

    archive.requiredField("tutorial", tutorial);
    archive.requiredField("checkpointManager", checkpointManager);
    archive.requiredField("analytics", analytics);
    archive.field("versionManager", versionManager);
    archive.field("scenesOverlayShownFor", scenesOverlayShownFor);
    archive.field("mainMenuOverlaysShown", mainMenuOverlaysShown);
    archive.field("requestFeedbackShown", requestFeedbackShown);
    archive.field("playerCountIssueFixed", playerCountIssueFixed);

    // Lists the concrete class of each processor that the constructor registers, thirteen in all,
    // since the list itself holds them by their base class.
    archive.polymorphicField<League, Market, Bank, Sponsoring, Training, CheckpointManager, KivoAnalytics,
                             SeasonManager, DailyChallengeManager, Stadium, Merch, Tutorial, TimelineManager>(
        "gameStateProcessors", gameStateProcessors);
}

void Game::beforeRead() {
    // Set before reading, so it remains in place when the save holds no coach and gives way to a
    // stored one otherwise.
    coach = Coach::LEGACY_COINS_COACH;
}

// Gives an older career whatever the game has gained since it was saved.
void Game::afterRead() {
    // Has to precede the list below, which would otherwise pick up null pointers for managers that
    // the save lacked.
    createWhatIsMissing();
    const std::vector<std::shared_ptr<GameStateProcessor>> laterProcessors{dailyChallengeManager, stadium, tutorial,
                                                                           merch, timelineManager};
    for (const auto& processor : laterProcessors) {
        // Compares pointers, so a processor already in the list is not added again and does not
        // get each event twice. Additions go at the end, so delivery order can differ from a new
        // career's: if both were absent, the tutorial comes before merch here, but after it in the
        // constructor.
        if (std::ranges::count(gameStateProcessors, processor) == 0) {
            gameStateProcessors.push_back(processor);
        }
    }
    // The year is part of the saved fields, so once the career is saved again this branch is not
    // taken on the next read.
    if (startingYear == 0) {
        startingYear = FORMER_STARTING_YEAR;
        logging::info(fmt::format("Starting year: {}", startingYear));
    }
    if (coaches.empty()) {
        coaches = Coach::getAllCoaches();
        // The result is used without a check against the end, so getAllCoaches must keep returning
        // a coach equal to REPUTATION_COACH.
        std::ranges::find(coaches, Coach::REPUTATION_COACH)->isLocked = false;
    }
    // The device's state belongs to the main thread, and a save only checks what it wrote.
    if (GameManager::randoShit && GameManager::randoShit->playerName.empty() && !isCheckingGraph()) {
        GameManager::randoShit->playerName = playerName;
    }
}

} // namespace kivo
