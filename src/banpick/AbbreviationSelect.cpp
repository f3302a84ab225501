#include "banpick/BanPick.h"

#include "platform/Controls.h"

namespace bp {

void selectByAbbreviation(const CharacterSlot& slot)
{
    selectComboItem(WindowId::Backstage, slot.combo, text(WindowId::Backstage, slot.abbreviationBox));
}

} // namespace bp
