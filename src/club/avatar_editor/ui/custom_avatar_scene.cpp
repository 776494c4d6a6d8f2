/*
 * Runs the editing of one player's avatar and name on a working copy. Opening a section or picking
 * a choice changes only the scene's state and ends in refresh, which rebuilds the preview, the
 * section rows and the open section's choices from that copy. The player himself is written to
 * only in onClickNext.
 */
#include "club/avatar_editor/ui/custom_avatar_scene.h"

#include "core/player/player.h"
#include "core/saves/save_game_checkpoint.h"
#include "core/team/team.h"
#include "engagement/analytics/kivo_analytics.h"
#include "engagement/analytics/log_keys.h"
#include "engagement/assistant/assistant.h"
#include "platform/text.h"
#include "shell/navigation/scene_inputs.h"
#include "shell/overlays/yes_no_overlay.h"

namespace kivo {

void CustomAvatarScene::onClickExpandContract(int section) {
    openSection = section == openSection ? -1 : section;
    // refresh fills the choices only while a section is open, so closing one relies on this to
    // empty the list.
    m_choices.setRows({});
    emit changed();
    refresh();
}

void CustomAvatarScene::onClickChoice(int index) {
    // Takes the whole avatar prepared for that cell, including any part it displaced. The index
    // refers to the rows of the last refresh, so the copy is made before refresh replaces them.
    m_editingAvatar = m_choices.at(index).result;
    refresh();
}

void CustomAvatarScene::onClickBack() {
    YesNoOverlay::load("Continue Without Saving", "Do you want to go back without saving changes to your avatar?",
                       Scene::unloadActiveScene);
}

void CustomAvatarScene::onClickNext() {
    m_player->profile.setCustomAvatar(m_editingAvatar);
    m_player->setName(playerName.trimmed().toStdString());
    KivoAnalytics::logEvent(LogKeys::EVENT_AVATAR_SAVE);
    SaveGameCheckpoint::yesPleaseSave = true;
    Scene::unloadActiveScene();
}

// Leaves playerName alone, so a name being edited survives each choice of a part.
void CustomAvatarScene::refresh() {
    const auto club = m_player->team();
    preview = AvatarLook::of(m_editingAvatar, club ? club->color : KivoColor::JERSEY_UNASSIGNED);
    std::vector<AvatarSectionRow> rows;
    for (const AvatarAttributesGroup& group : AvatarAttributesGroup::all()) {
        rows.push_back({qs(group.title), group.isNew, group.wornBy(m_editingAvatar)});
    }
    m_sections.setRows(std::move(rows));
    if (openSection >= 0) {
        // The section number indexes the same table, in the same order, as the rows built above.
        m_choices.setRows(AvatarAttributesGroup::all()[openSection].choicesFor(m_editingAvatar));
    }
    emit changed();
}

void CustomAvatarScene::onStart() {
    const auto& playerToLoad = sceneInputs().customAvatar.playerToLoad;
    // Without a player in the scene inputs, the first player of the user's team is edited.
    m_player = playerToLoad ? playerToLoad : playerTeam()->players.at(0);
    m_editingAvatar = m_player->profile.getCustomAvatar();
    // Not the name that cards show, which may be cut to an initial and would be saved so.
    playerName = qs(m_player->profile.playerFullName);

    refresh();
}

std::string CustomAvatarScene::getAssistantOverlayText() const {
    return std::string(Assistant::CUSTOM_AVATAR);
}

} // namespace kivo
