#pragma once

#include "app/ConsoleState.h"
#include "teams/TeamRoles.h"

#include <span>

namespace bp {

const TeamCounters& countersOf(Team team);

// "W", wins, " D", draws, " L", losses.
QString recordText(std::int32_t wins, std::int32_t draws, std::int32_t losses);
QString recordText(const ScoreState& score, Team team);
// A team's line on the score panel: its name, then its five numbers with their tags.
QString summaryLine(const QString& teamName, const ScoreState& score, Team team);
// Rebuilds both summary lines from the counters and the name boxes as they read now, while the panel is open.
void refreshScoreSummary(const ScoreState& score);

void openScorePanel();
void initScorePanel(ConsoleState& state);
// A card opened anew shows the team that plays its side now: name, logo and score.
void showScoreCard(const ConsoleState& state, Side side);
void openManualScore();

enum class GameResult { FourEscape, ThreeEscape, Draw, ThreeCatch, FourCatch };
struct ResultButton {
    const char* name;
    GameResult result;
};
std::span<const ResultButton> resultButtons();
void applyResult(ConsoleState& state, GameResult result);
void settleGame(ConsoleState& state);

enum class Counter { Wins, Draws, Losses, Small };
struct CorrectionButton {
    const char* name;
    Team team;
    Counter counter;
    std::int32_t delta;
};
std::span<const CorrectionButton> correctionButtons();
void adjustCounter(ConsoleState& state, Team team, Counter counter, std::int32_t delta);

void resetScores(ConsoleState& state);
void resetSmallScores(ConsoleState& state);

} // namespace bp
