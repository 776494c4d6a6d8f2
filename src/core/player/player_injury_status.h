#pragma once

#include <string>
#include <string_view>

namespace kivo {

class Archive;

struct PlayerInjuryStatus {
    static constexpr std::string_view SAVED_NAME = "PlayerInjuryStatus";

    // User matches still to miss; 0 when fit.
    int injuryDuration = 0;
    // The present or the last injury or sickness.
    std::string injury;

    // Mostly a minor one, and always so in the first three rounds of a season.
    void generateInjury();
    void generateMinorInjury();
    void generateSeriousInjury();
    void generateLongTermInjury();
    void generateSickness(std::string_view sickness);

    // "Out 3 matches".
    std::string getInjuryStatus() const;

    void savedFields(Archive& archive);
};

} // namespace kivo
