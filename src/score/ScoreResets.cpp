/*
 * Zeroes the score counters and writes zeros to the displays that show them: resetScores clears
 * every counter, while resetSmallScores clears only the game and total small scores. The summary
 * is rebuilt last, so it reads the cleared counters.
 */
#include "score/Score.h"

#include "platform/Controls.h"

namespace bp {

namespace {

void writeZero(WindowId window, const char* label)
{
    setText(window, label, QStringLiteral("0"));
}

void showZeroSmallScores()
{
    writeZero(WindowId::SurvivorCard, "s");
    writeZero(WindowId::HunterCard, "s");
    writeZero(WindowId::Overlay, "sx");
    writeZero(WindowId::Overlay, "hx");
}

} // namespace

void resetScores(ConsoleState& state)
{
    state.score = ScoreState{};
    const QString zeroRecord = recordText(0, 0, 0);
    // The survivor card's fields are written in w, l, d order and the hunter card's in w, d, l;
    // each field gets "0".
    for (const char* field : {"w", "l", "d"})
        writeZero(WindowId::SurvivorCard, field);
    setText(WindowId::Overlay, "wlds", zeroRecord);
    for (const char* field : {"w", "d", "l"})
        writeZero(WindowId::HunterCard, field);
    setText(WindowId::Overlay, "wldh", zeroRecord);
    showZeroSmallScores();
    refreshScoreSummary(state.score);
}

void resetSmallScores(ConsoleState& state)
{
    showZeroSmallScores();
    ScoreState& score = state.score;
    score.homeSmall = 0;
    score.homeTotalSmall = 0;
    score.awaySmall = 0;
    score.awayTotalSmall = 0;
    refreshScoreSummary(score);
}

} // namespace bp
