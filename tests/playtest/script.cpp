/*
 * Interprets playtest scripts. Each line is split into words, the first word picks a handler from
 * a table, and the handler takes its arguments from the front of the rest and passes them to the
 * game. Missing, malformed or surplus words throw, as does a step that fails. The innermost run
 * adds the script's name, the line number and the state of the screen to a failure, which then
 * passes through outer scripts unchanged.
 */
#include "playtest/match_player.h"
#include "playtest/monkey.h"
#include "playtest/playtest.h"
#include "playtest/season_player.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <fmt/core.h>

#include <map>

namespace kivo {
namespace {

// The words of one line, taken from the front. A quoted word may hold blanks, \" and \n.
class Words {
public:
    Words(const QString& line, QString scriptName) : scriptName(std::move(scriptName)) {
        // Group 1 is the inside of a quoted word, where a backslash shields the next character,
        // and group 2 is a bare word. A quote that is never closed counts as part of a bare word,
        // so "a b gives the words "a and b.
        static const QRegularExpression word(R"re("((?:[^"\\]|\\.)*)"|(\S+))re");
        for (const auto& match : word.globalMatch(line)) {
            m_words.append(match.hasCaptured(2) ? match.captured(2)
                                                : match.captured(1).replace("\\n", "\n").replace("\\\"", "\""));
        }
    }

    bool isEmpty() const { return m_words.isEmpty(); }

    // Uses the word up, so handlers must ask for their words in the order of the line.
    QString text() {
        if (m_words.isEmpty()) {
            throw PlaytestFailure("The command needs more words");
        }
        return m_words.takeFirst();
    }

    double number() {
        bool isNumber = false;
        const QString word = text();
        const double value = word.toDouble(&isNumber);
        return isNumber ? value : throw PlaytestFailure(word + " is not a number");
    }

    // Cuts off the fraction, so 2.9 becomes 2.
    int count() { return static_cast<int>(number()); }

    // A number after the name picks the match, if the command still has its other words after that.
    sight::Target target(int wordsAfter = 0) {
        const QString name = text();
        // For hold, wordsAfter is 1: in "hold Play 2 0.5" two words follow the name, so 2 picks
        // the match, while in "hold Play 0.5" the one word left is kept for the duration and the
        // number stays 0.
        return {name, m_words.size() > wordsAfter ? count() : 0};
    }

    // The include command looks for its file in the folder of this script.
    const QString scriptName;

private:
    QStringList m_words;
};

void writeShot(Playtest& game, const QString& file) {
    if (!QDir().mkpath(QFileInfo(file).path()) || !game.picture().save(file)) {
        throw PlaytestFailure("Cannot write " + file);
    }
}

using Command = void (*)(Playtest&, Words&);

const std::map<QString, Command> COMMANDS{
    {"tap", [](Playtest& game, Words& words) { game.tap(words.target()); }},
    {"hold",
     [](Playtest& game, Words& words) {
         // Taken in a statement of its own, because C++ does not fix the order in which a call's
         // arguments are evaluated, and both take words from the same list.
         const auto target = words.target(1);
         game.hold(target, words.number());
     }},
    {"drag",
     [](Playtest& game, Words& words) {
         const auto target = words.target(2);
         // Braces guarantee evaluation from left to right, so the first number is x. Parentheses
         // would not.
         game.drag(target, QPointF{words.number(), words.number()});
     }},
    {"type",
     [](Playtest& game, Words& words) {
         const auto target = words.target(1);
         game.type(target, words.text());
     }},
    {"back", [](Playtest& game, Words&) { game.back(); }},
    {"wait", [](Playtest& game, Words& words) { game.wait(words.number()); }},
    {"scene", [](Playtest& game, Words& words) { game.scene(words.text()); }},
    {"expect", [](Playtest& game, Words& words) { game.expect(words.text()); }},
    {"absent", [](Playtest& game, Words& words) { game.absent(words.text()); }},
    {"dismiss", [](Playtest& game, Words&) { game.dismiss(); }},
    {"open", [](Playtest& game, Words& words) { game.open(words.text()); }},
    {"play-seasons", [](Playtest& game, Words& words) { playSeasons(game, words.count()); }},
    {"play-match", [](Playtest& game, Words&) { playMatch(game); }},
    {"monkey", [](Playtest& game, Words& words) { playLikeAMonkey(game, words.count()); }},
    {"restart", [](Playtest& game, Words& words) { game.restart(words.isEmpty() ? 0 : words.number()); }},
    {"texts", [](Playtest& game, Words&) { fmt::print("{}", game.describe().toStdString()); }},
    {"shot", [](Playtest& game, Words& words) { writeShot(game, words.text()); }},
    {"include",
     [](Playtest& game, Words& words) { game.runFile(QFileInfo(words.scriptName).dir().filePath(words.text())); }},
};

// A failure that already says where it happened.
struct LocatedFailure : PlaytestFailure {
    using PlaytestFailure::PlaytestFailure;
};

void runCommand(Playtest& game, Words words) {
    const QString name = words.text();
    if (!COMMANDS.contains(name)) {
        throw PlaytestFailure("There is no command " + name);
    }
    COMMANDS.at(name)(game, words);
    // The handler has already acted by now, so a line with surplus words fails after its command
    // was carried out.
    if (!words.isEmpty()) {
        throw PlaytestFailure("The command has too many words");
    }
}

} // namespace

void Playtest::run(const QString& script, const QString& scriptName) {
    const QStringList lines = script.split('\n');
    for (qsizetype index = 0; index < lines.size(); ++index) {
        // Skipped lines still count, so the number in a failure is that of the line in the file.
        const QString line = lines[index].trimmed();
        try {
            if (!line.isEmpty() && !line.startsWith('#')) {
                runCommand(*this, Words(line, scriptName));
            }
        } catch (const LocatedFailure&) {
            // Comes from a nested run, which has named its own line. Wrapping it again would bury
            // that and describe the screen twice.
            throw;
        } catch (const std::exception& error) {
            // One call of arg fills all five places at once, so a %1 within the line or the
            // message is not taken for a placeholder.
            throw LocatedFailure(QString("%1:%2: %3\n%4\n%5")
                                     .arg(scriptName, QString::number(index + 1), line, error.what(), describe()));
        }
    }
}

void Playtest::runFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw PlaytestFailure("Cannot read " + path);
    }
    run(QString::fromUtf8(file.readAll()), path);
}

} // namespace kivo
