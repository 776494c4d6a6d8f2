#pragma once

#include "foundation/date_time.h"

#include <memory>
#include <string_view>

namespace kivo {

class Archive;
class YouthPlayer;

// A place in the academy, where a candidate trains until he can be offered a contract.
class YouthAcademySlot {
public:
    static constexpr std::string_view SAVED_NAME = "YouthAcademySlot";
    static constexpr std::chrono::seconds TRAINING_TIME{3'600};

    bool isLocked = false;
    std::shared_ptr<YouthPlayer> player;
    int index = 0;
    int unlockCost = 0;
    // When the occupant's training ends; the start of 1970 until it has begun.
    DateTime unlockTime;

    // False when the club cannot pay.
    bool unlock();
    // The occupant's hour begins with the first call.
    std::chrono::seconds trainingTimeLeft(DateTime now);
    void finishTraining(DateTime now);
    void clearPlayerSlot();

    void savedFields(Archive& archive);
};

} // namespace kivo
