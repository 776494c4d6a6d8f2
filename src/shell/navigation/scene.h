#pragma once

#include "foundation/action.h"

#include <memory>
#include <string>
#include <vector>

namespace kivo {

class Scorecard;

enum class SceneMusicConfigEnum {
    INTRO_MUSIC,
    MATCH_PREVIEW_MUSIC,
    IN_MATCH_MUSIC,
    CONTINUE_WHATEVER_IS_PLAYING,
    NO_MUSIC
};

// The record of one screen, and the way back through the screens. Records compare by identity.
struct Scene {
    std::string_view name;
    std::string_view title;
    SceneMusicConfigEnum musicConfig;
    // The QML file that draws it; a record that nothing opens has none.
    std::string_view layout;

    static const Scene YOUR_DETAILS, PICK_COACH, PICK_LEAGUE, PLAYER_CONTRACT_NEGOTITATION, BUILD_TEAM_BAILCRAFT,
        BUILD_TEAM_VANTRELL, SPONSORS, SPONSOR_SELECT, SHOW_DIVSIONS, CHAMPIONS_LEAGUE_QUALIFICATION, MAIN_MENU,
        SELECT_LEAGUE, START_MENU_VANTRELL, START_MENU_BAILCRAFT, FINANCES, PLAYER_SKILL_SELECT, MY_CLUB, TRAINING,
        STADIUM, PLAYER_SELECT, PLAYER_STATS, BATTING_LINEUP, BOWLING_LINEUP, ROSTER_OTHER_TEAM, ROSTER_USER,
        BOWLER_SELECT, SCORECARD, CALENDAR, SEASONS, STANDINGS, STATISTICS, INVESTMENTS, MARKET, PICK_CITY, PREVIEW,
        PREVIEW_SELECT_LINEUP, BATTING_VIEW, BOWLING_VIEW, FIELDING_TACTICS, ATTRIBUTE_GROWTH, END_SEASON, LEADERBOARD,
        PLAYER_VIEW, CLUB_STATS, TOURNAMENT_VIEW, INVITE_FRIENDS, CHALLENGES, YOUTH_ACADEMY, YOUTH_CANDIDATES,
        MATCH_CENTER, CUSTOM_AVATAR, CUSTOM_AVATAR_SANDBOX, PLAYER_AUCTION, MERCHANDISE, FINANCES_LANDING, LOANS,
        TRANSFER_NEGOTIATION, TOURNAMENTS;
    // The first screen, which is not in the registry.
    static const Scene SPLASH;

    static std::vector<const Scene*> getAllScenes();
    // Throws when no record has that name.
    static const Scene& parseScene(std::string_view toParse);
    static const Scene& currentScene();

    // Each move takes effect on the records at once, and on the stage at the next frame.
    // Replace: opens the screen and forgets the way back.
    static void load(const Scene& scene);
    // Push: opens the screen and remembers the current one.
    static void loadAdditive(const Scene& scene);
    // Back. Throws when there is nowhere to go back to.
    static void unloadActiveScene();
    // Makes the current screen afresh and keeps the way back.
    static void reload();

    static bool isSceneLoadedInStack(const Scene& scene);
    static std::string getSceneStackString();

    static void loadScorecardNotAdditive(Action onBackButtonPress, std::string_view backButtonTitle,
                                         std::shared_ptr<Scorecard> scorecardToLoad);
    static void loadScorecardAdditive(std::string_view backButtonTitle, std::shared_ptr<Scorecard> scorecardToLoad);

    bool operator==(const Scene& other) const { return this == &other; }
};

} // namespace kivo
