#pragma once

#include <cstdint>
#include <functional>
#include <optional>

// The one seam behind every random draw of the game. Main thread only.
namespace kivo::rng {

// Two independent sources: the engine's, and the shared generator behind `utils::random`.
enum class Source { ENGINE, SHARED };

// A uniform integer from `lower` up to but excluding `upper`. An empty or reversed range gives `lower`.
int range(int lower, int upper, Source source = Source::ENGINE);

// True one time in `n`, from the engine's source; always when `n` is 1 or less.
inline bool oneIn(int n) {
    return range(0, n) == 0;
}

// Both sources start from entropy; tests seed them to make a run repeatable.
void seed(std::uint64_t value);

// While it lives, `choose` is asked first for every integer draw; where it declines, the source decides.
class Script {
public:
    using Choice = std::function<std::optional<int>(int lower, int upper)>;

    explicit Script(Choice choose);
    ~Script();
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

private:
    Choice m_previous;
};

} // namespace kivo::rng
