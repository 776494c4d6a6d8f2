#pragma once

#include "foundation/archive/archive_format.h"

#include <vector>

namespace kivo::archive_format {

// The body of a file, indexed and checked from end to end: once it is constructed, every value is known to lie within
// it, and every text, class and object that a value names to exist. It knows nothing of the game's classes.
class Body {
public:
    struct Head {
        Tag tag;
        std::uint64_t number;
    };
    struct Layout {
        std::string_view name;
        std::vector<std::string_view> fields;
    };

    // Throws an `ArchiveError`. The bytes must outlive the body.
    explicit Body(std::string_view bytes);

    std::vector<std::string_view> texts;
    std::vector<Layout> layouts;
    // Where each shared object's record begins; the root is the first.
    std::vector<std::size_t> objectPositions;

    // Where the next value begins.
    std::size_t position = 0;

    Head takeHead() {
        const std::uint64_t head = takeVarint();
        return {static_cast<Tag>(head & ((1U << TAG_BITS) - 1)), head >> TAG_BITS};
    }
    Head headAt(std::size_t where);
    // The eight bytes that follow the head of a real number or a wide integer.
    std::uint64_t takeWord();
    void skipValues(std::size_t count);

    // Call before allocating on the file's behalf; throws once the file has asked for too much.
    void charge(std::size_t bytes);

private:
    std::uint64_t takeVarint();
    std::string_view takeBytes(std::size_t count);
    std::size_t takeEntryCount();
    std::string_view takeName();

    std::string_view m_bytes;
    std::size_t m_memoryLeft;
};

} // namespace kivo::archive_format
