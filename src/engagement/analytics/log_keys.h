/*
 * Holds the text keys under which analytics are recorded, as compile-time constants. The prefix of
 * a name matches a KivoAnalytics call: logClick, logError or logEvent. The constants share one
 * type, so the compiler does not catch a key passed to the wrong call; it would be sent with the
 * wrong kind. The text is what reaches the host, so renaming a constant leaves the records alone,
 * while altered text starts a new key.
 */
#pragma once

#include <string_view>

// The keys of the analytics events.
namespace kivo::LogKeys {

inline constexpr std::string_view CLICK_SHARE_ICON = "share_icon";
inline constexpr std::string_view CLICK_INVESTMENTS = "investments";
inline constexpr std::string_view CLICK_OVERLAY = "overlay";
inline constexpr std::string_view ERROR_NETWORK = "network";
inline constexpr std::string_view EVENT_SPEND_COINS = "spend_coins";
inline constexpr std::string_view EVENT_SCENE_VISIT = "scene_visit";
inline constexpr std::string_view EVENT_END_OF_SEASON = "end_of_season";
// Sent by KivoAnalytics::onUserMatchEnd() with the match type, the result, both innings and the
// playing time.
inline constexpr std::string_view EVENT_END_OF_MATCH = "end_of_match";
inline constexpr std::string_view EVENT_END_DAILY_TOURNAMENT = "end_daily_tournament";
inline constexpr std::string_view EVENT_END_WEEKLY_TOURNAMENT = "end_weekly_tournament";
inline constexpr std::string_view EVENT_JOIN_DAILY_TOURNAMENT = "join_daily_tournament";
inline constexpr std::string_view EVENT_JOIN_WEEKLY_TOURNAMENT = "join_weekly_tournament";
inline constexpr std::string_view EVENT_CHALLENGE_COMPLETED = "challenge_completed";
inline constexpr std::string_view EVENT_AD_REWARDED_COMPLETED = "ad_rewarded_completed";
inline constexpr std::string_view EVENT_REMOTE_SETTINGS_UPDATE = "remote_settings_update";
inline constexpr std::string_view EVENT_SPONSOR_SIGNED = "sponsor_signed";
inline constexpr std::string_view EVENT_MARKET_PURCHASE = "market_purchase";
inline constexpr std::string_view EVENT_ACADEMY_PLAYER_SIGNED = "academy_player_signed";
inline constexpr std::string_view EVENT_STADIUM_UPGRADE = "stadium_upgrade";
inline constexpr std::string_view EVENT_STADIUM_PITCH_CHANGE = "stadium_pitch_change";
inline constexpr std::string_view EVENT_PLAYER_NAME_ENTERED = "player_name_entered";
inline constexpr std::string_view EVENT_PLAYER_EMAIL_ENTERED = "player_email_entered";
inline constexpr std::string_view EVENT_TEAM_NAME_ENTERED = "team_name_entered";
inline constexpr std::string_view EVENT_HAVING_FUN_RATING = "having_fun_rating";
inline constexpr std::string_view EVENT_APP_LAUNCH = "app_launch";
inline constexpr std::string_view EVENT_FIRST_INNING_BEGIN = "first_inning_begin";
inline constexpr std::string_view EVENT_SECOND_INNING_BEGIN = "second_inning_begin";
inline constexpr std::string_view EVENT_AVATAR_SAVE = "avatar_save";
inline constexpr std::string_view EVENT_OUT_OF_MONEY = "out_of_money";

} // namespace kivo::LogKeys
