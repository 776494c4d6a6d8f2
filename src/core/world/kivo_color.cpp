/*
 * Converts colours between four fractions and one packed number, lists the skin and hair palettes,
 * and draws random colours for clubs and avatars.
 */
#include "core/world/kivo_color.h"

#include "core/utils/coin_flip.h"
#include "core/utils/utils.h"
#include "foundation/archive/archive.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kivo {
namespace {

std::uint32_t toByte(float component) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(component, 0.0F, 1.0F) * 255));
}

} // namespace

KivoColor::KivoColor(float r, float g, float b, float a)
    : m_rgba(toByte(r) << 24 | toByte(g) << 16 | toByte(b) << 8 | toByte(a)) {}

KivoColor::Components KivoColor::color() const {
    // The shift is done before the mask, so component(16) first drops blue and opacity, and the
    // mask then removes red.
    const auto component = [this](int shift) { return static_cast<float>(m_rgba >> shift & 0xFF) / 255; };
    return {component(24), component(16), component(8), component(0)};
}

std::vector<KivoColor> KivoColor::getAllSkinTones() {
    return {SKIN_LIGHT_1, SKIN_LIGHT_2, SKIN_LIGHT_3, SKIN_BROWN_1, SKIN_BROWN_2,
            SKIN_BROWN_3, SKIN_DARK_1,  SKIN_DARK_2,  SKIN_DARK_3};
}

std::vector<KivoColor> KivoColor::getAllHairColors() {
    return {HAIR_BLACK,       HAIR_LIGHT_BLACK,  HAIR_DARKEST_BROWN, HAIR_DARK_BROWN,
            HAIR_LIGHT_BROWN, HAIR_LIGHT_BLONDE, HAIR_BLONDE};
}

KivoColor KivoColor::getRandomTeamColor() {
    // Six digits each, so the parser makes them opaque.
    static constexpr std::array TEAM_COLORS{"#DD4A4A", "#E6ED4F", "#DB4BB9", "#523EE5", "#9F4C00",
                                            "#9A5BF4", "#4BD1DB", "#F2A551", "#35A53B"};
    return KivoColor(utils::pick(TEAM_COLORS));
}

KivoColor KivoColor::getRandomIndianSkin() {
    return CoinFlip::pick(std::array{SKIN_BROWN_1, SKIN_BROWN_2, SKIN_BROWN_3, SKIN_DARK_1, SKIN_DARK_2, SKIN_DARK_3});
}

KivoColor KivoColor::getRandomLightSkin() {
    return CoinFlip::pick(std::array{SKIN_LIGHT_1, SKIN_LIGHT_2, SKIN_LIGHT_3});
}

KivoColor KivoColor::getRandomDarkSkin() {
    return CoinFlip::pick(std::array{SKIN_DARK_1, SKIN_DARK_2, SKIN_DARK_3});
}

void KivoColor::savedFields(Archive& archive) {
    // One number holds all four components, so their byte order must stay as it is for saved
    // colours to load unchanged.
    archive.field("rgba", m_rgba);
}

} // namespace kivo
