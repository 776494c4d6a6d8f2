#pragma once

#include <QString>

#include <string_view>

namespace kivo {

// The rules keep their text in UTF-8; the screens keep theirs in QString.
inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace kivo
