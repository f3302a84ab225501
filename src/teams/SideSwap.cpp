/*
 * Exchanges the two teams' sides across every display. The backstage texts "nowm" and "nowk" are
 * exchanged first, so the role lookups that follow see the new roles. The rest copies the rosters,
 * exchanges the overlay record and small-score texts, redraws logos and names, and brings the
 * score cards into line. state.swapText only holds the first text during each two-way exchange.
 */
#include "teams/Teams.h"

#include "platform/Controls.h"
#include "platform/Windows.h"
#include "score/Score.h"

namespace bp {

namespace {

void exchangeTexts(QString& swapText, WindowId a, const char* controlA, WindowId b, const char* controlB)
{
    // The first text is kept while the second is copied over it, then it is written to the second
    // control.
    swapText = text(a, controlA);
    setText(a, controlA, text(b, controlB));
    setText(b, controlB, swapText);
}

bool bothCardsLoaded()
{
    return isWindowLoaded(WindowId::SurvivorCard) && isWindowLoaded(WindowId::HunterCard);
}

} // namespace

void swapSides(ConsoleState& state)
{
    exchangeTexts(state.swapText, WindowId::Backstage, "nowm", WindowId::Backstage, "nowk");

    // Each write raises its box's text change, which shows the player by the roles just exchanged.
    setText(WindowId::Backstage, kCurrentHunter, text(WindowId::Backstage, controlsOf(hunterTeam()).hunterBox));
    for (int i = 0; i < 4; ++i) {
        const char* roster = controlsOf(survivorTeam()).survivorBoxes[i];
        setText(WindowId::Backstage, kCurrentSurvivors[i], text(WindowId::Backstage, roster));
    }

    // Records and small scores stay with their team, so the overlay texts are exchanged along with
    // the sides.
    exchangeTexts(state.swapText, WindowId::Overlay, "wlds", WindowId::Overlay, "wldh");
    exchangeTexts(state.swapText, WindowId::Overlay, "sx", WindowId::Overlay, "hx");

    // Home's logo is drawn before the survivor tags are rewritten, then Away's.
    showTeamLogo(state, Team::Home);
    for (const char* tag : kSurvivorTags)
        setText(WindowId::Overlay, tag, teamName(survivorTeam()));
    showTeamLogo(state, Team::Away);

    // The overlay name boxes are exchanged first, then copied to the interlude name lines.
    exchangeTexts(state.swapText, WindowId::Overlay, "sur", WindowId::Overlay, "hun");
    setText(WindowId::Interlude, "ts", text(WindowId::Overlay, "sur"));
    setText(WindowId::Interlude, "th", text(WindowId::Overlay, "hun"));

    // With both cards open, names and logos are rewritten and the score fields are exchanged too,
    // so each card's numbers follow the team now on its side.
    if (bothCardsLoaded()) {
        setText(WindowId::SurvivorCard, "teamsn", text(WindowId::Overlay, "sur"));
        setText(WindowId::HunterCard, "teamsn", text(WindowId::Overlay, "hun"));
        showCardLogos();
    }
    if (bothCardsLoaded()) {
        for (const char* field : {"s", "w", "d", "l"})
            exchangeTexts(state.swapText, WindowId::SurvivorCard, field, WindowId::HunterCard, field);
        return;
    }
    // With one card open there is nothing to exchange with: it shows the team that now plays its side.
    for (Side side : {Side::Survivor, Side::Hunter}) {
        if (isWindowLoaded(displaysOf(side).card))
            showScoreCard(state, side);
    }
}

} // namespace bp
