#include "app/Wiring.h"

#include "app/Closing.h"
#include "app/Startup.h"
#include "platform/Events.h"

namespace bp {

void wireConsole(ConsoleState& state)
{
    onCreate(WindowId::Backstage, [&state] { initBackstage(state); });
    onCreate(WindowId::Interlude, [&state] { attachInterludePortraits(state); });
    onCreate(WindowId::Overlay, [] {});
    onClick(WindowId::Backstage, "一键关闭", openConfirmClose);
    onClick(WindowId::Backstage, "版权信息", openAbout);
    onClick(WindowId::ConfirmClose, "确定", closeConsole);
    onClick(WindowId::ConfirmClose, "取消", cancelClose);
}

} // namespace bp
