#pragma once

#include "app/ConsoleState.h"
#include "platform/WindowId.h"

#include <QString>

namespace bp {

enum class Team { Home, Away };
enum class Side { Survivor, Hunter };

// The role captions, compared byte for byte wherever a side is decided.
inline const QString kSurvivorCaption = QStringLiteral("求生者");
inline const QString kHunterCaption = QStringLiteral("监管者");

// The backstage controls a team owns.
struct TeamControls {
    const char* roleLabel;
    const char* nameBox;
    const char* survivorBoxes[4];
    const char* hunterBox;
    const char* logo;
};

// The players on stage: backstage boxes, and the overlay and name-screen labels of the same names.
inline constexpr const char* kCurrentSurvivors[4] = {"sn1", "sn2", "sn3", "sn4"};
inline constexpr const char* kCurrentHunter = "hn";
// The overlay's team tags above the four survivor players.
inline constexpr const char* kSurvivorTags[4] = {"snt1", "snt2", "snt3", "snt4"};

// What shows one side's team on the display windows.
struct SideDisplays {
    WindowId card;
    const char* overlayName;
    const char* overlayRecord;
    const char* overlaySmall;
    const char* overlayLogo;
    PictureSlot ConsoleState::*overlayLogoSlot;
    const char* interludeName;
    const char* interludeLogo;
    PictureSlot ConsoleState::*interludeLogoSlot;
};

const TeamControls& controlsOf(Team team);
const SideDisplays& displaysOf(Side side);
Team otherTeam(Team team);
Side otherSide(Side side);

// The roles are the captions of the backstage labels "nowm" and "nowk"; nothing else holds them, so every reader
// asks at the moment it writes. Two forms of the test are in use; while one caption is each role they agree.

// The team's own role caption equals "求生者": Survivor; anything else: Hunter.
Side sideOf(Team team);
// The home caption equals "求生者": Home, else Away.
Team survivorTeam();
// The home caption equals "监管者": Home, else Away.
Team hunterTeam();

// The current text of the team's name box, committed or not.
QString teamName(Team team);

} // namespace bp
