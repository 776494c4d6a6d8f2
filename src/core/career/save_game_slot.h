#pragma once

namespace kivo {

enum class SaveGameSlot { SLOT_1 = 0, SLOT_2 = 1 };

} // namespace kivo
