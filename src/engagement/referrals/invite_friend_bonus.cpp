#include "engagement/referrals/invite_friend_bonus.h"

#include "foundation/archive/archive.h"

namespace kivo {

void InviteFriendBonus::savedFields(Archive& archive) {
    archive.field("bonus_1_claimed", bonus_1_claimed);
    archive.field("bonus_2_claimed", bonus_2_claimed);
    archive.field("bonus_3_claimed", bonus_3_claimed);
    archive.field("bonus_4_claimed", bonus_4_claimed);
}

} // namespace kivo
