#pragma once

#include "foundation/archive/archive_error.h"
#include "foundation/archive/saved_class.h"

#include <string>

namespace kivo {

std::string encodeGraph(const SavedClass& rootClass, void* root);
std::shared_ptr<void> decodeGraph(const SavedClass& rootClass, std::string_view file);

// The bytes of a file that holds everything reachable from the root. Throws an `ArchiveError` if a check fails.
template <class T>
std::string encodeGraph(T& root) {
    return encodeGraph(SAVED_CLASS<T>, &root);
}

// The root of the graph in a file. Throws an `ArchiveError`, or whatever a class's own steps throw.
template <class T>
std::shared_ptr<T> decodeGraph(std::string_view file) {
    return std::static_pointer_cast<T>(decodeGraph(SAVED_CLASS<T>, file));
}

} // namespace kivo
