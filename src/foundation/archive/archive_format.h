#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

// What the writer and the reader agree on; see docs/save_format.md.
namespace kivo::archive_format {

constexpr std::uint32_t VERSION = 1;
constexpr std::size_t MAX_FILE_SIZE = std::size_t{64} << 20;
constexpr std::size_t MAX_FIELDS = 256;
constexpr int MAX_DEPTH = 64;

// Counted against the allowance for each text, class, field name and shared object.
constexpr std::size_t MEMORY_PER_ENTRY = 64;

// The memory that a body of this size may ask for, so that a small file cannot claim a huge graph.
constexpr std::size_t memoryAllowance(std::size_t bodySize) {
    return std::min((std::size_t{32} << 20) + 128 * bodySize, std::size_t{1} << 30);
}

// Every value begins with a varint: the tag in its low bits, and above them a number whose meaning the tag gives.
enum class Tag { NONE, INTEGER, WIDE_INTEGER, REAL, TEXT, LIST, RECORD, REFERENCE };
constexpr int TAG_BITS = 3;

void appendVarint(std::string& bytes, std::uint64_t number);
void appendHead(std::string& bytes, Tag tag, std::uint64_t number);
void appendFixed(std::string& bytes, std::uint64_t number, std::size_t size);
std::uint64_t parseFixed(std::string_view bytes);

// Puts the header, with the version, the length and the checksum, before a body.
std::string seal(std::string body);
// The body of a file. Throws an `ArchiveError` unless the header vouches for it.
std::string_view unseal(std::string_view file);

} // namespace kivo::archive_format
