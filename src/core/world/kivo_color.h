/*
 * Holds a colour as one 32-bit number and names the palette to choose from. A colour starts as
 * hexadecimal text or as four fractions; both are packed into the same layout, which equality
 * compares and the archive saves, and color() unpacks it into fractions again. The text parser is
 * constexpr, so the named constants below the class are worked out at compile time. A mistyped
 * constant still compiles and becomes transparent black.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace kivo {

// A forward declaration is enough, as savedFields takes the archive by reference.
class Archive;

// A colour of a club, an avatar or a screen, and the palette of named ones.
class KivoColor {
public:
    // Each from 0 to 1.
    struct Components {
        float r, g, b, a;
    };

    // Transparent black, the same value that unreadable text gives.
    constexpr KivoColor() = default;
    // "#RRGGBB" or "#RRGGBBAA" (the opacity comes last), in either case. Any other text gives transparent black.
    constexpr explicit KivoColor(std::string_view hexColor) : m_rgba(parse(hexColor)) {}
    // Components outside 0 to 1 are clamped, and each is rounded to one of 256 steps.
    KivoColor(float r, float g, float b, float a);

    // Divides each byte by 255, so a fraction may come back slightly changed: 0.5 is stored as 128
    // and returns as about 0.502.
    Components color() const;

    // Compares the packed number, opacity included, so LIST_BACKGROUND_TWO and LIGHT_GRAY differ
    // although both are #343434.
    bool operator==(const KivoColor&) const = default;

    // Declared here and defined after the class, because a constexpr KivoColor cannot be built
    // while the class is incomplete. A new name needs both.
    static const KivoColor INDIA_BLUE, AUS_YELLOW, ENGLAND_RED, SA_GREEN, YOUTH_POTENTIAL_RED, YOUTH_POTENTIAL_YELLOW,
        YOUTH_POTENTIAL_GREEN, HEADLINES_BACKGROUND_COLOR, FLASH_RED, FLASH_GREEN, PROGRESS_DOTS_INACTIVE,
        PROGRESS_DOTS_ACTIVE, WHITE, LIGHT_GREEN_TEXT, LIST_BACKGROUND_ONE, LIST_BACKGROUND_TWO, PLANNING_TO_RETIRE,
        FANCY_SLIDER_GREEN, FANCY_SLIDER_FADED, FANCY_SLIDER_RED, FANCY_SLIDER_YELLOW, ORANGEISH,
        PLAYER_TEAM_START_COLOR, STAR_GOLD, STAR_GREY, GAME_BLUE, CONTRACT_ITEM_BACKGROUND, CONTRACT_ITEM_SELECTED,
        LEVEL_BAR_GREEN, FORM_GREEN, FORM_RED, LIGHT_RED, RED, LIGHT_GRAY, DARK_GRAY, SLIDER_BLUE_LIGHT,
        SLIDER_BLUE_DARKER, SLIDER_BLUE_DARK, SLIDER_RED_LIGHT, SLIDER_RED_DARKER, SLIDER_RED_DARK, LIST_BACKGROUND_RED,
        LIST_BACKGROUND_GREEN, MONEY_BACKGROUND_GREEN, MONEY_BACKGROUND_RED, STADIUM_LOCKED_BACKGROUND,
        STADIUM_LOCKED_PERSON, STADIUM_BOUGHT_BACKGROUND, STADIUM_BOUGHT_PERSON_MISSING, BANNER_POSITIVE,
        BANNER_NEGATIVE, DAILY_TOURNAMENT, WEEKEND_TOURNAMENT, HAIR_BLACK, HAIR_LIGHT_BLACK, HAIR_DARKEST_BROWN,
        HAIR_DARK_BROWN, HAIR_LIGHT_BROWN, HAIR_LIGHT_BLONDE, HAIR_BLONDE, SKIN_LIGHT_1, SKIN_LIGHT_2, SKIN_LIGHT_3,
        SKIN_BROWN_1, SKIN_BROWN_2, SKIN_BROWN_3, SKIN_DARK_1, SKIN_DARK_2, SKIN_DARK_3, JERSEY_UNASSIGNED;

    // Returned by value, so a caller may reorder or trim its list without touching the palette.
    static std::vector<KivoColor> getAllSkinTones();
    static std::vector<KivoColor> getAllHairColors();

    // Draws from the shared generator through utils::pick, whereas the skin tones below go through
    // CoinFlip.
    static KivoColor getRandomTeamColor();
    static KivoColor getRandomIndianSkin();
    static KivoColor getRandomLightSkin();
    static KivoColor getRandomDarkSkin();

    static constexpr std::string_view SAVED_NAME = "KivoColor";
    void savedFields(Archive& archive);

private:
    // Works through the digits from left to right, and gives 0 as soon as something does not fit.
    static constexpr std::uint32_t parse(std::string_view text) {
        // Seven characters are the # and six digits, nine are the # and eight digits. Short forms
        // such as #FFF are refused.
        if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
            return 0;
        }
        std::uint32_t value = 0;
        for (const char digit : text.substr(1)) {
            // The digits are listed twice, so that the remainder by 16 is the value in either
            // case: B is found at 11 and b at 27, and both give 11.
            const auto place = std::string_view("0123456789ABCDEF0123456789abcdef").find(digit);
            if (place == std::string_view::npos) {
                return 0;
            }
            // Each digit moves the earlier ones up by four bits, so "1b" becomes 1 and then 16 +
            // 11 = 27. Eight digits exactly fill the 32 bits.
            value = value << 4 | place % 16;
        }
        // Six digits leave no opacity, so a full byte is appended: #1b59ab is read as 0x1B59AB and
        // becomes 0x1B59ABFF.
        return text.size() == 7 ? value << 8 | 0xFF : value;
    }

    // Red is in the top byte, followed by green, blue and, in the lowest byte, opacity.
    std::uint32_t m_rgba = 0;
};

inline constexpr KivoColor KivoColor::INDIA_BLUE{"#1b59ab"};
inline constexpr KivoColor KivoColor::AUS_YELLOW{"#d6b10b"};
inline constexpr KivoColor KivoColor::ENGLAND_RED{"#ff525d"};
inline constexpr KivoColor KivoColor::SA_GREEN{"#1bab3a"};
// The FF at the end states full opacity, which six digits would give as well.
inline constexpr KivoColor KivoColor::YOUTH_POTENTIAL_RED{"#90332CFF"};
inline constexpr KivoColor KivoColor::YOUTH_POTENTIAL_YELLOW{"#C8860DFF"};
inline constexpr KivoColor KivoColor::YOUTH_POTENTIAL_GREEN{"#2D9619FF"};
inline constexpr KivoColor KivoColor::HEADLINES_BACKGROUND_COLOR{"#323232FF"};
inline constexpr KivoColor KivoColor::FLASH_RED{"#A62626FF"};
inline constexpr KivoColor KivoColor::FLASH_GREEN{"#157230FF"};
inline constexpr KivoColor KivoColor::PROGRESS_DOTS_INACTIVE{"#3A3A3AFF"};
inline constexpr KivoColor KivoColor::PROGRESS_DOTS_ACTIVE{"#0AA66FFF"};
inline constexpr KivoColor KivoColor::WHITE{"#FFFFFFFF"};
inline constexpr KivoColor KivoColor::LIGHT_GREEN_TEXT{"#37FF05FF"};
// E8 is 232 of 255, so this and the next one are about 91 percent opaque.
inline constexpr KivoColor KivoColor::LIST_BACKGROUND_ONE{"#252525E8"};
inline constexpr KivoColor KivoColor::LIST_BACKGROUND_TWO{"#343434E8"};
inline constexpr KivoColor KivoColor::PLANNING_TO_RETIRE{"#FF4E4EFF"};
inline constexpr KivoColor KivoColor::FANCY_SLIDER_GREEN{"#20C621FF"};
inline constexpr KivoColor KivoColor::FANCY_SLIDER_FADED{"#3C3D3DFF"};
inline constexpr KivoColor KivoColor::FANCY_SLIDER_RED{"#F5230AFF"};
inline constexpr KivoColor KivoColor::FANCY_SLIDER_YELLOW{"#DDD138FF"};
inline constexpr KivoColor KivoColor::ORANGEISH{"#C87931FF"};
inline constexpr KivoColor KivoColor::PLAYER_TEAM_START_COLOR{"#3CAE96"};
inline constexpr KivoColor KivoColor::STAR_GOLD{"#FFC300FF"};
inline constexpr KivoColor KivoColor::STAR_GREY{"#454545FF"};
inline constexpr KivoColor KivoColor::GAME_BLUE{"#15BDDF"};
inline constexpr KivoColor KivoColor::CONTRACT_ITEM_BACKGROUND{"#313131FF"};
inline constexpr KivoColor KivoColor::CONTRACT_ITEM_SELECTED{"#138D5FFF"};
inline constexpr KivoColor KivoColor::LEVEL_BAR_GREEN{"#1ECC39FF"};
inline constexpr KivoColor KivoColor::FORM_GREEN{"#189D06FF"};
inline constexpr KivoColor KivoColor::FORM_RED{"#C62C08FF"};
inline constexpr KivoColor KivoColor::LIGHT_RED{"#DD5E5EFF"};
inline constexpr KivoColor KivoColor::RED{"#A31E00FF"};
// Dark in spite of its name, at 52 of 255 in each channel against 34 for DARK_GRAY.
inline constexpr KivoColor KivoColor::LIGHT_GRAY{"#343434FF"};
inline constexpr KivoColor KivoColor::DARK_GRAY{"#222222FF"};
inline constexpr KivoColor KivoColor::SLIDER_BLUE_LIGHT{"#6EB2CEFF"};
inline constexpr KivoColor KivoColor::SLIDER_BLUE_DARKER{"#40A2CAFF"};
inline constexpr KivoColor KivoColor::SLIDER_BLUE_DARK{"#1195CAFF"};
inline constexpr KivoColor KivoColor::SLIDER_RED_LIGHT{"#BF555CFF"};
inline constexpr KivoColor KivoColor::SLIDER_RED_DARKER{"#BD3A42FF"};
inline constexpr KivoColor KivoColor::SLIDER_RED_DARK{"#C30E19FF"};
inline constexpr KivoColor KivoColor::LIST_BACKGROUND_RED{"#AC2626FF"};
inline constexpr KivoColor KivoColor::LIST_BACKGROUND_GREEN{"#388C38FF"};
inline constexpr KivoColor KivoColor::MONEY_BACKGROUND_GREEN{"#238841FF"};
inline constexpr KivoColor KivoColor::MONEY_BACKGROUND_RED{"#B02C2CFF"};
inline constexpr KivoColor KivoColor::STADIUM_LOCKED_BACKGROUND{"#4B4B4BFF"};
inline constexpr KivoColor KivoColor::STADIUM_LOCKED_PERSON{"#676767FF"};
inline constexpr KivoColor KivoColor::STADIUM_BOUGHT_BACKGROUND{"#FF6E00FF"};
inline constexpr KivoColor KivoColor::STADIUM_BOUGHT_PERSON_MISSING{"#C84300FF"};
inline constexpr KivoColor KivoColor::BANNER_POSITIVE{"#179A5EFF"};
inline constexpr KivoColor KivoColor::BANNER_NEGATIVE{"#B63535FF"};
inline constexpr KivoColor KivoColor::DAILY_TOURNAMENT{"#27C875FF"};
inline constexpr KivoColor KivoColor::WEEKEND_TOURNAMENT{"#F382C5FF"};
// The seven hair colours are the ones in getAllHairColors. A new one must be added there too, or
// it will not be listed.
inline constexpr KivoColor KivoColor::HAIR_BLACK{"#272727"};
inline constexpr KivoColor KivoColor::HAIR_LIGHT_BLACK{"#2C1703"};
inline constexpr KivoColor KivoColor::HAIR_DARKEST_BROWN{"#5C3814"};
inline constexpr KivoColor KivoColor::HAIR_DARK_BROWN{"#805325"};
inline constexpr KivoColor KivoColor::HAIR_LIGHT_BROWN{"#A37035"};
inline constexpr KivoColor KivoColor::HAIR_LIGHT_BLONDE{"#AE7D44"};
inline constexpr KivoColor KivoColor::HAIR_BLONDE{"#C88E49"};
// Three groups of three. getRandomIndianSkin draws from the brown and dark groups,
// getRandomLightSkin and getRandomDarkSkin from one group each.
inline constexpr KivoColor KivoColor::SKIN_LIGHT_1{"#FFCCB1"};
inline constexpr KivoColor KivoColor::SKIN_LIGHT_2{"#FFB994"};
inline constexpr KivoColor KivoColor::SKIN_LIGHT_3{"#FFB499"};
inline constexpr KivoColor KivoColor::SKIN_BROWN_1{"#D69E78"};
inline constexpr KivoColor KivoColor::SKIN_BROWN_2{"#B48462"};
inline constexpr KivoColor KivoColor::SKIN_BROWN_3{"#CA825B"};
inline constexpr KivoColor KivoColor::SKIN_DARK_1{"#B7643D"};
inline constexpr KivoColor KivoColor::SKIN_DARK_2{"#96562B"};
inline constexpr KivoColor KivoColor::SKIN_DARK_3{"#824720"};
inline constexpr KivoColor KivoColor::JERSEY_UNASSIGNED{"#CDCDCD"};

} // namespace kivo
