#include "ScoreModel.h"

#include <limits>

namespace model {

namespace {

const QString kSurvivorCaption = QStringLiteral("求生者");
const QString kHunterCaption = QStringLiteral("监管者");

// Points of a result for the team on survivors and the team on the hunter.
struct Points {
    int survivor;
    int hunter;
};

Points pointsOf(GameResult result)
{
    switch (result) {
    case GameResult::FourEscape:
        return { 5, 0 };
    case GameResult::ThreeEscape:
        return { 3, 1 };
    case GameResult::Draw:
        return { 2, 2 };
    case GameResult::ThreeCatch:
        return { 1, 3 };
    case GameResult::FourCatch:
        return { 0, 5 };
    }
    return { 0, 0 };
}

void addSmall(TeamScore& score, int points)
{
    score.small = saturatedAdd(score.small, points);
    score.totalSmall = saturatedAdd(score.totalSmall, points);
}

} // namespace

std::int32_t saturatedAdd(std::int32_t counter, std::int32_t delta)
{
    const std::int64_t sum = std::int64_t { counter } + delta;
    if (sum > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

bool ScoreModel::openScorePanel()
{
    const bool created = !panelLoaded;
    panelLoaded = survivorCardLoaded = hunterCardLoaded = true;
    return created;
}

void ScoreModel::closeConsole()
{
    consoleOpen = panelLoaded = survivorCardLoaded = hunterCardLoaded = false;
}

void ScoreModel::applyResult(GameResult result)
{
    const Points points = pointsOf(result);
    addSmall(homeSurvivor ? home : away, points.survivor);
    addSmall(homeSurvivor ? away : home, points.hunter);
}

void ScoreModel::settleGame()
{
    if (home.small > away.small) {
        home.wins = saturatedAdd(home.wins, 1);
        away.losses = saturatedAdd(away.losses, 1);
    } else if (home.small < away.small) {
        home.losses = saturatedAdd(home.losses, 1);
        away.wins = saturatedAdd(away.wins, 1);
    } else {
        home.draws = saturatedAdd(home.draws, 1);
        away.draws = saturatedAdd(away.draws, 1);
    }
    home.small = away.small = 0;
}

void ScoreModel::resetSmallScores()
{
    home.small = home.totalSmall = away.small = away.totalSmall = 0;
}

void ScoreModel::adjust(Team team, Counter counter, int delta)
{
    TeamScore& s = score(team);
    switch (counter) {
    case Counter::Wins:
        s.wins = saturatedAdd(s.wins, delta);
        break;
    case Counter::Draws:
        s.draws = saturatedAdd(s.draws, delta);
        break;
    case Counter::Losses:
        s.losses = saturatedAdd(s.losses, delta);
        break;
    case Counter::Small:
        addSmall(s, delta);
        break;
    }
}

void ScoreModel::rebuildSummary(const QString& homeName, const QString& awayName)
{
    if (!panelLoaded)
        return;
    summaryHome = homeName;
    summaryAway = awayName;
}

QString ScoreModel::homeCaption() const
{
    return homeSurvivor ? kSurvivorCaption : kHunterCaption;
}

QString ScoreModel::awayCaption() const
{
    return homeSurvivor ? kHunterCaption : kSurvivorCaption;
}

QString ScoreModel::recordText(const TeamScore& s)
{
    return QStringLiteral("W%1 D%2 L%3").arg(s.wins).arg(s.draws).arg(s.losses);
}

QString ScoreModel::summaryLine(Team team) const
{
    const TeamScore& s = team == Team::Home ? home : away;
    // One substitution pass: a name holding "%2" stays as typed.
    return QStringLiteral("%1 W:%2 D:%3 L:%4 小比分:%5 总小比分:%6")
        .arg(team == Team::Home ? summaryHome : summaryAway, QString::number(s.wins), QString::number(s.draws),
            QString::number(s.losses), QString::number(s.small), QString::number(s.totalSmall));
}

} // namespace model
