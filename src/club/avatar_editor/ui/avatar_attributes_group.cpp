/*
 * Describes the sections of the avatar editor as a table and turns an avatar into the cells that a
 * section offers. A row points at a member of CustomAvatar, either a colour or a part, so the same
 * code reads and writes whichever one the row names. Each cell carries a complete avatar with that
 * choice already made, so the caller applies a choice by copying its result. The avatar passed in
 * is never changed.
 */
#include "club/avatar_editor/ui/avatar_attributes_group.h"

#include "generation/avatars/custom_avatar_generator.h"
#include "platform/pictures/picture_loader.h"
#include "platform/text.h"
#include "shell/theme/theme.h"

namespace kivo {

// A row sets either color with eligibleColors or part with eligibleObjects, and the other pair
// stays null. The order matters to callers that index this span by section number. The table is
// static, so the span stays valid after the return. A closeUp is x, y, width and height: {37, 50,
// 26, 26} shows 37 to 63 across and 50 to 76 down.
std::span<const AvatarAttributesGroup> AvatarAttributesGroup::all() {
    using Avatar = CustomAvatar;
    using Parts = CustomAvatarGenerator;
    // clang-format off
    static const AvatarAttributesGroup GROUPS[] = {
        {.title = "Skin Tone", .color = &Avatar::skinColor, .eligibleColors = KivoColor::getAllSkinTones},
        {.title = "Hair Colour", .color = &Avatar::hairColor, .eligibleColors = KivoColor::getAllHairColors},
        {.title = "Hair Style", .part = &Avatar::hair, .eligibleObjects = &Parts::eligibleHairs, .canBeEmpty = true,
         .followsHairColor = true, .displaces = &Avatar::headgear, .closeUp = {10, 0, 80, 80}},
        {.title = "Beard", .part = &Avatar::beard, .eligibleObjects = &Parts::eligibleBeards, .canBeEmpty = true,
         .followsHairColor = true, .closeUp = {20, 32, 60, 60}},
        {.title = "Moustache", .part = &Avatar::stash, .eligibleObjects = &Parts::eligibleStashes, .canBeEmpty = true,
         .followsHairColor = true, .closeUp = {28, 36, 44, 44}},
        {.title = "Head Gear", .part = &Avatar::headgear, .eligibleObjects = &Parts::eligibleHeadgear,
         .canBeEmpty = true, .displaces = &Avatar::hair, .closeUp = {5, 0, 90, 90}, .isNew = true},
        {.title = "Glasses", .part = &Avatar::glasses, .eligibleObjects = &Parts::eligibleGlasses, .canBeEmpty = true,
         .closeUp = {24, 21, 52, 52}, .isNew = true},
        {.title = "Eyelashes", .part = &Avatar::lashes, .eligibleObjects = &Parts::eligibleLashes,
         .followsHairColor = true, .closeUp = {28, 22, 44, 44}},
        {.title = "Nose", .part = &Avatar::nose, .eligibleObjects = &Parts::eligibleNoses, .closeUp = {34, 34, 32, 32}},
        {.title = "Mouth", .part = &Avatar::mouth, .eligibleObjects = &Parts::eligibleMouths,
         .closeUp = {37, 50, 26, 26}},
    };
    // clang-format on
    return GROUPS;
}

std::vector<AvatarChoice> AvatarAttributesGroup::choicesFor(const CustomAvatar& avatar) const {
    std::vector<AvatarChoice> choices;
    if (color != nullptr) {
        for (const KivoColor& offered : eligibleColors()) {
            choices.push_back({.swatch = toQColor(offered), .isSelected = avatar.*color == offered, .result = avatar});
            // The result began as a copy of the avatar, so only this one colour differs from it.
            choices.back().result.*color = offered;
        }
    } else {
        if (canBeEmpty) {
            choices.push_back(choiceOfPart(avatar, {}));
        }
        for (const std::string& picture : *eligibleObjects) {
            choices.push_back(choiceOfPart(avatar, picture));
        }
    }
    // Only real choices advance the number, so Hair Style gives "None", "Hair Style 1", "Hair
    // Style 2", while a section without "None" starts at 1 straight away.
    for (int number = 0; AvatarChoice & choice : choices) {
        choice.name = choice.isNone ? "None" : qs(title) + " " + QString::number(++number);
    }
    return choices;
}

// Builds a single cell for what the avatar has now, without a name. A part compared with itself
// comes out selected; a colour cell leaves isSelected at its default.
AvatarChoice AvatarAttributesGroup::wornBy(const CustomAvatar& avatar) const {
    return color != nullptr ? AvatarChoice{.swatch = toQColor(avatar.*color), .result = avatar}
                            : choiceOfPart(avatar, avatar.*part);
}

AvatarChoice AvatarAttributesGroup::choiceOfPart(const CustomAvatar& avatar, std::string_view picture) const {
    AvatarChoice choice{
        .closeUp = closeUp, .isNone = picture.empty(), .isSelected = avatar.*part == picture, .result = avatar};
    choice.result.*part = picture;
    // "None" must leave the displaced part alone. An avatar in headgear picked here has no hair,
    // so "None" is its selected hair style, and clearing headgear for it would change the avatar.
    if (choice.isNone) {
        return choice;
    }
    // Hair and headgear name each other here, so putting on either one takes off the other.
    if (displaces != nullptr) {
        choice.result.*displaces = {};
    }
    // Noses and mouths are only shadows, so every part is shown on his bare face.
    choice.picture = tintedLayer("avatar/face", toQColor(avatar.skinColor)) + "+avatar/eyes+" +
                     tintedLayer(qs(picture), toQColor(followsHairColor ? avatar.hairColor : KivoColor::WHITE));
    return choice;
}

} // namespace kivo
