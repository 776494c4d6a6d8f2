/*
 * Shows a dilemma with a preview of what each answer brings, then carries out the one chosen.
 * Loading picks the coach's or the player's overlay, and both are filled by the same present
 * method. Nothing changes while the overlay is open: the previews only read the event, and the
 * effect is applied from the button's callback. A popup afterwards shows a refusal or a change in
 * money or reputation.
 */
#include "engagement/random_events/ui/random_event_overlays.h"

#include "core/exceptions.h"
#include "core/player/unhappiness.h"
#include "engagement/random_events/random_event.h"
#include "shell/displays/change_popups.h"
#include "shell/overlays/alert_overlay.h"
#include "shell/overlays/overlay_strings.h"
#include "shell/player_card/banner_config.h"
#include "shell/screen/career_status.h"
#include "shell/theme/theme.h"

#include <fmt/format.h>

namespace kivo {
namespace {

QVariantList oneChip(const BannerConfig& config) {
    return {QVariant::fromValue(config)};
}

// The callback keeps only a view of the name, so the text has to outlive the chip. The names in
// the dilemma tables are string literals, which last as long as the program.
BannerConfig sicknessChip(std::string_view sickness) {
    return {qs(sickness), toQColor(KivoColor::BANNER_NEGATIVE),
            [sickness] { NoticeOverlay::load(sickness, "Will be unavailable for a few matches"); }};
}

// Has to match what RandomEvent::apply does for the same effect, which is why both read cost,
// REPUTATION_CHANGE and MATCHES_OFF from the event. Fields left out of an initialiser stay 0 or
// empty.
EventEffectPreview previewOfAnswer(const RandomEvent& event, const EventAnswer& answer) {
    const QVariantList unhappy = oneChip(BannerConfig::forUnhappiness(MATCHES_OF_UNHAPPINESS));
    switch (answer.effect) {
    case EventEffect::PAY:
        return {.caption = "Cost", .cost = event.cost};
    case EventEffect::PAY_FOR_TRAIT:
        return {.caption = "New trait", .cost = event.cost, .chips = oneChip(BannerConfig::forAttribute(event.trait))};
    case EventEffect::LOSE_REPUTATION:
        return {.caption = "Reputation", .reputation = RandomEvent::REPUTATION_CHANGE};
    case EventEffect::SQUAD_UNHAPPY:
        return {.caption = "Whole squad", .chips = unhappy};
    case EventEffect::PLAYER_UNHAPPY:
        return {.caption = "His mood", .chips = unhappy};
    case EventEffect::SICKNESS:
        return {.caption = "Falls sick", .chips = oneChip(sicknessChip(answer.sickness))};
    case EventEffect::TIME_OFF:
        return {.caption = "Next match", .chips = oneChip(BannerConfig::forUnavailability(RandomEvent::MATCHES_OFF))};
    }
    // Reached only by a value outside the enum. A new effect needs its own case above.
    throw UnexpectedSwitchCaseException();
}

void giveAnswer(const RandomEvent& event, const EventAnswer& answer) {
    // Only a payment can be refused, so the message can name the cost whatever the answer was.
    if (!event.apply(answer)) {
        AlertOverlay::load(
            OverlayStrings::NOT_ENOUGH_MONEY_TITLE,
            fmt::format("The club does not have {}, so nothing was paid.", moneyText(event.cost).toStdString()));
    } else if (answer.effect == EventEffect::PAY || answer.effect == EventEffect::PAY_FOR_TRAIT) {
        BankBalanceChangePrefab::load(0.5);
    } else if (answer.effect == EventEffect::LOSE_REPUTATION) {
        // The remaining effects, on mood, health and time off, end without a popup.
        ReputationChangeSlider::load();
    }
}

} // namespace

void RandomEventOverlay::load(const RandomEvent& event) {
    // A club event has no player, and that alone decides the overlay.
    if (!event.player) {
        placeOnCanvas<CoachEventOverlay>("CoachEventOverlay",
                                         [&](CoachEventOverlay& overlay) { overlay.present(event); });
        return;
    }
    placeOnCanvas<PlayerEventOverlay>("PlayerEventOverlay", [&](PlayerEventOverlay& overlay) {
        overlay.present(event);
        overlay.card = PlayerCard::of(event.player);
    });
}

void RandomEventOverlay::present(const RandomEvent& event) {
    const Dilemma& dilemma = event.dilemma;
    // The event is captured by copy, since the buttons are pressed after the caller's own may be
    // gone. The copy also shares ownership of the player.
    const Action onYes = [event] { giveAnswer(event, event.dilemma.yes); };
    const Action onNo = [event] { giveAnswer(event, event.dilemma.no); };
    Initialize(dilemma.title, dilemma.text, onYes, onNo, dilemma.yes.label, dilemma.no.label);
    yesEffect = previewOfAnswer(event, dilemma.yes);
    noEffect = previewOfAnswer(event, dilemma.no);
}

} // namespace kivo
