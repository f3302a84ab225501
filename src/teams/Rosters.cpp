/*
 * On Enter, copies player ids from the roster boxes of the team on each side to the current-player
 * boxes. It also shows the current players on the overlay and the nameboard, where names carry the
 * team's prefix.
 */
#include "teams/Teams.h"

#include "platform/Controls.h"
#include "platform/Events.h"

namespace bp {

QString teamPlayerText(const QString& teamName, const QString& playerId)
{
    // Example: team "A" and player "7" give "A_7".
    return teamName + u'_' + playerId;
}

// The writes below reach the displays through the current-player boxes' own text-change events.
void setCurrentSurvivor(int position, int keyCode)
{
    if (keyCode != kEnterKey)
        return;
    // position runs from 1 to 4 and picks both the roster box of the team now on the survivor side
    // and the current box in the same slot.
    const char* roster = controlsOf(survivorTeam()).survivorBoxes[position - 1];
    setText(WindowId::Backstage, kCurrentSurvivors[position - 1], text(WindowId::Backstage, roster));
}

void setCurrentHunter(int keyCode)
{
    if (keyCode != kEnterKey)
        return;
    setText(WindowId::Backstage, kCurrentHunter, text(WindowId::Backstage, controlsOf(hunterTeam()).hunterBox));
}

void showSurvivorPlayer(int position)
{
    const char* box = kCurrentSurvivors[position - 1];
    const QString id = text(WindowId::Backstage, box);
    setText(WindowId::Overlay, box, id);
    // The overlay shows the bare id and only the nameboard adds the team prefix; the hunter gets
    // the prefix on both.
    setText(WindowId::Nameboard, box, teamPlayerText(teamName(survivorTeam()), id));
}

void showHunterPlayer()
{
    const QString shown = teamPlayerText(teamName(hunterTeam()), text(WindowId::Backstage, kCurrentHunter));
    setText(WindowId::Overlay, kCurrentHunter, shown);
    setText(WindowId::Nameboard, kCurrentHunter, shown);
}

} // namespace bp
