/*
 * Lets the user choose and edit a field for each of the two batters. The selected end decides
 * which shared field pointer the methods work on, and refresh() rebuilds the displayed state from
 * it. A drag begins by fixing which fielder moves and whether he may leave the circle, then sends
 * points to the field, and ends by naming the position.
 */
#include "matchday/field/fielding_tactics_scene.h"

#include "core/career/game.h"
#include "core/player/player.h"
#include "core/saves/save_game_checkpoint.h"
#include "engagement/assistant/assistant.h"
#include "match/controller/match_controller.h"
#include "match/field/field_setup.h"
#include "match/inning/static_inning_state.h"

namespace kivo {
namespace {

const Player& batterAtEnd(int end) {
    return *(end == 0 ? StaticInningState::onStrike : StaticInningState::offStrike)->batsman;
}

} // namespace

void FieldingTacticsScene::refresh() {
    const auto& fields = game().fieldSetups;
    fieldNames.clear();
    for (const auto& setup : fields) {
        fieldNames.append(qs(setup->name));
    }
    // Compares pointers, not contents. A field outside the career's list gives an index equal to
    // the size of the list.
    fieldIndex = static_cast<int>(std::ranges::find(fields, fieldSetup()) - fields.begin());
    batsmanStyle = qs(batterAtEnd(batter).batsmanType.getHandednessString());
    field = FieldDiagram::of(*fieldSetup(), isLeftHanded(), MatchController::current().currentInning());
    emit changed();
}

void FieldingTacticsScene::onSelectBatter(int index) {
    batter = index;
    refresh();
}

void FieldingTacticsScene::onSelectNewField(int index) {
    // Assigns through the returned reference, so the end itself switches fields. It then shares
    // the object with the career's list, and later edits change that entry.
    fieldSetup() = game().fieldSetups.at(index);
    refresh();
}

void FieldingTacticsScene::onClickEdit() {
    isEditing = true;
    positionName.clear();
    emit changed();
}

void FieldingTacticsScene::saveField(const QString& name) {
    fieldSetup()->name = name.trimmed().toStdString();
    SaveGameCheckpoint::yesPleaseSave = true;
    isEditing = false;
    refresh();
}

void FieldingTacticsScene::onBeginDrag(int fielder) {
    m_draggedFielder = fielder;
    // Asked once, so that one answer holds for the whole drag.
    m_mayLeaveTheCircle = fieldSetup()->mayLeaveTheCircle(fielder, field.isPowerPlay);
    positionName.clear();
    emit changed();
}

void FieldingTacticsScene::onDrag(QPointF place) {
    // Undoes the mirroring of the diagram: for a left-hander, a point drawn at x = -2 is stored as
    // 2.
    const SerializableVector2 point{static_cast<float>(isLeftHanded() ? -place.x() : place.x()),
                                    static_cast<float>(place.y())};
    // A refused move neither asks for a save nor redraws.
    if (fieldSetup()->moveFielder(m_draggedFielder, point, m_mayLeaveTheCircle)) {
        SaveGameCheckpoint::yesPleaseSave = true;
        refresh();
    }
}

void FieldingTacticsScene::onEndDrag() {
    positionName = qs(fieldSetup()->positions.at(m_draggedFielder).name());
    emit changed();
}

void FieldingTacticsScene::onStart() {
    batters = {qs(batterAtEnd(0).getLastName()), qs(batterAtEnd(1).getLastName())};
    refresh();
}

std::string FieldingTacticsScene::getAssistantOverlayText() const {
    return std::string(Assistant::FIELDING_TACTICS);
}

// Returns the shared pointer by reference because onSelectNewField replaces it.
std::shared_ptr<FieldSetup>& FieldingTacticsScene::fieldSetup() const {
    return batter == 0 ? StaticInningState::onStrikeField : StaticInningState::offStrikeField;
}

bool FieldingTacticsScene::isLeftHanded() const {
    return batterAtEnd(batter).batsmanType.isLeftHanded();
}

} // namespace kivo
