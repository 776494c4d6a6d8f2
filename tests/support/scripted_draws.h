#pragma once

#include "foundation/random.h"

#include <deque>
#include <vector>

namespace kivo {

// While it lives, integer draws give these values in turn; after them the random source decides again.
class ScriptedDraws {
public:
    explicit ScriptedDraws(const std::vector<int>& values) : m_values(values.begin(), values.end()) {}

    // The upper bound of each draw that was answered.
    std::vector<int> bounds;

private:
    std::deque<int> m_values;
    rng::Script m_script{[this](int /*lower*/, int upper) -> std::optional<int> {
        if (m_values.empty()) {
            return std::nullopt;
        }
        bounds.push_back(upper);
        const int value = m_values.front();
        m_values.pop_front();
        return value;
    }};
};

} // namespace kivo
