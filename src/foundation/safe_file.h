#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whole files, handled so that no crash or full disk can leave half of one. All throw std::system_error.
namespace kivo::safe_file {

// Nothing when there is no such file. Of a file longer than the limit, only that many bytes.
std::optional<std::string> read(const std::string& path, std::size_t limit);

// Whenever this is interrupted or fails, the path holds either the old bytes or the new ones.
void replace(const std::string& path, std::string_view bytes);

// Renames the file to its path with the label and the first number that is free, and returns that path.
std::string moveAside(const std::string& path, std::string_view label);

} // namespace kivo::safe_file
