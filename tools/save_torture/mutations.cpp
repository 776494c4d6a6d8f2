#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/saves/save_game_app_state_entity.h"
#include "foundation/archive/archive_body.h"
#include "foundation/archive/object_graph.h"
#include "season/seasons/season.h"
#include "support/played_matches.h"
#include "tortures.h"

#include <fmt/core.h>

#include <map>
#include <utility>

namespace kivo {
namespace {

using namespace archive_format;

// Damages copies of one body. Random bytes rarely get past the check of the file's structure, so most of the damage
// keeps the structure sound and reaches the classes' own checks and repairs.
class Mutator {
public:
    Mutator(std::string_view body, std::mt19937& random) : m_bytes(body), m_body(body), m_random(random) {
        for (const std::size_t position : m_body.objectPositions) {
            m_body.position = position;
            indexValue("objects");
        }
    }

    std::string mutated() {
        std::string bytes(m_bytes);
        const std::size_t anywhere = below(bytes.size());
        const std::vector<Span>& kind = std::next(m_valuesByField.begin(), pickField())->second;
        const Span value = kind[below(kind.size())];
        const Span other = kind[below(kind.size())];
        switch (below(10)) {
        case 0:
            return bytes.replace(anywhere, below(3), below(3), static_cast<char>(below(256)));
        case 1:
            return bytes.erase(anywhere, below(2) == 0 ? below(64) : std::string::npos);
        case 2:
            // A name or a key, which makes a field go missing or a table entry unknown.
            bytes[below(m_body.objectPositions.front())] ^= 1;
            return bytes;
        case 3:
        case 4:
            return bytes.replace(value.start, value.size, m_bytes.substr(other.start, other.size));
        case 5:
            return bytes.replace(value.start, value.size, head(below(2) == 0 ? Tag::NONE : Tag::LIST, 0));
        default:
            return bytes.replace(value.start, value.size, head(m_body.headAt(value.start).tag, awkwardNumber()));
        }
    }

private:
    struct Span {
        std::size_t start;
        std::size_t size;
    };

    // Values are picked by field, so that a field that occurs once is hit as often as the runs off a ball.
    void indexValue(const std::string& field) {
        const std::size_t start = m_body.position;
        const auto [tag, number] = m_body.takeHead();
        if (tag == Tag::REAL || tag == Tag::WIDE_INTEGER) {
            m_body.takeWord();
        } else if (tag == Tag::LIST) {
            for (std::size_t i = 0; i < number; ++i) {
                indexValue(field + "[]");
            }
        } else if (tag == Tag::RECORD) {
            for (const std::string_view name : m_body.layouts[number].fields) {
                indexValue(fmt::format("{}.{}", m_body.layouts[number].name, name));
            }
        }
        m_valuesByField[field].push_back({start, m_body.position - start});
    }

    std::ptrdiff_t pickField() { return static_cast<std::ptrdiff_t>(below(m_valuesByField.size())); }

    std::uint64_t awkwardNumber() {
        // As integers, the last two are the largest and the smallest that fit 32 bits.
        const std::uint64_t numbers[] = {
            below(4),    below(40),  below(m_body.objectPositions.size()), std::uint64_t{1} << below(61),
            0xFFFF'FFFE, 0xFFFF'FFFF};
        return numbers[below(std::size(numbers))];
    }

    std::size_t below(std::size_t limit) { return std::uniform_int_distribution<std::size_t>(0, limit - 1)(m_random); }

    static std::string head(Tag tag, std::uint64_t number) {
        std::string bytes;
        appendHead(bytes, tag, number);
        return bytes;
    }

    std::string_view m_bytes;
    Body m_body;
    std::mt19937& m_random;
    std::map<std::string, std::vector<Span>> m_valuesByField;
};

// Plays the user's next match of a career that a damaged file gave. Returns false when that ends in an error, which
// ends one action of the game, where a crash would end the game.
bool playsARound(const std::shared_ptr<Game>& game) {
    GameManager::currentGame = game;
    bool isSound = true;
    try {
        if (GameManager::currentSeason().getPlayerNextGame()) {
            playRound();
        }
    } catch (const std::exception&) {
        isSound = false;
    }
    GameManager::currentGame = nullptr;
    return isSound;
}

} // namespace

bool survivesMutations(int rounds, std::mt19937& random, bool thenPlay) {
    // As on the start screen, no career is in play while the files are read.
    SaveGameAppStateEntity slots{.game1 = std::exchange(GameManager::currentGame, nullptr)};
    const std::string file = encodeGraph(slots);
    Mutator mutator(unseal(file), random);

    int refused = 0;
    int failedInPlay = 0;
    for (int round = 1; round <= rounds; ++round) {
        try {
            const auto read = decodeGraph<SaveGameAppStateEntity>(seal(mutator.mutated()));
            if (thenPlay && read->game1 && !playsARound(read->game1)) {
                ++failedInPlay;
            }
        } catch (const ArchiveError& error) {
            if (std::string_view(error.what()).find('\n') != std::string_view::npos) {
                fmt::print("File {} was refused in several lines: {}\n", round, error.what());
                return false;
            }
            ++refused;
        }
    }
    fmt::print("{} damaged files of {} bytes: {} refused, {} read\n", rounds, file.size(), refused, rounds - refused);
    if (thenPlay) {
        fmt::print("Each career read played a round; {} of them ended in an error\n", failedInPlay);
    }
    return true;
}

} // namespace kivo
