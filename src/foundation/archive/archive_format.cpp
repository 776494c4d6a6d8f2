/*
 * Wraps a body in its sixteen-byte header and checks it again, and encodes the numbers that bodies
 * are made of. `seal` puts the magic, version, body length and CRC in front, and `unseal` checks
 * them in that order before it gives the body back. Fixed-size numbers are stored low byte first,
 * whatever the machine's own order.
 */
#include "foundation/archive/archive_format.h"

#include "foundation/archive/archive_error.h"

#include <array>
#include <utility>

namespace kivo::archive_format {
namespace {

constexpr std::string_view MAGIC = "KIVO";
constexpr std::size_t WORD = 4;
constexpr std::size_t HEADER_SIZE = 4 * WORD;

// Row n holds the CRC of each byte followed by n zero bytes, so that eight bytes can be taken in one step.
constexpr auto CRC_TABLE = [] {
    std::array<std::array<std::uint32_t, 256>, 8> table{};
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
        std::uint32_t crc = byte;
        for (auto& row : table) {
            for (int bit = 0; bit < 8; ++bit) {
                crc = (crc >> 1) ^ ((crc & 1) != 0 ? 0xEDB8'8320 : 0);
            }
            row[byte] = crc;
        }
    }
    return table;
}();

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFF'FFFF;
    for (; bytes.size() >= CRC_TABLE.size(); bytes.remove_prefix(CRC_TABLE.size())) {
        // Widened to 64 bits, the old CRC shifts down to zero from the fifth byte on, so it mixes
        // into the first four only.
        const std::uint64_t before = std::exchange(crc, 0);
#pragma GCC unroll 8
        for (std::size_t i = 0; i < CRC_TABLE.size(); ++i) {
            // Byte i has 7 - i bytes after it in this step, so the first takes row 7 and the last
            // row 0.
            crc ^= CRC_TABLE[CRC_TABLE.size() - 1 - i][static_cast<std::uint8_t>(bytes[i] ^ (before >> (8 * i)))];
        }
    }
    for (const char byte : bytes) {
        crc = (crc >> 8) ^ CRC_TABLE[0][static_cast<std::uint8_t>(byte ^ crc)];
    }
    return ~crc;
}

} // namespace

void appendVarint(std::string& bytes, std::uint64_t number) {
    // Seven bits go in each byte, lowest first, and a set top bit says that more follow: 300
    // becomes 0xAC 0x02.
    for (; number >= 0x80; number >>= 7) {
        bytes.push_back(static_cast<char>(number | 0x80));
    }
    bytes.push_back(static_cast<char>(number));
}

void appendHead(std::string& bytes, Tag tag, std::uint64_t number) {
    // The shift drops the top three bits, so the number must be below 2^61. A list of two values
    // gives 2 << 3 | 5 = 21.
    appendVarint(bytes, number << TAG_BITS | static_cast<std::uint64_t>(tag));
}

void appendFixed(std::string& bytes, std::uint64_t number, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        bytes.push_back(static_cast<char>(number >> (8 * i)));
    }
}

std::uint64_t parseFixed(std::string_view bytes) {
    std::uint64_t number = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Without the cast, a `char` of 0x80 or more could be sign-extended over the higher bytes.
        number |= std::uint64_t{static_cast<std::uint8_t>(bytes[i])} << (8 * i);
    }
    return number;
}

std::string seal(std::string body) {
    // This limit also keeps the length within its four-byte word.
    if (HEADER_SIZE + body.size() > MAX_FILE_SIZE) {
        throw ArchiveError("the file would be too large");
    }
    std::string header(MAGIC);
    appendFixed(header, VERSION, WORD);
    appendFixed(header, body.size(), WORD);
    appendFixed(header, crc32(body), WORD);
    body.insert(0, header);
    return body;
}

std::string_view unseal(std::string_view file) {
    if (file.size() > MAX_FILE_SIZE) {
        throw ArchiveError("the file is too large");
    }
    if (file.size() < HEADER_SIZE || !file.starts_with(MAGIC)) {
        throw ArchiveError("the file is not a save file");
    }
    const auto headerWord = [file](std::size_t index) { return parseFixed(file.substr(index * WORD, WORD)); };
    // The result points into `file`, so the caller must keep those bytes alive.
    const std::string_view body = file.substr(HEADER_SIZE);
    if (headerWord(1) != VERSION) {
        throw ArchiveError("the file has an unknown format version");
    }
    if (headerWord(2) != body.size()) {
        throw ArchiveError("the file has the wrong length");
    }
    if (headerWord(3) != crc32(body)) {
        throw ArchiveError("the file has the wrong checksum");
    }
    return body;
}

} // namespace kivo::archive_format
