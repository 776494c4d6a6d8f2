/*
 * Shows the simulation settings and writes each change straight into the game's settings object.
 * One table drives the switches: its order gives the labels, the states and the index a click
 * sends back. After each change the shown values are read again from the settings, so the display
 * follows what is stored.
 */
#include "matchday/overlays/sim_settings_overlay.h"

#include "core/career/game.h"
#include "core/saves/save_game_checkpoint.h"
#include "match/controller/simulation_settings.h"

namespace kivo {
namespace {

struct SettingSwitch {
    const char* label;
    bool SimulationSettings::*setting;
    // True where the setting says the opposite of its label.
    bool isInverted = false;
};

constexpr auto SETTING_SWITCHES = std::to_array<SettingSwitch>({
    {"Stop at fall of wicket", &SimulationSettings::stopOnFallOfWicket},
    {"Stop at end of over", &SimulationSettings::stopAtEndOfOver},
    {"Stop at end of powerplay", &SimulationSettings::stopAtEndOfPowerPlay},
    {"Stop before free hit", &SimulationSettings::stopBeforeFreeHit},
    {"Show wickets before runs", &SimulationSettings::runsWicketsReversed},
    {"Innings intro", &SimulationSettings::hideInningsIntroAnimation, true},
});

} // namespace

void SimSettingsOverlay::load(Action onChange) {
    placeOnCanvas<SimSettingsOverlay>("SimSettingsOverlay", [&](SimSettingsOverlay& overlay) {
        overlay.Initialize("Match Settings", {}, {}, "Done");
        overlay.m_onChange = std::move(onChange);
    });
}

void SimSettingsOverlay::onSelectSpeed(int option) {
    // The option is a position in the list of speeds, so that list and the enum must keep the same
    // order.
    game().simulationSettings->speed = static_cast<SimulationSpeed>(option);
    noteChange();
}

void SimSettingsOverlay::onClickSwitch(int index) {
    // The stored value is flipped directly, which is right for inverted switches too, since both
    // sides turn over together.
    bool& setting = *game().simulationSettings.*SETTING_SWITCHES.at(index).setting;
    setting = !setting;
    noteChange();
}

void SimSettingsOverlay::onStart() {
    for (const std::string_view option : SimulationSettings::simulationSpeedOptions) {
        speedOptions.append(qs(option));
    }
    for (const SettingSwitch& each : SETTING_SWITCHES) {
        switchLabels.append(each.label);
    }
    readSettings();
}

void SimSettingsOverlay::readSettings() {
    const SimulationSettings& settings = *game().simulationSettings;
    speed = static_cast<int>(settings.speed);
    switchStates.clear();
    for (const SettingSwitch& each : SETTING_SWITCHES) {
        // For the intro, a stored hide value of false differs from the inversion flag of true, so
        // the switch shows on. A plain setting shows its own value.
        switchStates.append(settings.*each.setting != each.isInverted);
    }
    emit changed();
}

// The caller's action comes last, when the new value is stored and marked for saving.
void SimSettingsOverlay::noteChange() {
    SaveGameCheckpoint::yesPleaseSave = true;
    readSettings();
    m_onChange();
}

} // namespace kivo
