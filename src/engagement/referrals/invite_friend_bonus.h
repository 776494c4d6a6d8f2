#pragma once

#include <array>
#include <string_view>

namespace kivo {

class Archive;

// The four rewards for inviting friends, and which of them this career has claimed.
class InviteFriendBonus {
public:
    static constexpr std::string_view SAVED_NAME = "InviteFriendBonus";

    struct Tier {
        int friends;
        int money;
        int coins;
        bool InviteFriendBonus::*claimedFlag;
    };

    bool bonus_1_claimed = false;
    bool bonus_2_claimed = false;
    bool bonus_3_claimed = false;
    bool bonus_4_claimed = false;

    static constexpr std::array TIERS{
        Tier{1, 50'000, 0, &InviteFriendBonus::bonus_1_claimed},
        Tier{2, 100'000, 0, &InviteFriendBonus::bonus_2_claimed},
        Tier{5, 250'000, 0, &InviteFriendBonus::bonus_3_claimed},
        Tier{10, 500'000, 100, &InviteFriendBonus::bonus_4_claimed},
    };

    // From 0 to 1, with the tiers evenly spaced.
    static double progress(int friendsReferred);

    bool isClaimed(const Tier& tier) const { return this->*tier.claimedFlag; }
    bool isClaimable(const Tier& tier, int friendsReferred) const {
        return !isClaimed(tier) && friendsReferred >= tier.friends;
    }
    // Pays the tier, if it can be claimed. True when it did.
    bool claim(const Tier& tier, int friendsReferred);

    void savedFields(Archive& archive);
};

} // namespace kivo
