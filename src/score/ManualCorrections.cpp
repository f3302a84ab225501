/*
 * Steps one of a team's four counters up or down by a button's delta, then rewrites that counter
 * on the team's card, the overlay and the score panel. A counter maps to a member pointer into
 * TeamCounters, so a single path serves wins, draws, losses and small score for either team.
 */
#include "score/Score.h"

#include "platform/Controls.h"
#include "platform/Numbers.h"

namespace bp {

namespace {

using enum Counter;
constexpr Team kHome = Team::Home;
constexpr Team kAway = Team::Away;

// A plus button's name carries no sign; a minus button's carries "负" where its caption carries "-1".
// clang-format off
constexpr CorrectionButton kButtons[] = {
    {"主场胜1",       kHome, Wins,   +1},
    {"主场平1",       kHome, Draws,  +1},
    {"主场负1",       kHome, Losses, +1},
    {"主场胜负1",     kHome, Wins,   -1},
    {"主场平负1",     kHome, Draws,  -1},
    {"主场负负1",     kHome, Losses, -1},
    {"主场小比分1",   kHome, Small,  +1},
    {"主场小比分负1", kHome, Small,  -1},
    {"客场胜1",       kAway, Wins,   +1},
    {"客场平1",       kAway, Draws,  +1},
    {"客场负1",       kAway, Losses, +1},
    {"客场胜负1",     kAway, Wins,   -1},
    {"客场平负1",     kAway, Draws,  -1},
    {"客场负负1",     kAway, Losses, -1},
    {"客场小比分1",   kAway, Small,  +1},
    {"客场小比分负1", kAway, Small,  -1},
};
// clang-format on

struct CounterField {
    // A pointer to a TeamCounters member that itself points into ScoreState; it is applied twice
    // to reach the team's counter.
    std::int32_t ScoreState::*TeamCounters::*field;
    const char* cardLabel;
};

const CounterField& fieldOf(Counter counter)
{
    static constexpr CounterField kFields[] = {
        {&TeamCounters::wins, "w"},
        {&TeamCounters::draws, "d"},
        {&TeamCounters::losses, "l"},
        {&TeamCounters::small, "s"},
    };
    // Indexed by the Counter value, so the rows must keep the enum's order: Wins, Draws, Losses,
    // Small.
    return kFields[static_cast<int>(counter)];
}

} // namespace

std::span<const CorrectionButton> correctionButtons()
{
    return kButtons;
}

void adjustCounter(ConsoleState& state, Team team, Counter counter, std::int32_t delta)
{
    ScoreState& score = state.score;
    const TeamCounters& c = countersOf(team);
    const CounterField& field = fieldOf(counter);
    std::int32_t& value = score.*(c.*field.field);
    // A minus button can take a counter below zero; addTo only stops it at the int32 limits.
    addTo(value, delta);
    // A small-score correction also moves the total, as a game result does.
    if (counter == Small)
        addTo(score.*c.totalSmall, delta);

    // The card is the one for the side the team plays now, read from its caption.
    const SideDisplays& shown = displaysOf(sideOf(team));
    setText(shown.card, field.cardLabel, toText(value));
    // A small score goes to the side's small display; any other counter rebuilds the whole W/D/L
    // record text.
    if (counter == Small)
        setText(WindowId::Overlay, shown.overlaySmall, toText(value));
    else
        setText(WindowId::Overlay, shown.overlayRecord, recordText(score, team));
    refreshScoreSummary(score);
}

} // namespace bp
