/*
 * Runs a tile that offers a reward for following the next social network, or an invitation to
 * friends when none is due. Both fill and onClick ask networkToFollow, so the career's follow
 * flags decide what is shown and what a click does.
 */
#include "club/investments/ui/dynamic_investment_item.h"

#include "club/investments/investments.h"
#include "core/career/game_manager.h"
#include "engagement/services/remote_settings_manager.h"
#include "platform/device/device.h"
#include "shell/displays/change_popups.h"
#include "shell/navigation/navigation.h"

namespace kivo {
namespace {

struct SocialPage {
    const char* request;
    const char* glyph;
    QString RemoteSettingsManager::*link;
};

const SocialPage& pageOn(SocialNetwork network) {
    // In the order of SocialNetwork, as the lookup below uses its value as the index. The link is
    // a pointer to a settings member, so the address is read at the time of the click.
    static constexpr auto PAGES = std::to_array<SocialPage>({
        {"Follow us on Twitter", "alternate_email", &RemoteSettingsManager::twitterURI},
        {"Like us on Facebook", "thumb_up", &RemoteSettingsManager::fbPageURI},
        {"Follow us on Instagram", "photo_camera", &RemoteSettingsManager::igPageURI},
    });
    return PAGES.at(static_cast<std::size_t>(network));
}

} // namespace

void DynamicInvestmentItem::fill() {
    if (const auto network = investments::networkToFollow()) {
        descText = pageOn(*network).request;
        glyph = pageOn(*network).glyph;
        inGameMoney = investments::FOLLOW_REWARD;
    } else {
        descText = GameManager::isIOSRelease ? "" : "Invite Friends";
        glyph = "group_add";
        inGameMoney = 0;
    }
    emit changed();
}

void DynamicInvestmentItem::onClick() {
    const auto network = investments::networkToFollow();
    if (!network) {
        Navigation::loadInviteFriends();
        return;
    }
    Device::get().links->open(RemoteSettingsManager::get().*pageOn(*network).link);
    investments::rewardFollow(*network);
    BankBalanceChangePrefab::load(0.5);
    // Must come after rewardFollow, which sets the flag that makes the tile move on to the next
    // network or the invitation.
    fill();
}

} // namespace kivo
