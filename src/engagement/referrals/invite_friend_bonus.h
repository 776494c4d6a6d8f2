#pragma once

#include <string_view>

namespace kivo {

class Archive;

// Which of the four rewards for inviting friends this career has claimed.
class InviteFriendBonus {
public:
    static constexpr std::string_view SAVED_NAME = "InviteFriendBonus";

    bool bonus_1_claimed = false;
    bool bonus_2_claimed = false;
    bool bonus_3_claimed = false;
    bool bonus_4_claimed = false;

    void savedFields(Archive& archive);
};

} // namespace kivo
