#include "banpick/BanPick.h"

#include "platform/Controls.h"

namespace bp {

namespace {

QString withoutLeadingBlanks(const QString& typed)
{
    qsizetype start = 0;
    while (start < typed.size() && typed.at(start).isSpace())
        ++start;
    return typed.mid(start);
}

} // namespace

void selectByAbbreviation(const CharacterSlot& slot)
{
    const QString typed = text(WindowId::Backstage, slot.abbreviationBox);
    if (selectComboItem(WindowId::Backstage, slot.combo, typed))
        return;
    // The reset leaves " " in every box, so letters typed after it still name their item without the blank.
    const QString unblanked = withoutLeadingBlanks(typed);
    if (unblanked.size() != typed.size())
        selectComboItem(WindowId::Backstage, slot.combo, unblanked);
}

} // namespace bp
