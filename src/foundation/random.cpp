/*
 * Draws integers from one of two generators, unless a live Script answers first. Scripts nest:
 * each keeps the choice it replaced and puts it back, so they must end in reverse order.
 */
#include "foundation/random.h"

#include <array>
#include <random>
#include <utility>

namespace kivo::rng {
namespace {

std::mt19937& generator(Source source) {
    static std::array generators{std::mt19937(std::random_device{}()), std::mt19937(std::random_device{}())};
    return generators[static_cast<std::size_t>(source)];
}

Script::Choice scriptedChoice;

} // namespace

int range(int lower, int upper, Source source) {
    if (upper <= lower) {
        return lower;
    }
    if (scriptedChoice) {
        if (const auto chosen = scriptedChoice(lower, upper)) {
            return *chosen;
        }
    }
    // The distribution includes both ends: range(0, 6) asks for 0 to 5.
    return std::uniform_int_distribution(lower, upper - 1)(generator(source));
}

void seed(std::uint64_t value) {
    for (const Source source : {Source::ENGINE, Source::SHARED}) {
        // Mixing in the source gives the two generators different sequences from one value.
        std::seed_seq sequence{value & 0xFFFFFFFFU, value >> 32U, static_cast<std::uint64_t>(source)};
        generator(source).seed(sequence);
    }
}

Script::Script(Choice choose) : m_previous(std::exchange(scriptedChoice, std::move(choose))) {}

Script::~Script() {
    scriptedChoice = std::move(m_previous);
}

} // namespace kivo::rng
