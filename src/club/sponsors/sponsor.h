/*
 * Declares the brands and the deals made with them.
 */
#pragma once

#include <array>
#include <string_view>

namespace kivo {

class Archive;

// A brand.
struct SponsorInfo {
    std::string_view name;
    std::string_view spritePath;

    static const std::array<SponsorInfo, 12> sponsorInfos;

    std::string_view savedKey() const { return name; }
    static const SponsorInfo* withSavedKey(std::string_view name);
};

// An offer, or a signed deal.
struct Sponsor {
    static constexpr std::string_view SAVED_NAME = "Sponsor";

    // Points into `sponsorInfos`, which lives as long as the program, so copies of a deal can
    // share it.
    const SponsorInfo* info = nullptr;
    int moneyPerWin = 0;
    int moneyPerGame = 0;
    // Counts the current season too, so 1 means the last one.
    int seasonsLeft = 0;

    void savedFields(Archive& archive);
};

} // namespace kivo
