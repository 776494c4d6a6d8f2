/*
 * Lists the sponsors that offer to fill one slot and signs the chosen one. The slot comes from
 * sceneInputs(), which must be set before onStart runs. Next asks for a yes, and that yes leads to
 * signSponsor and then back.
 */
#include "club/sponsors/ui/sponsor_select_scene.h"

#include "club/sponsors/sponsoring.h"
#include "club/sponsors/ui/sponsor_deal.h"
#include "core/career/game.h"
#include "engagement/analytics/kivo_analytics.h"
#include "engagement/analytics/log_keys.h"
#include "engagement/assistant/assistant.h"
#include "shell/navigation/scene_inputs.h"
#include "shell/overlays/yes_no_overlay.h"

namespace kivo {

void SponsorSelectScene::onStart() {
    club = ClubLook::of(*playerTeam());
    for (const Sponsor& offer : game().sponsoring->getOffersForSlot(sceneInputs().sponsorSelect.sponsorSlot)) {
        sponsors.append(QVariant::fromValue(SponsorDeal::of(offer)));
    }
}

void SponsorSelectScene::onClickNext() {
    YesNoOverlay::load("Sign Sponsor", "Do you want to sign this company to sponsor your team?",
                       [this] { signSponsor(); });
}

void SponsorSelectScene::signSponsor() {
    Sponsoring& sponsoring = *game().sponsoring;
    const SponsorSlotEnum slot = sceneInputs().sponsorSelect.sponsorSlot;
    KivoAnalytics::logEvent(LogKeys::EVENT_SPONSOR_SIGNED);
    // The offers are fetched again here, so selectedIndex fits only while they keep the order in
    // which onStart listed them.
    sponsoring.signSponsor(slot, sponsoring.getOffersForSlot(slot).at(selectedIndex));
    onClickBack();
}

std::string SponsorSelectScene::getAssistantOverlayText() const {
    return std::string(Assistant::SPONSOR_SELECT);
}

} // namespace kivo
