#pragma once

#include "shell/new_game/team_builder_scene.h"

namespace kivo {

// The league edition's one new-game screen, on which the home city is chosen too.
class BuildTeamVantrellScene : public kivo::TeamBuilderScene {
    Q_OBJECT
    QML_NAMED_ELEMENT(BuildTeamVantrellSceneBase)
    KIVO_STATE(QStringList, countryOptions);
    KIVO_STATE(int, countryIndex);
    KIVO_STATE(QStringList, cityOptions);
    KIVO_STATE(int, cityIndex);

    Q_INVOKABLE void onCountryChanged(int index);
    Q_INVOKABLE void onCityChanged(int index);

protected:
    void onStart() override;
    std::string getAssistantOverlayText() const override;
    void updateUX() override;

private:
    std::vector<Country> m_countries = Country::getAllCountries();
    std::vector<Location> m_cities;
};

// The last of the management edition's three new-game screens.
class BuildTeamBailcraftScene : public kivo::TeamBuilderScene {
    Q_OBJECT
    QML_NAMED_ELEMENT(BuildTeamBailcraftSceneBase)

protected:
    void onStart() override;
    std::string getAssistantOverlayText() const override;
};

} // namespace kivo
