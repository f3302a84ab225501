#pragma once

#include "app/ConsoleState.h"
#include "banpick/CharacterSlots.h"

namespace bp {

// Typing only picks the item in the slot's combo box; nothing loads.
void selectByAbbreviation(const CharacterSlot& slot);

// Each load reads the slot's choice from its combo box and its pictures from disk afresh.
void loadBanSlot(ConsoleState& state, const CharacterSlot& slot);
void loadPickSlot(ConsoleState& state, const CharacterSlot& slot);
void loadHunterPick(ConsoleState& state);
void loadMap(ConsoleState& state);

// Survivor pick slots numbered 1 to 4.
void swapPicks(ConsoleState& state, int slotA, int slotB);

void openBanSlotSettings();
void showBanSlotFlags(const ConsoleState& state);
// banSlot: 0 to 6 for survivor bans 1 to 7, 7 to 9 for hunter bans 1 to 3.
void setBanSlotFlag(ConsoleState& state, int banSlot);
inline constexpr int kBanSlotCount = 10;
const char* banSlotCheckBox(int banSlot);

void tickCountdown();
void startCountdown();
void hideCountdown();

void resetBanPick();

} // namespace bp
