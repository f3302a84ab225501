#include "score/Score.h"

#include "platform/Controls.h"
#include "platform/Numbers.h"
#include "platform/Windows.h"

namespace bp {

namespace {

constexpr WindowId kCards[] = {WindowId::SurvivorCard, WindowId::HunterCard};

// A team's name goes to the overlay on its side, and to that side's card only while the card is open.
void showTeamName(Team team)
{
    const QString name = teamName(team);
    const SideDisplays& shown = displaysOf(sideOf(team));
    setText(WindowId::Overlay, shown.overlayName, name);
    if (isWindowLoaded(shown.card))
        setText(shown.card, "teamsn", name);
}

} // namespace

void openScorePanel()
{
    if (isWindowLoaded(WindowId::ScorePanel)) {
        // Already open: it comes to the front as it is, and a card the operator closed comes back.
        loadWindow(WindowId::ScorePanel, Modality::Modeless);
        for (WindowId card : kCards) {
            if (!isWindowLoaded(card))
                loadWindow(card, Modality::Modeless);
        }
        return;
    }
    loadWindow(WindowId::ScorePanel, Modality::Modeless);
    showTeamName(Team::Home);
    showTeamName(Team::Away);
    const Team onSurvivor = survivorTeam();
    setPicture(WindowId::SurvivorCard, "logo", picture(WindowId::Backstage, controlsOf(onSurvivor).logo));
    setPicture(WindowId::HunterCard, "logo", picture(WindowId::Backstage, controlsOf(otherTeam(onSurvivor)).logo));
}

void initScorePanel(ConsoleState& state)
{
    // The counters are not zeroed here: the match score outlives a panel the operator closed and opened again.
    for (WindowId card : kCards)
        loadWindow(card, Modality::Modeless);
    refreshScoreSummary(state.score);
}

void showScoreCard(const ConsoleState& state, Side side)
{
    const Team team = side == Side::Survivor ? survivorTeam() : otherTeam(survivorTeam());
    const SideDisplays& shown = displaysOf(side);
    const TeamCounters& c = countersOf(team);
    setText(shown.card, "teamsn", text(WindowId::Overlay, shown.overlayName));
    setPicture(shown.card, "logo", picture(WindowId::Backstage, controlsOf(team).logo));
    setText(shown.card, "w", toText(state.score.*c.wins));
    setText(shown.card, "d", toText(state.score.*c.draws));
    setText(shown.card, "l", toText(state.score.*c.losses));
    setText(shown.card, "s", toText(state.score.*c.small));
}

void openManualScore()
{
    loadWindow(WindowId::ManualScore, Modality::Modal);
}

} // namespace bp
