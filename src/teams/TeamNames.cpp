/*
 * On Enter in a team's name box, writes the name to each display that shows it: the overlay and
 * interlude name of the team's side, the survivor tags, the hunter line with its player, the
 * side's card if it is open, and the score panel summary.
 */
#include "teams/Teams.h"

#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/Windows.h"
#include "score/Score.h"

namespace bp {

void commitTeamName(const ScoreState& score, Team team, int keyCode)
{
    if (keyCode != kEnterKey)
        return;
    // refreshScoreSummary makes the same check itself; this test only skips the call.
    if (isWindowLoaded(WindowId::ScorePanel))
        refreshScoreSummary(score);
    const QString own = teamName(team);
    const QString other = teamName(otherTeam(team));
    const Side side = sideOf(team);
    const SideDisplays& shown = displaysOf(side);
    // The tags always carry the survivor team, the hunter line the hunter team, as the boxes read now.
    const QString survivorName = side == Side::Survivor ? own : other;
    const QString hunterName = side == Side::Survivor ? other : own;

    setText(WindowId::Overlay, shown.overlayName, own);
    for (const char* tag : kSurvivorTags)
        setText(WindowId::Overlay, tag, survivorName);
    setText(WindowId::Interlude, shown.interludeName, own);
    // The hunter line is rebuilt as name_player with the current hunter id, so a renamed hunter
    // team shows at once.
    setText(WindowId::Overlay, kCurrentHunter, teamPlayerText(hunterName, text(WindowId::Backstage, kCurrentHunter)));
    if (isWindowLoaded(shown.card))
        setText(shown.card, "teamsn", own);
}

} // namespace bp
