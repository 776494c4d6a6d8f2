#pragma once

#include <algorithm>
#include <iterator>

namespace kivo {

// The entry of a fixed table that is saved under this key, or null.
template <typename Table, typename Key>
auto findBySavedKey(const Table& table, const Key& key) {
    const auto found = std::ranges::find_if(table, [&](const auto& entry) { return entry.savedKey() == key; });
    return found == std::end(table) ? nullptr : &*found;
}

} // namespace kivo
