/*
 * Plays a match to its scorecard from wherever it stands. Each pass of the loop in playMatch()
 * lets a screen change finish, looks at what is showing and takes the one step that fits it. The
 * steps are taps, while the career's settings and fields are read directly to decide what to tap.
 * What cannot be resolved ends in a PlaytestFailure.
 */
#include "playtest/match_player.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "match/controller/simulation_settings.h"
#include "match/field/field_setup.h"
#include "matchday/match_view/game_play_scene.h"
#include "playtest/playtest.h"
#include "shell/overlays/overlay.h"

namespace kivo {
namespace {

// Far more than the stops of any match.
constexpr int MOST_STEPS = 500;
constexpr double LONGEST_INNINGS_SECONDS = 600;

// Null when the current scene is not a match, so playOn() may be called only after playMatch() has
// ruled that out.
GamePlayScene* matchView() {
    return qobject_cast<GamePlayScene*>(SceneBaseBehavior::current());
}

void callTheToss(Playtest& game) {
    if (Overlay::allOpen().isEmpty()) {
        game.tap("@next");
    }
    if (!game.shows("The Toss")) {
        throw PlaytestFailure("The lineup was refused");
    }
    if (game.canTap("Heads")) {
        game.tap("Heads");
    }
    const auto isOver = [&] { return !game.isOn("preview_select_lineup"); };
    // Bat is offered only if the user may choose. Otherwise the lineup screen goes away, and
    // isOn() turns false as soon as the swap is pending.
    game.waitUntil([&] { return isOver() || game.canTap("Bat"); });
    if (!isOver()) {
        game.tap("Bat");
    }
}

void chooseTheQuickestSettings(Playtest& game) {
    const SimulationSettings& settings = *GameManager::game().simulationSettings;
    // The top speed serves as the sign that this was done before. The two switches below are
    // tapped only when they stand wrong, since a tap flips them.
    if (settings.speed == SimulationSpeed::VERY_FAST) {
        return;
    }
    game.tap("Match settings");
    game.tap("@speed");
    game.tap("Very Fast");
    if (settings.stopOnFallOfWicket) {
        game.tap("Stop at fall of wicket");
    }
    if (!settings.hideInningsIntroAnimation) {
        game.tap("Innings intro");
    }
    game.tap("@acknowledge");
}

void answerOverlay(Playtest& game) {
    game.waitUntil([&] { return game.canTap("@yes") || game.canTap("@acknowledge"); });
    game.tap(game.canTap("@yes") ? "@yes" : "@acknowledge");
}

void playOn(Playtest& game) {
    chooseTheQuickestSettings(game);
    const GamePlayScene& view = *matchView();
    const auto isStopped = [&] { return view.simulationState == GamePlayScene::SimulationState::STOPPED; };
    if (isStopped()) {
        game.tap("@next");
    }
    // A field that breaks the powerplay rule leads to the fielding tactics instead.
    if (!game.isOn("fielding_tactics") && !Stage::get().isSwapPending()) {
        // If the tap has led elsewhere, this wait is skipped and playMatch() looks at the new
        // screen instead.
        game.waitUntil(isStopped, LONGEST_INNINGS_SECONDS);
    }
}

void setPowerplayField(Playtest& game) {
    game.dismiss();
    for (const auto& field : GameManager::game().fieldSetups) {
        // The first field with few enough players outside the circle is taken; the argument asks
        // for the powerplay's limit.
        if (field->getNumPlayersOutsideTheCircle() <= FieldSetup::getFieldersAllowedOutsideTheCircle(true)) {
            game.tap("@fields");
            game.tap(qs(field->name));
            game.tap("@back");
            return;
        }
    }
    throw PlaytestFailure("No field keeps the powerplay rule");
}

} // namespace

void playMatch(Playtest& game) {
    game.waitUntil([] { return !Stage::get().isSwapPending(); });
    if (game.isOn("preview_select_lineup")) {
        callTheToss(game);
    }
    // An automatic plan can leave gaps, which are then filled over by over.
    bool isPlanned = false;
    for (int step = 0; step < MOST_STEPS; ++step) {
        game.waitUntil([] { return !Stage::get().isSwapPending(); });
        if (game.isOn("scorecard")) {
            return;
        }
        if (game.isOn("bowling_lineup")) {
            game.tap("Auto Select");
            game.tap("@back");
            isPlanned = true;
        } else if (game.isOn("fielding_tactics")) {
            setPowerplayField(game);
        } else if (matchView() == nullptr) {
            throw PlaytestFailure("No match is being played");
        } else if (Overlay::allOpen().isEmpty()) {
            // With no overlay open the match itself can go on. This comes after the check for a
            // match view, which playOn() relies on.
            playOn(game);
        } else if (isPlanned && game.canTap("@bowler")) {
            // Once a plan was made, a choice of bowler is a gap to fill. Before that, the overlay
            // is answered with yes or acknowledge.
            game.tap("@bowler");
        } else {
            answerOverlay(game);
        }
    }
    throw PlaytestFailure("The match does not end");
}

} // namespace kivo
