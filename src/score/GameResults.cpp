/*
 * Turns a game result into small-score points for the teams on each side, and settles a game by
 * comparing the two small scores into a win, draw or loss for each team. Each change goes to the
 * counters, then to the side's card and the overlay, then to the score panel summary. Which team
 * is on which side is read from the backstage role captions at each call, so it follows any swap
 * made earlier.
 */
#include "score/Score.h"

#include "platform/Controls.h"
#include "platform/Numbers.h"

namespace bp {

namespace {

// One row per result: the points for each side, and which caption decides the survivor team.
struct ResultRule {
    GameResult result;
    std::int32_t survivorPoints;
    std::int32_t hunterPoints;
    bool decidedByHunterCaption; // the home side is read as "监管者" or not, instead of "求生者" or not
};

// clang-format off
constexpr ResultRule kRules[] = {
    // result                    survivor  hunter  decided by "监管者"
    {GameResult::FourEscape,     5,        0,      false},
    {GameResult::ThreeEscape,    3,        1,      false},
    {GameResult::Draw,           2,        2,      false},
    {GameResult::ThreeCatch,     1,        3,      true},
    {GameResult::FourCatch,      0,        5,      true},
};

// Button name to result; resultButtons hands out this table as it stands.
constexpr ResultButton kResultButtons[] = {
    {"四跑", GameResult::FourEscape},
    {"三跑", GameResult::ThreeEscape},
    {"平局", GameResult::Draw},
    {"三抓", GameResult::ThreeCatch},
    {"四抓", GameResult::FourCatch},
};
// clang-format on

const ResultRule& ruleOf(GameResult result)
{
    for (const ResultRule& rule : kRules) {
        if (rule.result == result)
            return rule;
    }
    // A result with no row falls back to the FourEscape rule.
    return kRules[0];
}

void addSmallScore(ScoreState& score, Team team, std::int32_t points)
{
    const TeamCounters& c = countersOf(team);
    // The game small score and the running total both move, each held to the int32 range by addTo.
    addTo(score.*c.small, points);
    addTo(score.*c.totalSmall, points);
}

void showSmallScore(const ScoreState& score, Team team, Side side)
{
    const QString small = toText(score.*countersOf(team).small);
    const SideDisplays& shown = displaysOf(side);
    setText(shown.card, "s", small);
    setText(WindowId::Overlay, shown.overlaySmall, small);
}

// Wins first; only the home team on the hunter side has its draws written before its losses.
void showRecord(const ScoreState& score, Team team, Side side, bool drawsBeforeLosses)
{
    const TeamCounters& c = countersOf(team);
    const SideDisplays& shown = displaysOf(side);
    setText(shown.card, "w", toText(score.*c.wins));
    if (drawsBeforeLosses) {
        setText(shown.card, "d", toText(score.*c.draws));
        setText(shown.card, "l", toText(score.*c.losses));
    } else {
        setText(shown.card, "l", toText(score.*c.losses));
        setText(shown.card, "d", toText(score.*c.draws));
    }
    setText(WindowId::Overlay, shown.overlayRecord, recordText(score, team));
}

} // namespace

std::span<const ResultButton> resultButtons()
{
    return kResultButtons;
}

void applyResult(ConsoleState& state, GameResult result)
{
    const ResultRule& rule = ruleOf(result);
    // The two lookups differ only when Home's caption is neither the survivor nor the hunter
    // caption: survivorTeam() then gives Away, while otherTeam(hunterTeam()) gives Home.
    const Team onSurvivor = rule.decidedByHunterCaption ? otherTeam(hunterTeam()) : survivorTeam();
    const Team onHunter = otherTeam(onSurvivor);
    // A side with zero points is skipped in both adding and showing, so FourEscape writes only the
    // survivor displays and the hunter's shown small score stays as it was.
    if (rule.survivorPoints != 0)
        addSmallScore(state.score, onSurvivor, rule.survivorPoints);
    if (rule.hunterPoints != 0)
        addSmallScore(state.score, onHunter, rule.hunterPoints);
    if (rule.survivorPoints != 0)
        showSmallScore(state.score, onSurvivor, Side::Survivor);
    if (rule.hunterPoints != 0)
        showSmallScore(state.score, onHunter, Side::Hunter);
    refreshScoreSummary(state.score);
}

void settleGame(ConsoleState& state)
{
    ScoreState& score = state.score;
    // Example: home 3 and away 5 small points give a home loss and an away win; equal scores, 0-0
    // included, give a draw to both.
    if (score.homeSmall > score.awaySmall) {
        addTo(score.homeWins, 1);
        addTo(score.awayLosses, 1);
    } else if (score.homeSmall < score.awaySmall) {
        addTo(score.homeLosses, 1);
        addTo(score.awayWins, 1);
    } else {
        addTo(score.homeDraws, 1);
        addTo(score.awayDraws, 1);
    }
    // Only the game small scores start again at zero; the total small counters keep their values.
    score.homeSmall = 0;
    score.awaySmall = 0;

    // sideOf reads Home's caption: any caption other than the survivor one puts Home on the hunter
    // side and Away on the survivor side.
    if (sideOf(Team::Home) == Side::Survivor) {
        showRecord(score, Team::Home, Side::Survivor, false);
        showRecord(score, Team::Away, Side::Hunter, false);
    } else {
        showRecord(score, Team::Home, Side::Hunter, true);
        showRecord(score, Team::Away, Side::Survivor, false);
    }
    // The zeros are written straight to both cards and the overlay, to match the two game counters
    // just cleared.
    setText(WindowId::SurvivorCard, "s", QStringLiteral("0"));
    setText(WindowId::HunterCard, "s", QStringLiteral("0"));
    setText(WindowId::Overlay, "sx", QStringLiteral("0"));
    setText(WindowId::Overlay, "hx", QStringLiteral("0"));
    refreshScoreSummary(score);
}

} // namespace bp
