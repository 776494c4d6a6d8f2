#pragma once

#include <memory>
#include <string_view>

namespace kivo {

class TrainingItem;

// What one segment of the wheel gives.
struct WheelPrize {
    static constexpr int SEGMENTS = 12;

    std::string_view title = "Congrats!";
    std::string_view detail;
    int cash = 0;
    int coins = 0;
    int spins = 0;
    bool isTrainingPack = false;

    // In the order of the wheel's picture.
    static const WheelPrize& at(int segment);

    bool isWin() const { return cash > 0 || coins > 0 || spins > 0 || isTrainingPack; }
    // Pays the career in play. A training pack is kept there and also handed back, to be given to a player.
    std::shared_ptr<TrainingItem> award() const;
};

} // namespace kivo
