#pragma once

#include "club/facility_level.h"
#include "club/youth_academy/youth_academy_slot.h"

#include <array>
#include <vector>

namespace kivo {

class Player;

// The youth academy: its level, its slots and the candidates that its scouts offer.
class YouthAcademyManager {
public:
    static constexpr std::string_view SAVED_NAME = "YouthAcademyManager";
    static constexpr int MAX_ACADEMY_LEVEL = facility::MAX_LEVEL;
    static constexpr std::chrono::seconds REFRESH_INTERVAL{9'000};

    YouthAcademyManager();

    int currentLevel = 1;
    std::vector<std::shared_ptr<YouthPlayer>> potentialYouthCandidates;
    std::array<YouthAcademySlot, 3> youthAcademySlots;
    DateTime lastTimeYouthCandidatesGenerated;

    bool canExpand() const { return currentLevel < MAX_ACADEMY_LEVEL; }
    int getYouthAcademyPotentialModifier() const { return facility::levelPercent(currentLevel); }
    // Only while the academy can expand.
    int getExpansionCost() const;
    // Pays for the next level, which also raises the club's reputation. False when the club cannot.
    bool levelUp();

    // Costs nothing. The other candidates join other clubs.
    void signCandidate(int slotIndex, std::shared_ptr<YouthPlayer> candidate);
    // Frees his slot, if he is a pupil. Asking makes every pupil's player, and so fixes his rating.
    bool graduate(const Player& player);

    // Replaces the candidates and leaves the countdown alone.
    void generateNewPotentialYouthCandidates();
    // Whether the countdown has ended or no candidate is left.
    bool isDue(DateTime now) const { return now >= nextRefreshTime() || potentialYouthCandidates.empty(); }
    // Replaces the candidates and restarts the countdown.
    void regenerate(DateTime now);
    DateTime nextRefreshTime() const { return lastTimeYouthCandidatesGenerated + REFRESH_INTERVAL; }

    void savedFields(Archive& archive);
};

} // namespace kivo
