#pragma once

#include <QList>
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

// The counters a correction moves: a small-score correction moves the total as well.
QList<std::int32_t TeamScore::*> countersMoved(Counter counter);
// A counter's bit in LimitsReached.
std::uint32_t counterBit(Team team, std::int32_t TeamScore::*counter);

// The counters that a sequence of actions pushed past the lowest and past the highest 32-bit value: one bit for
// each of the ten, home's wins, draws, losses, small and total small, then away's.
struct LimitsReached {
    std::uint32_t lowest = 0;
    std::uint32_t highest = 0;

    LimitsReached& operator|=(const LimitsReached& other);
    bool all() const;
    // How many of the ten reached each limit, as "bottom 7/10, top 10/10".
    QString count() const;
    // The counter and limit pairs never reached, as "away draws at the bottom, ...".
    QString missing() const;
    QString toText() const;
    static LimitsReached fromText(const QString& text);
};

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

    // Every counter that an action pushed past a limit, since the model was made.
    LimitsReached limits;

    void applyResult(GameResult result);
    void settleGame();
    void resetScores() { home = away = TeamScore {}; }
    void resetSmallScores();
    void adjust(Team team, Counter counter, int delta);
    // How many steps of `delta` carry a counter to its limit.
    std::int64_t distanceToLimit(Team team, std::int32_t TeamScore::*counter, int delta) const;

    // The summary lines are rebuilt from the name boxes as they read now, if the panel is open.
    void rebuildSummary(const QString& homeName, const QString& awayName);

    TeamScore& score(Team team) { return team == Team::Home ? home : away; }
    const TeamScore& onSide(bool survivorSide) const { return survivorSide == homeSurvivor ? home : away; }

    QString homeCaption() const;
    QString awayCaption() const;
    static QString recordText(const TeamScore& score);
    QString summaryLine(Team team) const;

private:
    void add(Team team, std::int32_t TeamScore::*counter, int delta);
    void addSmall(Team team, int points);
};

} // namespace model
