/*
 * The panel asks the web service for the number of referred friends and turns it into one reward
 * row per tier. `showCount` runs both when the reply comes and after a successful claim, and sets
 * the rows, the count and the progress before it emits `changed`. A claim is judged by the count
 * from the last reply and sends no request of its own.
 */
#include "engagement/referrals/ui/invite_friends_scene.h"

#include "core/career/game.h"
#include "engagement/assistant/assistant.h"
#include "engagement/referrals/invite_friend_bonus.h"
#include "engagement/services/invite_friends_manager.h"
#include "engagement/services/network.h"
#include "engagement/sharing/ui/share_overlay.h"
#include "shell/displays/change_popups.h"

namespace kivo {

void InviteFriendsLoadablePanel::onStart() {
    // This is 8.5 seconds, half a second more than a request may take before it times out.
    loadPanel(Network::PANEL_DELAY_SECONDS);
}

Task<> InviteFriendsLoadablePanel::onLoadAsync() {
    return InviteFriendsManager::getNumFriendsReferred([this](int friends) { showCount(friends); },
                                                       [this] { showError(); });
}

void InviteFriendsLoadablePanel::showCount(int friends) {
    const InviteFriendBonus& bonus = *game().inviteFriendBonus;
    std::vector<InviteRewardRow> rows;
    // The rows follow the order of `TIERS`, because `onClickClaim` uses the row's index to find
    // the tier.
    for (const InviteFriendBonus::Tier& tier : InviteFriendBonus::TIERS) {
        rows.push_back({.friends = tier.friends,
                        .money = tier.money,
                        .coins = tier.coins,
                        .isClaimable = bonus.isClaimable(tier, friends),
                        .isClaimed = bonus.isClaimed(tier)});
    }
    m_rewards.setRows(std::move(rows));
    numFriendsInvited = friends;
    progress = InviteFriendBonus::progress(friends);
    emit changed();
}

void InviteFriendsLoadablePanel::onClickClaim(int index) {
    const InviteFriendBonus::Tier& tier = InviteFriendBonus::TIERS.at(index);
    if (game().inviteFriendBonus->claim(tier, numFriendsInvited)) {
        // The coin pop-up has its turn first.
        BankBalanceChangePrefab::load(tier.coins > 0 ? 2.5 : 0.5);
        // Rebuilds the rows from the stored count, so that the tier shows as claimed without
        // another request.
        showCount(numFriendsInvited);
    }
}

void InviteFriendsScene::onClickShare() {
    ShareButton::onClickShare();
}

std::string InviteFriendsScene::getAssistantOverlayText() const {
    return std::string(Assistant::INVITE_FRIENDS);
}

} // namespace kivo
