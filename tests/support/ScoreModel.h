#pragma once

#include <QString>

#include <cstdint>

// What the score and the roles must be after any sequence of operator actions, kept apart from the console's own
// code: ten counters that stop at the 32-bit limits, the side each team plays, and which score windows are open.
namespace model {

enum class Team { Home, Away };
enum class Counter { Wins, Draws, Losses, Small };
enum class GameResult { FourEscape, ThreeEscape, Draw, ThreeCatch, FourCatch };

struct TeamScore {
    std::int32_t wins = 0;
    std::int32_t draws = 0;
    std::int32_t losses = 0;
    std::int32_t small = 0;
    std::int32_t totalSmall = 0;

    bool operator==(const TeamScore&) const = default;
};

// Adds and stops at the limits instead of wrapping.
std::int32_t saturatedAdd(std::int32_t counter, std::int32_t delta);

class ScoreModel {
public:
    TeamScore home;
    TeamScore away;
    bool homeSurvivor = true;
    bool panelLoaded = false;
    bool survivorCardLoaded = false;
    bool hunterCardLoaded = false;
    bool consoleOpen = true;

    // Team-name boxes as they read when the summary lines were last rebuilt: a name typed without Enter
    // reaches the summary only with the next rebuild.
    QString summaryHome;
    QString summaryAway;

    void swapSides() { homeSurvivor = !homeSurvivor; }
    // Creates the panel when it is not open (its lines are then rebuilt) and brings back any closed card.
    // Returns whether the panel was created.
    bool openScorePanel();
    void closeScorePanel() { panelLoaded = false; }
    void closeCard(bool survivorSide) { (survivorSide ? survivorCardLoaded : hunterCardLoaded) = false; }
    void closeConsole();

    void applyResult(GameResult result);
    void settleGame();
    void resetScores() { home = away = TeamScore {}; }
    void resetSmallScores();
    void adjust(Team team, Counter counter, int delta);

    // The summary lines are rebuilt from the name boxes as they read now, if the panel is open.
    void rebuildSummary(const QString& homeName, const QString& awayName);

    TeamScore& score(Team team) { return team == Team::Home ? home : away; }
    const TeamScore& onSide(bool survivorSide) const { return survivorSide == homeSurvivor ? home : away; }

    QString homeCaption() const;
    QString awayCaption() const;
    static QString recordText(const TeamScore& score);
    QString summaryLine(Team team) const;
};

} // namespace model
