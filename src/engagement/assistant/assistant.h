/*
 * Stores the head coach's texts for the screens and the tutorial as constants, beside the one
 * greeting that needs names filled in. Tutorial picks among the TUTORIAL_ texts and MAIN_MENU,
 * compares them by content and records the full wording of those already shown. Those texts must
 * therefore differ from each other, and a reworded one counts as not yet shown. Adjacent literals
 * are joined without a separator, so the space at the end of a broken line is part of the
 * sentence.
 */
#pragma once

#include <string>
#include <string_view>

// What the head coach has to say.
namespace kivo::Assistant {

// The greeting of a new game, in the edition of that name.
std::string introduction(std::string_view appName, std::string_view coachName);

inline constexpr std::string_view PICK_CITY =
    "Great job! Next, pick a city to take charge of. This will be your home ground.";
inline constexpr std::string_view BUILD_TEAM_BAILCRAFT =
    "Great, we're nearly done. Finally, name your team & pick a team logo.";
// Carries the words for a team just created, including its start in the lowest division.
// SHOW_DIVISONS leaves those parts out, so it also fits a club that has since moved up.
inline constexpr std::string_view SHOW_DIVISONS_INITIAL =
    "Well done, that's a fine team! \n\nHere are the different divisions in the game. Your team starts off in the "
    "lowest division. Remember, winning gets you promoted so let's see how far you can go!\n\nStart the season when "
    "you're ready.";
inline constexpr std::string_view SHOW_DIVISONS =
    "Here are the different divisions in the game. Winning a division will get you promoted while coming in last will "
    "result in relegation. Let's see how far you can go!";
inline constexpr std::string_view CHAMPIONS_LEAGUE_QUALIFICATION =
    "Congratulations on qualifying for the champions league! Here are all the teams you will be competing against. "
    "Good luck!";
// Returned by Tutorial while the squad has not been viewed. The 10 is plain text, not read from
// the squad, so it must be kept equal to the number of players a new club receives.
inline constexpr std::string_view TUTORIAL_VIEW_ROSTER =
    "Great, welcome to the start of your first season! This is your team management center. You can click on the "
    "different buttons for information about your club.\n\nI've assembled an initial squad of 10 players for you. "
    "Check them out by clicking on the SQUAD tab.";
// Returned once the squad has been viewed and until a market purchase is reported. One more player
// on top of the 10 in TUTORIAL_VIEW_ROSTER makes 11, the size of the playing side named in
// PREVIEW_SELECT_LINEUP.
inline constexpr std::string_view TUTORIAL_BUY_A_PLAYER =
    "Those players look pretty good, right? Why don't we complete the team by signing one more player. Head over to "
    "the Market to sign a new player.";
inline constexpr std::string_view TUTORIAL_SIGN_SPONSOR =
    "Well done on your first signing! One last thing before I let you go - You'll need to sign a sponsor. Sponsors are "
    "important because they give you money! ;) \n\nHead over to the Sponsors tab to sign a new sponsor.";
// The last step: it still counts as tutorial in progress, and gives way to MAIN_MENU when the
// round or year moves on.
inline constexpr std::string_view TUTORIAL_BEFORE_FIRST_MATCH =
    "Great job, it looks like you've got the hang of this! I'll let you go now. Feel free to browse around, and when "
    "you're ready, click on 'Next Match'. \n\nGood luck with the rest of the season!";
// Doubles as the sign that the tutorial is over, since isTutorialInProgress() compares the current
// text with this one. Giving a tutorial step the same wording would end the tutorial at that step.
inline constexpr std::string_view MAIN_MENU =
    "This is your team-management center.\n\nClick on the different buttons for information about your club. When you "
    "are ready, go ahead & play a match.";
inline constexpr std::string_view TRAINING =
    "Train your players here to upgrade their skills. Expanding your facilities will let you train more players at the "
    "same time!";
inline constexpr std::string_view STANDINGS =
    "This is the league table. While you might not win the league every time, where you finish still matters.\n\nYour "
    "position at the end of the season will determine how much prize money you get.";
inline constexpr std::string_view STADIUM =
    "Your stadium gives you a steady source of income for home games. Keep an eye on ticket prices to ensure you "
    "maximize revenue!";
// Reputation is named as the driver of sponsor money here, of the players willing to sign in
// MARKET and CLUB, and of fans and ticket prices in FANS_HELP_TEXT and EXPECTED_TURNOUT_HELP_TEXT.
// A change to what reputation does means checking these texts together.
inline constexpr std::string_view SPONSOR_SELECT =
    "Sponsors give you money over the course of the season with the amount of money offered depending on your club's "
    "reputation. Make sure to think carefully before agreeing to a deal!";
inline constexpr std::string_view PLAYER_CONTRACT =
    "Contract negotiations make up a critical part of managing a club. Offer too much, and you'll run out of money "
    "quickly. Offer too little and you might not reach an agreement!";
inline constexpr std::string_view MARKET =
    "This is the market where you can find new players for your team. The players available change often, so come back "
    "later for more options.\n\nThe quality of players willing to sign depends on your team's reputation";
inline constexpr std::string_view CUSTOM_AVATAR =
    "Edit player avatars & bring them to life. Remember to save once you are done making changes!";
inline constexpr std::string_view INVESTMENTS =
    "This is the investments screen. You can get a quick top-up here if you are running low on cash.";
// The two fielders and the 6 overs are written into the text, so a change to the fielding rule has
// to be made here as well.
inline constexpr std::string_view FIELDING_TACTICS =
    "You can adjust the field set for your bowlers here.\n\nRemember, only two fielders are allowed outside the circle "
    "in the first 6 overs.";
inline constexpr std::string_view CLUB =
    "Here is an overview of the different aspects of your club. Remember, your club's reputation determines the "
    "quality of players you will be able to sign.\n\nYou can increase your reputation over time by building new "
    "facilities & doing well in the league.";
// Twice per opponent: in a division of eight, seven opponents would make 14 games, seven of them
// at home.
inline constexpr std::string_view CALENDAR =
    "Here's your calendar for the season. Typically, you'll play each team twice - once at home, and once away.";
inline constexpr std::string_view BOWLING_VIEW =
    "This is the bowling view.\n\nDepending on match condtions, you might want to change your field to be more "
    "aggressive/defensive.\n\nYou can also change the bowling lineup.";
inline constexpr std::string_view BATTING_VIEW =
    "This is the batting view.\n\nYou can control your batsmen's aggression by changing the sliders.\n\nRemember, "
    "depending on match conditions you might also want to change your batting lineup.";
inline constexpr std::string_view ROSTER_VIEW =
    "This is your squad of players. You can click on a player to find out more information about them.";
inline constexpr std::string_view STATISTICS =
    "This is the stats view which let's you see how different players have performed through the season.";
inline constexpr std::string_view PREVIEW_SELECT_LINEUP =
    "This is your lineup for the next game. You can shuffle players around to find a playing 11 you are happy with.";
// Names the place of the arrow buttons, so the screen's layout and this text have to change
// together; INVITE_FRIENDS does the same with its share icons.
inline constexpr std::string_view BATTING_LINEUP =
    "This is your batting lineup. You can move players up / down by using the arrow buttons on the left.";
inline constexpr std::string_view BOWLING_LINEUP =
    "This is your bowling lineup. You can either select bowlers manually or press the button to auto select.";
inline constexpr std::string_view INVITE_FRIENDS =
    "Invite your friends & earn great rewards! Remember to ask them to sign up with your invite link available through "
    "the share icons below.";
inline constexpr std::string_view CONTRACTS_TOO_MANY_LONG_CONTRACTS =
    "It looks like you've signed a few players on long contracts! Remember, while long contracts may be cheap, it "
    "means you are stuck with the players you sign for multiple seasons unless you pay a release fee to let them go.";
inline constexpr std::string_view FANS_HELP_TEXT =
    "This is the number of fans your club has. Clubs with a higher reputation will naturally have more fans.";
// Demand before the supply of tickets is considered, which sets it apart from the turnout in
// EXPECTED_TURNOUT_HELP_TEXT, where price plays a part.
inline constexpr std::string_view POTENTIAL_TURNOUT_HELP_TEXT =
    "This is the number of fans that want to come to your next home game (assuming they can get tickets!)";
inline constexpr std::string_view EXPECTED_TURNOUT_HELP_TEXT =
    "This is the number of fans expected to come to your next home game. Lower ticket prices will encourage more of "
    "your fans to come out! As your club's reputation increases, you can start charging higher prices!";
// Speaks of ticket sales alone; the upkeep for a home game is explained apart, in
// MAINTENANCE_HELP_TEXT.
inline constexpr std::string_view EXPECTED_INCOME_HELP_TEXT =
    "This is the income you're likely to get from ticket sales for your next home game.";
inline constexpr std::string_view MAINTENANCE_HELP_TEXT =
    "This is the maintenance cost for stadium upkeep per home game.";
inline constexpr std::string_view EYE_ON_CASH_HELP_TEXT =
    "Whoa, it looks like you're burning through the cash. Make sure to not over-spend too early because that's a quick "
    "way to go bankrupt!";
inline constexpr std::string_view YOUTH_ACADEMY =
    "Find & grow young players through your Youth Academy. Nurturing players when young will reap rewards years down "
    "the line!";
// Makes the same promise as MARKET, that the choice changes often, so both texts depend on their
// lists being renewed.
inline constexpr std::string_view YOUTH_ACADEMY_CANDIDATES =
    "Here are some players scouted for your Youth Academy. The players available change often so come back later for "
    "more options!";
inline constexpr std::string_view MATCH_CENTER =
    "The Match Center gives an overview of the different competitions you can compete in. Play a league game against "
    "the AI or compete against real user teams in Tournaments!";
inline constexpr std::string_view END_SEASON =
    "Congrats on finishing a season! Here's a quick summary of how you have done.";

} // namespace kivo::Assistant
