#pragma once

#include "app/ConsoleState.h"
#include "teams/TeamRoles.h"

namespace bp {

// A team name and a player id joined by "_", nothing around them.
QString teamPlayerText(const QString& teamName, const QString& playerId);

// Enter in a team-name box puts that name on the side its team plays now.
void commitTeamName(const ScoreState& score, Team team, int keyCode);

// Enter in a roster box puts the player of that position on stage from whichever team plays the side now; the
// box Enter was pressed in does not matter. Positions are 1 to 4.
void setCurrentSurvivor(int position, int keyCode);
void setCurrentHunter(int keyCode);
// Every change of a current-player box, typed or written, shows on the overlay and the name screen.
void showSurvivorPlayer(int position);
void showHunterPlayer();

void changeLogo(ConsoleState& state, Team team);
void showTeamLogo(ConsoleState& state, Team team);
// Both cards take the logos of the teams on their sides; a card that is not open is skipped.
void showCardLogos();

// Exchanges the two roles and moves every side-bound display with its team. Counters stay with their teams.
void swapSides(ConsoleState& state);

} // namespace bp
