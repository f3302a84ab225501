#include "app/Wiring.h"

#include "app/Closing.h"
#include "app/Startup.h"
#include "banpick/BanPick.h"
#include "platform/Events.h"

namespace bp {

namespace {

void wireCharacterSlot(ConsoleState& state, const CharacterSlot& slot, void (*load)(ConsoleState&, const CharacterSlot&))
{
    onTextChange(WindowId::Backstage, slot.abbreviationBox, [&slot] { selectByAbbreviation(slot); });
    onKeyPress(WindowId::Backstage, slot.abbreviationBox, [&state, &slot, load](int key) {
        if (key == kEnterKey)
            load(state, slot);
    });
    onSelect(WindowId::Backstage, slot.combo, [&state, &slot, load] { load(state, slot); });
}

void wireBanPick(ConsoleState& state)
{
    for (const CharacterSlot& slot : banSlots())
        wireCharacterSlot(state, slot, loadBanSlot);
    for (const CharacterSlot& slot : survivorPicks())
        wireCharacterSlot(state, slot, loadPickSlot);
    wireCharacterSlot(state, hunterPick(), loadPickSlot);
    onSelect(WindowId::Backstage, "地图选择", [&state] { loadMap(state); });

    // swapAwB exchanges survivor picks A and B.
    for (int a = 1; a <= 4; ++a) {
        for (int b = 1; b <= 4; ++b) {
            if (a != b)
                onClick(WindowId::Backstage, QStringLiteral("swap%1w%2").arg(a).arg(b),
                        [&state, a, b] { swapPicks(state, a, b); });
        }
    }

    onClick(WindowId::Backstage, "按钮1", openBanSlotSettings);
    onCreate(WindowId::BanSlots, [&state] { showBanSlotFlags(state); });
    for (int slot = 0; slot < kBanSlotCount; ++slot)
        onClick(WindowId::BanSlots, banSlotCheckBox(slot), [&state, slot] { setBanSlotFlag(state, slot); });

    onTick(WindowId::Backstage, "时钟1", tickCountdown);
    onClick(WindowId::Backstage, "计时启动", startCountdown);
    onClick(WindowId::Backstage, "计时停止", hideCountdown);

    onClick(WindowId::Backstage, "重置", resetBanPick);
}

} // namespace

void wireConsole(ConsoleState& state)
{
    onCreate(WindowId::Backstage, [&state] { initBackstage(state); });
    onCreate(WindowId::Interlude, [&state] { attachInterludePortraits(state); });
    onCreate(WindowId::Overlay, [] {});
    onClick(WindowId::Backstage, "一键关闭", openConfirmClose);
    onClick(WindowId::Backstage, "版权信息", openAbout);
    onClick(WindowId::ConfirmClose, "确定", closeConsole);
    onClick(WindowId::ConfirmClose, "取消", cancelClose);

    wireBanPick(state);
}

} // namespace bp
