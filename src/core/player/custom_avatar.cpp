/*
 * Saves and restores a drawn face. Each of the eight parts goes through savedPart, which turns the
 * text into a number on the way out and back into text on the way in, while the two colours are
 * passed to the archive directly.
 */
#include "core/player/custom_avatar.h"

#include "foundation/archive/archive.h"
#include "generation/avatars/custom_avatar_generator.h"

#include <algorithm>

namespace kivo {
namespace {

// A part is saved as its place in the list, counting from 1; 0 means that it is not drawn.
void savedPart(Archive& archive, std::string_view name, std::string_view& part, const std::vector<std::string>& list) {
    const auto found = std::ranges::find(list, part);
    // The third entry of a list is saved as 3 and read back from list[2]. A part that is not in
    // the list, such as an empty one, becomes 0. Reordering a list therefore changes faces already
    // saved, whereas appending to it does not.
    auto number = found == list.end() ? 0 : found - list.begin() + 1;
    archive.field(name, number, 0, std::ssize(list));
    if (archive.isReading()) {
        // The part is a view into the list's own string, so the list must outlive the avatar and
        // stay unchanged while the view is in use.
        part = number == 0 ? std::string_view() : list[number - 1];
    }
}

} // namespace

void CustomAvatar::savedFields(Archive& archive) {
    savedPart(archive, "hair", hair, CustomAvatarGenerator::eligibleHairs);
    savedPart(archive, "beard", beard, CustomAvatarGenerator::eligibleBeards);
    savedPart(archive, "lashes", lashes, CustomAvatarGenerator::eligibleLashes);
    savedPart(archive, "stash", stash, CustomAvatarGenerator::eligibleStashes);
    savedPart(archive, "mouth", mouth, CustomAvatarGenerator::eligibleMouths);
    savedPart(archive, "nose", nose, CustomAvatarGenerator::eligibleNoses);
    savedPart(archive, "glasses", glasses, CustomAvatarGenerator::eligibleGlasses);
    savedPart(archive, "headgear", headgear, CustomAvatarGenerator::eligibleHeadgear);
    archive.field("skinColor", skinColor);
    archive.field("hairColor", hairColor);
}

} // namespace kivo
