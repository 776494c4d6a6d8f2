#pragma once

#include <bit>
#include <cstdint>
#include <vector>

namespace kivo {

// Numbers addresses in the order in which they are first seen. A long career has some 100,000 shared objects, and
// std::unordered_map, with an allocation for each, took most of the time of a save; this is one flat, probed table.
class AddressNumbers {
public:
    std::size_t numberOf(void* address) {
        std::uint32_t& slot = slotOf(address);
        if (slot != FREE) {
            return slot;
        }
        slot = static_cast<std::uint32_t>(m_addresses.size());
        m_addresses.push_back(address);
        if (2 * m_addresses.size() > m_slots.size()) {
            grow();
        }
        return m_addresses.size() - 1;
    }

    void* addressOf(std::size_t number) const { return m_addresses[number]; }

private:
    static constexpr std::uint32_t FREE = ~std::uint32_t{0};

    std::uint32_t& slotOf(void* address) {
        constexpr std::uint64_t GOLDEN_RATIO = 0x9E37'79B9'7F4A'7C15;
        const std::size_t mask = m_slots.size() - 1;
        std::size_t place = (std::bit_cast<std::uintptr_t>(address) * GOLDEN_RATIO >> 32) & mask;
        while (m_slots[place] != FREE && m_addresses[m_slots[place]] != address) {
            place = (place + 1) & mask;
        }
        return m_slots[place];
    }

    void grow() {
        m_slots.assign(4 * m_slots.size(), FREE);
        for (std::uint32_t number = 0; number < m_addresses.size(); ++number) {
            slotOf(m_addresses[number]) = number;
        }
    }

    std::vector<void*> m_addresses;
    // A power of two long, and never more than half full.
    std::vector<std::uint32_t> m_slots = std::vector<std::uint32_t>(1024, FREE);
};

} // namespace kivo
