/*
 * Declares the avatar editing screen and the row type of its section list. Two list models feed
 * QML: one row for each section with what is worn there, and the cells of the open section. Both
 * are derived from the avatar being edited, so a change to it must be followed by refresh.
 */
#pragma once

#include "club/avatar_editor/ui/avatar_attributes_group.h"
#include "platform/engine/list_model.h"
#include "shell/player_card/avatar_look.h"
#include "shell/screen/button_interfaces.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

// A section as its header shows it, open or closed.
struct AvatarSectionRow {
    Q_GADGET
    KIVO_FIELD(QString, title);
    KIVO_FIELD(bool, isNew);
    // Rebuilt from the edited avatar, so it shows unsaved choices too.
    KIVO_FIELD(kivo::AvatarChoice, worn);
};

// Edits a copy of a player's name and face, which become his on Save.
class CustomAvatarScene : public kivo::SceneBaseBehavior, public BackButtonInterface, public NextButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(CustomAvatarSceneBase)
    Q_PROPERTY(QAbstractItemModel* sections READ sections CONSTANT)
    // Those of the open section.
    Q_PROPERTY(QAbstractItemModel* choices READ choices CONSTANT)
    KIVO_STATE(kivo::AvatarLook, preview);
    KIVO_STATE(QString, playerName);
    // -1 while all are closed.
    KIVO_STATE(int, openSection, -1);

    // Closes the section when it is the open one; otherwise opens it in place of the one before,
    // so at most one is open.
    Q_INVOKABLE void onClickExpandContract(int section);
    Q_INVOKABLE void onClickChoice(int index);

    void onClickBack() override;
    void onClickNext() override;
    QString getNextButtonTitle() const override { return "Save"; }
    void refresh() override;

protected:
    void onStart() override;
    std::string getAssistantOverlayText() const override;

private:
    QAbstractItemModel* sections() { return &m_sections; }
    QAbstractItemModel* choices() { return &m_choices; }

    // Set in onStart; the other methods use it without a check.
    std::shared_ptr<Player> m_player;
    // The working copy. Leaving without Save drops it and the player keeps his old face.
    CustomAvatar m_editingAvatar;
    ListModel<AvatarSectionRow> m_sections;
    ListModel<AvatarChoice> m_choices;
};

} // namespace kivo
