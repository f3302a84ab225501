#include "banpick/BanPick.h"

#include "platform/Controls.h"

namespace bp {

namespace {

// clang-format off
constexpr const char* kOverlayBoxes[] = {"sp1", "sp2", "sp3", "sp4", "sb1", "sb2", "sb3", "sb4", "sb5", "sb6", "sb7",
                                         "hb1", "hb2", "hb3", "hp"};
constexpr const char* kInterludeBoxes[] = {"sur1", "sur2", "sur3", "sur4", "hun"};
constexpr const char* kPreviews[] = {"h", "s1", "s2", "s3", "s4", "sb1", "sb2", "sb3", "sb4", "sb5", "sb6", "sb7",
                                     "hb1", "hb2", "hb3"};
// clang-format on

} // namespace

void resetBanPick()
{
    // Each write's text-change event puts its combo box on the blank item before the next write.
    for (const CharacterSlot* slot : allCharacterSlots())
        setText(WindowId::Backstage, slot->abbreviationBox, QStringLiteral(" "));
    for (const char* box : kOverlayBoxes)
        setVisible(WindowId::Overlay, box, false);
    for (const char* box : kInterludeBoxes)
        setVisible(WindowId::Interlude, box, false);
    for (const char* box : kPreviews)
        setVisible(WindowId::Backstage, box, false);
}

} // namespace bp
