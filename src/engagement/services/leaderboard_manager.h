#pragma once

#include "foundation/action.h"

#include <QString>

#include <vector>

namespace kivo {

struct LeaderboardItem {
    QString id;
    QString team_name;
    QString player_name;
    // The career's challenge points; the web service knows them by this name.
    int reputation = 0;

    static LeaderboardItem ofCareerInPlay();
};

// The requests of the two online tables. They run on the ticker, so their actions may outlive the screen that asked.
class LeaderboardManager {
public:
    using OnScores = std::function<void(std::vector<LeaderboardItem> entries)>;
    using OnRank = std::function<void(int rank, int playerCount)>;

    static void getTopScores(OnScores successAction, Action failureAction, const QString& scoresURI);
    // Sends the values that the career in play has now, a second later.
    static void submitScore(OnRank successAction, Action failureAction, const QString& submitScoresURI);
};

} // namespace kivo
