/*
 * Defines the fixed record of each screen and lists the records that can be looked up by name. A
 * record ties a lookup name and a title to a music setting and the QML layout that show places on
 * the canvas. Navigation passes these objects by reference and compares their addresses, so each
 * screen has exactly one record and a copy would equal nothing but itself. The initializers are
 * constant expressions, so the records are ready before any dynamic initialization and can be used
 * from other static objects.
 */
#include "shell/navigation/scene.h"

namespace kivo {

using enum SceneMusicConfigEnum;

// The history starts here before any move is made. Because getAllScenes leaves it out,
// parseScene("splash") throws.
const Scene Scene::SPLASH{"splash", "", INTRO_MUSIC, "Splash"};

// The values follow the member order of Scene: name, title, music, layout. Three of them are
// string views, so swapping two of those still compiles and shows up only at run time. The name
// must stay unique, since parseScene returns the first match.
const Scene Scene::YOUR_DETAILS{"your_details", "YOUR DETAILS", INTRO_MUSIC, "YourDetailsScene"};
const Scene Scene::PICK_COACH{"pick_coach", "PICK ASSISTANT", INTRO_MUSIC, "PickCoachScene"};
const Scene Scene::PICK_LEAGUE{"pick_league", "PICK LEAGUE", INTRO_MUSIC, "PickLeagueScene"};
// Lookup goes by the name string and not by the C++ identifier, so the two may be spelled
// differently.
const Scene Scene::PLAYER_CONTRACT_NEGOTITATION{"player_contract_negotiation", "CONTRACT", INTRO_MUSIC,
                                                "PlayerContractScene"};
// This record and the next share a title, so a title cannot identify a screen. Their names and
// layouts differ.
const Scene Scene::BUILD_TEAM_BAILCRAFT{"build_team_bailcraft", "CREATE TEAM", INTRO_MUSIC, "BuildTeamBailcraftScene"};
const Scene Scene::BUILD_TEAM_VANTRELL{"build_team_vantrell", "CREATE TEAM", INTRO_MUSIC, "BuildTeamVantrellScene"};
const Scene Scene::SPONSORS{"sponsors", "SPONSORS", INTRO_MUSIC, "SponsorScene"};
const Scene Scene::SPONSOR_SELECT{"sponsor_select", "SELECT SPONSOR", INTRO_MUSIC, "SponsorSelectScene"};
// This setting leaves the music to the screen before it. Coming from either team builder, which
// both ask for INTRO_MUSIC, that is the intro music.
const Scene Scene::SHOW_DIVSIONS{"show_divisions", "DIVISIONS", CONTINUE_WHATEVER_IS_PLAYING, "ShowDivisionsScene"};
const Scene Scene::CHAMPIONS_LEAGUE_QUALIFICATION{"champions_league", "CHAMPIONS LEAGUE", INTRO_MUSIC,
                                                  "ChampionsLeagueQualificationScene"};
const Scene Scene::MAIN_MENU{"main_menu", "MAIN MENU", INTRO_MUSIC, "MainMenuScene"};
const Scene Scene::SELECT_LEAGUE{"select_league", "SELECT LEAGUE", INTRO_MUSIC, ""};
// Both start menus are drawn by the same StartMenu layout. Code that must tell them apart has to
// compare the record, for example through currentScene(), and not the layout.
const Scene Scene::START_MENU_VANTRELL{"start_menu_vantrell", "START MENU", INTRO_MUSIC, "StartMenu"};
const Scene Scene::START_MENU_BAILCRAFT{"start_menu_bailcraft", "START MENU", INTRO_MUSIC, "StartMenu"};
const Scene Scene::FINANCES{"finances", "FINANCES", INTRO_MUSIC, "FinancesScene"};
const Scene Scene::PLAYER_SKILL_SELECT{"player_skill_select", "SKILL SELECT", INTRO_MUSIC, ""};
// The lookup name is "club", so parseScene("my_club") throws.
const Scene Scene::MY_CLUB{"club", "MY CLUB", CONTINUE_WHATEVER_IS_PLAYING, "ClubScene"};
const Scene Scene::TRAINING{"training", "TRAINING", CONTINUE_WHATEVER_IS_PLAYING, "TrainingScene"};
const Scene Scene::STADIUM{"stadium", "STADIUM", CONTINUE_WHATEVER_IS_PLAYING, "StadiumScene"};
const Scene Scene::PLAYER_SELECT{"player_select", "SELECT PLAYER", CONTINUE_WHATEVER_IS_PLAYING, "PlayerSelectScene"};
// Shares its title with STATISTICS below but has its own name and layout, and takes its player
// from sceneInputs().playerStats.
const Scene Scene::PLAYER_STATS{"player_stats", "STATISTICS", CONTINUE_WHATEVER_IS_PLAYING, "PlayerStatsScene"};
const Scene Scene::BATTING_LINEUP{"batting_lineup", "BATTING LINEUP", CONTINUE_WHATEVER_IS_PLAYING,
                                  "BattingLineupScene"};
const Scene Scene::BOWLING_LINEUP{"bowling_lineup", "BOWLING LINEUP", CONTINUE_WHATEVER_IS_PLAYING,
                                  "BowlingLineupScene"};
const Scene Scene::ROSTER_OTHER_TEAM{"roster_other", "LINEUP", CONTINUE_WHATEVER_IS_PLAYING, "RosterOtherTeamScene"};
const Scene Scene::ROSTER_USER{"roster_user", "SQUAD", CONTINUE_WHATEVER_IS_PLAYING, "RosterUserTeamScene"};
const Scene Scene::BOWLER_SELECT{"bowler_select", "SELECT BOWLER", CONTINUE_WHATEVER_IS_PLAYING, ""};
// Reached both ways: loadScorecardNotAdditive replaces the stack, while loadScorecardAdditive
// keeps a way back. Both fill sceneInputs().scorecard first, so a direct load would show whatever
// was set last.
const Scene Scene::SCORECARD{"scorecard", "SCORECARD", CONTINUE_WHATEVER_IS_PLAYING, "ScorecardScene"};
const Scene Scene::CALENDAR{"calendar", "CALENDAR", CONTINUE_WHATEVER_IS_PLAYING, "CalendarScene"};
// Uses the same layout as CALENDAR but is a separate record. Going from one to the other with
// loadAdditive therefore pushes an entry, as between two unrelated screens.
const Scene Scene::SEASONS{"seasons", "SEASONS", CONTINUE_WHATEVER_IS_PLAYING, "CalendarScene"};
const Scene Scene::STANDINGS{"standings", "STANDINGS", CONTINUE_WHATEVER_IS_PLAYING, "StandingsScene"};
const Scene Scene::STATISTICS{"statistics", "STATISTICS", CONTINUE_WHATEVER_IS_PLAYING, "Statistics"};
const Scene Scene::INVESTMENTS{"investments", "INVESTMENTS", CONTINUE_WHATEVER_IS_PLAYING, "InvestmentsScene"};
const Scene Scene::MARKET{"market", "MARKET", CONTINUE_WHATEVER_IS_PLAYING, "MarketScene"};
const Scene Scene::PICK_CITY{"pick_city", "PICK CITY", CONTINUE_WHATEVER_IS_PLAYING, "PickCityScene"};
// The only record that asks for the preview music. PREVIEW_SELECT_LINEUP continues what is
// playing, so opening it from here does not call for a change.
const Scene Scene::PREVIEW{"preview", "PREVIEW", MATCH_PREVIEW_MUSIC, "Preview"};
const Scene Scene::PREVIEW_SELECT_LINEUP{"preview_select_lineup", "SELECT LINEUP", CONTINUE_WHATEVER_IS_PLAYING,
                                         "RosterPreviewSelectLineupScene"};
// The batting and bowling views are the two records that ask for the match music. FIELDING_TACTICS
// continues what is playing, so a visit from either view keeps it.
const Scene Scene::BATTING_VIEW{"batting_view", "BATTING VIEW", IN_MATCH_MUSIC, "BattingViewScene"};
const Scene Scene::BOWLING_VIEW{"bowling_view", "BOWLING VIEW", IN_MATCH_MUSIC, "BowlingViewScene"};
const Scene Scene::FIELDING_TACTICS{"fielding_tactics", "FIELDING TACTICS", CONTINUE_WHATEVER_IS_PLAYING,
                                    "FieldingTacticsScene"};
// The title differs from the identifier: the screen is headed as a match report, while its input
// is sceneInputs().attributeGrowth.
const Scene Scene::ATTRIBUTE_GROWTH{"attribute_growth", "MATCH REPORT", INTRO_MUSIC, "AttributeGrowthScene"};
const Scene Scene::END_SEASON{"end_season", "END OF SEASON", INTRO_MUSIC, "EndSeasonScene"};
const Scene Scene::LEADERBOARD{"leaderboard", "LEADERBOARD", INTRO_MUSIC, "LeaderboardScene"};
const Scene Scene::PLAYER_VIEW{"player_view", "PLAYER VIEW", CONTINUE_WHATEVER_IS_PLAYING, "PlayerViewScene"};
const Scene Scene::CLUB_STATS{"club_stats", "Club Statistics", CONTINUE_WHATEVER_IS_PLAYING, "ClubStatsScene"};
const Scene Scene::TOURNAMENT_VIEW{"tournament_view", "Tournament View", INTRO_MUSIC, "TournamentViewScene"};
const Scene Scene::INVITE_FRIENDS{"invite_friends", "Invite Friends", CONTINUE_WHATEVER_IS_PLAYING,
                                  "InviteFriendsScene"};
const Scene Scene::CHALLENGES{"challenges", "Daily Challenges", CONTINUE_WHATEVER_IS_PLAYING, "ChallengesScene"};
const Scene Scene::YOUTH_ACADEMY{"youth_academy", "Youth Academy", CONTINUE_WHATEVER_IS_PLAYING, "YouthAcademyScene"};
// Names are compared whole, so "youth_academy" finds only YOUTH_ACADEMY although this name begins
// with it.
const Scene Scene::YOUTH_CANDIDATES{"youth_academy_candidates", "Youth Candidates", CONTINUE_WHATEVER_IS_PLAYING,
                                    "YouthAcademyCandidatesScene"};
const Scene Scene::MATCH_CENTER{"match_center", "MATCH CENTER", INTRO_MUSIC, "MatchCenterScene"};
// The name is the short "avatar", and its player is passed in sceneInputs().customAvatar.
const Scene Scene::CUSTOM_AVATAR{"avatar", "Edit Player", CONTINUE_WHATEVER_IS_PLAYING, "CustomAvatarScene"};
const Scene Scene::CUSTOM_AVATAR_SANDBOX{"avatar_sandbox", "Sandbox", CONTINUE_WHATEVER_IS_PLAYING,
                                         "AvatarSandboxScene"};
const Scene Scene::PLAYER_AUCTION{"auction", "Player Auction", CONTINUE_WHATEVER_IS_PLAYING, ""};
const Scene Scene::MERCHANDISE{"merchandise", "Merchandise", CONTINUE_WHATEVER_IS_PLAYING, "MerchandiseScene"};
const Scene Scene::FINANCES_LANDING{"finances_landing", "Manage Finances", CONTINUE_WHATEVER_IS_PLAYING,
                                    "FinancesLandingScene"};
const Scene Scene::LOANS{"loans", "Loans", CONTINUE_WHATEVER_IS_PLAYING, "LoansScene"};
// The name carries a "player_" prefix that the identifier lacks, so use the full string with
// parseScene.
const Scene Scene::TRANSFER_NEGOTIATION{"player_transfer_negotiation", "Transfer Offer", CONTINUE_WHATEVER_IS_PLAYING,
                                        "PlayerTransferNegotiationScene"};
const Scene Scene::TOURNAMENTS{"tournaments", "Tournaments", CONTINUE_WHATEVER_IS_PLAYING, "TournamentsScene"};

// Builds a new vector on each call, but its pointers lead to the static records and stay valid
// after the vector is gone. A new record must be added here as well as defined above, or
// parseScene cannot find it. The order does not affect the lookup while names are unique.
std::vector<const Scene*> Scene::getAllScenes() {
    return {&YOUR_DETAILS,
            &PICK_COACH,
            &PICK_LEAGUE,
            &PLAYER_CONTRACT_NEGOTITATION,
            &BUILD_TEAM_BAILCRAFT,
            &BUILD_TEAM_VANTRELL,
            &SPONSORS,
            &SPONSOR_SELECT,
            &SHOW_DIVSIONS,
            &CHAMPIONS_LEAGUE_QUALIFICATION,
            &MAIN_MENU,
            &SELECT_LEAGUE,
            &START_MENU_VANTRELL,
            &START_MENU_BAILCRAFT,
            &FINANCES,
            &PLAYER_SKILL_SELECT,
            &MY_CLUB,
            &TRAINING,
            &STADIUM,
            &PLAYER_SELECT,
            &PLAYER_STATS,
            &BATTING_LINEUP,
            &BOWLING_LINEUP,
            &ROSTER_OTHER_TEAM,
            &ROSTER_USER,
            &BOWLER_SELECT,
            &SCORECARD,
            &CALENDAR,
            &SEASONS,
            &STANDINGS,
            &STATISTICS,
            &INVESTMENTS,
            &MARKET,
            &PICK_CITY,
            &PREVIEW,
            &PREVIEW_SELECT_LINEUP,
            &BATTING_VIEW,
            &BOWLING_VIEW,
            &FIELDING_TACTICS,
            &ATTRIBUTE_GROWTH,
            &END_SEASON,
            &LEADERBOARD,
            &PLAYER_VIEW,
            &CLUB_STATS,
            &TOURNAMENT_VIEW,
            &INVITE_FRIENDS,
            &CHALLENGES,
            &YOUTH_ACADEMY,
            &YOUTH_CANDIDATES,
            &MATCH_CENTER,
            &CUSTOM_AVATAR,
            &CUSTOM_AVATAR_SANDBOX,
            &PLAYER_AUCTION,
            &MERCHANDISE,
            &FINANCES_LANDING,
            &LOANS,
            &TRANSFER_NEGOTIATION,
            &TOURNAMENTS};
}

} // namespace kivo
