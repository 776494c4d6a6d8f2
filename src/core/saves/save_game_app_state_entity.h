#pragma once

#include "core/career/save_game_slot.h"

#include <memory>
#include <string_view>

namespace kivo {

class Archive;
class Game;

// Both career slots. An empty one is null.
class SaveGameAppStateEntity {
public:
    static constexpr std::string_view SAVED_NAME = "SaveGameAppStateEntity";

    std::shared_ptr<Game> game1;
    std::shared_ptr<Game> game2;

    std::shared_ptr<Game>& gameIn(SaveGameSlot slot) { return slot == SaveGameSlot::SLOT_1 ? game1 : game2; }

    void savedFields(Archive& archive);
};

} // namespace kivo
