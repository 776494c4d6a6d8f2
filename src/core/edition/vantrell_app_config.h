/*
 * Supplies the fixed answers of the edition that GameManager::app holds at start-up and again
 * after reset(). The functions inherited from AppConfig combine them with the publisher's
 * settings.
 */
#pragma once

#include "core/edition/app_config.h"

namespace kivo {

// The league edition: one league of clubs from six countries.
class VantrellAppConfig : public AppConfig {
public:
    std::string logo() const override { return "logo_vantrell"; }
    std::string appName() const override { return "Vantrell"; }
    std::string shareDescription() const override { return "I've been playing Bailcraft... Download it & join me!"; }
    bool hasCountries() const override { return false; }
    bool hasChampionsLeague() const override { return false; }
    KivoColor defaultButtonColor() const override { return KivoColor("#009CD9FF"); }
    std::string startMenuScene() const override { return "start_menu_vantrell"; }

private:
    // Gives keys such as "vantrell_rewarded_ad_main_menu", so a change here needs the publisher's
    // settings to change too.
    std::string settingsPrefix() const override { return "vantrell"; }
};

} // namespace kivo
