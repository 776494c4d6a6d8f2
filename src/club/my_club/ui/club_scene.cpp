/*
 * Shows the user's club and lets him change its name, its colour and the manager's name. Each edit
 * writes straight into the game's own objects and ends in `onEdited`, which asks for a save and
 * has `refresh` copy everything into the displayed state again.
 */
#include "club/my_club/ui/club_scene.h"

#include "club/my_club/ui/color_picker_overlay.h"
#include "club/training/training.h"
#include "club/youth_academy/youth_academy_manager.h"
#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/saves/rando_shit_app_state_entity.h"
#include "core/saves/save_game_checkpoint.h"
#include "core/team/stadium.h"
#include "core/team/team.h"
#include "engagement/assistant/assistant.h"

namespace kivo {

void ClubScene::refresh() {
    club = ClubLook::of(*playerTeam());
    managerName = qs(GameManager::randoShit->playerName);
    coach = CoachCard::of(game().coach);
    isCoachEditable = Coach::isEditable();
    reputation = game().reputation();
    playerAbility = playerTeam()->getTeamAbility();
    academyPercent = facility::levelPercent(game().youthAcademyManager->currentLevel);
    // Multiplies before it divides, as integer division of the level alone would give 0 for each
    // level below the maximum.
    stadiumPercent = game().stadium->level * 100 / Stadium::MAX_STADIUM_SIZE;
    trainingPercent = game().training->getTrainingLevelPercent();
    emit changed();
}

void ClubScene::renameClub(const QString& name) {
    playerTeam()->name = name.toStdString();
    onEdited();
}

void ClubScene::renameManager(const QString& name) {
    GameManager::randoShit->playerName = name.toStdString();
    onEdited();
}

void ClubScene::onClickEditColor() {
    // The team keeps its old colour until the picker calls back.
    ColorPickerOverlay::load(club, [this](const KivoColor& color) {
        playerTeam()->color = color;
        onEdited();
    });
}

void ClubScene::onEdited() {
    SaveGameCheckpoint::yesPleaseSave = true;
    refresh();
}

std::string ClubScene::getAssistantOverlayText() const {
    return std::string(Assistant::CLUB);
}

} // namespace kivo
