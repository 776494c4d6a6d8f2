/*
 * Shows the league's divisions as cards, and a division's rules in an overlay. The start reads the
 * scene's inputs and the league's texts, then shows the cards at once or, in a new career, after
 * the logo. Cards are built in the order of the game's divisions, so a card's index also finds its
 * division when its rules are asked for. The flag for a new career is read once and then governs
 * the delay, the back button and the assistant's text.
 */
#include "season/league/ui/show_divisions_scene.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/edition/app_config.h"
#include "engagement/assistant/assistant.h"
#include "platform/engine/list_model.h"
#include "season/champions_league/champions_league.h"
#include "season/league/division.h"
#include "season/league/league.h"
#include "season/league/ui/division_club.h"
#include "shell/navigation/navigation.h"
#include "shell/screen/career_status.h"

namespace kivo {
namespace {

// The logo's animation, and half a second of quiet after it.
constexpr double LEAGUE_LOGO_SECONDS = 4;

// Takes a snapshot: later changes to the division do not reach the card. The clubs are wrapped in
// QVariant because the card's list is a QVariantList.
DivisionCard divisionCardOf(const Division& division, bool showsFlags) {
    DivisionCard card{.title = qs(division.printableDivsionTitle()),
                      .holdsUserTeam = division.isUserTeamDivision(),
                      .topPrize = moneyText(division.getWinningsForPosition(1))};
    for (const auto& team : division.teams) {
        card.clubs.append(QVariant::fromValue(DivisionClub::of(*team, showsFlags)));
    }
    return card;
}

} // namespace

void ShowDivisionsScene::onStart() {
    const League& league = *game().league;
    isStartOfGame = sceneInputs().showDivisions.isStartOfGame;
    leagueLogo = qs(league.leagueLogo);
    leagueName = qs(league.leagueName);
    if (GameManager::app->hasChampionsLeague()) {
        const int spots = ChampionsLeague::getSpots(league.leagueType);
        // With 2 spots the text becomes "TOP 2 TEAMS FROM DIVISION 1 QUALIFY".
        championsLeagueRule = (spots > 1 ? QString("Top %1 teams from Division 1 qualify").arg(spots)
                                         : QString("Winner of Divison 1 qualifies"))
                                  .toUpper();
    }
    if (isStartOfGame) {
        // The texts above are set before the wait, so they are ready while the logo plays.
        jobs.after(LEAGUE_LOGO_SECONDS, [this] { showCards(); });
    } else {
        showCards();
    }
}

void ShowDivisionsScene::showCards() {
    for (const auto& division : game().divisions()) {
        // Flags are shown for this one league type only. Each call appends to the list, so a
        // second call would show every division twice.
        divisions.append(
            QVariant::fromValue(divisionCardOf(*division, game().league->leagueType == LeagueType::VANTRELL)));
    }
    // Set once the list is complete, so the signal below announces the cards and this flag
    // together.
    areCardsShown = true;
    emit changed();
    jobs.after(0.7, [this] { loadOverlay(); });
}

void ShowDivisionsScene::showRules(int index) {
    // An index outside the list throws here instead of reading past its end.
    DivisionRulesOverlay::load(*game().divisions().at(index));
}

void ShowDivisionsScene::onClickNext() {
    Navigation::loadMainMenu();
}

std::string ShowDivisionsScene::getAssistantOverlayText() const {
    return std::string(isStartOfGame ? Assistant::SHOW_DIVISONS_INITIAL : Assistant::SHOW_DIVISONS);
}

void DivisionRulesOverlay::load(const Division& division) {
    // The champions-league qualification scene opens this overlay too, so the title comes from the
    // division and not from a card. The rules arrive already numbered and are appended in order.
    placeOnCanvas<DivisionRulesOverlay>("DivisionRulesOverlay", [&](DivisionRulesOverlay& overlay) {
        overlay.Initialize(division.printableDivsionTitle(), {});
        for (const std::string& rule : division.getDivisonRules()) {
            overlay.rules.append(qs(rule));
        }
    });
}

} // namespace kivo
