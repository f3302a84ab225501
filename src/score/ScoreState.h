#pragma once

#include <cstdint>

namespace bp {

// The match score of both teams. Counters belong to teams, not to sides, and have no bounds.
struct ScoreState {
    std::int32_t homeWins = 0;
    std::int32_t homeDraws = 0;
    std::int32_t homeLosses = 0;
    std::int32_t homeSmall = 0;
    std::int32_t homeTotalSmall = 0;
    std::int32_t awayWins = 0;
    std::int32_t awayDraws = 0;
    std::int32_t awayLosses = 0;
    std::int32_t awaySmall = 0;
    std::int32_t awayTotalSmall = 0;
};

} // namespace bp
