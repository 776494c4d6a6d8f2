#pragma once

#include "core/edition/app_config.h"

namespace kivo {

// The management edition, Bailcraft: a choice of national leagues, and a champions league above them.
class ManagerApp : public AppConfig {
public:
    // This edition's store page, as the other edition links to it. Empty when the page is not set.
    static std::string playStoreCrossPromotionURI();

    std::string logo() const override { return "logo"; }
    std::string appName() const override { return "Bailcraft"; }
    std::string shareDescription() const override {
        return "Check out this new game! Bailcraft puts you in charge of your very own T20 cricket team!";
    }
    bool hasCountries() const override { return true; }
    bool hasChampionsLeague() const override { return true; }
    KivoColor defaultButtonColor() const override { return KivoColor("#4A62A4FF"); }
    std::string startMenuScene() const override { return "start_menu_bailcraft"; }

private:
    std::string settingsPrefix() const override { return "bailcraft"; }
};

} // namespace kivo
