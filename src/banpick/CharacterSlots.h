#pragma once

#include "app/ConsoleState.h"
#include "banpick/PicturePath.h"

#include <span>

namespace bp {

// A picture of a slot on a display window, drawn by its picture slot.
struct DisplayTarget {
    PictureSlot ConsoleState::*slot;
    const char* box;
    ImageKind kind;
};

// A backstage preview of a slot.
struct PreviewTarget {
    const char* box;
    ImageKind kind;
};

// One character slot of the backstage: the abbreviation box above its combo box, and where its choice shows.
struct CharacterSlot {
    const char* abbreviationBox;
    const char* combo;
    DisplayTarget overlay;
    PreviewTarget preview;
    DisplayTarget interlude; // picks only; a ban slot has no interlude picture (slot == nullptr)
};

std::span<const CharacterSlot> banSlots();       // survivor bans 1 to 7, then hunter bans 1 to 3
std::span<const CharacterSlot> survivorPicks();  // survivor picks 1 to 4
const CharacterSlot& hunterPick();
// All fifteen, in the order the reset writes their abbreviation boxes.
std::span<const CharacterSlot* const> allCharacterSlots();

} // namespace bp
