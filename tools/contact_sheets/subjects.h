#pragma once

#include "sheet.h"

namespace kivo {

// Every picture whose path matches a regular expression.
Sheet pictureSheet(const QString& pathPattern);
// Each part of the avatar in turn on one plain face.
Sheet avatarPartSheet();
// Random faces: a column for each skin tone, a row for each hair colour.
Sheet randomAvatarSheet();
// Each map with all its pins.
Sheet mapSheet();

} // namespace kivo
