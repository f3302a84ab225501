// The eleven windows: caption, outer size, stored place, frame and background, with their control tables.

#include "windows/LayoutTables.h"

#include <cstddef>

namespace bp {

const WindowLayout& layoutOf(WindowId id)
{
    using enum WindowId;
    using enum Frame;

    // Built on first use, so it never reads a control table before that table is initialised.
    // Rows are in the order of WindowId, which is how they are looked up.
    // clang-format off
    static const WindowLayout windows[] = {
        // id         caption                width height left top frame        captured background    background picture            own icon controls
        {Backstage,    "后台",               1271,  583,  50, 50, FixedTitled, false,   kWindowColour, Builtin::None,                true,    layouts::backstage},
        {Overlay,      "bp前台",             1440,  810,  50,  0, None,        true,    kGreen,        Builtin::OverlayBackground,   false,   layouts::overlay},
        {Interlude,    "过场画面",           1440,  810,  50,  0, None,        true,    kGreen,        Builtin::InterludeBackground, false,   layouts::interlude},
        {Nameboard,    "name",               1440,  810,  50,  0, None,        true,    kGreen,        Builtin::NameboardBackground, false,   layouts::nameboard},
        {ScorePanel,   "比分面板",           1018,  268,  50, 50, FixedTitled, false,   kWindowColour, Builtin::None,                false,   layouts::scorePanel},
        {ManualScore,  "手动控制",            598,  312,  50, 50, FixedTitled, false,   kWindowColour, Builtin::None,                false,   layouts::manualScore},
        {SurvivorCard, "游戏内比分求生者",    470,  240,  50, 50, FixedTitled, true,    kWhite,        Builtin::None,                false,   layouts::survivorCard},
        {HunterCard,   "游戏内比分监管者",    470,  240,  50, 50, FixedTitled, true,    kWhite,        Builtin::None,                false,   layouts::hunterCard},
        {ConfirmClose, "确认关闭",            223,  138,  50, 50, FixedTitled, false,   kWindowColour, Builtin::None,                false,   layouts::confirmClose},
        {About,        "版权信息",            319,  117,  50, 50, FixedTitled, false,   kWindowColour, Builtin::None,                false,   layouts::about},
        {BanSlots,     "ban位数量设置",       348,  250,  50, 50, FixedTitled, false,   kWindowColour, Builtin::None,                false,   layouts::banSlots},
    };
    // clang-format on

    return windows[static_cast<std::size_t>(id)];
}

} // namespace bp
