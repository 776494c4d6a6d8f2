/*
 * Checks the structure of a saved file's bytes and indexes them. The constructor walks them once,
 * in a fixed order: texts, then class layouts whose names refer to those texts, then the objects,
 * of which only the starting positions are kept. The take functions all advance one shared
 * position, and malformed input ends in an ArchiveError. Texts and names are views into the given
 * bytes, which must therefore outlive them.
 */
#include "foundation/archive/archive_body.h"

#include "foundation/archive/archive_error.h"

#include <utility>

namespace kivo::archive_format {
namespace {

void check(bool condition, const char* problem) {
    if (!condition) [[unlikely]] {
        throw ArchiveError(problem);
    }
}

constexpr const char* ENDS_EARLY = "the file ends too early";

} // namespace

Body::Body(std::string_view bytes) : m_bytes(bytes), m_memoryLeft(memoryAllowance(bytes.size())) {
    texts.resize(takeEntryCount());
    for (std::string_view& text : texts) {
        text = takeBytes(takeVarint());
    }

    layouts.resize(takeEntryCount());
    for (Layout& layout : layouts) {
        layout.name = takeName();
        const std::size_t fieldCount = takeEntryCount();
        check(fieldCount <= MAX_FIELDS, "a class has too many fields");
        layout.fields.resize(fieldCount);
        for (std::string_view& field : layout.fields) {
            field = takeName();
        }
    }

    // Sized in full before the walk, so that a reference may lead to an object further on in the
    // file.
    objectPositions.resize(takeEntryCount());
    check(!objectPositions.empty(), "the file holds no object");
    for (std::size_t& objectPosition : objectPositions) {
        objectPosition = position;
        check(headAt(position).tag == Tag::RECORD, "an object is not a record");
        skipValues(1);
    }
    check(position == m_bytes.size(), "the file goes on after its last object");
}

Body::Head Body::headAt(std::size_t where) {
    // Puts the position back after the look, so skipValues below starts again from the same head.
    const std::size_t before = std::exchange(position, where);
    const Head head = takeHead();
    position = before;
    return head;
}

std::uint64_t Body::takeWord() {
    return parseFixed(takeBytes(sizeof(std::uint64_t)));
}

// Counts the values still to come instead of recursing, so no nesting can overflow the stack.
void Body::skipValues(std::size_t count) {
    // A list of 3 integers starts with count 1; its head raises that to 4, the loop step leaves 3,
    // and the integers bring it to 0.
    for (; count > 0; --count) {
        const auto [tag, number] = takeHead();
        switch (tag) {
        case Tag::NONE:
        case Tag::INTEGER:
            break;
        case Tag::WIDE_INTEGER:
        case Tag::REAL:
            takeWord();
            break;
        case Tag::TEXT:
            check(number < texts.size(), "a value refers to no text");
            break;
        case Tag::LIST:
            // Each value takes at least a byte, so a longer list cannot be real. This also keeps
            // count from overflowing.
            check(number <= m_bytes.size() - position, ENDS_EARLY);
            count += number;
            break;
        case Tag::RECORD:
            check(number < layouts.size(), "a record refers to no class");
            count += layouts[number].fields.size();
            break;
        case Tag::REFERENCE:
            check(number < objectPositions.size(), "a reference leads to no object");
            break;
        }
    }
}

void Body::charge(std::size_t bytes) {
    // Compared before subtracting, since the unsigned remainder would otherwise wrap round to a
    // huge allowance.
    check(bytes <= m_memoryLeft, "the file asks for too much memory");
    m_memoryLeft -= bytes;
}

std::uint64_t Body::takeVarint() {
    std::uint64_t number = 0;
    // Seven bits a byte, lowest first; a high bit means that more follow. Bytes 0xAC 0x02 give 44
    // + (2 << 7) = 300. The shift limit stops the loop after ten bytes.
    for (int shift = 0; shift < 64; shift += 7) {
        check(position < m_bytes.size(), ENDS_EARLY);
        const auto byte = static_cast<std::uint8_t>(m_bytes[position++]);
        number |= std::uint64_t{byte & 0x7FU} << shift;
        if (byte < 0x80) {
            return number;
        }
    }
    throw ArchiveError("a number has no end");
}

std::string_view Body::takeBytes(std::size_t count) {
    // The position never passes the end, so this difference cannot wrap, whereas position + count
    // could with a huge count.
    check(count <= m_bytes.size() - position, ENDS_EARLY);
    return m_bytes.substr(std::exchange(position, position + count), count);
}

std::size_t Body::takeEntryCount() {
    const std::uint64_t count = takeVarint();
    // Each entry takes at least one byte. Bounding the count first keeps the product below small,
    // and both tests come before the caller resizes anything.
    check(count <= m_bytes.size() - position, ENDS_EARLY);
    charge(count * MEMORY_PER_ENTRY);
    return count;
}

std::string_view Body::takeName() {
    const std::uint64_t number = takeVarint();
    // Works only once texts is filled, which is why the texts come first.
    check(number < texts.size(), "a name refers to no text");
    return texts[number];
}

} // namespace kivo::archive_format
