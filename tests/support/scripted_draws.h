#pragma once

#include "foundation/random.h"

#include <deque>
#include <map>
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

// The draws that make one ball between equal sides. Runs; w, n, b and l for the extras; W bowled, L leg before,
// C caught, R run out; F a wicket that a free hit saves.
inline const std::vector<int>& drawsForBall(char mark) {
    static const std::map<char, std::vector<int>> draws{
        {'0', {1, 1, 1, 1, 1, 1}},    {'1', {1, 1, 0, 1}},          {'2', {1, 1, 1, 0, 1}}, {'3', {1, 1, 1, 1, 0, 1}},
        {'4', {1, 0, 0, 1, 1}},       {'6', {1, 0, 0, 0, 1}},       {'b', {1, 1, 0, 0, 0}}, {'l', {1, 1, 0, 0, 1, 0}},
        {'n', {1, 1, 0, 0, 1, 1, 0}}, {'w', {1, 1, 0, 0, 1, 1, 1}}, {'W', {0, 0, 7}},       {'L', {0, 0, 8}},
        {'C', {0, 0, 12, 3}},         {'R', {0, 0, 19, 3}},         {'F', {0, 0, 1}},
    };
    return draws.at(mark);
}

} // namespace kivo
