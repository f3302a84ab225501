#include "banpick/BanPick.h"

#include "platform/Controls.h"

namespace bp {

void swapPicks(ConsoleState& state, int slotA, int slotB)
{
    const CharacterSlot& a = survivorPicks()[slotA - 1];
    const CharacterSlot& b = survivorPicks()[slotB - 1];
    state.swapText = comboText(WindowId::Backstage, a.combo);
    selectComboItem(WindowId::Backstage, a.combo, comboText(WindowId::Backstage, b.combo));
    selectComboItem(WindowId::Backstage, b.combo, state.swapText);
    // The exchange raised no list event: the two loads bring the new pictures.
    loadPickSlot(state, a);
    loadPickSlot(state, b);
}

} // namespace bp
