#pragma once

#include "core/world/kivo_color.h"

#include <string>

namespace kivo {

enum class RewardedAdLocationEnum { INVESTMENTS, MAIN_MENU };

// Everything in which the two editions differ.
class AppConfig {
public:
    virtual ~AppConfig() = default;

    virtual std::string logo() const = 0;
    virtual std::string appName() const = 0;
    std::string shortName() const { return appName(); }
    virtual std::string shareDescription() const = 0;
    // Whether a new career begins by choosing a country's league.
    virtual bool hasCountries() const = 0;
    virtual bool hasChampionsLeague() const = 0;
    virtual KivoColor defaultButtonColor() const = 0;
    // The engine's name for the start screen.
    virtual std::string startMenuScene() const = 0;

    // These come from the publisher's settings, and are empty when not set.
    std::string playStoreReferralURI() const;
    std::string playAppStoreRateUsURI() const;
    std::string getRewardedAdID(RewardedAdLocationEnum location) const;

private:
    // How the keys of this edition's own settings begin.
    virtual std::string settingsPrefix() const = 0;
};

} // namespace kivo
