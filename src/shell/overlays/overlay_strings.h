/*
 * Holds the wording of the pop-ups that tell the user he is short of coins or cash. Each set has a
 * title, a description and the labels of the Yes and No buttons.
 */
#pragma once

#include <string_view>

namespace kivo::OverlayStrings {

// The views point at string literals, which live as long as the program, so they can be stored or
// passed on freely.
inline constexpr std::string_view NOT_ENOUGH_COINS_TITLE = "Not Enough Coins!";
inline constexpr std::string_view NOT_ENOUGH_COINS_DESCRIPTION =
    "Unfortuntely you do not have enough coins to make this purchase. Consider getting some more!";
// Must not be empty, or the overlay would keep its layout's own label.
inline constexpr std::string_view NOT_ENOUGH_COINS_BUTTON_YES = "Get coins";
inline constexpr std::string_view NOT_ENOUGH_COINS_BUTTON_NO = "Cancel";

inline constexpr std::string_view NOT_ENOUGH_MONEY_TITLE = "Not Enough Money!";
inline constexpr std::string_view NOT_ENOUGH_MONEY_DESCRIPTION =
    "Unfortuntely you do not have enough money to make this purchase. Consider getting some more!";
inline constexpr std::string_view NOT_ENOUGH_MONEY_BUTTON_YES = "Get money";
inline constexpr std::string_view NOT_ENOUGH_MONEY_BUTTON_NO = "Cancel";

inline constexpr std::string_view LOW_ON_CASH_TITLE = "Low On Cash!";
inline constexpr std::string_view LOW_ON_CASH_DESCRIPTION =
    "It looks like you are low on cash! Why not head over to the investements screen to get some more?";
inline constexpr std::string_view LOW_ON_CASH_BUTTON_YES = "Get money";
inline constexpr std::string_view LOW_ON_CASH_BUTTON_NO = "No Thanks";

} // namespace kivo::OverlayStrings
