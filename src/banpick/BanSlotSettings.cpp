/*
 * Keeps the ten ban-slot flags, their check boxes on the ban-slot settings window and the
 * overlay's no-ban marks in step through one table indexed by ban slot. Opening the window shows
 * each flag as a check mark; each click copies one check box back into its flag and shows that
 * slot's mark while the slot is off.
 */
#include "banpick/BanPick.h"

#include "platform/Controls.h"
#include "platform/Windows.h"

namespace bp {

namespace {

struct BanSlotSetting {
    const char* checkBox; // on the settings window
    std::int32_t BanSlotFlags::*flag;
    const char* mark; // the no-ban mark on the overlay
};

// clang-format off
constexpr BanSlotSetting kSettings[kBanSlotCount] = {
    {"sb1", &BanSlotFlags::survivorSlot1, "nobans1"},
    {"sb2", &BanSlotFlags::survivorSlot2, "nobans2"},
    {"sb3", &BanSlotFlags::survivorSlot3, "nobans3"},
    {"sb4", &BanSlotFlags::survivorSlot4, "nobans4"},
    {"sb5", &BanSlotFlags::survivorSlot5, "nobans5"},
    {"sb6", &BanSlotFlags::survivorSlot6, "nobans6"},
    {"sb7", &BanSlotFlags::survivorSlot7, "nobans7"},
    {"hb1", &BanSlotFlags::hunterSlot1,   "nobanh1"},
    {"hb2", &BanSlotFlags::hunterSlot2,   "nobanh2"},
    {"hb3", &BanSlotFlags::hunterSlot3,   "nobanh3"},
};
// clang-format on

} // namespace

const char* banSlotCheckBox(int banSlot)
{
    return kSettings[banSlot].checkBox;
}

void openBanSlotSettings()
{
    loadWindow(WindowId::BanSlots, Modality::Modal);
}

void showBanSlotFlags(const ConsoleState& state)
{
    for (const BanSlotSetting& setting : kSettings)
        setChecked(WindowId::BanSlots, setting.checkBox, state.banSlots.*setting.flag == 1);
}

// banSlot indexes kSettings directly, so it must be 0 to 9; for example, 8 reads hb2 into
// hunterSlot2 and shows nobanh2 when the box is unchecked.
void setBanSlotFlag(ConsoleState& state, int banSlot)
{
    const BanSlotSetting& setting = kSettings[banSlot];
    std::int32_t& flag = state.banSlots.*setting.flag;
    flag = isChecked(WindowId::BanSlots, setting.checkBox) ? 1 : 0;
    setVisible(WindowId::Overlay, setting.mark, flag != 1);
}

} // namespace bp
