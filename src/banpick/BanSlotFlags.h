#pragma once

#include <cstdint>

namespace bp {

// 1 while a ban slot is in play, 0 while it is switched off and its no-ban mark shows on the overlay.
struct BanSlotFlags {
    std::int32_t survivorSlot1 = 0;
    std::int32_t survivorSlot2 = 0;
    std::int32_t survivorSlot3 = 0;
    std::int32_t survivorSlot4 = 0;
    std::int32_t survivorSlot5 = 0;
    std::int32_t survivorSlot6 = 0;
    std::int32_t survivorSlot7 = 0;
    std::int32_t hunterSlot1 = 0;
    std::int32_t hunterSlot2 = 0;
    std::int32_t hunterSlot3 = 0;
};

} // namespace bp
