/*
 * Builds the text forms of a team's counters: the short W/D/L record for the overlay and the
 * tagged summary line for the score panel. A team's counters are reached through the home or away
 * set of member pointers.
 */
#include "score/Score.h"

#include "platform/Controls.h"
#include "platform/Numbers.h"
#include "platform/Windows.h"

namespace bp {

const TeamCounters& countersOf(Team team)
{
    return team == Team::Home ? kHomeCounters : kAwayCounters;
}

QString recordText(std::int32_t wins, std::int32_t draws, std::int32_t losses)
{
    // Example: 2 wins, 1 draw and 0 losses give "W2 D1 L0".
    return u'W' + toText(wins) + QStringLiteral(" D") + toText(draws) + QStringLiteral(" L") + toText(losses);
}

QString recordText(const ScoreState& score, Team team)
{
    const TeamCounters& c = countersOf(team);
    return recordText(score.*c.wins, score.*c.draws, score.*c.losses);
}

QString summaryLine(const QString& teamName, const ScoreState& score, Team team)
{
    const TeamCounters& c = countersOf(team);
    return teamName + QStringLiteral(" W:") + toText(score.*c.wins) + QStringLiteral(" D:") + toText(score.*c.draws)
        + QStringLiteral(" L:") + toText(score.*c.losses) + QStringLiteral(" 小比分:") + toText(score.*c.small)
        + QStringLiteral(" 总小比分:") + toText(score.*c.totalSmall);
}

void refreshScoreSummary(const ScoreState& score)
{
    // A closed panel is skipped here, so callers need not check it first.
    if (!isWindowLoaded(WindowId::ScorePanel))
        return;
    // Team names are read from the backstage name boxes at each call.
    setText(WindowId::ScorePanel, "后台比分情况主场", summaryLine(teamName(Team::Home), score, Team::Home));
    setText(WindowId::ScorePanel, "后台比分情况客场", summaryLine(teamName(Team::Away), score, Team::Away));
}

} // namespace bp
