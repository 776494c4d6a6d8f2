/*
 * Accepts any text that contains an @, even "@" alone.
 */
#pragma once

#include <string_view>

namespace kivo {

struct User {
    static bool isValidEmailAddress(std::string_view emailAddress) {
        return emailAddress.find('@') != std::string_view::npos;
    }
};

} // namespace kivo
