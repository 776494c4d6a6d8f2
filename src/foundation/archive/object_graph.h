#pragma once

#include "foundation/archive/archive_error.h"
#include "foundation/archive/saved_class.h"

#include <string>

namespace kivo {

std::string encodeGraph(const SavedClass& rootClass, void* root);
std::shared_ptr<void> decodeGraph(const SavedClass& rootClass, std::string_view file);

// Reads a file only to prove that it can be read, and throws as `decodeGraph` does. The after-read steps run, since
// they may refuse the graph, but they must leave alone what lies outside it while `isCheckingGraph` is true.
void checkGraph(const SavedClass& rootClass, std::string_view file);
// True on this thread while `checkGraph` runs.
bool isCheckingGraph();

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
