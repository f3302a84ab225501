#pragma once

namespace bp {

// The eleven windows of the console. Display windows are captured by the broadcast; the rest are the operator's.
enum class WindowId {
    Backstage,
    Overlay,
    Interlude,
    Nameboard,
    ScorePanel,
    ManualScore,
    SurvivorCard,
    HunterCard,
    ConfirmClose,
    About,
    BanSlots,
};

inline constexpr WindowId kAllWindows[] = {
    WindowId::Backstage,    WindowId::Overlay,    WindowId::Interlude,    WindowId::Nameboard,
    WindowId::ScorePanel,   WindowId::ManualScore, WindowId::SurvivorCard, WindowId::HunterCard,
    WindowId::ConfirmClose, WindowId::About,       WindowId::BanSlots,
};

} // namespace bp
